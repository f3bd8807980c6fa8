// The swell screen's rules: the mode it opens in, the checks of each box, the
// period worked from the wave length and back, and the rose's click turned
// into tens of degrees.
#include <gtest/gtest.h>

#include <string>

#include "resources/MessageIds.h"
#include "screens/SwellRules.h"

namespace {

// Checks the swell screen's rules with plain texts and numbers, so no window has to be opened.
// Most tests run a table of rows through one rule, with the row's name as the trace that tells
// which row failed. Texts go from the opening mode to the checks made on leaving a box, then
// between period and wave length. The rose works in two steps: a click becomes a bearing, and the
// bearing a direction from 1 to 36, with 0 kept for a click that chooses nothing.
TEST(SwellRules, TheScreenOpensInTheModeTheValuesShow) {
    struct Row {
        const char* name;
        SwellTexts in;
        SwellMode mode;
    } rows[] = {
        {"nothing entered: two or more", {}, SwellMode::TwoOrMore},
        {"both swells", {"12", "08", "1.5", "27", "06", "1.0"}, SwellMode::TwoOrMore},
        {"only the first swell", {"12", "08", "1.5", "", "", ""}, SwellMode::One},
        {"only a first direction", {"12", "", "", "", "", ""}, SwellMode::One},
        {"a confused first swell", {"99", "", "", "//", "", ""}, SwellMode::TwoOrMore},
        {"no swell: both directions 00", {"00", "", "", "00", "", ""}, SwellMode::NoSwell},
        {"00 with a period is not no swell", {"00", "08", "", "00", "", ""}, SwellMode::TwoOrMore},
        {"only the second swell", {"", "", "", "27", "06", "1.0"}, SwellMode::TwoOrMore},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // One filled box of the first swell is enough for One, but a second swell alone still
        // gives TwoOrMore. NoSwell needs 00 in both directions and nothing else: a period of 08
        // beside them turns the answer back to TwoOrMore.
        EXPECT_EQ(ModeForValues(r.in), r.mode);
    }
}

// The two conversions must undo each other for 0.2, or the stored height would change just by
// opening and closing the screen. Other texts, slashes included, pass through as they are.
TEST(SwellRules, TheLowestHeightIsShownAsItsEntryAndReturnedAsPointTwo) {
    EXPECT_EQ(HeightShown("0.2"), "<0.25");
    EXPECT_EQ(HeightShown("1.5"), "1.5");
    EXPECT_EQ(HeightReturned("<0.25"), "0.2");
    EXPECT_EQ(HeightReturned("//"), "//");
    EXPECT_EQ(HeightReturned(HeightShown("0.2")), "0.2");
}

// The swell number decides two things: whether 99 is accepted, which holds for the first swell,
// and which out-of-range message 37 gets. A refused text stays as typed, so the user can correct
// it.
TEST(SwellRules, LeavingADirectionBox) {
    struct Row {
        const char* name;
        const char* typed;
        int swell;
        const char* after;
        int message;
    } rows[] = {
        {"one figure gets its zero", "9", 1, "09", 0},
        {"36 is north", "36", 1, "36", 0},
        {"01", "01", 2, "01", 0},
        {"00 is no swell", "00", 2, "00", 0},
        {"0 is 00", "0", 1, "00", 0},
        {"// not determined", "//", 2, "//", 0},
        {"99 for the first swell", "99", 1, "99", 0},
        {"99 not for the second", "99", 2, "99", msg::SecondSwellDirOutOfRange},
        {"37 is beyond the rose", "37", 1, "37", msg::SwellDirOutOfRange},
        {"37 for the second", "37", 2, "37", msg::SecondSwellDirOutOfRange},
        {"letters", "1a", 1, "1a", msg::NoDigits},
        {"a single slash", "/", 2, "/", msg::NoDigits},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The check pads its argument in place, 9 to 09, so it needs a string of its own that can
        // be compared afterwards.
        std::string text = r.typed;
        EXPECT_EQ(CheckSwellDirection(text, r.swell), r.message);
        EXPECT_EQ(text, r.after);
    }
}

// Each text goes through all three checks because they differ: 1.5 is refused as a period but
// passes as a height and a length, slashes are refused as a length, and <0.25 is an entry for the
// height box alone.
TEST(SwellRules, LeavingAPeriodHeightOrWaveLengthBox) {
    struct Row {
        const char* name;
        const char* typed;
        const char* after;  // period only
        int period, height, length;
    } rows[] = {
        {"one figure", "8", "08", 0, 0, 0},
        {"two figures", "27", "27", 0, 0, 0},
        {"slashes", "//", "//", 0, 0, msg::NoDigits},
        {"a decimal", "1.5", "1.5", msg::NoDigits, 0, 0},
        {"two points", "1.5.", "1.5.", msg::NoDigits, msg::NoDigits, msg::NoDigits},
        {"a point alone", ".", ".", msg::NoDigits, msg::NoDigits, msg::NoDigits},
        {"the lowest entry", "<0.25", "<0.25", msg::NoDigits, 0, msg::NoDigits},
        {"a minus", "-1", "-1", msg::NoDigits, msg::NoDigits, msg::NoDigits},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::string period = r.typed;
        EXPECT_EQ(CheckSwellPeriodText(period), r.period);
        // The rewritten text is compared for accepted periods; for a refused one the message is
        // all that counts here.
        if (r.period == 0) {
            EXPECT_EQ(period, r.after);
        }
        EXPECT_EQ(CheckSwellHeightText(r.typed), r.height);
        EXPECT_EQ(CheckWaveLengthText(r.typed), r.length);
    }
}

TEST(SwellRules, PeriodAndWaveLength) {
    EXPECT_EQ(WaveLengthForPeriod("08"), "100.0");
    EXPECT_EQ(PeriodForWaveLength("100"), "08");
    EXPECT_EQ(PeriodForWaveLength("100.0"), "08");
    // 100 m for 8 s means 1.5625 m times the period squared. 99.9 m gives the root of 63.9, about
    // 7.996 s, and cutting leaves 07.
    EXPECT_EQ(PeriodForWaveLength("99.9"), "07") << "the whole seconds, not rounded";
    EXPECT_EQ(WaveLengthForPeriod("02"), "6.3") << "6.25 m rounds up";
    EXPECT_EQ(WaveLengthForPeriod("25"), "976.6") << "the longest fits the five places of the box";
    EXPECT_EQ(PeriodForWaveLength("1"), "") << "under a second is no period";
    EXPECT_EQ(PeriodForWaveLength("1.6"), "01");
    for (const char* none : {"//", "", "ab", "00"}) {
        SCOPED_TRACE(none);
        EXPECT_EQ(WaveLengthForPeriod(none), "");
    }
    EXPECT_EQ(PeriodForWaveLength("1.2.3"), "");
    EXPECT_EQ(PeriodForWaveLength("99999"), "") << "253 s would not fit two figures";
}

// The trip back works because the length is rounded up where it has more than one decimal. For 3
// s, 14.0625 m becomes 14.1 and gives 3.004 s; a length cut to 14.0 would give 2.99 s and come
// back as 02.
TEST(SwellRules, EveryPeriodOfTheListComesBackFromItsWaveLength) {
    for (int p = 1; p <= 25; ++p) {
        const std::string period = (p < 10 ? "0" : "") + std::to_string(p);
        SCOPED_TRACE(period);
        EXPECT_EQ(PeriodForWaveLength(WaveLengthForPeriod(period)), period);
    }
}

// Each direction owns the ten degrees around it with the upper border included: 85 still belongs
// to 8, and 85.001 would go to 9. North comes out as 36, not 0, and bearings below 0 or from 360
// up are wrapped first, so 370 counts as 10.
TEST(SwellRules, ABearingGoesToTheNearestTenDegreesAndABorderToTheSmaller) {
    struct Row {
        const char* name;
        double bearing;
        int direction;
    } rows[] = {
        {"north", 0, 36},
        {"east", 90, 9},
        {"a = 5 degrees from east", 85, 8},
        {"a = 85 degrees", 5, 36},
        {"a = 95 degrees", -5, 35},
        {"355 is the same border", 355, 35},
        {"a = -85 degrees", 175, 17},
        {"north-east, a = 45 degrees", 45, 4},
        {"just past a border", 5.001, 1},
        {"just short of north's upper border", 4.999, 36},
        {"just past 355", 355.001, 36},
        {"south-west", 225, 22},
        {"a whole turn", 370, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(WaveDirectionForBearing(r.bearing), r.direction);
    }
}

// Pixel rows grow downwards, so a smaller y is farther north. The point 54 right and 54 up lies
// 76.4 pixels from the centre and falls outside the radius of 75. The point 10 right and 60 up has
// a bearing of about 9.5 degrees, which gives 1.
TEST(SwellRules, AClickOnTheRose) {
    // A rose of 151 by 151 pixels: centre (75, 75), radius 75.
    struct Row {
        const char* name;
        int x, y, direction;
    } rows[] = {
        {"the centre does nothing", 75, 75, 0},
        {"straight up is north", 75, 10, 36},
        {"straight down is south", 75, 140, 18},
        {"left is west", 5, 75, 27},
        {"right is east", 145, 75, 9},
        {"on the ring is inside", 75, 0, 36},
        {"a corner is outside the rose", 0, 0, 0},
        {"beyond the ring on a diagonal", 75 + 54, 75 - 54, 0},
        {"north-east diagonal: the 40-degree sector", 75 + 30, 75 - 30, 4},
        {"south-east diagonal: 130", 75 + 30, 75 + 30, 13},
        {"south-west diagonal: 220", 75 - 30, 75 + 30, 22},
        {"north-west diagonal: 310", 75 - 30, 75 - 30, 31},
        {"a little east of north", 75 + 3, 75 - 60, 36},
        {"farther east of north", 75 + 10, 75 - 60, 1},
        {"a little north of east", 75 + 60, 75 - 3, 9},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(WaveDirectionAt(r.x, r.y, 151, 151), r.direction);
    }
}

}  // namespace
