#include "core/LogbookCheck.h"

#include <algorithm>
#include <cstdlib>

#include "resources/MessageIds.h"

namespace {

using immt::kLastQ;

// ---- Reading the figures ---------------------------------------------------

bool AllBlank(std::string_view s) {
    return s.find_first_not_of(' ') == std::string_view::npos;
}

bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

int ToInt(std::string_view s) {
    int v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return v;
}

// The record being checked, with the figures several rules read.
struct Ctx {
    const ImmtRecord& r;
    // The figures of every element, by element number, taken apart once.
    std::array<std::string_view, immt::kLastElement + 1> fields{};
    std::string_view f(int element) const { return fields[static_cast<std::size_t>(element)]; }
    bool blank(int element) const { return AllBlank(f(element)); }
    bool present(int element) const { return !blank(element); }
    bool digits(int element) const { return AllDigits(f(element)); }
    int num(int element) const { return ToInt(f(element)); }
    char c(int element) const { return f(element)[0]; }

    // Latitude in tenths of a degree, unsigned as the record keeps it; -1
    // when it is missing or no latitude.
    int latTenths = -1;
    // Signed temperatures in tenths of a degree, and whether each is usable
    // (figures present and a sign the element accepts).
    bool hasT = false, hasTd = false, hasTb = false, hasSst = false;
    int t = 0, td = 0, tb = 0, sst = 0;
    // Wind speeds are in metres per second (iw 0, 1) or knots (3, 4).
    bool metresPerSecond = false;
};

// A temperature signed by its sign figure: sn 0 +, 1 -; st and sw 0 and 5 +,
// 1 and 6 -, and the iced figures 2 and 7 below zero too.
bool SignedTemp(const Ctx& x, int signElement, int valueElement, bool typed, int& out) {
    if (!x.digits(valueElement)) return false;
    const char s = x.c(signElement);
    const int v = x.num(valueElement);
    if (s == '0' || (typed && s == '5')) {
        out = v;
        return true;
    }
    if (s == '1' || (typed && (s == '2' || s == '6' || s == '7'))) {
        out = -v;
        return true;
    }
    return false;
}

Ctx Prepare(const ImmtRecord& r) {
    Ctx x{r};
    for (const ImmtElement& el : ImmtElements())
        x.fields[static_cast<std::size_t>(el.number)] = r.Columns(el.column, el.width);
    if (x.digits(immt::Lat) && x.num(immt::Lat) <= 900) x.latTenths = x.num(immt::Lat);
    x.hasT = SignedTemp(x, immt::snT, immt::TTT, false, x.t);
    x.hasTd = SignedTemp(x, immt::stTd, immt::TdTdTd, true, x.td);
    x.hasTb = SignedTemp(x, immt::swTb, immt::TbTbTb, true, x.tb);
    x.hasSst = SignedTemp(x, immt::snTw, immt::TwTwTw, false, x.sst);
    x.metresPerSecond = x.c(immt::iw) == '0' || x.c(immt::iw) == '1';
    return x;
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Days from 1 January 1970 to a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

bool ValidDate(const Ctx& x, int latestYear) {
    if (!x.digits(immt::Year) || !x.digits(immt::Month) || !x.digits(immt::Day) || !x.digits(immt::Hour))
        return false;
    const int y = x.num(immt::Year), m = x.num(immt::Month), d = x.num(immt::Day);
    return y >= 1850 && y <= latestYear && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m) &&
           x.num(immt::Hour) <= 23;
}

// ---- Rules on one element's figures ----------------------------------------

// What a blank element is to a rule.
enum Blank : int {
    BlankPasses = 0,   // a blank (missing) figure is accepted
    BlankFails = -1,   // a blank is no accepted figure either
    BlankMissing = 9,  // a blank sets the element's Q indicator to 9
    BlankFlag2 = 2,    // a blank is flagged 2 (the position), with its own text
};

struct ValueRule {
    int element;
    // The figures accepted: values and ranges of the element's width, such as
    // "00-36,99"; "#" for any figures.
    const char* accepted;
    int blank;
    CheckOutcome outcome;
    int flag;  // when outcome is Flag
    int text;
    int q1 = 0, q2 = 0;  // the Q indicators set; 0: the element's own
    int onlyWith = 0;    // checked only when this element is present (a sign beside its value)
    int orWith = 0;      // ... or this one
    int blankText = 0;   // the text of a blank flagged 2
};

using O = CheckOutcome;
namespace e = immt;

// Every element's own figures. A value rule applies to a present figure; what
// a blank is, each row says.
const ValueRule kValueRules[] = {
    {e::iT, "3-5", BlankPasses, O::SetTo3, 0, msg::MqcsTemperatureIndicator},
    {e::Year, "#", BlankFails, O::NotAccepted, 0, msg::MqcsYear},
    {e::Month, "01-12", BlankFails, O::NotAccepted, 0, msg::MqcsMonth},
    {e::Day, "01-31", BlankFails, O::NotAccepted, 0, msg::MqcsDay},
    {e::Hour, "00-23", BlankFails, O::NotAccepted, 0, msg::MqcsHour},
    {e::Qc, "1,3,5,7", BlankFlag2, O::Flag, 4, msg::MqcsQuadrant, 0, 0, 0, 0, msg::MqcsQuadrantMissing},
    {e::Lat, "000-900", BlankFlag2, O::Flag, 4, msg::MqcsLatitude, 0, 0, 0, 0, msg::MqcsLatitudeMissing},
    {e::Lon, "0000-1800", BlankFlag2, O::Flag, 4, msg::MqcsLongitude, 0, 0, 0, 0, msg::MqcsLongitudeMissing},
    {e::hVVi, "0-3", BlankPasses, O::Blank, 0, msg::MqcsNotInCodeTable},
    {e::h, "0-9", BlankMissing, O::Flag, 4, msg::MqcsCloudBase},
    // A ship reports visibility in the sea figures 90-99 of code table 4377.
    {e::VV, "90-99", BlankMissing, O::Flag, 4, msg::MqcsVisibility},
    {e::N, "0-9", BlankPasses, O::Flag, 4, msg::MqcsTotalCloud},
    {e::dd, "00-36,99", BlankMissing, O::Flag, 4, msg::MqcsWindDirection},
    // The wind indicator says the unit of ff and of the relative wind speed.
    {e::iw, "0,1,3,4", BlankFails, O::Flag, 4, msg::MqcsWindIndicator, 5, 29, e::ff, e::RWS},
    {e::ff, "#", BlankMissing, O::Flag, 4, msg::MqcsFigures},
    {e::snT, "0,1", BlankFails, O::Flag, 4, msg::MqcsSign, 6, 0, e::TTT},
    {e::TTT, "#", BlankMissing, O::Flag, 4, msg::MqcsFigures},
    {e::stTd, "0-2,5-7", BlankFails, O::Flag, 4, msg::MqcsSign, 7, 0, e::TdTdTd},
    {e::TdTdTd, "#", BlankPasses, O::Flag, 4, msg::MqcsFigures},
    {e::PPPP, "#", BlankMissing, O::Flag, 4, msg::MqcsFigures},
    {e::snTw, "0,1", BlankFails, O::Flag, 4, msg::MqcsSign, 10, 0, e::TwTwTw},
    {e::TwTwTw, "#", BlankMissing, O::Flag, 4, msg::MqcsFigures},
    {e::Ti, "0-7", BlankPasses, O::Blank, 0, msg::MqcsNotInCodeTable},
    {e::Wi, "0-9", BlankPasses, O::Blank, 0, msg::MqcsNotInCodeTable},
    {e::PwPw, "#", BlankMissing, O::Flag, 4, msg::MqcsFigures},
    {e::HwHw, "#", BlankMissing, O::Flag, 4, msg::MqcsFigures},
    // A first swell needs its direction once its period or height is written.
    {e::dw1, "00-36,99", BlankPasses, O::Flag, 4, msg::MqcsSwellDirection},
    {e::Pw1, "#", BlankPasses, O::Flag, 4, msg::MqcsFigures},
    {e::Hw1, "#", BlankPasses, O::Flag, 4, msg::MqcsFigures},
    {e::Is, "1-5", BlankPasses, O::Blank, 0, msg::MqcsNotInCodeTable},
    {e::EsEs, "00-99", BlankPasses, O::Blank, 0, msg::MqcsNotInCodeTable},
    {e::Rs, "0-4", BlankPasses, O::Blank, 0, msg::MqcsNotInCodeTable},
    {e::Source, "0-6", BlankFails, O::Blank, 0, msg::MqcsNotInCodeTable},
    {e::QcIndicator, "0-6,9", BlankPasses, O::Blank, 0, msg::MqcsNotInCodeTable},
    {e::ix, "1-7", BlankFails, O::Blank, 0, msg::MqcsNotInCodeTable},
    {e::iR, "0-4", BlankFails, O::Flag, 4, msg::MqcsPrecipitationIndicator},
    {e::tR, "0-9", BlankPasses, O::Flag, 4, msg::MqcsNotInCodeTableFlag},
    {e::swTb, "0-2,5-7", BlankFails, O::Flag, 4, msg::MqcsSign, 19, 0, e::TbTbTb},
    {e::TbTbTb, "#", BlankMissing, O::Flag, 4, msg::MqcsFigures},
    {e::a, "0-8", BlankMissing, O::Flag, 4, msg::MqcsNotInCodeTableFlag},
    {e::ppp, "#", BlankMissing, O::Flag, 4, msg::MqcsFigures},
    {e::Ds, "0-9", BlankMissing, O::Flag, 4, msg::MqcsNotInCodeTableFlag},
    {e::vs, "0-9", BlankMissing, O::Flag, 4, msg::MqcsNotInCodeTableFlag},
    {e::dw2, "00-36,99", BlankPasses, O::Flag, 4, msg::MqcsSwellDirection},
    {e::Pw2, "#", BlankPasses, O::Flag, 4, msg::MqcsFigures},
    {e::Hw2, "#", BlankPasses, O::Flag, 4, msg::MqcsFigures},
    {e::ci, "0-9", BlankPasses, O::Blank, 0, msg::MqcsNotInCodeTable},
    {e::Si, "0-9", BlankPasses, O::Blank, 0, msg::MqcsNotInCodeTable},
    {e::bi, "0-9", BlankPasses, O::Blank, 0, msg::MqcsNotInCodeTable},
    {e::Di, "0-9", BlankPasses, O::Blank, 0, msg::MqcsNotInCodeTable},
    {e::zi, "0-9", BlankPasses, O::Blank, 0, msg::MqcsNotInCodeTable},
    {e::FmVersion, "0-9,A-C", BlankPasses, O::Blank, 0, msg::MqcsNotInCodeTable},
    // Version 5 is the IMMT of this logbook: it is kept, as the collecting
    // centres keep it, though the standard's own list stops at 4.
    {e::ImmtVersion, "0-5", BlankPasses, O::Blank, 0, msg::MqcsNotInCodeTable},
    // A heading due north is 360; 000 is no heading.
    {e::HDG, "001-360", BlankMissing, O::Flag, 4, msg::MqcsHeading},
    {e::COG, "000-360", BlankMissing, O::Flag, 4, msg::MqcsCourse},
    {e::SOG, "#", BlankMissing, O::Flag, 4, msg::MqcsFigures},
    {e::SLL, "#", BlankMissing, O::Flag, 4, msg::MqcsFigures},
    {e::sL, "0,1", BlankFails, O::Flag, 4, msg::MqcsSign, 27, 0, e::hh},
    {e::hh, "#", BlankMissing, O::Flag, 4, msg::MqcsFigures},
    {e::RWD, "000-360,999", BlankMissing, O::Flag, 4, msg::MqcsRelativeWindDirection},
    {e::RWS, "#", BlankMissing, O::Flag, 4, msg::MqcsFigures},
};

// The accepted figures of a value rule, read once.
struct Accepted {
    bool anyDigits = false;
    int count = 0;
    std::array<std::pair<std::string_view, std::string_view>, 4> ranges{};
    bool matches(std::string_view v) const {
        if (anyDigits) return AllDigits(v);
        for (int i = 0; i < count; ++i) {
            const auto& [lo, hi] = ranges[static_cast<std::size_t>(i)];
            // Ranges are of the element's width, so text order is number order.
            if (v.size() == lo.size() && v >= lo && v <= hi) return true;
        }
        return false;
    }
};

Accepted ReadAccepted(std::string_view list) {
    Accepted a;
    if (list == "#") {
        a.anyDigits = true;
        return a;
    }
    while (!list.empty() && a.count < 4) {
        const std::size_t comma = list.find(',');
        std::string_view item = list.substr(0, comma);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        const std::size_t dash = item.find('-');
        auto& range = a.ranges[static_cast<std::size_t>(a.count++)];
        range = dash == std::string_view::npos ? std::pair{item, item}
                                               : std::pair{item.substr(0, dash), item.substr(dash + 1)};
    }
    return a;
}

const std::array<Accepted, std::size(kValueRules)>& AcceptedSets() {
    static const std::array<Accepted, std::size(kValueRules)> sets = [] {
        std::array<Accepted, std::size(kValueRules)> s{};
        for (std::size_t i = 0; i < std::size(kValueRules); ++i) s[i] = ReadAccepted(kValueRules[i].accepted);
        return s;
    }();
    return sets;
}

// The Q indicator of each value rule's element.
const std::array<int, std::size(kValueRules)>& OwnQ() {
    static const std::array<int, std::size(kValueRules)> q = [] {
        std::array<int, std::size(kValueRules)> own{};
        for (std::size_t i = 0; i < std::size(kValueRules); ++i)
            own[i] = FindImmtElement(kValueRules[i].element)->q;
        return own;
    }();
    return q;
}

// ---- Rules between elements and the limits ---------------------------------

// A rule over several elements: the flag it sets (0 when it does not fire).
struct CrossRule {
    std::array<int, 3> elements;  // shown with the finding
    int q1, q2;
    int text;
    int (*flag)(const Ctx&);
    CheckOutcome outcome = O::Flag;
    bool onPurpose = false;
};

bool LowLatitude(const Ctx& x) {
    return x.latTenths >= 0 && x.latTenths < 200;
}

bool HighLatitude(const Ctx& x) {
    return x.latTenths >= 450;
}

// Snow, sleet, freezing precipitation, rime and ice pellets in the tropics:
// code table 4677 for a manned station, 4680 for an automatic one (ix 7).
bool In(int v, std::initializer_list<std::pair<int, int>> ranges) {
    for (const auto& [lo, hi] : ranges)
        if (v >= lo && v <= hi) return true;
    return false;
}

int Doubtful(bool fires) {
    return fires ? 3 : 0;
}
int Erroneous(bool fires) {
    return fires ? 4 : 0;
}
int Inconsistent(bool fires) {
    return fires ? 2 : 0;
}
// A rule that rejects the record or asks for an entry fires with any value.
int Fires(bool fires) {
    return fires ? 1 : 0;
}

// Bands of a two- or three-figure value: doubtful from d, erroneous from f, a
// value "99" (not measured) passing where the element says so.
int Bands(const Ctx& x, int element, int doubtfulFrom, int erroneousFrom, bool ninetyNinePasses) {
    if (!x.digits(element)) return 0;
    const int v = x.num(element);
    if (ninetyNinePasses && v == 99) return 0;
    return v >= erroneousFrom ? 4 : v >= doubtfulFrom ? 3 : 0;
}

// Sea-level pressure in tenths of hPa: the thousands are left out, so 0123 is
// 1012.3 and 9987 is 998.7; a figure 1000-8699 is out of range either way.
int PressureTenths(const Ctx& x) {
    const int v = x.num(e::PPPP);
    return v < 1000 ? 10000 + v : v;
}

const CrossRule kCrossRules[] = {
    // The date and the position: without them the record cannot be used.
    {{e::Year, e::Month, e::Day},
     0,
     0,
     msg::MqcsDayPastMonthEnd,
     [](const Ctx& x) {
         if (!x.digits(e::Year) || !x.digits(e::Month) || !x.digits(e::Day)) return 0;
         const int m = x.num(e::Month), d = x.num(e::Day);
         return Fires(m >= 1 && m <= 12 && d >= 1 && d <= 31 && d > DaysInMonth(x.num(e::Year), m));
     },
     O::NotAccepted},
    {{e::Lat, e::Lon, 0},
     0,
     0,
     msg::MqcsNoPosition,
     [](const Ctx& x) { return Fires(x.blank(e::Lat) && x.blank(e::Lon)); },
     O::NotAccepted},
    // A call sign is the one entry the archive cannot do without; the country
    // of recruitment is asked for too.
    {{e::CallSign, 0, 0},
     0,
     0,
     msg::MqcsCallSignMissing,
     [](const Ctx& x) { return Fires(x.blank(e::CallSign)); },
     O::Enter},
    {{e::Country, 0, 0},
     0,
     0,
     msg::MqcsCountryMissing,
     [](const Ctx& x) { return Fires(x.blank(e::Country)); },
     O::Enter},
    // This program leaves the platform column for the archive centre.
    {{e::Platform, 0, 0},
     0,
     0,
     msg::MqcsPlatformLeftBlank,
     [](const Ctx& x) { return Fires(x.blank(e::Platform)); },
     O::Blank,
     true},
    {{e::Platform, 0, 0},
     0,
     0,
     msg::MqcsNotInCodeTable,
     [](const Ctx& x) { return Fires(x.present(e::Platform) && !x.digits(e::Platform)); },
     O::Blank},

    // Wind.
    {{e::dd, e::ff, 0},
     4,
     5,
     msg::MqcsCalmWithSpeed,
     [](const Ctx& x) { return Inconsistent(x.f(e::dd) == "00" && x.digits(e::ff) && x.num(e::ff) != 0); }},
    {{e::dd, e::ff, 0},
     4,
     5,
     msg::MqcsDirectionWithoutSpeed,
     [](const Ctx& x) { return Inconsistent(x.digits(e::dd) && x.f(e::dd) != "00" && x.f(e::ff) == "00"); }},
    // 80 knots; 41.2 m/s when the wind is in metres per second.
    {{e::ff, e::iw, 0},
     5,
     0,
     msg::MqcsWindSpeedHigh,
     [](const Ctx& x) { return Doubtful(x.digits(e::ff) && x.num(e::ff) > (x.metresPerSecond ? 41 : 80)); }},

    // Temperatures: the climatological limits flip with the latitude, and
    // the dew point, wet bulb and air temperature keep Td <= Tb <= T.
    {{e::TTT, e::Lat, 0},
     6,
     0,
     msg::MqcsAirTemperatureHigh,
     [](const Ctx& x) { return x.hasT && x.t > 400 ? (HighLatitude(x) ? 4 : 3) : 0; }},
    {{e::TTT, e::Lat, 0},
     6,
     0,
     msg::MqcsAirTemperatureLow,
     [](const Ctx& x) { return x.hasT && x.t < -250 ? (HighLatitude(x) ? 3 : 4) : 0; }},
    {{e::TTT, e::TbTbTb, 0},
     6,
     19,
     msg::MqcsWetBulbAboveAir,
     [](const Ctx& x) { return Inconsistent(x.hasT && x.hasTb && x.t < x.tb); }},
    {{e::TTT, e::TdTdTd, 0},
     6,
     7,
     msg::MqcsDewPointAboveAir,
     [](const Ctx& x) { return Inconsistent(x.hasT && x.hasTd && x.t < x.td); }},
    {{e::TdTdTd, e::TbTbTb, 0},
     7,
     19,
     msg::MqcsDewPointAboveWetBulb,
     [](const Ctx& x) { return Inconsistent(x.hasTd && x.hasTb && x.td > x.tb); }},
    {{e::TwTwTw, e::Lat, 0},
     10,
     0,
     msg::MqcsSeaTemperatureHigh,
     [](const Ctx& x) { return x.hasSst && x.sst > 370 ? (HighLatitude(x) ? 4 : 3) : 0; }},
    {{e::TwTwTw, e::Lat, 0},
     10,
     0,
     msg::MqcsSeaTemperatureLow,
     [](const Ctx& x) { return x.hasSst && x.sst < -20 ? (HighLatitude(x) ? 3 : 4) : 0; }},

    // Pressure.
    {{e::PPPP, 0, 0},
     8,
     0,
     msg::MqcsPressureOutOfRange,
     [](const Ctx& x) {
         if (!x.digits(e::PPPP)) return 0;
         const int p = PressureTenths(x);
         return p < 8700 || p > 10700 ? 4 : p < 9300 || p > 10500 ? 3 : 0;
     }},
    {{e::a, e::ppp, 0},
     15,
     16,
     msg::MqcsSteadyWithChange,
     [](const Ctx& x) { return Inconsistent(x.f(e::a) == "4" && x.digits(e::ppp) && x.num(e::ppp) != 0); }},
    {{e::a, e::ppp, 0},
     15,
     16,
     msg::MqcsChangeWithoutAmount,
     [](const Ctx& x) {
         return Inconsistent(x.f(e::ppp) == "000" && x.f(e::a).find_first_of("123678") == 0);
     }},
    {{e::ppp, 0, 0},
     16,
     0,
     msg::MqcsTendencyLarge,
     [](const Ctx& x) {
         return x.digits(e::ppp) ? (x.num(e::ppp) > 250 ? 4 : x.num(e::ppp) > 150 ? 3 : 0) : 0;
     }},

    // Weather: snow and ice in the tropics, and the order of past weather.
    {{e::ww, e::Lat, e::ix},
     9,
     0,
     msg::MqcsSnowInTropics,
     [](const Ctx& x) {
         if (!LowLatitude(x) || !x.digits(e::ww)) return 0;
         const int ww = x.num(e::ww);
         if (x.f(e::ix) == "7")
             return Erroneous(In(ww, {{24, 25}, {35, 35}, {47, 48}, {54, 56}, {64, 68}, {70, 78}, {85, 87}}));
         return Erroneous(In(ww, {{22, 24}, {26, 26}, {36, 39}, {48, 49}, {56, 57}, {66, 79}, {83, 88}}));
     }},
    {{e::ww, e::Lat, e::ix},
     9,
     0,
     msg::MqcsIcePelletsInTropics,
     [](const Ctx& x) {
         return Doubtful(LowLatitude(x) && x.f(e::ix) != "7" && (x.f(e::ww) == "93" || x.f(e::ww) == "94"));
     }},
    {{e::W1, e::W2, e::Lat},
     9,
     0,
     msg::MqcsPastSnowInTropics,
     [](const Ctx& x) { return Erroneous(LowLatitude(x) && (x.f(e::W1) == "7" || x.f(e::W2) == "7")); }},
    {{e::W1, e::W2, 0},
     9,
     0,
     msg::MqcsPastWeatherOrder,
     [](const Ctx& x) {
         return Inconsistent(x.digits(e::W1) && x.digits(e::W2) && x.num(e::W1) < x.num(e::W2));
     }},

    // Clouds: the total cover against the cloud group.
    {{e::N, e::Nh, 0},
     3,
     0,
     msg::MqcsCloudAmountAboveTotal,
     [](const Ctx& x) {
         return Inconsistent(x.digits(e::N) && x.digits(e::Nh) && x.num(e::N) < x.num(e::Nh));
     }},
    {{e::N, e::Nh, e::CL},
     3,
     0,
     msg::MqcsCloudsUnderClearSky,
     [](const Ctx& x) { return Inconsistent(x.f(e::N) == "0" && x.r.Columns(46, 4) != "0000"); }},
    {{e::N, e::Nh, e::CL},
     3,
     0,
     msg::MqcsCloudsWithoutTotal,
     [](const Ctx& x) { return Inconsistent(x.blank(e::N) && !AllBlank(x.r.Columns(46, 4))); }},
    // Sky obscured: the standard wants Nh 9 with the cloud types written as
    // "///"; this program writes every "/" of the logbook as a blank.
    {{e::N, e::Nh, e::CL},
     3,
     0,
     msg::MqcsObscuredSkyWrittenBlank,
     [](const Ctx& x) { return Inconsistent(x.f(e::N) == "9" && x.r.Columns(46, 4) == "9   "); },
     O::Flag,
     true},
    {{e::N, e::Nh, e::CL},
     3,
     0,
     msg::MqcsObscuredSkyCloudGroup,
     [](const Ctx& x) {
         const std::string_view group = x.r.Columns(46, 4);
         return Inconsistent(x.f(e::N) == "9" && group != "9   " &&
                             !(group[0] == '9' && !AllBlank(group.substr(1))));
     }},

    // Waves and swell.
    {{e::PwPw, 0, 0},
     11,
     0,
     msg::MqcsWavePeriodLong,
     [](const Ctx& x) { return Bands(x, e::PwPw, 21, 30, true); }},
    {{e::HwHw, 0, 0},
     12,
     0,
     msg::MqcsWaveHeightHigh,
     [](const Ctx& x) { return Bands(x, e::HwHw, 36, 50, false); }},
    // A first swell needs its direction once its period or height is written.
    {{e::dw1, e::Pw1, e::Hw1},
     13,
     0,
     msg::MqcsSwellDirection,
     [](const Ctx& x) { return Erroneous(x.blank(e::dw1) && (x.present(e::Pw1) || x.present(e::Hw1))); }},
    {{e::Pw1, 0, 0},
     13,
     0,
     msg::MqcsSwellPeriodLong,
     [](const Ctx& x) { return Bands(x, e::Pw1, 26, 30, true); }},
    {{e::Hw1, 0, 0},
     13,
     0,
     msg::MqcsSwellHeightHigh,
     [](const Ctx& x) { return Bands(x, e::Hw1, 36, 50, false); }},
    {{e::Pw2, 0, 0},
     13,
     0,
     msg::MqcsSwellPeriodLong,
     [](const Ctx& x) { return Bands(x, e::Pw2, 26, 30, true); }},
    {{e::Hw2, 0, 0},
     13,
     0,
     msg::MqcsSwellHeightHigh,
     [](const Ctx& x) { return Bands(x, e::Hw2, 36, 50, false); }},

    // Precipitation: the indicator against the amount.
    {{e::iR, e::RRR, 0},
     14,
     0,
     msg::MqcsPrecipitationMissing,
     [](const Ctx& x) {
         return Erroneous(x.f(e::iR).find_first_of("012") == 0 && (x.blank(e::RRR) || x.f(e::RRR) == "000"));
     }},
    {{e::iR, e::RRR, 0},
     14,
     0,
     msg::MqcsPrecipitationNotExpected,
     [](const Ctx& x) { return Inconsistent(x.f(e::iR).find_first_of("34") == 0 && x.present(e::RRR)); }},
    {{e::iR, e::RRR, 0},
     14,
     0,
     msg::MqcsPrecipitationAmount,
     [](const Ctx& x) {
         return Inconsistent(x.f(e::iR).find_first_of("12") == 0 &&
                             !(x.digits(e::RRR) && x.num(e::RRR) >= 1));
     }},

    // The VOSClim elements.
    {{e::SOG, 0, 0},
     24,
     0,
     msg::MqcsSpeedOverGroundHigh,
     [](const Ctx& x) { return Doubtful(x.digits(e::SOG) && x.num(e::SOG) > 33); }},
    {{e::SLL, 0, 0},
     25,
     0,
     msg::MqcsDeckCargoHigh,
     [](const Ctx& x) { return Doubtful(x.digits(e::SLL) && x.num(e::SLL) > 40); }},
    {{e::sL, e::hh, 0},
     27,
     0,
     msg::MqcsLoadLineHigh,
     [](const Ctx& x) { return Doubtful(x.f(e::sL) == "0" && x.digits(e::hh) && x.num(e::hh) >= 13); }},
    {{e::sL, e::hh, 0},
     27,
     0,
     msg::MqcsLoadLineLow,
     [](const Ctx& x) { return Erroneous(x.f(e::sL) == "1" && x.digits(e::hh) && x.num(e::hh) > 1); }},
    {{e::RWD, e::RWS, 0},
     28,
     29,
     msg::MqcsRelativeSpeedWithoutDirection,
     [](const Ctx& x) {
         return Inconsistent(x.f(e::RWD) == "000" && x.digits(e::RWS) && x.num(e::RWS) != 0);
     }},
    // The relative wind is kept in whole units: under one unit it is 000.
    {{e::RWD, e::RWS, 0},
     28,
     29,
     msg::MqcsRelativeWindUnderOneUnit,
     [](const Ctx& x) {
         return Inconsistent(x.digits(e::RWD) && x.f(e::RWD) != "000" && x.f(e::RWS) == "000");
     },
     O::Flag,
     true},
    // 110 knots; 56.6 m/s when the wind is in metres per second.
    {{e::RWS, e::iw, 0},
     29,
     0,
     msg::MqcsRelativeWindSpeedHigh,
     [](const Ctx& x) {
         return Doubtful(x.digits(e::RWS) && x.num(e::RWS) > (x.metresPerSecond ? 56 : 110));
     }},
};

// Groups whose elements, all missing, set their Q indicators to 9.
struct MissingGroup {
    std::array<int, 6> elements;
    int q1, q2;
};
const MissingGroup kMissingGroups[] = {
    {{e::N, e::Nh, e::CL, e::CM, e::CH, 0}, 3, 0},
    {{e::ww, e::W1, e::W2, 0, 0, 0}, 9, 0},
    {{e::TdTdTd, e::TbTbTb, 0, 0, 0, 0}, 7, 19},
    {{e::dw1, e::Pw1, e::Hw1, e::dw2, e::Pw2, e::Hw2}, 13, 0},
};

// ---- Position change between two records of the same ship ------------------

// The most a ship moves in an hour: 0.7 degree of latitude everywhere, and in
// longitude more the nearer the pole (none is given beyond 80 degrees).
bool TooFar(int latTenthsNow, int dLatTenths, int dLonTenths, std::int64_t hours) {
    static constexpr int kLonLimit[] = {7,  7,  7,  7,
                                        10, 14, 20, 27};  // tenths of a degree per hour, by ten degrees
    const int band = std::abs(latTenthsNow) / 100;
    if (dLatTenths > 7 * hours) return true;
    if (band >= 8) return false;
    return dLonTenths > kLonLimit[band] * hours;
}

std::string Join(const Ctx& x, const std::array<int, 3>& elements) {
    std::string value;
    for (int n : elements) {
        if (n == 0) continue;
        if (!value.empty()) value += ' ';
        value += x.f(n);
    }
    return value;
}

}  // namespace

