// The present and past weather pickers: what a value opens with, what a
// choice hands back, and the rules of the check boxes.
#include <gtest/gtest.h>

#include "screens/PastWeatherRules.h"
#include "screens/PresentWeatherRules.h"

namespace {

TEST(PresentWeatherRules, AValueOpensOnItsGroupAndLineAndComesBackUnchanged) {
    struct Row {
        const char* ww;
        WeatherKind kind;
        int group, line;
    } rows[] = {
        {"25", WeatherKind::NoPrecipitation, 2, 5},  // 20-29, the sixth line
        {"00", WeatherKind::NoPrecipitation, 8, 0}, {"03", WeatherKind::NoPrecipitation, 8, 3},
        {"04", WeatherKind::NoPrecipitation, 7, 0}, {"17", WeatherKind::NoPrecipitation, 4, 0},
        {"19", WeatherKind::NoPrecipitation, 3, 1}, {"49", WeatherKind::NoPrecipitation, 0, 9},
        {"50", WeatherKind::Precipitation, 6, 0},   {"90", WeatherKind::Precipitation, 2, 5},
        {"91", WeatherKind::Precipitation, 1, 0},   {"99", WeatherKind::Precipitation, 0, 4},
        {"//", WeatherKind::NotObservable, -1, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ww);
        const PresentWeatherChoice c = PresentWeatherFromValue(row.ww);
        EXPECT_EQ(c.kind, row.kind);
        EXPECT_EQ(c.group, row.group);
        EXPECT_EQ(c.line, row.line);
        EXPECT_EQ(PresentWeatherValue(c), row.ww);
    }
}

// The table above samples the groups; this walk covers all hundred figures, so a gap between two
// groups or a lost leading zero shows up here.
TEST(PresentWeatherRules, EveryFigureHasExactlyOneGroupLine) {
    for (int ww = 0; ww <= 99; ++ww) {
        const std::string text{static_cast<char>('0' + ww / 10), static_cast<char>('0' + ww % 10)};
        SCOPED_TRACE(text);
        EXPECT_EQ(PresentWeatherValue(PresentWeatherFromValue(text)), text);
    }
}

// Nothing chosen gives an empty text, which differs from slashes: those are a choice of their own,
// NotObservable. Half a code such as 5/ counts as unreadable.
TEST(PresentWeatherRules, AnEmptyOrUnreadableValueChoosesNothing) {
    for (const char* ww : {"", "  ", "5/", "/", "x1", "100"}) {
        SCOPED_TRACE(ww);
        const PresentWeatherChoice c = PresentWeatherFromValue(ww);
        EXPECT_EQ(c.kind, WeatherKind::None);
        EXPECT_EQ(PresentWeatherValue(c), "");
    }
}

// This group holds a single figure, so the line must not be added to it. Even -1, no line
// selected, gives 17 and not 16.
TEST(PresentWeatherRules, GroupSeventeenGivesSeventeenWhateverTheLine) {
    for (int line : {0, 1, 5, -1}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(PresentWeatherValue({WeatherKind::NoPrecipitation, 4, line}), "17");
    }
}

// The picker used to refill both lists on a radio change with no group
// chosen, and OK then had no group start to add the line to.
TEST(PresentWeatherRules, ARadioChangeTakesTheFirstGroupAndLineSoOkHasAFigure) {
    struct Row {
        WeatherKind kind;
        const char* ww;
    } rows[] = {
        {WeatherKind::Precipitation, "95"},
        {WeatherKind::NoPrecipitation, "40"},
        {WeatherKind::NotObservable, "//"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ww);
        // The choice made for a kind is complete at once. The groups run from high figures to low,
        // so the first group starts at 95 or 40; NotObservable has no groups and gives slashes.
        EXPECT_EQ(PresentWeatherValue(PresentWeatherForKind(row.kind)), row.ww);
    }
}

TEST(PresentWeatherRules, PickingAGroupTakesItsFirstLineWithTwoDigits) {
    EXPECT_EQ(PresentWeatherValue(PresentWeatherForGroup(WeatherKind::NoPrecipitation, 7)), "04");
    EXPECT_EQ(PresentWeatherValue(PresentWeatherForGroup(WeatherKind::Precipitation, 4)), "70");
    // A row out of the list falls back to the first group, never nothing.
    EXPECT_EQ(PresentWeatherValue(PresentWeatherForGroup(WeatherKind::Precipitation, 9)), "95");
}

TEST(PresentWeatherRules, EveryGroupNamesItsFiguresAndTheLinesAreTheirEntries) {
    for (WeatherKind kind : {WeatherKind::Precipitation, WeatherKind::NoPrecipitation}) {
        int covered = 0;
        // Both ends belong to the group, hence the plus one: 20 to 29 is ten figures. The sum
        // alone could hide a gap made up by an overlap, which the walk over all figures above
        // would catch.
        for (const WeatherGroup& g : WeatherGroups(kind)) covered += g.last - g.first + 1;
        EXPECT_EQ(covered, 50);
    }
    EXPECT_TRUE(WeatherGroups(WeatherKind::NotObservable).empty());
    EXPECT_EQ(WeatherLineText(95), 33338);
}

// The boxes are set one after another through the real rule, so the order of the codes matters
// where figures exclude each other: 2 then 0 leaves 0.
PastWeatherChecks Checked(std::initializer_list<int> codes) {
    PastWeatherChecks c;
    for (int code : codes) SetPastWeatherCheck(c, code, true);
    return c;
}

// Code 10 stands for not observed and ranks below the figure 6 despite its larger number, so 6 and
// 10 give W1 6 and W2 10. A single checked box fills both values. Nothing checked gives -1, since
// 0 is a real figure.
TEST(PastWeatherRules, OkGivesTheHighestAndTheNextFigure) {
    struct Row {
        const char* name;
        PastWeatherChecks checks;
        int W1, W2;
    } rows[] = {
        {"6 and 2", Checked({6, 2}), 6, 2},
        {"only 6", Checked({6}), 6, 6},
        {"6 and not observed", Checked({6, 10}), 6, 10},
        {"three figures: the lowest is dropped", Checked({9, 5, 3}), 9, 5},
        {"order of checking does not matter", Checked({2, 8}), 8, 2},
        {"only not observed", Checked({10}), 10, 10},
        {"nothing", Checked({}), -1, -1},
        {"0 alone", Checked({0}), 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PastWeatherValues v = PastWeatherValuesFromChecks(row.checks);
        EXPECT_EQ(v.W1, row.W1);
        EXPECT_EQ(v.W2, row.W2);
    }
}

// Figures 0, 1 and 2 act like radio buttons among themselves: checking one clears the other two.
// The rest, such as 7, are independent.
TEST(PastWeatherRules, TheCloudCoverFiguresExcludeEachOther) {
    PastWeatherChecks c = Checked({2, 0});
    EXPECT_FALSE(c.code[2]) << "checking 0 after 2 clears 2";
    EXPECT_TRUE(c.code[0]);
    SetPastWeatherCheck(c, 1, true);
    EXPECT_FALSE(c.code[0]);
    EXPECT_TRUE(c.code[1]);
    // Other figures stay as they are.
    SetPastWeatherCheck(c, 7, true);
    SetPastWeatherCheck(c, 2, true);
    EXPECT_TRUE(c.code[7]);
    EXPECT_FALSE(c.code[1]);
    // Unchecking one of them leaves the others alone.
    SetPastWeatherCheck(c, 2, false);
    // Unchecking 2 does not bring back 1, which was cleared when 2 was checked, so all three may
    // be off together.
    EXPECT_FALSE(c.code[0] || c.code[1] || c.code[2]);
}

TEST(PastWeatherRules, OpeningChecksTheFiguresOfTheValue) {
    struct Row {
        const char* name;
        PastWeatherValues in;
        PastWeatherValues out;
    } rows[] = {
        {"6 2", {6, 2}, {6, 2}},     {"6 6", {6, 6}, {6, 6}},      {"6 /", {6, 10}, {6, 10}},
        {"/ /", {10, 10}, {10, 10}}, {"none", {-1, -1}, {-1, -1}}, {"out of range", {12, -3}, {-1, -1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Going through the boxes and back shows that a doubled 6 sets one box and is doubled
        // again on reading. Values such as 12 or -3 have no box and are dropped.
        const PastWeatherValues v = PastWeatherValuesFromChecks(PastWeatherChecksFromValues(row.in));
        EXPECT_EQ(v.W1, row.out.W1);
        EXPECT_EQ(v.W2, row.out.W2);
    }
}

}  // namespace
