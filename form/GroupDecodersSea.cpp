// The group panel's decoders for section 2 of the FM 13 SHIP report (the
// ship's movement, sea temperature, waves, swell, ice accretion and the wet
// bulb) and for the sea-ice group sent in plain language after "ICE".
#include <string>

#include "app/CDeruridaApp.h"
#include "core/NumberText.h"
#include "form/CDeruridaDlg.h"
#include "form/FormFields.h"
#include "form/GroupDecoders.h"
#include "form/TemperatureChecks.h"
#include "resources/MessageIds.h"

namespace groupdecoders {

namespace {

// A period or height pair of a wave group: "**" or blanks alone (not
// entered), or figures and "/". A blank among figures (" 5") is no code
// figure: it would go out as a blank inside a five-figure group.
bool waveElement(const std::string& e) {
    return e == "**" || e.find_first_not_of(' ') == std::string::npos || Figures(e, "/");
}

int number(const std::string& code) {
    return numtext::LeadingInt(code);
}
bool numeric(const std::string& code) {
    return !code.empty() && AllDigits(code);
}

}  // namespace

bool Decode222DsVs(CDeruridaDlg& form) {
    const int id = fid::G222DsVs;
    const std::string g = GroupText(form, id);
    Struct_Weather& r = form.record;
    if (IsClearForm(g, {"222", "222**"})) {
        r.Ds.clear();
        r.Vs.clear();
        ClearField(form, fid::Ds);
        ClearField(form, fid::Vs);
        return ClearGroup(form, id);
    }
    form.MarkModified();
    if (g.size() != 5 || g.compare(0, 3, "222") != 0 || !Figures(g.substr(3), "*/ "))
        return RefuseGroup(form, id);
    r.Ds = Element(g, 3, 1);
    r.Vs = Element(g, 4, 1);
    PutField(form, fid::Ds, r.Ds);
    PutField(form, fid::Vs, r.Vs);
    return Finish(form, id);
}

bool Decode0SsTwTwTw(CDeruridaDlg& form) {
    const int id = fid::G0SsTwTwTw;
    const std::string g = GroupText(form, id);
    Struct_Weather& r = form.record;
    if (IsClearForm(g, {"0", "0****"})) {
        r.Ss.clear();
        r.TwTwTw.clear();
        ClearField(form, fid::SeaTemp);
        return ClearGroup(form, id);
    }
    form.MarkModified();
    if (g.size() != 5 || g[0] != '0' || !AllDigits(g) || g[1] > '7') return RefuseGroup(form, id);
    // Odd Ss figures are the negative temperatures of each method.
    const bool negative = (g[1] - '0') % 2 == 1;
    const std::string t = TemperatureText(negative, g.substr(2));
    const int tenths = number(g.substr(2)) * (negative ? -1 : 1);
    if (!form.silent && (tenths < -20 || tenths > 370)) return RefuseGroup(form, id, msg::SeaTempOutOfRange);
    r.Ss = g.substr(1, 1);
    r.TwTwTw = g.substr(2);
    PutField(form, fid::SeaTemp, t);
    return Finish(form, id);
}

bool Decode1PaPaHaHa(CDeruridaDlg& form) {
    const int id = fid::G1PaPaHaHa;
    const std::string g = GroupText(form, id);
    Struct_Weather& r = form.record;
    if (IsClearForm(g, {"1", "1****"})) {
        r.PaPa.clear();
        r.HaHa.clear();
        ClearField(form, fid::RecorderPeriod);
        ClearField(form, fid::RecorderHeight);
        return ClearGroup(form, id);
    }
    form.MarkModified();
    if (g.size() != 5 || g[0] != '1' || !waveElement(g.substr(1, 2)) || !waveElement(g.substr(3, 2)))
        return RefuseGroup(form, id);
    const std::string period = Element(g, 1, 2), height = Element(g, 3, 2);
    if (!form.silent && period == "00" && height != "00")
        return RefuseGroup(form, id, msg::WavePeriodZeroNeedsZeroHeight);
    r.PaPa = period;
    r.HaHa = height;
    PutField(form, fid::RecorderPeriod, period);
    PutField(form, fid::RecorderHeight, HalfMetresToMetres(height));
    return Finish(form, id);
}

namespace {

struct WaveLimits {
    int periodQuestionFrom, periodQuestion, periodError, heightQuestion, heightError;
    bool height99Allowed;  // wind waves only: 99 is the height of a confused sea
};

// Heights in half metres: from 35 (17.5 m) questioned, from 50 (25 m)
// refused. Periods of 30 s and more are no sea waves, except 99, a confused sea.
bool waveRanges(CDeruridaDlg& form, int id, const std::string& period, const std::string& height,
                const WaveLimits& l) {
    if (form.silent) return true;
    if (numeric(height) && !(l.height99Allowed && height == "99")) {
        if (number(height) >= 50) return RefuseGroup(form, id, l.heightError);
        if (number(height) >= 35 && !form.Warn(l.heightQuestion)) return Refocus(form, id);
    }
    if (numeric(period) && period != "99") {
        if (number(period) >= 30) return RefuseGroup(form, id, l.periodError);
        if (number(period) >= l.periodQuestionFrom && !form.Warn(l.periodQuestion)) return Refocus(form, id);
    }
    return true;
}

}  // namespace

bool Decode2PwPwHwHw(CDeruridaDlg& form) {
    const int id = fid::G2PwPwHwHw;
    const std::string g = GroupText(form, id);
    Struct_Weather& r = form.record;
    const bool observed = Observed(form, ObservationItems::WindWave);
    if (IsClearForm(g, {"2", "2****"})) {
        r.PwPw.clear();
        r.HwHw.clear();
        if (observed) {
            ClearField(form, fid::WavePeriod);
            ClearField(form, fid::WaveHeight);
        }
        return ClearGroup(form, id);
    }
    form.MarkModified();
    if (g.size() != 5 || g[0] != '2' || !waveElement(g.substr(1, 2)) || !waveElement(g.substr(3, 2)))
        return RefuseGroup(form, id, msg::WindWaveHeightOutOfRange);
    const std::string period = Element(g, 1, 2), height = Element(g, 3, 2);
    if (!form.silent) {
        if (period == "00" && height != "00")
            return RefuseGroup(form, id, msg::WindWavePeriodZeroNeedsZeroHeight);
        if (period == "99" && height != "//")
            return RefuseGroup(form, id, msg::WindWavePeriod99NeedsSlashHeight);
        if (!waveRanges(form, id, period, height,
                        {20, msg::WindWavePeriodUnusual, msg::WindWavePeriodOutOfRange,
                         msg::WindWaveHeightUnusual, msg::WindWaveHeightOutOfRange, true}))
            return false;
    }
    // Wind waves the ship does not observe stay out of the report, as the group shows them.
    r.PwPw = observed ? period : std::string();
    r.HwHw = observed ? height : std::string();
    if (observed) {
        PutField(form, fid::WavePeriod, period);
        PutField(form, fid::WaveHeight, HalfMetresToMetres(height));
    }
    return Finish(form, id);
}

bool Decode3dw1dw2(CDeruridaDlg& form) {
    const int id = fid::G3dw1dw2;
    const std::string g = GroupText(form, id);
    Struct_Weather& r = form.record;
    const bool swell1 = Observed(form, ObservationItems::Swell1);
    const bool swell2 = Observed(form, ObservationItems::Swell2);
    if (IsClearForm(g, {"3", "3****", "3**//", "3//**"})) {
        r.dw1dw1.clear();
        r.dw2dw2.clear();
        if (swell1) ClearField(form, fid::Swell1Dir);
        if (swell2) ClearField(form, fid::Swell2Dir);
        return ClearGroup(form, id);
    }
    form.MarkModified();
    // A direction in tens of degrees, 01-36; 00 is no swell, // not determined.
    auto direction = [](const std::string& d) {
        return d.empty() || d == "//" || d == "00" || (numeric(d) && number(d) >= 1 && number(d) <= 36);
    };
    if (g.size() != 5 || g[0] != '3') return RefuseGroup(form, id, msg::SwellDirOutOfRange);
    const std::string dw1 = Element(g, 1, 2), dw2 = Element(g, 3, 2);
    if (!direction(dw2)) return RefuseGroup(form, id, msg::SecondSwellDirOutOfRange);
    if (!(direction(dw1) || dw1 == "99")) return RefuseGroup(form, id, msg::SwellDirOutOfRange);
    // A swell the ship does not observe stays out of the report, as the group shows it.
    r.dw1dw1 = swell1 ? dw1 : std::string();
    r.dw2dw2 = swell2 ? dw2 : std::string();
    if (swell1) PutField(form, fid::Swell1Dir, dw1);
    if (swell2) PutField(form, fid::Swell2Dir, dw2);
    Finish(form, id);
    // Calm and confused sea settle the first swell's period and height.
    if (dw1 == "99" || dw1 == "00") {
        // A confused sea keeps the first swell's period and height. In the
        // batch of a loaded report 4Pw1Pw1Hw1Hw1 is decoded after this group:
        // the direction's redisplay from the swell not yet decoded would
        // throw the loaded group away before its decoder reads it.
        const std::string swell1 = form.text[fid::G4Pw1Hw1];
        form.CheckField(fid::Swell1Dir);
        if (dw1 == "99") {
            form.text[fid::G4Pw1Hw1] = swell1;
            form.writeForm();
        }
    }
    return true;
}

bool DecodeSwellGroup(CDeruridaDlg& form, int id) {
    const bool first = id == fid::G4Pw1Hw1;
    const std::string indicator = first ? "4" : "5";
    const std::string g = GroupText(form, id);
    Struct_Weather& r = form.record;
    std::string& period = first ? r.Pw1Pw1 : r.Pw2Pw2;
    std::string& height = first ? r.Hw1Hw1 : r.Hw2Hw2;
    const int periodField = first ? fid::Swell1Period : fid::Swell2Period;
    const int heightField = first ? fid::Swell1Height : fid::Swell2Height;
    const bool observed = Observed(form, first ? ObservationItems::Swell1 : ObservationItems::Swell2);
    if (IsClearForm(g, {indicator, indicator + "****"})) {
        period.clear();
        height.clear();
        if (observed) {
            ClearField(form, periodField);
            ClearField(form, heightField);
        }
        return ClearGroup(form, id);
    }
    form.MarkModified();
    if (g.size() != 5 || g.compare(0, 1, indicator) != 0 || !waveElement(g.substr(1, 2)) ||
        !waveElement(g.substr(3, 2)))
        return RefuseGroup(form, id);
    const std::string p = Element(g, 1, 2), h = Element(g, 3, 2);
    if (!waveRanges(form, id, p, h,
                    {25, msg::SwellPeriodUnusual, msg::SwellPeriodOutOfRange, msg::SwellHeightUnusual,
                     msg::SwellHeightOutOfRange, false}))
        return false;
    period = observed ? p : std::string();
    height = observed ? h : std::string();
    if (observed) {
        PutField(form, periodField, p);
        PutField(form, heightField, HalfMetresToMetres(h));
    }
    return Finish(form, id);
}

bool Decode6IsEsEsRs(CDeruridaDlg& form) {
    const int id = fid::G6IsEsEsRs;
    const std::string g = GroupText(form, id);
    Struct_Weather& r = form.record;
    if (!Observed(form, ObservationItems::IceAccretion)) {
        form.text[id] = "6////";
        form.writeForm();
        return true;
    }
    if (IsClearForm(g, {"6", "6****"})) {
        r.Is.clear();
        r.EsEs.clear();
        r.Rs.clear();
        for (int f : {fid::Is, fid::EsEs, fid::Rs}) ClearField(form, f);
        return ClearGroup(form, id);
    }
    form.MarkModified();
    const std::string es = g.size() == 5 ? Element(g, 2, 2) : std::string("x");
    if (g.size() != 5 || g[0] != '6' || !Figures(g.substr(1, 1), "*") || !Figures(g.substr(4, 1), "*") ||
        !(es.empty() || es == "//" || numeric(es)))
        return RefuseGroup(form, id);
    const std::string is = Element(g, 1, 1), rs = Element(g, 4, 1);
    if (!form.silent && !is.empty() && (is < "1" || is > "5"))
        return RefuseGroup(form, id, msg::IcingCauseOutOfRange);
    if (!form.silent && !rs.empty() && rs > "4") return RefuseGroup(form, id, msg::IcingRateOutOfRange);
    r.Is = is;
    r.EsEs = es;
    r.Rs = rs;
    PutField(form, fid::Is, is);
    PutField(form, fid::EsEs, es);
    PutField(form, fid::Rs, rs);
    return Finish(form, id);
}

bool Decode8SwTbTbTb(CDeruridaDlg& form) {
    const int id = fid::G8SwTbTbTb;
    const std::string g = GroupText(form, id);
    Struct_Weather& r = form.record;
    const bool psychrometer = form.app().fixedData.DewPointMethod == 1;
    if (IsClearForm(g, {"8", "8****"})) {
        // Under the hygrometer the wet bulb is computed, never typed: nothing to clear.
        if (psychrometer) {
            r.Sw.clear();
            r.TbTbTb.clear();
            ClearField(form, fid::WetBulb);
            r.SnTd.clear();
            r.TdTdTd.clear();
            form.DisplayGroup(fid::G2SnTdTdTd);
        }
        form.text[id] = "8****";
        form.writeForm();
        return true;
    }
    form.MarkModified();
    if (g.size() != 5 || g[0] != '8' || !AllDigits(g) ||
        std::string_view("01256").find(g[1]) == std::string_view::npos)
        return RefuseGroup(form, id);
    r.Sw = g.substr(1, 1);
    r.TbTbTb = g.substr(2);
    // Sw 2 is the iced bulb; 1 and 6 are below zero.
    form.wetBulbFrozen = r.Sw == "2" ? 0 : -1;
    PutField(form, fid::WetBulb, TemperatureText(r.Sw == "1" || r.Sw == "2" || r.Sw == "6", r.TbTbTb));
    Finish(form, id);
    if (psychrometer && NotAboveCheck(form, form.text[fid::WetBulb], form.text[fid::AirTemp],
                                      msg::WetBulbExceedsAirTemp, id, fid::G1SnTTT))
        RecomputeDewPointFromPsychrometer(form);
    return true;
}

bool DecodeIceGroup(CDeruridaDlg& form) {
    const int id = fid::GIceGroup;
    const std::string g = GroupText(form, id);
    Struct_Weather& r = form.record;
    std::string* elements[] = {&r.ci, &r.Si, &r.bi, &r.Di, &r.zi};
    static const int kFields[] = {fid::Ci, fid::Si, fid::Bi, fid::Di, fid::Zi};
    const bool observed = Observed(form, ObservationItems::SeaIce);
    const bool clear = IsClearForm(g, {});
    if (!clear) {
        form.MarkModified();
        if (g.size() != 5 || !Figures(g, "*/ ")) return RefuseGroup(form, id);
    }
    for (int i = 0; i < 5; ++i) {
        *elements[i] = clear || !observed ? std::string() : Element(g, static_cast<std::size_t>(i), 1);
        if (!observed) continue;
        if (clear)
            ClearField(form, kFields[i]);
        else
            PutField(form, kFields[i], *elements[i]);
    }
    if (clear) return ClearGroup(form, id);
    return Finish(form, id);
}

}  // namespace groupdecoders
