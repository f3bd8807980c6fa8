// The wind screens' rules: the calm rules of the true wind screen, the five
// edits of the apparent wind screen and the true wind they give, and the
// reference sea and the checks of the wind-wave screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Navigation.h"
#include "resources/MessageIds.h"
#include "screens/ApparentWindRules.h"
#include "screens/TrueWindRules.h"
#include "screens/WindWaveRules.h"

namespace {

// --- True wind ---------------------------------------------------------------

TEST(TrueWindRules, TheListsRunFromCalmToNorthAndToNinetyNineKnots) {
    const auto dirs = TrueWindDirectionEntries();
    const auto speeds = TrueWindSpeedEntries();
    // A wrong size has to stop the test here, because the lines below index into the list. The
    // entries start at 00, so position and figure agree: entry 9 is 09, and 00 to 36 makes 37
    // entries.
    ASSERT_EQ(dirs.size(), 37u);
    EXPECT_EQ(dirs.front(), "00");
    EXPECT_EQ(dirs[9], "09");
    EXPECT_EQ(dirs.back(), "36");
    ASSERT_EQ(speeds.size(), 100u);
    EXPECT_EQ(speeds.back(), "99");
}

TEST(TrueWindRules, OpeningShowsTheValuesAndTicksUnknownForSlashes) {
    const TrueWindScreen unknown = OpenTrueWind("//", "//");
    EXPECT_TRUE(unknown.directionUnknown);
    EXPECT_TRUE(unknown.speedUnknown);
    // Joining the two texts tests both at once: the sum is empty only if each box is empty. The
    // slashes live on in the ticks, not in the boxes.
    EXPECT_EQ(unknown.direction + unknown.speed, "");
    // A speed from 100 kt arrives in whole knots and shows whole, not from
    // its third figure.
    const TrueWindScreen fast = OpenTrueWind("27", "106");
    EXPECT_EQ(fast.direction, "27");
    EXPECT_EQ(fast.speed, "106");
    EXPECT_FALSE(fast.speedUnknown);
}

// Half a knot is the border between calm and wind. Direction 00 accepts 0.4 but not 0.5, and
// direction 18 refuses 0.3 with a message of its own, different from the one for 00. A side that
// is unknown or empty is not held against the other, so an unknown direction with speed 00 passes.
TEST(TrueWindRules, OkHoldsTheCalmRulesInTheirOrder) {
    struct Row {
        const char* name;
        // The two flags at the end of the screen are left out in most rows and are then false,
        // meaning that neither side is ticked as unknown.
        TrueWindScreen screen;
        int error;
        const char *dd, *ff;
    };
    const Row rows[] = {
        {"00 with 00 is a calm", {"00", "00"}, 0, "00", "00"},
        {"a lone 0 becomes 00 on both", {"0", "0"}, 0, "00", "00"},
        {"00 with 05 has wind without direction", {"00", "05"}, msg::CalmDirNeedsZeroSpeed, "", ""},
        {"00 with half a knot is already wind", {"00", "0.5"}, msg::CalmDirNeedsZeroSpeed, "", ""},
        {"00 with under half a knot is a calm", {"00", "0.4"}, 0, "00", "0.4"},
        {"18 with 00 has direction without wind", {"18", "00"}, msg::CalmSpeedNeedsZeroDir, "", ""},
        {"18 with under half a knot", {"18", "0.3"}, msg::LightWindNeedsCalmDir, "", ""},
        {"18 with 12 is a wind", {"18", "12"}, 0, "18", "12"},
        {"an unknown direction with 00", {"", "00", true, false}, 0, "//", "00"},
        {"an unknown speed with a direction", {"18", "", false, true}, 0, "18", "//"},
        {"both unknown", {"", "", true, true}, 0, "//", "//"},
        {"no direction with 00", {"", "00"}, 0, "", "00"},
        {"a direction with no speed typed", {"27", ""}, 0, "27", ""},
        {"a speed from 100 kt", {"27", "106"}, 0, "27", "106"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TrueWindOk ok = CheckTrueWindOk(row.screen);
        EXPECT_EQ(ok.error, row.error);
        // The returned texts count for accepted rows alone; the empty ones in refused rows are
        // fillers. An accepted speed comes back as typed, so 0.4 is not rounded to 00, while a
        // lone 0 is padded.
        if (row.error == 0) {
            EXPECT_EQ(ok.dd, row.dd);
            EXPECT_EQ(ok.ff, row.ff);
        } else {
            // The focus goes to the speed box for each of the three messages, even where the
            // message is about the direction.
            EXPECT_TRUE(ok.focusOnSpeed);
        }
    }
}

// --- Apparent wind -------------------------------------------------------------

TEST(ApparentWindRules, EachEditHasItsRangeAndItsMessage) {
    struct Row {
        ApparentEdit edit;
        const char* text;
        int error;
        // A null pointer means the returned text is not looked at, which is the case for each
        // refused row.
        const char* kept;
    };
    // The ranges differ where they look alike: a heading starts at 1, while a course or an
    // apparent direction may be 0. Speeds are checked in two steps, first the form (figures with
    // at most one decimal, and a figure on both sides of the point), then the size. So 7.25 gets
    // NoDigits, but 100 as a ship speed gets InputError. The apparent speed may go up to 999.9.
    const Row rows[] = {
        {ApparentEdit::Heading, "0", msg::HeadingOutOfRange, nullptr},
        {ApparentEdit::Heading, "1", 0, "1"},
        {ApparentEdit::Heading, "360", 0, "360"},
        {ApparentEdit::Heading, "361", msg::HeadingOutOfRange, nullptr},
        {ApparentEdit::Heading, "9.5", msg::HeadingOutOfRange, nullptr},
        {ApparentEdit::Course, "0", 0, "0"},
        {ApparentEdit::Course, "360", 0, "360"},
        {ApparentEdit::Course, "361", msg::ShipCourseOutOfRange, nullptr},
        {ApparentEdit::Course, "-5", msg::ShipCourseOutOfRange, nullptr},
        {ApparentEdit::ApparentDirection, "0", 0, "0"},
        {ApparentEdit::ApparentDirection, "360", 0, "360"},
        {ApparentEdit::ApparentDirection, "361", msg::ApparentWindDirOutOfRange, nullptr},
        {ApparentEdit::ApparentDirection, "a", msg::ApparentWindDirOutOfRange, nullptr},
        {ApparentEdit::ShipSpeed, "7", 0, "7.0"},
        {ApparentEdit::ShipSpeed, "07.5", 0, "7.5"},
        {ApparentEdit::ShipSpeed, "99.9", 0, "99.9"},
        {ApparentEdit::ShipSpeed, "7.25", msg::NoDigits, nullptr},
        {ApparentEdit::ShipSpeed, ".5", msg::NoDigits, nullptr},
        {ApparentEdit::ShipSpeed, "5.", msg::NoDigits, nullptr},
        {ApparentEdit::ShipSpeed, "1.2.3", msg::NoDigits, nullptr},
        {ApparentEdit::ShipSpeed, "-1", msg::NoDigits, nullptr},
        {ApparentEdit::ShipSpeed, "100", msg::InputError, nullptr},
        {ApparentEdit::ApparentSpeed, "20", 0, "20.0"},
        {ApparentEdit::ApparentSpeed, "999.9", 0, "999.9"},
        {ApparentEdit::ApparentSpeed, "1000", msg::InputError, nullptr},
        {ApparentEdit::ApparentSpeed, "2O", msg::NoDigits, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // The edit's id is traced beside the text because texts such as 0 and 361 are tried in
        // several edits with different results.
        SCOPED_TRACE(ApparentEditId(row.edit));
        const ApparentCheck c = CheckApparentEdit(row.edit, row.text);
        EXPECT_EQ(c.error, row.error);
        // Accepted speeds are rewritten with one decimal and without a leading zero, 7 to 7.0 and
        // 07.5 to 7.5; directions are kept as typed.
        if (row.kept) {
            EXPECT_EQ(c.text, row.kept);
        }
    }
    // An empty edit is no error in itself. Whether the true wind can do without it is decided
    // later, in TrueWindOfScreen.
    for (ApparentEdit edit : kApparentEdits)
        EXPECT_EQ(CheckApparentEdit(edit, "").error, 0) << "empty passes";
}

TEST(ApparentWindRules, TheRewrittenSpeedPassesItsOwnCheckAgain) {
    // Idempotence: what the edit keeps is what the form is handed, and a
    // second look at it must neither refuse nor change it.
    for (const char* t : {"0", "7", "7.5", "12.0", "99", "99.9"}) {
        const ApparentCheck once = CheckApparentEdit(ApparentEdit::ShipSpeed, t);
        ASSERT_EQ(once.error, 0) << t;
        // The input is the text kept by the first pass: 7 becomes 7.0, and 7.0 must stay 7.0.
        const ApparentCheck twice = CheckApparentEdit(ApparentEdit::ShipSpeed, once.text);
        EXPECT_EQ(twice.error, 0) << t;
        EXPECT_EQ(twice.text, once.text) << t;
    }
}

// The apparent direction is counted from the bow, so on a heading of 90 a wind from 250 comes from
// 340 degrees true. Taking away the ship's motion of 14 kt towards 092 leaves a wind from about
// 314 degrees at 29 kt, which gives dd 31 and ff 29.
TEST(ApparentWindRules, TheDiagramsTrueWindIsTheFormulasWithTheFormsRounding) {
    // The example of the form's road: apparent 250 deg from the bow at 20.5 kn
    // on a heading of 90 and a course of 092 at 14 kn gives Nddff 73129.
    const TrueWindFigures road = TrueWindOfScreen({"90", "092", "14", "250", "20.5"});
    ASSERT_TRUE(road.computed);
    EXPECT_EQ(road.dd, "31");
    EXPECT_EQ(road.ff, "29");
    // Against the formula itself, with the speeds rounded half up.
    int dir = 0, speed = 0;
    // The course comes first and the heading second, the other way round from the screen's texts.
    // The last two arguments receive the results. The speed of 20.5 kn is passed as 21, because
    // the rounding is done before the formula and not inside it.
    TrueWind(92, 90, 14, 250, 21, dir, speed);
    EXPECT_EQ(road.directionDeg, dir);
    EXPECT_EQ(road.speedKt, speed);
    // No course: the ship makes good her heading; no heading: she heads her course.
    const TrueWindFigures noCourse = TrueWindOfScreen({"90", "", "14", "250", "20.5"});
    const TrueWindFigures noHeading = TrueWindOfScreen({"", "90", "14", "250", "20.5"});
    // With 90 for both course and heading this one result serves both cases, whichever of the two
    // texts was empty.
    TrueWind(90, 90, 14, 250, 21, dir, speed);
    EXPECT_EQ(noCourse.directionDeg, dir);
    EXPECT_EQ(noHeading.directionDeg, dir);
    // A gale from astern overtaken at full speed: the true wind is limited
    // to the three figures of 00fff.
    const TrueWindFigures limited = TrueWindOfScreen({"360", "360", "99.9", "180", "999.9"});
    // The wind from astern reaches the ship at about 1000 kt while she runs from it at about 100,
    // so the true wind would be near 1100 kt. The limit touches the speed and leaves the direction
    // at 18.
    EXPECT_EQ(limited.speedKt, 999);
    EXPECT_EQ(limited.ff, "999");
    EXPECT_EQ(limited.dd, "18");
    // Wind of the ship's own motion only: a calm, direction 0.
    const TrueWindFigures calm = TrueWindOfScreen({"30", "30", "15", "0", "15"});
    // The apparent wind from dead ahead equals the ship's own speed, so nothing remains. The calm
    // is written as a single 0 in both texts, not as 00.
    EXPECT_EQ(calm.dd, "0");
    EXPECT_EQ(calm.ff, "0");
}

// The apparent direction and the ship's speed cannot be done without, and of heading and course at
// least one must be there.
TEST(ApparentWindRules, NoTrueWindWhileAnEditIsEmptyOrRefused) {
    EXPECT_FALSE(TrueWindOfScreen({"90", "92", "14", "", "20"}).computed);
    EXPECT_FALSE(TrueWindOfScreen({"90", "92", "", "250", "20"}).computed);
    EXPECT_FALSE(TrueWindOfScreen({"", "", "14", "250", "20"}).computed);
    EXPECT_FALSE(TrueWindOfScreen({"90", "92", "14", "361", "20"}).computed);
    // A refused heading is not treated like an empty one: the good course of 92 does not step in
    // for the heading 0.
    EXPECT_FALSE(TrueWindOfScreen({"0", "92", "14", "250", "20"}).computed);
    EXPECT_FALSE(TrueWindOfScreen({"90", "92", "7.25", "250", "20"}).computed);
}

// --- Wind waves ----------------------------------------------------------------

TEST(WindWaveRules, TheListsOfPeriodsAndHalfMetres) {
    const auto periods = WindWavePeriodEntries();
    // Periods 01 to 25 and the slashes make 26 entries. The list starts at 01, so the position is
    // one less than the period.
    ASSERT_EQ(periods.size(), 26u);
    EXPECT_EQ(periods.front(), "01");
    EXPECT_EQ(periods[24], "25");
    EXPECT_EQ(periods.back(), "//");
    const auto heights = WindWaveHeightEntries();
    ASSERT_EQ(heights.size(), 32u);
    // The lowest entry is spelled with a space after the sign, unlike the <0.25 of the swell
    // screen, so the two texts cannot be exchanged.
    EXPECT_EQ(heights[0], "< 0.25");
    EXPECT_EQ(heights[1], "0.5");
    EXPECT_EQ(heights[2], "1.0");
    // After the first entry the position is the height in half metres: entry 30 is 15.0. The
    // slashes follow as entry 31, which makes 32 in all.
    EXPECT_EQ(heights[30], "15.0");
    EXPECT_EQ(heights.back(), "//");
}

// The rows take both ends of the wind classes, where an error by one knot would show: 16 kt is
// still 218, 17 kt is already 219. Calm ends below half a knot, as on the true wind screen. The
// ids do not climb with the wind, since 222 is followed by 212, so they cannot be used to compare
// strengths.
TEST(WindWaveRules, TheWindGivesTheSeaOfItsBeaufortForce) {
    struct Row {
        double knots;
        int id;
        const char* reference;
    };
    const Row rows[] = {
        {-3, 211, " -"},   {0, 211, " -"},    {0.4, 211, " -"},   {0.5, 223, "0.1"}, {3, 223, "0.1"},
        {4, 216, "0.2"},   {6, 216, "0.2"},   {7, 217, "0.6"},    {10, 217, "0.6"},  {11, 218, "1.0"},
        {12, 218, "1.0"},  {16, 218, "1.0"},  {17, 219, "2.0"},   {21, 219, "2.0"},  {22, 220, "3.0"},
        {27, 220, "3.0"},  {28, 221, "4.0"},  {33, 221, "4.0"},   {34, 222, "5.5"},  {40, 222, "5.5"},
        {41, 212, "7.0"},  {47, 212, "7.0"},  {48, 213, "9.0"},   {55, 213, "9.0"},  {56, 214, "11.5"},
        {63, 214, "11.5"}, {64, 215, "14.0"}, {130, 215, "14.0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.knots);
        const SeaStateClass c = SeaStateOfWind(row.knots);
        EXPECT_EQ(c.id, row.id);
        // The reference is a C string, so its characters have to be compared; EXPECT_EQ would
        // compare the pointers. The calm one has a space before its dash.
        EXPECT_STREQ(c.reference, row.reference);
    }
    // Beaufort forces climb with the classes, one step each.
    for (int kt = 1; kt <= 70; ++kt) EXPECT_GE(SeaStateOfWind(kt).beaufort, SeaStateOfWind(kt - 1).beaufort);
    // The loop above proves that the force does not fall as the wind rises, not where the scale
    // stands. This fixes one point of it: 12 kt lies in the class from 11 to 16 kt, which is force
    // 4.
    EXPECT_EQ(SeaStateOfWind(12).beaufort, 4);
}

// A height belongs to the class with the largest reference that does not exceed it, after cutting
// to tenths. So 0.99 counts as 0.9 and stays in the class of 0.6 instead of rounding up to 1.0,
// and 5.4 stays with 4.0 until 5.5 is reached.
TEST(WindWaveRules, TheHeightGivesTheSeaItsTenthsBelongTo) {
    struct Row {
        const char* height;
        int id;
    };
    const Row rows[] = {
        {"0", 211},
        {"00", 211},
        {"0.1", 223},
        {"0.2", 216},
        {"0.5", 216},
        {"0.6", 217},
        {"0.99", 217},
        {"1.0", 218},
        {"1.9", 218},
        {"2.0", 219},
        {"3.0", 220},
        {"4.0", 221},
        {"5.4", 221},
        {"5.5", 222},
        {"6.9", 222},
        {"7.0", 212},
        {"8.9", 212},
        {"9.0", 213},
        {"11.4", 213},
        {"11.5", 214},
        {"13.9", 214},
        {"14.0", 215},
        {"24.5", 215},
        // The calm entry is read as 0.25 m, tenths cut: the sea of 0.2 m,
        // the height the form stores for it.
        {"< 0.25", 216},
        {"0.25", 216},
        // No class.
        {"//", -1},
        {"", -1},
        {"  ", -1},
        {"x", -1},
        {"-1", -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.height);
        // An id of -1 means no class. That differs from 211, the class of a height that was given
        // as 0.
        EXPECT_EQ(SeaStateOfHeight(row.height).id, row.id);
    }
    EXPECT_STREQ(SeaStateOfHeight("< 0.25").reference, "0.2");
}

// Any text in the height box decides the sea, even slashes: they give no class, and the wind is
// not asked instead. The wind is used when the height is empty, and it is read as a number, so
// 012.0 counts as 12.
TEST(WindWaveRules, TheScreenOpensOnTheHeightWhenThereIsOneElseOnTheWind) {
    EXPECT_EQ(OpeningSeaState("12", "").id, 218) << "12 kt, force 4";
    EXPECT_EQ(OpeningSeaState("012.0", "").id, 218);
    EXPECT_EQ(OpeningSeaState("12", "3.0").id, 220) << "the height chosen wins";
    EXPECT_EQ(OpeningSeaState("12", "//").id, -1) << "an unknown height shows no sea";
    EXPECT_EQ(OpeningSeaState("", "").id, -1);
    EXPECT_EQ(OpeningSeaState("//", "").id, -1);
}

TEST(WindWaveRules, HeightAndPeriodTextsAreFiguresOrTheirCodes) {
    struct Row {
        const char* text;
        int error;
        bool range;  // goes on to the shared range check
    };
    // This check looks at the form of the text, not its size: 25 is above the highest list entry
    // and still passes on to the range check. Of the texts with a sign, only the exact entry <
    // 0.25 is accepted; < 0.5 is refused, and so is a decimal comma.
    const Row heights[] = {
        {"//", 0, false},
        {"", 0, false},
        {"< 0.25", 0, false},
        {"1.5", 0, true},
        {"25", 0, true},
        {"1,5", msg::NoDigits, false},
        {"< 0.5", msg::NoDigits, false},
        {"-1", msg::NoDigits, false},
    };
    for (const Row& row : heights) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(CheckWindWaveHeightText(row.text), row.error);
        // The question about the range makes sense only after the text was accepted, so refused
        // rows skip it. Slashes, an empty text and the lowest entry are accepted but have no
        // number to test.
        if (row.error == 0) {
            EXPECT_EQ(WindWaveNeedsRangeCheck(row.text), row.range);
        }
    }
    // Period 99 is not exempt as a code the way slashes are: it goes on to the range check like
    // 05. A unit after the figure is refused.
    const Row periods[] = {
        {"//", 0, false}, {"", 0, false}, {"99", 0, true}, {"05", 0, true}, {"5s", msg::NoDigits, false},
    };
    for (const Row& row : periods) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(CheckWindWavePeriodText(row.text), row.error);
        if (row.error == 0) {
            EXPECT_EQ(WindWaveNeedsRangeCheck(row.text), row.range);
        }
    }
}

}  // namespace

// The two boxes are judged together, since each text may be fine alone. Period 99 needs slashes as
// its height, and period 00 needs a height of zero; an empty height satisfies neither. The lowest
// entry < 0.25 does not count as zero.
TEST(WindWaveRules, AConfusedSeaGoesBackOnlyWithAnUnknownHeightACalmOneWith00) {
    struct Row {
        const char *period, *height;
        int error;
    } rows[] = {
        {"99", "//", 0},
        {"99", "1.5", msg::WindWavePeriod99NeedsSlashHeight},
        {"99", "", msg::WindWavePeriod99NeedsSlashHeight},
        {"99", "< 0.25", msg::WindWavePeriod99NeedsSlashHeight},
        {"099", "2.0", msg::WindWavePeriod99NeedsSlashHeight},
        {"09", "1.5", 0},
        {"//", "1.5", 0},
        {"", "", 0},
        {"00", "00", 0},
        {"00", "1.5", msg::WindWavePeriodZeroNeedsZeroHeight},
        {"0", "< 0.25", msg::WindWavePeriodZeroNeedsZeroHeight},
        {"0", "", msg::WindWavePeriodZeroNeedsZeroHeight},
        {"10", "1.5", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.period) + " " + row.height);
        // The period is compared as a number, so 099 is held to the rule for 99 and a single 0 to
        // the rule for 00. Periods 09 and 10 show that sharing a figure with a code does not bring
        // its rule into play.
        EXPECT_EQ(CheckWindWavePairAtOk(row.period, row.height), row.error);
    }
}
