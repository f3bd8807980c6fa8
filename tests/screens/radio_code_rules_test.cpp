// The radio-button code pickers without a window: which button a value
// checks, the figure printed beside each button, the Nh caption, the Ds
// buttons round the compass, and that every caption a picker shows is in the
// string table in both languages.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/StringTable.h"
#include "screens/RadioCodeRules.h"

namespace {

// The screen is held by reference, so an entry refers to the shared definition and makes no copy
// of it. The object it names has to outlive the entry.
struct NamedScreen {
    const char* name;
    const RadioCodeScreen& screen;
};
const NamedScreen kScreens[] = {
    {"VV", kVisibilityScreen},  {"h", kCloudHeightScreen}, {"N", kCloudCoverScreen},
    {"Nh", kLowestCloudScreen}, {"Di", kIceEdgeScreen},    {"zi", kIceSituationScreen},
};

// The value and the button position are the same number from 0 to 10, and everything outside that
// range maps to -1. The two functions give equal results in both directions, so -1 stays -1 as
// well.
TEST(RadioCodeRules, AValueChecksItsOwnButtonOrNone) {
    struct Row {
        int value;
        int checked;
    } rows[] = {{-1, -1}, {0, 0}, {5, 5}, {10, 10}, {11, -1}, {-2, -1}, {99, -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(CheckedRadio(row.value), row.checked);
        EXPECT_EQ(ValueOfRadio(row.value), row.checked);
    }
}

// The codes array is indexed by button position and not by the code itself. For VV and h the
// unknown button comes first and the codes then run downwards, while N, Nh, Di and zi keep unknown
// at position 10.
TEST(RadioCodeRules, TheFigureBesideEachButtonFollowsItsCodeTable) {
    struct Row {
        const char* name;
        const RadioCodeScreen& screen;
        int position;
        const char* code;
    } rows[] = {
        {"VV unknown first", kVisibilityScreen, 0, "//"}, {"VV 99 second", kVisibilityScreen, 1, "99"},
        {"VV 90 last", kVisibilityScreen, 10, "90"},      {"h unknown first", kCloudHeightScreen, 0, "/"},
        {"h 9 second", kCloudHeightScreen, 1, "9"},       {"h 0 last", kCloudHeightScreen, 10, "0"},
        {"N 0 first", kCloudCoverScreen, 0, "0"},         {"N obscured", kCloudCoverScreen, 9, "9"},
        {"N unknown last", kCloudCoverScreen, 10, "/"},   {"Nh unknown last", kLowestCloudScreen, 10, "/"},
        {"Di shore lead", kIceEdgeScreen, 0, "0"},        {"Di unable last", kIceEdgeScreen, 10, "/"},
        {"zi beset", kIceSituationScreen, 9, "9"},        {"zi unable last", kIceSituationScreen, 10, "/"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.screen.codes[std::size_t(row.position)], row.code);
    }
    // The loop starts at 1 because position 0 holds slashes in both tables, and stoi throws on
    // text without a number. Position 1 gives 99 and 9, position 10 gives 90 and 0.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(std::stoi(kVisibilityScreen.codes[std::size_t(i)]), 100 - i);
        EXPECT_EQ(std::stoi(kCloudHeightScreen.codes[std::size_t(i)]), 10 - i);
    }
}

// Every control of a block has its caption in both languages, and the English
// block does not run into the next screen's: zi takes 3000-3015 and
// 3016-3031, whatever the length of its frame caption.
TEST(RadioCodeRules, EveryCaptionIsInTheTableInBothLanguages) {
    const StringTable& table = StringTable::Builtin();
    for (const NamedScreen& named : kScreens) {
        SCOPED_TRACE(named.name);
        const RadioCodeScreen& s = named.screen;
        // Control ids run without a gap from the first control to Help, and the English caption
        // lies at the same id plus englishOffset. A control added to a block needs a caption at
        // both ids.
        for (int id = s.firstControl; id <= HelpControlId(s); ++id) {
            SCOPED_TRACE(id);
            const std::string* japanese = table.Find(id);
            const std::string* english = table.Find(id + s.englishOffset);
            // ASSERT leaves the test here, so the pointers are not dereferenced below when a
            // caption is missing.
            ASSERT_TRUE(japanese && english);
            EXPECT_FALSE(japanese->empty());
            EXPECT_FALSE(english->empty());
            // The English block holds no Japanese text.
            for (unsigned char c : *english) EXPECT_LT(c, 0x80);
        }
        // Equal texts here would mean that the Japanese caption had been entered in the English
        // block, or the other way round.
        EXPECT_NE(*table.Find(s.firstControl), *table.Find(s.firstControl + s.englishOffset));
        EXPECT_EQ(*table.Find(OkControlId(s) + s.englishOffset), "OK");
        EXPECT_EQ(*table.Find(HelpControlId(s) + s.englishOffset), "Help");
        // The titles have ids of their own, which the loop over the controls does not use, so they
        // are looked up separately.
        ASSERT_TRUE(table.Find(s.titleJapanese) && table.Find(s.titleEnglish));
    }
    using S = ShipMovementScreen;
    // The ship movement screen is described by constants and not by a RadioCodeScreen, so its
    // block is walked on its own.
    for (int id = S::kFirst; id <= S::kLast; ++id) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(table.Find(id) && table.Find(id + S::kEnglishOffset));
        // The unsigned type matters: where plain char is signed, bytes from 0x80 up are negative
        // and would pass this comparison.
        for (unsigned char c : *table.Find(id + S::kEnglishOffset)) EXPECT_LT(c, 0x80);
    }
    EXPECT_EQ(*table.Find(S::kHelp + S::kEnglishOffset), "Help");
    // This holds when the caption ends in the four characters (zi), as rfind must then return the
    // size less four.
    EXPECT_EQ(table.Find(kIceSituationScreen.firstControl + 16)->rfind("(zi)"),
              table.Find(kIceSituationScreen.firstControl + 16)->size() - 4);
}

