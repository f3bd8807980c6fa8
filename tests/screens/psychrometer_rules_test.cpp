// The psychrometer screen: the two readings as whole degrees and tenths, the
// iced wet bulb, and what OK asks, refuses and hands back.
#include <gtest/gtest.h>

#include <vector>

#include "resources/MessageIds.h"
#include "screens/PsychrometerRules.h"

namespace {

// The degrees box accepts an optional minus followed by figures and sets no range, so 123 passes
// here. The tenths box looks at the first character alone, which is why 7x passes. Both accept
// empty text, since a box may be left blank.
TEST(PsychrometerRules, ADegreesBoxTakesASignAndFiguresAndATenthsBoxAFigureFirst) {
    for (const char* ok : {"", "-0", "0", "-40", "60", "5", "-5", "123"}) {
        SCOPED_TRACE(ok);
        EXPECT_TRUE(TemperatureWholeValid(ok));
    }
    for (const char* bad : {"-", "+5", "1.", "a", "3a", "--1", "5-"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(TemperatureWholeValid(bad));
    }
    for (const char* ok : {"", "0", "9", "7x"}) {
        SCOPED_TRACE(ok);
        EXPECT_TRUE(TemperatureTenthsValid(ok));
    }
    for (const char* bad : {"-", "x", " "}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(TemperatureTenthsValid(bad));
    }
}

TEST(PsychrometerRules, MinusZeroKeepsItsSignInTheValueAndTheFieldText) {
    struct Row {
        const char* whole;
        const char* tenths;
        bool read;
        int tenthsOfDegree;
        // A null pointer marks a row whose joined text is not checked.
        const char* joined;
    } rows[] = {
        {"-0", "5", true, -5, "-0.5"}, {"0", "5", true, 5, "0.5"},   {"-1", "2", true, -12, "-1.2"},
        {"40", "", true, 400, "40.0"}, {"", "3", false, 0, "     "}, {"-", "0", false, 0, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.whole) + "/" + row.tenths);
        int t = 0;
        EXPECT_EQ(TemperatureInTenths(row.whole, row.tenths, t), row.read);
        // The value is compared only after a successful read, so the test sets no rule for what t
        // holds after a failed one.
        if (row.read) {
            EXPECT_EQ(t, row.tenthsOfDegree);
        }
        // An empty whole part joins to five blanks even with a tenth of 3 beside it, so the field
        // text shows no half-entered reading.
        if (row.joined) {
            EXPECT_EQ(JoinedTemperature(row.whole, row.tenths), row.joined);
        }
    }
}

// The limit is 0.1 degrees: 0 and 1 may be iced, 0 and 2 may not. The row -0 and 5 passes because
// it is read as -0.5, so the sign of zero matters here too. An empty pair is not held against the
// iced state.
TEST(PsychrometerRules, AnIcedWetBulbReadsOneTenthAtMost) {
    EXPECT_TRUE(WetBulbMayBeFrozen("0", "1"));
    EXPECT_FALSE(WetBulbMayBeFrozen("0", "2"));
    EXPECT_TRUE(WetBulbMayBeFrozen("-0", "5"));
    EXPECT_TRUE(WetBulbMayBeFrozen("-12", "0"));
    EXPECT_FALSE(WetBulbMayBeFrozen("1", "0"));
    EXPECT_TRUE(WetBulbMayBeFrozen("", ""));
}

// Questions and refusal are separate results. Each bulb is asked about below -25.0 or above 40.0,
// and the limits themselves pass without a question. A wet bulb above the dry one is an error even
// by a tenth, as with -0.4 over -0.5, while equal readings pass.
TEST(PsychrometerRules, OkAsksTheUsualRangeThenRefusesAWetBulbAboveTheDryBulb) {
    using F = PsychrometerFocus;
    struct Row {
        const char* name;
        PsychrometerScreen in;
        // The order counts, since the vectors are compared element by element: the dry bulb
        // question comes before the wet bulb one.
        std::vector<int> questions;
        int error;
        F focus;
        bool closeAtOnce;
    } rows[] = {
        {"a usual pair passes", {"20", "5", "18", "0"}, {}, 0, F::None, false},
        {"40.0 is still usual", {"40", "0", "30", "0"}, {}, 0, F::None, false},
        {"40.1 asks", {"40", "1", "30", "0"}, {msg::AirTempHighUnusual}, 0, F::None, false},
        {"-25.0 is still usual", {"-25", "0", "-25", "0"}, {}, 0, F::None, false},
        {"-25.1 asks for both",
         {"-25", "1", "-25", "2"},
         {msg::AirTempLowUnusual, msg::WetBulbLowUnusual},
         0,
         F::None,
         false},
        {"a hot wet bulb asks",
         {"45", "0", "41", "0"},
         {msg::AirTempHighUnusual, msg::WetBulbHighUnusual},
         0,
         F::None,
         false},
        {"equal readings pass", {"-0", "5", "-0", "5"}, {}, 0, F::None, false},
        {"wet above dry by a tenth",
         {"-0", "5", "-0", "4"},
         {},
         msg::WetBulbAboveAirTemp,
         F::WetWhole,
         false},
        {"wet -0.4 above dry -0.5 by sign",
         {"-0", "5", "0", "4"},
         {},
         msg::WetBulbAboveAirTemp,
         F::WetWhole,
         false},
        {"a dry bulb that is no number",
         {"-", "0", "10", "0"},
         {},
         msg::AirTempOutOfRange,
         F::DryWhole,
         false},
        {"a wet tenth that is no figure",
         {"10", "0", "5", "x"},
         {},
         msg::WetBulbOutOfRange,
         F::WetTenths,
         false},
        {"both empty close at once", {"", "3", "", "4"}, {}, 0, F::None, true},
        {"only the dry bulb", {"12", "", "", ""}, {}, 0, F::None, false},
    };
    // The rows are not const because CheckPsychrometerOk writes into the screen it is given.
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PsychrometerOk r = CheckPsychrometerOk(row.in);
        EXPECT_EQ(r.questions, row.questions);
        EXPECT_EQ(r.error, row.error);
        EXPECT_EQ(r.focus, row.focus);
        // Closing at once depends on both whole parts being empty. Tenths left behind, such as the
        // 3 and 4 in that row, do not keep the screen open.
        EXPECT_EQ(r.closeAtOnce, row.closeAtOnce);
    }
}

