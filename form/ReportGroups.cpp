#include "form/ReportGroups.h"

#include <algorithm>
#include <cctype>

#include "form/FormFields.h"

namespace {

std::string starred(std::string group) {
    std::replace(group.begin(), group.end(), '/', '*');
    return group;
}

// The report is read from the left: take the next group of five characters
// and drop it with the blank after it.
std::string takeGroup(std::string& t) {
    std::string group = t.substr(0, 5);
    t.erase(0, std::min<std::size_t>(6, t.size()));
    return group;
}

// Section 1 after the five groups every report opens with.
int sectionOneEdit(char first) {
    switch (first) {
        case '0':
            return fid::G00fff;
        case '1':
            return fid::G1SnTTT;
        case '2':
            return fid::G2SnTdTdTd;
        case '4':
            return fid::G4PPPP;
        case '5':
            return fid::G5appp;
        case '7':
            return fid::G7wwW1W2;
        case '8':
            return fid::G8NhCLCMCH;
        default:
            return 0;  // 3PoPoPoPo, 6RRRt and the like are never sent by this program
    }
}

int sectionTwoEdit(char first) {
    switch (first) {
        case '0':
            return fid::G0SsTwTwTw;
        case '1':
            return fid::G1PaPaHaHa;
        case '2':
            return fid::G2PwPwHwHw;
        case '3':
            return fid::G3dw1dw2;
        case '4':
            return fid::G4Pw1Hw1;
        case '5':
            return fid::G5Pw2Hw2;
        case '6':
            return fid::G6IsEsEsRs;
        case '8':
            return fid::G8SwTbTbTb;
        case '9':
            return fid::G9GGgg;
        default:
            return 0;
    }
}

// A report edited ashore may have two blanks, or a tab, where one blank
// parts its groups: each run of them is read as the one blank, so that no
// group is cut in two and no figure lands in another group's edit.
std::string singleBlanks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const bool blank = c == ' ' || c == '\t';
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : c;
    }
    return out;
}

bool seaIceFigures(const std::string& group) {
    return group.size() == 5 && std::all_of(group.begin(), group.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || c == '/' || c == ' ' || c == '*';
           });
}

}  // namespace

bool SplitReportIntoGroups(const std::string& text, std::map<int, std::string>& groups) {
    const std::string reportText = singleBlanks(text);
    if (reportText.size() < 10) return false;
    std::string identifier = reportText.substr(0, 4);
    std::transform(identifier.begin(), identifier.end(), identifier.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (identifier != "BBXX") return false;

    std::map<int, std::string> placed;
    std::string t = reportText.substr(5);
    const std::size_t afterCallSign = t.find(' ');
    t.erase(0, afterCallSign == std::string::npos ? t.size() : afterCallSign + 1);
    t.erase(0, std::min(t.find_first_not_of(' '), t.size()));

    // YYGGiw, 99LaLaLa, QcLoLoLoLo, iRiXhVV and Nddff open every report.
    static const int kByPlace[] = {fid::GYYGGiw, fid::G99LaLaLa, fid::GQcLoLoLoLo, fid::GiRiXhVV,
                                   fid::GNddff};
    for (int i = 0; i < 5 && t.size() >= 5; ++i) {
        const std::string group = takeGroup(t);
        placed[kByPlace[i]] = i < 3 ? starred(group) : group;
    }

    // The rest of section 1 ends with 8NhCLCMCH, which every report carries.
    while (t.size() >= 5) {
        const std::string group = takeGroup(t);
        const int edit = sectionOneEdit(group[0]);
        if (edit != 0) placed[edit] = edit == fid::G00fff ? starred(group) : group;
        if (group[0] == '8') break;
    }

    // Section 2 opens with 222DsVs; 9GGgg, the last group of section 1, comes
    // before it. Only there is a "222" group the ship's movement: further on
    // it is a wind wave of 22 seconds (2PwPwHwHw), and taking it for 222DsVs
    // would lose the waves and put their figures into Ds and Vs.
    bool sectionTwoBegun = false;
    while (t.size() >= 5) {
        const char first = t[0];
        if (first == 'I') break;  // the sea ice in plain language
        const std::string group = takeGroup(t);
        int edit = sectionTwoEdit(first);
        if (edit == fid::G2PwPwHwHw && !sectionTwoBegun && group.compare(0, 3, "222") == 0)
            edit = fid::G222DsVs;
        if (edit != fid::G9GGgg) sectionTwoBegun = true;
        if (edit != 0) placed[edit] = group;
        if (first == ' ' || first == '8') break;
    }

    // "ICE" and the ciSibiDizi group after it.
    while (t.find("ICE") != std::string::npos) t.erase(0, std::min<std::size_t>(4, t.size()));
    if (t.size() >= 5) {
        const std::string group = t.substr(0, 5);
        if (seaIceFigures(group)) placed[fid::GIceGroup] = group;
    }
    groups = std::move(placed);
    return true;
}

bool ReportYearMonth(const std::string& path, std::string& year, std::string& month) {
    year.clear();
    month.clear();
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (std::size_t at; (at = name.find(".tlx")) != std::string::npos;) name.erase(at, 4);
    if (name.size() != 8 ||
        !std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
        return false;
    year = "20" + name.substr(0, 2);
    month = name.substr(2, 2);
    return true;
}
