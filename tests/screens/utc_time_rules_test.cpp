// The observation time screen: what it fills from the clock, what leaving a
// field refuses, and the calendar check at OK.
#include <gtest/gtest.h>

#include "resources/MessageIds.h"
#include "screens/UtcTimeRules.h"

// Checks how the observation time screen fills its texts, what it refuses when a field is left,
// and what it accepts at OK. Equality over the four texts lets a whole set of values be compared
// at once. The rules work in stages: opening fills the gaps from the clock, leaving a field looks
// at its characters, and OK looks at the date as a whole. A text can therefore pass one stage and
// be refused by the next, as month 13 does.
bool operator==(const TimeValues& a, const TimeValues& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour;
}

// googletest finds this overload through the argument's type and prints a readable date on failure
// instead of raw bytes. It has to stay outside the unnamed namespace below, where that lookup
// would not reach it.
void PrintTo(const TimeValues& v, std::ostream* os) {
    *os << v.year << "/" << v.month << "/" << v.day << " " << v.hour;
}

namespace {

// Each empty text is filled separately, and given ones are kept without padding or checking. The
// clock is judged as a whole, though: with hour 24 even its good year, month and day are not used,
// and every empty text becomes -1.
TEST(UtcTimeRules, EmptyValuesAreFilledFromTheClockAndGivenOnesKept) {
    const DateTime morning{2009, 3, 7, 6, 45, 12};
    struct Row {
        const char* name;
        TimeValues given;
        DateTime utc;
        TimeValues opened;
    } rows[] = {
        {"all empty: the clock's date and hour with two figures", {}, morning, {"2009", "03", "07", "06"}},
        {"a given year is kept", {"2008", "", "", ""}, morning, {"2008", "03", "07", "06"}},
        {"all given: the clock is not used", {"2010", "12", "31", "23"}, morning, {"2010", "12", "31", "23"}},
        {"the minutes do not move the hour", {}, {2009, 12, 31, 23, 59, 59}, {"2009", "12", "31", "23"}},
        {"midnight is hour 00", {"", "", "", ""}, {2012, 2, 29, 0, 0, 0}, {"2012", "02", "29", "00"}},
        {"a given text is kept as typed", {"20a9", "2", "", ""}, morning, {"20a9", "2", "07", "06"}},
        {"a clock with no real date gives -1",
         {"2009", "", "", ""},
         {2009, 2, 30, 6, 0, 0},
         {"2009", "-1", "-1", "-1"}},
        {"a clock with no real hour gives -1", {}, {2009, 3, 7, 24, 0, 0}, {"-1", "-1", "-1", "-1"}},
        {"a clock never set gives -1", {}, {}, {"-1", "-1", "-1", "-1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(UtcTimeOpened(row.given, row.utc), row.opened);
    }
}

// Leaving a field tests for figures alone, so an empty text passes and a sign, a space or a point
// does not. The -1 filled in from a bad clock is refused here too.
TEST(UtcTimeRules, LeavingAFieldRefusesAnythingButFiguresWithItsOwnMessage) {
    struct Row {
        UtcTimeField field;
        const char* text;
        int message;
    } rows[] = {
        {UtcTimeField::Year, "2009", 0},
        {UtcTimeField::Year, "", 0},
        {UtcTimeField::Year, "20a9", msg::InvalidYear},
        {UtcTimeField::Year, "-1", msg::InvalidYear},
        {UtcTimeField::Year, " 209", msg::InvalidYear},
        {UtcTimeField::Month, "02", 0},
        {UtcTimeField::Month, "13", 0},  // out of range is for OK to say
        {UtcTimeField::Month, "1a", msg::InvalidMonth},
        {UtcTimeField::Month, "-1", msg::InvalidMonth},
        {UtcTimeField::Day, "31", 0},
        {UtcTimeField::Day, "3.", msg::InvalidDay},
        {UtcTimeField::Day, "+3", msg::InvalidDay},
    };
    for (const Row& row : rows) {
        // The field number belongs in the trace because the same text, such as -1, is tried in
        // more than one field.
        SCOPED_TRACE(std::string(row.text) + " in field " + std::to_string(static_cast<int>(row.field)));
        EXPECT_EQ(UtcTimeLeaveMessage(row.field, row.text), row.message);
    }
}

// Texts that passed on leaving a field can fail here: an empty month, or day 32, which must not be
// carried over as February 1.
TEST(UtcTimeRules, OkTakesOnlyARealCalendarDate) {
    struct Row {
        const char* name;
        TimeValues values;
        bool accepted;
    } rows[] = {
        {"an ordinary date", {"2009", "03", "07", "06"}, true},
        {"02/30 is no date", {"2009", "02", "30", "06"}, false},
        {"02/29 of a common year", {"2009", "02", "29", "00"}, false},
        {"02/29 of a leap year", {"2008", "02", "29", "00"}, true},
        {"02/29 of 1900, no leap year", {"1900", "02", "29", "00"}, false},
        {"02/29 of 2000, a leap year", {"2000", "02", "29", "00"}, true},
        {"04/31", {"2009", "04", "31", "12"}, false},
        {"12/31", {"2009", "12", "31", "23"}, true},
        {"month 13", {"2009", "13", "01", "00"}, false},
        {"month 00", {"2009", "00", "10", "00"}, false},
        {"day 00", {"2009", "01", "00", "00"}, false},
        {"day 32 rolls over into February", {"2009", "01", "32", "00"}, false},
        {"one figure month and day", {"2009", "3", "7", "06"}, true},
        {"an empty year", {"", "03", "07", "06"}, false},
        {"an empty month", {"2009", "", "07", "06"}, false},
        {"an empty day", {"2009", "03", "", "06"}, false},
        {"letters in the year", {"20a9", "03", "07", "06"}, false},
        {"the -1 of a clock without a date", {"-1", "-1", "-1", "-1"}, false},
        {"the hour is not looked at", {"2009", "03", "07", "xx"}, true},
        {"a year longer than the box", {"999999999999999999999", "03", "07", "06"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every refusal gives the day's message, even when the year or the month is at fault.
        EXPECT_EQ(UtcTimeOkMessage(row.values), row.accepted ? 0 : msg::InvalidDay);
    }
}

}  // namespace