// The initializers run dry whole, dry tenths, wet whole, wet tenths, then the flag for a dry bulb
// not observed and the state of the wet bulb. The check fills or empties these fields in place, so
// the caller reads the final texts from the same object.
TEST(PsychrometerRules, OkGivesEmptyTenthsAZeroAndEmptiesWhatWasNotObserved) {
    PsychrometerScreen s{"12", "", "10", "", false, WetBulbState::NotFrozen};
    EXPECT_EQ(CheckPsychrometerOk(s).error, 0);
    EXPECT_EQ(s.dryTenths, "0");
    EXPECT_EQ(s.wetTenths, "0");

    PsychrometerScreen off{"12", "3", "30", "1", true, WetBulbState::NotObserved};
    const PsychrometerOk r = CheckPsychrometerOk(off);
    EXPECT_TRUE(r.closeAtOnce) << "nothing observed is left to check";
    // The joined string is empty only if each of the four fields is, so one comparison covers
    // them.
    EXPECT_EQ(off.dryWhole + off.dryTenths + off.wetWhole + off.wetTenths, "");

    // As numbers 30.1 over 12.3 would be refused. The wet bulb must therefore be emptied before
    // the two readings are compared.
    PsychrometerScreen wetOff{"12", "3", "30", "1", false, WetBulbState::NotObserved};
    EXPECT_EQ(CheckPsychrometerOk(wetOff).error, 0) << "a wet bulb not observed is not above the dry bulb";
    EXPECT_EQ(wetOff.wetWhole, "");
}

}  // namespace
