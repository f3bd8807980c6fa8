// The sea surface temperature and sea ice pickers: the checks of the
// temperature, and what the ice screens open with and hand back.
#include <gtest/gtest.h>

#include "screens/IceAccretionRules.h"
#include "screens/IceConcentrationRules.h"
#include "screens/IceStageRules.h"
#include "screens/SeaTemperatureRules.h"

namespace {

// The range is -2 to 37 whole degrees. Both -0 and 05 pass, but a leading blank or a plus does
// not, so the text has to arrive trimmed. Empty text passes in both boxes, and whether the two fit
// together is settled at OK.
TEST(SeaTemperatureRules, TheDegreesBoxTakesWholeDegreesFromMinusTwoToThirtySeven) {
    for (const char* ok : {"", "-2", "-1", "-0", "0", "9", "37", "05"}) {
        SCOPED_TRACE(ok);
        EXPECT_TRUE(SeaTemperatureDegreesValid(ok));
    }
    for (const char* bad : {"-3", "38", "-", "+5", "1.", "a", "3a", " 5"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(SeaTemperatureDegreesValid(bad));
    }
    EXPECT_TRUE(SeaTemperatureTenthsValid(""));
    EXPECT_TRUE(SeaTemperatureTenthsValid("7"));
    EXPECT_FALSE(SeaTemperatureTenthsValid("-"));
    EXPECT_FALSE(SeaTemperatureTenthsValid("x"));
}

// The boxes can be valid one by one and still be refused together: -2 and 5 make -2.5, below the
// lowest -2.0, and 37 with 1 is above 37.0. The refusal then points at the degrees. Tenths that
// are no figure have a verdict of their own.
TEST(SeaTemperatureRules, OkJoinsTheTwoTextsAndChecksTheTenths) {
    struct Row {
        const char* name;
        SeaTemperatureValues in;
        SeaTemperatureVerdict verdict;
        const char* tenthsOut;
    } rows[] = {
        {"-0 and 5 is half a degree below freezing",
         {"-0", "5", false, 0},
         SeaTemperatureVerdict::Accept,
         "5"},
        {"-2 and 0 is the lowest", {"-2", "0", false, 0}, SeaTemperatureVerdict::Accept, "0"},
        {"-2 and 5 is below -2.0", {"-2", "5", false, 0}, SeaTemperatureVerdict::RefuseDegrees, "5"},
        {"37 and 0 is the highest", {"37", "0", false, 0}, SeaTemperatureVerdict::Accept, "0"},
        {"37 and 1 is above 37.0", {"37", "1", false, 0}, SeaTemperatureVerdict::RefuseDegrees, "1"},
        {"empty tenths become 0", {"12", "", false, 0}, SeaTemperatureVerdict::Accept, "0"},
        {"both empty is no temperature", {"", "", false, 0}, SeaTemperatureVerdict::Accept, ""},
        {"tenths without degrees", {"", "4", false, 0}, SeaTemperatureVerdict::RefuseDegrees, "4"},
        {"degrees out of range", {"40", "0", false, 0}, SeaTemperatureVerdict::RefuseDegrees, "0"},
        {"tenths not a figure", {"12", "x", false, 0}, SeaTemperatureVerdict::RefuseTenths, "x"},
        {"not observed", {"", "", true, 2}, SeaTemperatureVerdict::Accept, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The check works on a copy because it changes its argument. Only empty tenths beside
        // given degrees become 0; with both boxes empty they stay empty, so no temperature is
        // invented. Degrees and method must come back as they were.
        SeaTemperatureValues v = row.in;
        EXPECT_EQ(CheckSeaTemperatureOk(v), row.verdict);
        EXPECT_EQ(v.tenths, row.tenthsOut);
        EXPECT_EQ(v.degrees, row.in.degrees);
        EXPECT_EQ(v.method, row.in.method);
    }
}

TEST(IceConcentrationRules, ACiOpensOnItsRadiosAndLineAndComesBack) {
    struct Row {
        int ci;
        int edge, uniformity, line;
    } rows[] = {
        {-2, -1, -1, -1}, {-1, 0, -1, 2}, {0, 0, -1, 0}, {1, 0, -1, 1}, {2, 1, 0, 0},
        {5, 1, 0, 3},     {6, 1, 1, 0},   {7, 1, 1, 1},  {9, 1, 1, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ci);
        const IceConcentrationChoice c = IceConcentrationFromValue({row.ci});
        EXPECT_EQ(c.edge, row.edge);
        EXPECT_EQ(c.uniformity, row.uniformity);
        EXPECT_EQ(c.line, row.line);
        EXPECT_EQ(IceConcentrationToValue(c).ci, row.ci);
    }
    // A value outside the codes opens with no radio checked.
    EXPECT_EQ(IceConcentrationFromValue({12}).edge, -1);
}

TEST(IceConcentrationRules, WithinAndNotUniformSecondLineIsSeven) {
    EXPECT_EQ(IceConcentrationToValue({1, 1, 1}).ci, 7);
    EXPECT_EQ(IceConcentrationToValue({1, 0, 1}).ci, 3);
    EXPECT_EQ(IceConcentrationToValue({0, 1, 2}).ci, -1) << "beyond ignores the uniformity pair";
}

// With "within" checked and neither uniformity button, the list stayed empty
// and OK handed back no figure the screen had shown.
TEST(IceConcentrationRules, ARadioChangeAlwaysLeavesAListAndItsFirstLine) {
    struct Row {
        const char* name;
        IceConcentrationChoice before;
        int uniformity;
        int ci;
    } rows[] = {
        {"within, nothing else yet: uniform", {1, -1, -1}, 0, 2},
        {"within after not uniform was chosen", {1, 1, 3}, 1, 6},
        {"beyond", {0, 0, 3}, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A uniformity already chosen is kept and a missing one becomes 0 when within is checked.
        // The line returns to 0 in each case, because an old position such as 3 belongs to the
        // previous list and the beyond list has only three lines.
        const IceConcentrationChoice c = IceConcentrationAfterRadio(row.before);
        EXPECT_EQ(c.uniformity, row.uniformity);
        EXPECT_EQ(c.line, 0);
        EXPECT_EQ(IceConcentrationToValue(c).ci, row.ci);
    }
    // A default choice has nothing checked and must give -2, not the real code -1.
    EXPECT_EQ(IceConcentrationToValue({}).ci, -2);
}

TEST(IceConcentrationRules, TheListsAndTheirEntries) {
    // A line number is an index into this list, so its order decides which ci is handed back. The
    // outer parentheses are needed because the commas in the braces would otherwise split the
    // macro's arguments.
    EXPECT_EQ(IceConcentrationCodes({0, -1, 0}), (std::vector<int>{0, 1, -1}));
    EXPECT_EQ(IceConcentrationCodes({1, 0, 0}), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(IceConcentrationCodes({1, 1, 0}), (std::vector<int>{6, 7, 8, 9}));
    EXPECT_EQ(IceConcentrationLineText(-1, false), 33074);
    EXPECT_EQ(IceConcentrationLineText(0, true), 33044);
}

// Position 10 is the last one kept and 11 is already out. Each out-of-range position becomes -1,
// so the screen opens without that selection.
TEST(IceStageRules, PositionsOutOfTheListsOpenAsNoChoice) {
    EXPECT_EQ(IceStageOpened({3, 10}).si, 3);
    EXPECT_EQ(IceStageOpened({3, 10}).bi, 10);
    EXPECT_EQ(IceStageOpened({11, -4}).si, -1);
    EXPECT_EQ(IceStageOpened({11, -4}).bi, -1);
    EXPECT_EQ(IceStageSiText(10, false), 33085);
    EXPECT_EQ(IceStageBiText(0, true), 33033);
    EXPECT_EQ(IceStageBiText(10, false), 33096);
}

// Values from outside are fitted to the screen: the thickness text is cut to four characters, and
// an index beyond its list becomes -1. Index 4 is kept and 5 is not.
TEST(IceAccretionRules, OpeningKeepsWhatFitsTheScreen) {
    const IceAccretionValues v = IceAccretionOpened({4, "12345", 0});
    EXPECT_EQ(v.isIndex, 4);
    EXPECT_EQ(v.esEs, "1234");
    EXPECT_EQ(v.rsIndex, 0);
    const IceAccretionValues bad = IceAccretionOpened({5, "07", 7});
    EXPECT_EQ(bad.isIndex, -1);
    EXPECT_EQ(bad.rsIndex, -1);
    // The thickness entries are two-figure texts, so the first is 00 and not 0, and 00 to 99 makes
    // a hundred.
    EXPECT_EQ(IceThicknessEntries().front(), "00");
    EXPECT_EQ(IceThicknessEntries().back(), "99");
    EXPECT_EQ(IceThicknessEntries().size(), 100u);
}

}  // namespace
