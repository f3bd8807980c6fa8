// The sea-level pressure screen: the reading split into the two lists, the
// correction of the card and the sea-level pressure shown at every change,
// and what OK refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Barometer.h"
#include "resources/MessageIds.h"
#include "screens/SeaLevelPressureRules.h"

namespace {

// Card of type 0 at full load: barometer 20 m above the waterline, index error +0.3.
FixedShipData HeightCard() {
    // The ballast figures are filled in although the card is at full load. They differ from the
    // full load ones, so taking the wrong pair changes the result.
    FixedShipData card;
    card.CardType = 0;
    card.LoadState = 0;
    card.InstrumentCorrection = "+0.3";
    card.HeightFullLoad = "20";
    card.CorrectionFullLoad = "+02.4";
    card.HeightInBallast = "12";
    card.CorrectionInBallast = "+01.6";
    return card;
}

// A card of type 1 carries one total correction as text. Its heights are left at their defaults,
// since the rows using this card expect the total alone to count.
FixedShipData TotalCard(const char* total) {
    FixedShipData card;
    card.CardType = 1;
    card.TotalCorrection = total;
    return card;
}

// Leading blanks are dropped, a reading without a point gets the tenth 0, and a blank reading
// leaves both parts empty. With 12345.6 the whole part falls back to 0 while the tenth 6 is kept.
TEST(SeaLevelPressureRules, TheReadingSplitsIntoWholeAndTenth) {
    struct Row {
        const char* reading;
        const char* whole;
        const char* tenth;
    } rows[] = {
        {"1013.2", "1013", "2"}, {"998.7", "998", "7"}, {" 998.7", "998", "7"},
        {"1000.3", "1000", "3"}, {"", "", ""},          {"      ", "", ""},
        {"1012", "1012", "0"},   {"12345.6", "0", "6"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reading);
        // Both outputs start as x, so a part that SplitReading leaves untouched fails the
        // comparison.
        std::string whole = "x", tenth = "x";
        SplitReading(row.reading, whole, tenth);
        EXPECT_EQ(whole, row.whole);
        EXPECT_EQ(tenth, row.tenth);
    }
    // List entries are padded to four figures, but SplitReading returns 998 without the zero. The
    // two forms must not be compared as text.
    EXPECT_EQ(WholeHpaEntry(998), "0998");
    EXPECT_EQ(WholeHpaEntry(kLowestWholeHpa), "0870");
    EXPECT_EQ(WholeHpaEntry(kHighestWholeHpa), "1069");
}

// The lists run from 870 to 1069, which with ten tenths each makes 2000 readings. Joining and
// splitting must be exact inverses over that whole range, or a reopened screen would select
// another entry.
TEST(SeaLevelPressureRules, EveryReadingOfTheListsSplitsBackToItsOwnEntries) {
    for (int whole = kLowestWholeHpa; whole <= kHighestWholeHpa; ++whole)
        for (int tenth = 0; tenth <= 9; ++tenth) {
            const std::string joined = JoinReading(std::to_string(whole), std::to_string(tenth));
            std::string w, t;
            SplitReading(joined, w, t);
            ASSERT_EQ(w, std::to_string(whole)) << joined;
            ASSERT_EQ(t, std::to_string(tenth)) << joined;
        }
}

// Zero carries a plus, and rounding may carry into the whole part, as 79.96 becomes +80.0. The
// apparent halves follow their binary values: 0.05 is stored slightly above the half and goes up,
// 12.35 slightly below and goes down.
TEST(SeaLevelPressureRules, TheCorrectionIsSignedAndPaddedToFiveCharacters) {
    struct Row {
        double c;
        const char* text;
    } rows[] = {{1.2, "+01.2"},  {-1.2, "-01.2"},   {12.3, "+12.3"},  {0.0, "+00.0"},
                {2.74, "+02.7"}, {-12.35, "-12.3"}, {79.96, "+80.0"}, {0.05, "+00.1"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.c);
        EXPECT_EQ(CorrectionText(row.c), row.text);
    }
}

TEST(SeaLevelPressureRules, TheWorkedCardGivesPlus027AndSeaLevel10127) {
    const FixedShipData card = HeightCard();
    // Here 20 is the card's height in metres and 288.15 is 15.0 degrees Celsius in kelvin. The
    // factor x comes to about 0.002374.
    const double x = std::exp(9.80665 * 20 / (287.05 * 288.15)) - 1;
    // The index error is added to the reading before the height factor is applied, hence 1010.3.
    // The correction is 0.3 + 2.3985, about 2.6985, shown as +02.7, and the sea-level pressure
    // 1012.6985 is shown as 1012.7.
    const double c = 0.3 + 1010.3 * x;
    const SeaLevelShown shown = ReduceReading(card, "15.0", "1010", "0");
    EXPECT_EQ(shown.correction, "+02.7");
    EXPECT_EQ(shown.seaLevel, "1012.7");
    // BarometerCorrection returns the unrounded value. The tight tolerance would reveal any
    // rounding before the text is made.
    EXPECT_NEAR(BarometerCorrection(card, "15.0", 1010.0), c, 1e-9);
    // The sea-level pressure adds the correction unrounded.
    const SeaLevelShown tenth = ReduceReading(card, " 15.0", "1010", "9");
    EXPECT_EQ(tenth.seaLevel, "1013.6");
}

// The height formula needs an air temperature. Without one, empty or blank, the correction written
// on the card for the load state is used. A total card ignores the temperature even when it is
// given, so -0.8 turns 1010.0 into 1009.2.
TEST(SeaLevelPressureRules, WithoutTemperatureOrWithATotalCardTheCardsCorrectionStands) {
    struct Row {
        const char* name;
        FixedShipData card;
        const char* air;
        const char* correction;
        const char* seaLevel;
    } rows[] = {
        {"full load, no temperature", HeightCard(), "", "+02.4", "1012.4"},
        {"blanks for a temperature", HeightCard(), "     ", "+02.4", "1012.4"},
        {"total card", TotalCard("-0.8"), "15.0", "-00.8", "1009.2"},
        {"total card, two figures", TotalCard("+12.5"), "", "+12.5", "1022.5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const SeaLevelShown shown = ReduceReading(row.card, row.air, "1010", "0");
        EXPECT_EQ(shown.correction, row.correction);
        EXPECT_EQ(shown.seaLevel, row.seaLevel);
    }
    FixedShipData ballast = HeightCard();
    // Load state 1 switches from the full load correction to the ballast one.
    ballast.LoadState = 1;
    EXPECT_EQ(ReduceReading(ballast, "", "1010", "0").correction, "+01.6");
}

TEST(SeaLevelPressureRules, AnEmptyReadingShowsTheCorrectionForNoughtAndNoSeaLevel) {
    const SeaLevelShown shown = ReduceReading(HeightCard(), "15.0", "", "");
    EXPECT_EQ(shown.correction, "+00.3");  // 0.3 + 0.3 x: the column over an empty reading
    EXPECT_EQ(shown.seaLevel, "");
    // A whole part without its tenth also shows no sea-level pressure. The missing tenth is filled
    // in at OK and not while the reading is being entered.
    EXPECT_EQ(ReduceReading(TotalCard("+1.0"), "", "1010", "").seaLevel, "");
}

// The limits apply to the sea-level pressure and not to the reading. With the correction +2.7,
// 1067.3 reaches 1070.0 and is refused while 1067.2 gives 1069.9 and passes; at the lower end
// 867.2 gives 869.9 and is refused while 867.3 gives 870.0. Hour and minute are demanded only when
// a reading is present and the later time is chosen.
TEST(SeaLevelPressureRules, OkClosesRefusesOrKeepsTheScreenOpen) {
    struct Row {
        const char* name;
        SeaLevelScreen screen;
        bool close;
        int error;
        PressureFocus focus;
    } rows[] = {
        {"nothing entered", {"", "", 0, "", ""}, true, 0, PressureFocus::None},
        {"nothing entered, later time chosen", {"", "", 1, "", ""}, true, 0, PressureFocus::None},
        {"a reading", {"1010", "0", 0, "", ""}, true, 0, PressureFocus::None},
        {"a reading with its time", {"1010", "0", 1, "11", "45"}, true, 0, PressureFocus::None},
        {"later time without hour",
         {"1010", "0", 1, "", "45"},
         false,
         msg::UtcHourNoValue,
         PressureFocus::Hour},
        {"later time without minute",
         {"1010", "0", 1, "11", ""},
         false,
         msg::UtcMinuteNoValue,
         PressureFocus::Minute},
        {"a time but no reading",
         {"", "", 0, "11", "45"},
         false,
         msg::SeaLevelPressureNoValue,
         PressureFocus::Whole},
        {"letters in the whole part",
         {"10a0", "0", 0, "", ""},
         false,
         msg::PressureReadingOutOfRange,
         PressureFocus::Whole},
        {"letters in the tenth", {"1010", "x", 0, "", ""}, false, msg::InvalidValue, PressureFocus::Tenth},
        {"sea level 1070.0",
         {"1067", "3", 0, "", ""},
         false,
         msg::PressureReadingOutOfRange,
         PressureFocus::Whole},
        {"sea level 1069.9", {"1067", "2", 0, "", ""}, true, 0, PressureFocus::None},
        {"sea level 869.9",
         {"867", "2", 0, "", ""},
         false,
         msg::PressureReadingOutOfRange,
         PressureFocus::Whole},
        {"sea level 870.0", {"867", "3", 0, "", ""}, true, 0, PressureFocus::None},
    };
    const FixedShipData card = TotalCard("+2.7");
    // The row is copied because CheckSeaLevelOk may write into the screen it checks.
    for (Row row : rows) {
        SCOPED_TRACE(row.name);
        const SeaLevelOk ok = CheckSeaLevelOk(row.screen, card, "");
        EXPECT_EQ(ok.close, row.close);
        EXPECT_EQ(ok.error, row.error);
        EXPECT_EQ(ok.focus, row.focus);
    }
}

// The nought is written back into the caller's screen, so the reading must be joined after the
// check. Joining two empty parts gives empty text and not a lone point.
TEST(SeaLevelPressureRules, EmptyTenthsBecomeNoughtAtOk) {
    SeaLevelScreen screen{"1010", "", 0, "", ""};
    EXPECT_TRUE(CheckSeaLevelOk(screen, TotalCard("+2.7"), "").close);
    EXPECT_EQ(screen.tenth, "0");
    EXPECT_EQ(JoinReading(screen.whole, screen.tenth), "1010.0");
    EXPECT_EQ(JoinReading("", ""), "");
}

// Empty text is refused here, so a caller that allows an empty box has to test for that first.
// Leading zeros pass, as the padded list entries need.
TEST(SeaLevelPressureRules, TheListsTakeFiguresOnly) {
    for (const char* ok : {"0", "1013", "0998"}) EXPECT_TRUE(AllFigures(ok)) << ok;
    for (const char* bad : {"", " ", "-1", "10.1", "1x", "+5"}) EXPECT_FALSE(AllFigures(bad)) << bad;
}

}  // namespace
