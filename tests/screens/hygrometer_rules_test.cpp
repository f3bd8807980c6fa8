// The dew-point hygrometer and relative humidity screens: what OK asks,
// refuses and hands back, and the whole per cent box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/MessageIds.h"
#include "screens/HygrometerRules.h"

namespace {

// Runs the OK checks of the dew-point hygrometer and of the relative humidity screen on typed
// texts. The hygrometer check returns questions, an error and the box to focus, and edits the
// screen it is given, filling empty tenths and emptying unobserved readings. The humidity
// functions return whether the text is accepted and pad or complete it in place. The tests
// therefore look at both the result and the texts left behind.
TEST(HygrometerRules, OkAsksTheUsualRangeThenRefusesADewPointAboveTheAirTemperature) {
    using F = HygrometerFocus;
    struct Row {
        const char* name;
        HygrometerScreen in;
        // Unusual but possible values raise questions and leave the error at 0; the rows that
        // carry an error expect no question.
        std::vector<int> questions;
        int error;
        F focus;
    } rows[] = {
        {"a usual pair passes", {"20", "5", "15", "0"}, {}, 0, F::None},
        {"40.0 passes without a question", {"40", "0", "30", "0"}, {}, 0, F::None},
        {"40.1 asks", {"40", "1", "30", "0"}, {msg::AirTempHighUnusual}, 0, F::None},
        {"a dew point below -25.0 asks", {"-20", "0", "-25", "1"}, {msg::DewPointLowUnusual}, 0, F::None},
        {"a dew point above 40.0 asks both",
         {"41", "0", "40", "5"},
         {msg::AirTempHighUnusual, msg::DewPointHighUnusual},
         0,
         F::None},
        {"-0.5 dew point under 0.5 air", {"0", "5", "-0", "5"}, {}, 0, F::None},
        {"0.5 dew point over -0.5 air", {"-0", "5", "0", "5"}, {}, msg::DewPointExceedsAirTemp, F::DewWhole},
        {"an air temperature that is no number",
         {"4-", "0", "1", "0"},
         {},
         msg::AirTempOutOfRange,
         F::AirWhole},
        {"a dew-point tenth that is no figure",
         {"4", "0", "1", "-"},
         {},
         msg::DewPointOutOfRange,
         F::DewTenths},
        {"both empty", {"", "", "", ""}, {}, 0, F::None},
    };
    // The rows are not const because the check writes into the screen it is handed.
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        const HygrometerOk r = CheckHygrometerOk(row.in);
        // Comparing whole vectors fixes the order as well as the number: 41.0 with 40.5 must ask
        // about the air first, then the dew point.
        EXPECT_EQ(r.questions, row.questions);
        EXPECT_EQ(r.error, row.error);
        EXPECT_EQ(r.focus, row.focus);
    }
}

TEST(HygrometerRules, OkGivesEmptyTenthsAZeroAndEmptiesWhatWasNotObserved) {
    HygrometerScreen s{"12", "", "10", "", false, false};
    EXPECT_EQ(CheckHygrometerOk(s).error, 0);
    EXPECT_EQ(s.airTenths, "0");
    EXPECT_EQ(s.dewTenths, "0");
    // A dew point of 30.1 over air of 12.3 would be refused if it counted; the last flag marks it
    // as not observed, so it is emptied instead.
    HygrometerScreen off{"12", "3", "30", "1", false, true};
    EXPECT_EQ(CheckHygrometerOk(off).error, 0) << "a dew point not observed is not above the air";
    EXPECT_EQ(off.dewWhole + off.dewTenths, "");
    EXPECT_EQ(off.airWhole + off.airTenths, "123");
}

// Padding goes by length, not by validity: the single character a becomes 0a although it is
// refused, while -5 already has two characters and stays. Empty input is accepted and stays empty.
TEST(HumidityRules, TheWholePerCentTakesFiguresUpToAHundredAndOneFigureGetsALeadingZero) {
    struct Row {
        const char* in;
        bool ok;
        const char* out;
    } rows[] = {
        {"7", true, "07"}, {"07", true, "07"}, {"100", true, "100"}, {"101", false, "101"},
        {"", true, ""},    {"a", false, "0a"}, {"-5", false, "-5"},  {"99", true, "99"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.in);
        std::string whole = row.in;
        EXPECT_EQ(NormaliseHumidityWhole(whole), row.ok);
        EXPECT_EQ(whole, row.out);
    }
}

// The limit applies to whole and tenths together: 99 with 9 passes, 100 with 0 passes, and 100
// with 5 is refused. Empty tenths become 0, but refused tenths stay as typed.
TEST(HumidityRules, OkTakesNoMoreThanAHundredPerCent) {
    struct Row {
        const char* whole;
        const char* tenths;
        bool ok;
        const char* tenthsOut;
    } rows[] = {
        {"100", "0", true, "0"}, {"100", "5", false, "5"}, {"99", "9", true, "9"},
        {"00", "0", true, "0"},  {"5", "", true, "0"},     {"50", "x", false, "x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.whole) + "/" + row.tenths);
        std::string whole = row.whole, tenths = row.tenths;
        EXPECT_EQ(CheckHumidityOk(whole, tenths), row.ok);
        EXPECT_EQ(tenths, row.tenthsOut);
    }
}

}  // namespace