// The argument true means that there are no Cl clouds, and it selects caption 33409, whose text
// must name CM.
TEST(RadioCodeRules, TheNhFrameNamesTheCmCloudsWhenThereAreNoClClouds) {
    EXPECT_EQ(LowestCloudFrameCaption(false), 33408);
    EXPECT_EQ(LowestCloudFrameCaption(true), 33409);
    const StringTable& table = StringTable::Builtin();
    EXPECT_NE(table.Find(33409)->find("CM"), std::string::npos);
    EXPECT_NE(table.Find(33409)->find("/*E*/"), std::string::npos);
}

// Ds 0 is hove to, 1 to 8 are the courses, 9 is unknown and 10 not observed. Courses count from
// kFirstCourse, so Ds 8 is kFirstCourse + 7. A Ds without a button gives control 0, and a control
// without a Ds gives -1.
TEST(RadioCodeRules, EachCourseHasOneButtonAndBackAgain) {
    using S = ShipMovementScreen;
    struct Row {
        int ds;
        int control;
    } rows[] = {{0, S::kHoveTo},
                {1, S::kFirstCourse},
                {8, S::kFirstCourse + 7},
                {9, S::kDsUnknown},
                {10, S::kDsNotObserved},
                {-1, 0},
                {11, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ds);
        EXPECT_EQ(DsControlId(row.ds), row.control);
        // Control 0 is no button, so there is nothing to map back.
        if (row.control) {
            EXPECT_EQ(DsIndexOfControl(row.control), row.ds);
        }
    }
    // Every Ds value has its own control, none of them a caption of the block
    // or a vs button.
    std::set<int> controls;
    for (int ds = 0; ds <= 10; ++ds) {
        const int id = DsControlId(ds);
        // The insert reports false if the id is already in the set, which exposes two Ds values
        // sharing a button.
        EXPECT_TRUE(controls.insert(id).second) << ds;
        // Only the course buttons are held to lie above both caption blocks. The others are left
        // out of this comparison.
        if (ds >= 1 && ds <= 8) {
            EXPECT_GT(id, S::kLast + S::kEnglishOffset);
        }
    }
    EXPECT_EQ(DsIndexOfControl(S::kFirstVs), -1);
    // This is one past the eighth course, so the upper end of the course range is checked as well
    // as its start.
    EXPECT_EQ(DsIndexOfControl(S::kFirstCourse + 8), -1);
}

// The bearing is 45 degrees times the code, so code 2 is 90 and code 6 is 270. North is 360 and
// not 0, because 0 is what codes without a direction return, together with an empty name.
TEST(RadioCodeRules, TheCoursesPointClockwiseFromNortheastToNorth) {
    struct Row {
        int code;
        const char* name;
        int bearing;
    } rows[] = {{1, "NE", 45}, {2, "E", 90}, {4, "S", 180}, {6, "W", 270},
                {8, "N", 360}, {0, "", 0},   {9, "", 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_STREQ(CourseName(row.code), row.name);
        EXPECT_EQ(CourseBearing(row.code), row.bearing);
    }
}

}  // namespace
