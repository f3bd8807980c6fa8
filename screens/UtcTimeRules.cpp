/*
 * Fills the empty parts of an observation time from a clock reading and checks typed dates. A date
 * counts as real when turning it into a day number and back gives the same year, month and day, so
 * no table of month lengths is needed. The same round trip judges the clock and the officer's
 * entry at OK, while leaving a box only looks for figures.
 */
#include "screens/UtcTimeRules.h"

#include <cctype>
#include <cstdio>

#include "resources/MessageIds.h"

namespace {
bool Figures(const std::string& s) {
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Days since 1970-01-01 of the proleptic Gregorian calendar; months and days
// out of range roll over, so a date that is not real comes back different.
long long DayCount(long long y, long long m, long long d) {
    // Counting the year from March puts the leap day last, so 29 February 2009 and 1 March 2009
    // both come to day 3287 of their 400-year era, and CivilDate gives back the second.
    y -= m <= 2;
    // Division truncates towards zero; taking 399 off a negative year makes it round down, so yoe
    // stays in 0..399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilDate(long long days, long long& y, long long& m, long long& d) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long doe = days - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = yoe + era * 400 + (m <= 2);
}

bool RealDate(long long y, long long m, long long d) {
    // Far outside 1..12 and 1..31 the day count would only lose the date.
    if (m < 1 || m > 12 || d < 1 || d > 31) return false;
    long long y2 = 0, m2 = 0, d2 = 0;
    CivilDate(DayCount(y, m, d), y2, m2, d2);
    return y2 == y && m2 == m && d2 == d;
}

std::string TwoFigures(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}
}  // namespace

TimeValues UtcTimeOpened(const TimeValues& given, const DateTime& utc) {
    const bool valid =
        utc.year > 0 && RealDate(utc.year, utc.month, utc.day) && utc.hour >= 0 && utc.hour <= 23;
    TimeValues v = given;
    if (v.year.empty()) v.year = valid ? std::to_string(utc.year) : "-1";
    if (v.month.empty()) v.month = valid ? TwoFigures(utc.month) : "-1";
    if (v.day.empty()) v.day = valid ? TwoFigures(utc.day) : "-1";
    if (v.hour.empty()) v.hour = valid ? TwoFigures(utc.hour) : "-1";
    return v;
}

int UtcTimeLeaveMessage(UtcTimeField field, const std::string& text) {
    if (Figures(text)) return 0;
    switch (field) {
        case UtcTimeField::Year:
            return msg::InvalidYear;
        case UtcTimeField::Month:
            return msg::InvalidMonth;
        case UtcTimeField::Day:
            break;
    }
    return msg::InvalidDay;
}

int UtcTimeOkMessage(const TimeValues& values) {
    // The empty and length tests have to precede std::stoll, which throws on a text without
    // figures and on a number too large.
    for (const std::string* s : {&values.year, &values.month, &values.day})
        if (s->empty() || !Figures(*s) || s->size() > 4) return msg::InvalidDay;
    const long long y = std::stoll(values.year), m = std::stoll(values.month), d = std::stoll(values.day);
    return RealDate(y, m, d) ? 0 : msg::InvalidDay;
}
