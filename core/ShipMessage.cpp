// The FM 13 SHIP report: one encoder per five-figure group, and the message
// builder that chooses which groups go into the report and in which order.
#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/NumberText.h"
#include "core/Struct_Weather.h"

namespace {

// The figures of one element for a group: the stored text without blanks, or
// "*" to the element's width when it is not entered. The panel shows the stars
// so the officer sees what is missing; the report turns them into "/".
std::string Figures(std::string_view member, std::size_t width) {
    std::string out;
    out.reserve(width);
    for (char c : member)
        if (c != ' ') out.push_back(c);
    if (out.empty()) out.assign(width, '*');
    return out;
}

bool Entered(std::string_view member) {
    return std::any_of(member.begin(), member.end(), [](char c) { return c != ' '; });
}

// The tenths figure of a position: six minutes make a tenth of a degree.
std::string TenthsFigure(std::string_view minutes) {
    if (!Entered(minutes)) return "*";
    return numtext::FormatInt(numtext::LeadingInt(Figures(minutes, 2)) / 6);
}

std::string Slashed(std::string group) {
    std::replace(group.begin(), group.end(), '*', '/');
    return group;
}

// A group that says nothing but its indicator figure ("1////") carries no
// information and is left out where FM 13 allows it.
bool OnlyIndicator(const std::string& slashed) {
    return slashed.size() == 5 && slashed.compare(1, 4, "////") == 0;
}

class ReportText {
  public:
    explicit ReportText(std::string start) : m_text(std::move(start)) { m_text.reserve(160); }

    // Groups are separated by exactly one blank; a left-out group must not
    // leave two.
    void Append(const std::string& group) {
        if (m_text.empty() || m_text.back() != ' ') m_text.push_back(' ');
        m_text += group;
    }

    // Sent as encoded when every element is entered, even when the elements
    // themselves are stored as "/" (observed as not determinable); a partly
    // entered group is sent with "/" for the missing figures, unless nothing
    // but its indicator would be left.
    void AppendWhenNotEmpty(const std::string& group, std::initializer_list<std::string_view> members) {
        if (std::all_of(members.begin(), members.end(), Entered)) {
            Append(group);
            return;
        }
        AppendUnlessBlank(group);
    }

    void AppendUnlessBlank(const std::string& group) {
        std::string slashed = Slashed(group);
        if (!OnlyIndicator(slashed)) Append(slashed);
    }

    std::string Finish() {
        if (m_text.empty() || m_text.back() != ' ') m_text.push_back(' ');
        std::replace(m_text.begin(), m_text.end(), '*', '/');
        m_text += ".....";
        return std::move(m_text);
    }

  private:
    std::string m_text;
};

bool NoSecondSwellDirection(const std::string& dw2dw2) {
    return dw2dw2.empty() || dw2dw2 == "00" || dw2dw2 == "//";
}

}  // namespace

std::string Struct_Weather::EncodeYYGGiw() const {
    return Figures(YY, 2) + Figures(GG, 2) + Figures(iw, 1);
}

std::string Struct_Weather::Encode99LaLaLa() const {
    return "99" + Figures(LaLa, 2) + TenthsFigure(LaMinutes);
}

std::string Struct_Weather::EncodeQcLoLoLoLo() const {
    return Figures(Qc, 1) + Figures(LoLoLo, 3) + TenthsFigure(LoMinutes);
}

// iR and iX are set from the settings when the record is made, so they are
// always present; a missing one is still marked so the group keeps five figures.
std::string Struct_Weather::EncodeiRiXhVV() const {
    return Figures(iR, 1) + Figures(iX, 1) + Figures(h, 1) + Figures(VV, 2);
}

std::string Struct_Weather::EncodeNddff() const {
    return Figures(N, 1) + Figures(dd, 2) + Figures(ff, 2);
}

std::string Struct_Weather::Encode00fff() const {
    return "00" + Figures(fff, 3);
}

std::string Struct_Weather::Encode1SnTTT() const {
    return "1" + Figures(SnT, 1) + Figures(TTT, 3);
}

std::string Struct_Weather::Encode2SnTdTdTd() const {
    return "2" + Figures(SnTd, 1) + Figures(TdTdTd, 3);
}

std::string Struct_Weather::Encode4PPPP() const {
    return "4" + Figures(PPPP, 4);
}

std::string Struct_Weather::Encode5appp() const {
    return "5" + Figures(a, 1) + Figures(ppp, 3);
}

std::string Struct_Weather::Encode7wwW1W2() const {
    return "7" + Figures(ww, 2) + Figures(W1, 1) + Figures(W2, 1);
}

std::string Struct_Weather::Encode8NhCLCMCH() const {
    return "8" + Figures(Nh, 1) + Figures(CL, 1) + Figures(CM, 1) + Figures(CH, 1);
}

// The hour and minute are stored together by the pressure screen and the
// group panel; should only the minutes be present, the hour is marked missing
// rather than letting a three-figure group into the report.
std::string Struct_Weather::Encode9GGgg() const {
    return "9" + Figures(ExactGG, 2) + Figures(Exactgg, 2);
}

