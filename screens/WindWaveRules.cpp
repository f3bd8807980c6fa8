#include "screens/WindWaveRules.h"

#include <cmath>

#include "core/NumberText.h"
#include "resources/MessageIds.h"

namespace {

struct ClassRow {
    SeaStateClass state;
    int highestKnots;      // the upper edge of the force's band
    int highestTenthsOfM;  // the upper edge of its heights
};

// The Beaufort scale: the wind of each force and the heights of its sea, in
// tenths of a metre, with the probable height for the reference.
constexpr int kOpen = 1 << 30;
const ClassRow kClasses[] = {
    {{211, 0, " -"}, 0, 0},
    {{223, 1, "0.1"}, 3, 1},
    {{216, 2, "0.2"}, 6, 5},
    {{217, 3, "0.6"}, 10, 9},
    {{218, 4, "1.0"}, 16, 19},
    {{219, 5, "2.0"}, 21, 29},
    {{220, 6, "3.0"}, 27, 39},
    {{221, 7, "4.0"}, 33, 54},
    {{222, 8, "5.5"}, 40, 69},
    {{212, 9, "7.0"}, 47, 89},
    {{213, 10, "9.0"}, 55, 114},
    {{214, 11, "11.5"}, 63, 139},
    {{215, 12, "14.0"}, kOpen, kOpen},
};

const SeaStateClass kNone{-1, -1, ""};

std::string trimmed(const std::string& t) {
    const auto first = t.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return t.substr(first, t.find_last_not_of(' ') - first + 1);
}

std::string withoutBelow(const std::string& t) {
    return t.rfind("< ", 0) == 0 ? t.substr(2) : t;
}

// Figures with at most one point (the lists' own entries and what the
// officer types); a sign is no part of a wave.
bool isNumberText(const std::string& t) {
    bool digit = false, point = false;
    for (char c : t) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

}  // namespace

std::vector<std::string> WindWavePeriodEntries() {
    std::vector<std::string> entries;
    for (int s = 1; s <= 25; ++s) entries.push_back(numtext::FormatInt(s, 2, true));
    entries.push_back("//");
    return entries;
}

std::vector<std::string> WindWaveHeightEntries() {
    std::vector<std::string> entries{"< 0.25"};
    for (int halves = 1; halves <= 30; ++halves) entries.push_back(numtext::FormatFixed(halves * 0.5, 1));
    entries.push_back("//");
    return entries;
}

SeaStateClass SeaStateOfWind(double knots) {
    const long whole = static_cast<long>(std::floor(knots + 0.5));
    for (const ClassRow& row : kClasses)
        if (whole <= row.highestKnots) return row.state;
    return kClasses[0].state;
}

SeaStateClass SeaStateOfHeight(const std::string& height) {
    const std::string t = trimmed(withoutBelow(trimmed(height)));
    if (t.empty() || t == "//" || !isNumberText(t)) return kNone;
    // Tenths cut, as the height is read: 0.25 m is in the sea of 0.2 m.
    const double tenths = std::floor(numtext::LeadingDouble(t) * 10.0 + 1e-9);
    for (const ClassRow& row : kClasses)
        if (tenths <= row.highestTenthsOfM) return row.state;
    return kNone;
}

SeaStateClass OpeningSeaState(const std::string& ff, const std::string& height) {
    const std::string h = trimmed(height);
    if (!h.empty()) return SeaStateOfHeight(h);
    const std::string wind = trimmed(ff);
    if (wind.empty() || wind == "//" || !isNumberText(wind)) return kNone;
    return SeaStateOfWind(numtext::LeadingDouble(wind));
}

int CheckWindWaveHeightText(const std::string& height) {
    const std::string t = trimmed(height);
    if (t.empty() || t == "//" || t == "< 0.25") return 0;
    return isNumberText(t) ? 0 : msg::NoDigits;
}

int CheckWindWavePeriodText(const std::string& period) {
    const std::string t = trimmed(period);
    if (t.empty() || t == "//") return 0;
    return isNumberText(t) ? 0 : msg::NoDigits;
}

bool WindWaveNeedsRangeCheck(const std::string& text) {
    const std::string t = trimmed(text);
    return !t.empty() && t != "//" && t != "< 0.25";
}

int CheckWindWavePairAtOk(const std::string& period, const std::string& height) {
    const std::string p = trimmed(period), h = trimmed(height);
    const bool figures = !p.empty() && p.find_first_not_of("0123456789") == std::string::npos;
    if (figures && numtext::LeadingInt(p) == 99 && h != "//") return msg::WindWavePeriod99NeedsSlashHeight;
    if (figures && numtext::LeadingInt(p) == 0 && h != "00") return msg::WindWavePeriodZeroNeedsZeroHeight;
    return 0;
}