LogbookChecker::LogbookChecker(LogbookCheckOptions options) : m_options(options) {}

void LogbookChecker::CheckLine(std::string_view line, LogbookCheckResult& out, RecordFlags* flagsOut) {
    ++m_lineNo;
    ++out.lines;
    ImmtRecord r;
    const ImmtLineShape shape = r.Read(line);
    if (shape != ImmtLineShape::Record) {
        ++out.notRecords;
        LogbookFinding f;
        f.line = m_lineNo;
        f.text = shape == ImmtLineShape::WrongLength ? msg::MqcsLineLength : msg::MqcsLineCharacters;
        f.value = std::to_string(line.size());
        f.outcome = O::NotARecord;
        out.findings.push_back(std::move(f));
        return;
    }
    const std::size_t recordNo = ++out.records;
    const Ctx x = Prepare(r);
    const std::size_t first = out.findings.size();

    // Worst flag of each Q indicator from the rules that fired (R3), and the
    // ones a missing element sets to 9.
    std::array<int, kLastQ + 1> worst{};
    std::array<bool, kLastQ + 1> missing{};
    bool rejected = false;

    auto add = [&](const std::array<int, 3>& elements, int text, int q1, int q2, int flag, O outcome,
                   bool onPurpose) {
        if (outcome == O::Flag)
            for (int q : {q1, q2})
                if (q > 0)
                    worst[static_cast<std::size_t>(q)] = std::max(worst[static_cast<std::size_t>(q)], flag);
        // What this program writes so on purpose is counted, not listed: it
        // would stand beside every record of the logbook.
        if (onPurpose) {
            ++out.onPurpose[text];
            return;
        }
        LogbookFinding f;
        f.line = m_lineNo;
        f.record = recordNo;
        f.elements = elements;
        f.value = Join(x, elements);
        f.text = text;
        f.outcome = outcome;
        if (outcome == O::Flag) f.q = {q1, q2};
        if (outcome == O::NotAccepted) rejected = true;
        out.findings.push_back(std::move(f));
    };

    const auto& accepted = AcceptedSets();
    const auto& ownQ = OwnQ();
    for (std::size_t i = 0; i < std::size(kValueRules); ++i) {
        const ValueRule& rule = kValueRules[i];
        const int q1 = rule.q1 ? rule.q1 : ownQ[i];
        if (rule.onlyWith && !x.present(rule.onlyWith) && !(rule.orWith && x.present(rule.orWith))) continue;
        const std::string_view v = x.f(rule.element);
        if (AllBlank(v)) {
            if (rule.blank == BlankMissing) {
                missing[static_cast<std::size_t>(q1)] = true;
                if (rule.q2) missing[static_cast<std::size_t>(rule.q2)] = true;
            } else if (rule.blank == BlankFlag2) {
                add({rule.element, 0, 0}, rule.blankText, q1, 0, 2, O::Flag, false);
            } else if (rule.blank == BlankFails) {
                add({rule.element, 0, 0}, rule.text, q1, rule.q2, rule.flag, rule.outcome, false);
            }
            continue;
        }
        if (!accepted[i].matches(v))
            add({rule.element, 0, 0}, rule.text, q1, rule.q2, rule.flag, rule.outcome, false);
    }
    // A year before there were logbooks at sea, or after today.
    if (x.digits(e::Year) && (x.num(e::Year) < 1850 || x.num(e::Year) > m_options.latestYear))
        add({e::Year, 0, 0}, msg::MqcsYear, 0, 0, 0, O::NotAccepted, false);

    for (const CrossRule& rule : kCrossRules) {
        const int flag = rule.flag(x);
        if (flag == 0) continue;
        add(rule.elements, rule.text, rule.q1, rule.q2, flag, rule.outcome, rule.onPurpose);
    }
    for (const MissingGroup& g : kMissingGroups) {
        bool allBlank = true;
        for (int n : g.elements)
            if (n && x.present(n)) allBlank = false;
        if (!allBlank) continue;
        missing[static_cast<std::size_t>(g.q1)] = true;
        if (g.q2) missing[static_cast<std::size_t>(g.q2)] = true;
    }

    // The position change since the last record of this ship.
    const bool positioned =
        ValidDate(x, m_options.latestYear) && x.latTenths >= 0 && x.digits(e::Lon) && x.num(e::Lon) <= 1800 &&
        std::string_view("1357").find(x.c(e::Qc)) != std::string_view::npos && x.present(e::CallSign);
    if (positioned) {
        ShipPosition now;
        std::copy_n(x.f(e::CallSign).begin(), 7, now.callSign.begin());
        now.hours = DaysFromCivil(x.num(e::Year), x.num(e::Month), x.num(e::Day)) * 24 + x.num(e::Hour);
        // Quadrant 1 north-east, 3 south-east, 5 south-west, 7 north-west.
        const char qc = x.c(e::Qc);
        now.latTenths = qc == '3' || qc == '5' ? -x.latTenths : x.latTenths;
        now.lonTenths = qc == '5' || qc == '7' ? -x.num(e::Lon) : x.num(e::Lon);
        auto last = std::find_if(m_last.begin(), m_last.end(),
                                 [&](const ShipPosition& p) { return p.callSign == now.callSign; });
        if (last != m_last.end()) {
            const std::int64_t hours = std::abs(now.hours - last->hours);
            const int dLat = std::abs(now.latTenths - last->latTenths);
            // Longitude the short way round: 179.9 E to 179.9 W is 0.2 degree.
            int dLon = std::abs(now.lonTenths - last->lonTenths);
            dLon = std::min(dLon, 3600 - dLon);
            // A position too far from the last is not the next one's
            // reference: one wrong position is one finding, not two.
            if (TooFar(now.latTenths, dLat, dLon, hours))
                add({e::Lat, e::Lon, 0}, msg::MqcsPositionChangeTooLarge, 20, 0, 3, O::Flag, false);
            else
                *last = now;
        } else {
            m_last.push_back(now);
        }
    }

    // The flags, as the checks would set them (R3, R4, and 6 or 7 where a
    // flag arrived as 1 or 5).
    RecordFlags flags;
    for (int q = 1; q <= kLastQ; ++q) {
        const std::size_t i = static_cast<std::size_t>(q);
        const int col = QColumn(q);
        if (col == 0) {
            flags.flags[i] = '7';
            continue;
        }
        const char arrived = r.Column(col);
        if (q == 26) {
            flags.flags[i] = arrived;
            continue;
        }
        int f = worst[i] ? worst[i] : missing[i] ? 9 : 1;
        if (f != 1 && arrived == '1') f = 6;
        if (f != 1 && arrived == '5') f = 7;
        flags.flags[i] = static_cast<char>('0' + f);
    }
    flags.rejected = rejected;

    const bool fails = out.findings.size() > first;
    for (std::size_t k = first; k < out.findings.size(); ++k) {
        LogbookFinding& f = out.findings[k];
        f.date =
            std::string(x.f(e::Year)) + "-" + std::string(x.f(e::Month)) + "-" + std::string(x.f(e::Day));
        f.hour = x.f(e::Hour);
        for (std::size_t j = 0; j < 2; ++j)
            if (f.q[j] > 0) f.flag[j] = flags.flags[static_cast<std::size_t>(f.q[j])] - '0';
        for (std::size_t j = 0; j < 2; ++j)
            if (f.q[j] > 0) ++out.perFlag[static_cast<std::size_t>(f.flag[j])];
        if (f.outcome == O::Blank) ++out.blanked;
        if (f.outcome == O::SetTo3) ++out.setTo3;
        if (f.outcome == O::Enter) ++out.toEnter;
    }
    if (rejected) ++out.rejected;
    if (!fails) ++out.passed;
    if (flagsOut) *flagsOut = flags;
}

LogbookCheckResult CheckLogbook(std::string_view file, LogbookCheckOptions options,
                                const std::function<bool(std::size_t, std::size_t)>& progress) {
    LogbookCheckResult result;
    LogbookChecker checker(options);
    std::size_t done = 0;
    bool stopped = false;
    ForEachLogbookLine(file, [&](std::size_t lineNo, std::string_view line) {
        if (stopped) return;
        checker.CheckLine(line, result);
        done += line.size() + 1;
        if (progress && lineNo % 1024 == 0 && !progress(std::min(done, file.size()), file.size()))
            stopped = true;
    });
    result.complete = !stopped;
    if (progress && !stopped) progress(file.size(), file.size());
    return result;
}