std::string Struct_Weather::Encode222DsVs() const {
    return "222" + Figures(Ds, 1) + Figures(Vs, 1);
}

std::string Struct_Weather::Encode0SsTwTwTw() const {
    return "0" + Figures(Ss, 1) + Figures(TwTwTw, 3);
}

std::string Struct_Weather::Encode1PaPaHaHa() const {
    return "1" + Figures(PaPa, 2) + Figures(HaHa, 2);
}

std::string Struct_Weather::Encode2PwPwHwHw() const {
    return "2" + Figures(PwPw, 2) + Figures(HwHw, 2);
}

std::string Struct_Weather::Encode3dw1dw1dw2dw2() const {
    const std::string d1 = Figures(dw1dw1, 2);
    std::string d2 = Figures(dw2dw2, 2);
    // dw2dw2 "00" means "no second swell"; next to a real first swell it is
    // written "//" so that it does not read as a swell from the north.
    if (d2 == "00" && d1 != "00") d2 = "**";
    return "3" + d1 + d2;
}

std::string Struct_Weather::Encode4Pw1Pw1Hw1Hw1() const {
    return "4" + Figures(Pw1Pw1, 2) + Figures(Hw1Hw1, 2);
}

std::string Struct_Weather::Encode5Pw2Pw2Hw2Hw2() const {
    return "5" + Figures(Pw2Pw2, 2) + Figures(Hw2Hw2, 2);
}

std::string Struct_Weather::Encode6IsEsEsRs() const {
    return "6" + Figures(Is, 1) + Figures(EsEs, 2) + Figures(Rs, 1);
}

std::string Struct_Weather::Encode8SwTbTbTb() const {
    return "8" + Figures(Sw, 1) + Figures(TbTbTb, 3);
}

std::string Struct_Weather::EncodeIce() const {
    return Figures(ci, 1) + Figures(Si, 1) + Figures(bi, 1) + Figures(Di, 1) + Figures(zi, 1);
}

std::string Struct_Weather::BuildShipMessage(const FixedShipData& fixed, bool includeWetBulbGroup) const {
    ReportText report("BBXX " + CallSignForReport(fixed));

    // Section 1. Identification, position, iRiXhVV and Nddff open every report.
    report.Append(EncodeYYGGiw());
    report.Append(Encode99LaLaLa());
    report.Append(EncodeQcLoLoLoLo());
    report.Append(EncodeiRiXhVV());
    report.Append(EncodeNddff());
    // A speed of 99 knots or more does not fit ff: ff is coded 99 and the
    // speed follows in 00fff, straight after Nddff.
    if (Entered(fff)) report.Append(Encode00fff());
    report.AppendWhenNotEmpty(Encode1SnTTT(), {SnT, TTT});
    report.AppendWhenNotEmpty(Encode2SnTdTdTd(), {SnTd, TdTdTd});
    if (Entered(PPPP)) report.Append(Encode4PPPP());
    report.AppendWhenNotEmpty(Encode5appp(), {a, ppp});
    report.AppendUnlessBlank(Encode7wwW1W2());
    report.Append(Encode8NhCLCMCH());
    if (Entered(Exactgg)) report.Append(Encode9GGgg());

    // Section 2 opens with 222DsVs, which every report carries.
    report.Append(Encode222DsVs());
    report.AppendWhenNotEmpty(Encode0SsTwTwTw(), {Ss, TwTwTw});
    report.AppendUnlessBlank(Encode1PaPaHaHa());
    report.AppendUnlessBlank(Encode2PwPwHwHw());

    const std::string s3 = Slashed(Encode3dw1dw1dw2dw2());
    const std::string s4 = Slashed(Encode4Pw1Pw1Hw1Hw1());
    const std::string s5 = Slashed(Encode5Pw2Pw2Hw2Hw2());
    if (!(s3 == "3////" && s4 == "4////" && s5 == "5////")) {
        // The direction group stands for the whole swell report, so it is sent
        // even when the directions were not determined.
        report.Append(Encode3dw1dw1dw2dw2());
        // "30000": no swell at all; the period and height groups would be noise.
        if (s3 != "30000") {
            report.Append(Encode4Pw1Pw1Hw1Hw1());
            if (!(s5 == "5////" && NoSecondSwellDirection(dw2dw2))) report.Append(Encode5Pw2Pw2Hw2Hw2());
        }
    }

    report.AppendUnlessBlank(Encode6IsEsEsRs());
    // A dew-point hygrometer gives Td directly; only a psychrometer ship
    // reports the wet bulb it was computed from.
    if (includeWetBulbGroup) report.AppendWhenNotEmpty(Encode8SwTbTbTb(), {Sw, TbTbTb});

    // Sea ice goes in plain language after the word ICE.
    const std::string ice = Slashed(EncodeIce());
    if (ice != "/////") {
        report.Append("ICE");
        report.Append(ice);
    }
    return report.Finish();
}
