// The pressure tendency screen: the choice it opens with for a and ppp, the
// code and barograph picture of every choice, and the amount checks.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "resources/MessageIds.h"
#include "screens/PressureTendencyRules.h"

namespace {

// The comparison and the type are both positions on the screen, with -1 for nothing checked. A
// slash for a opens on kUnknown whatever ppp holds. An empty ppp with a figure gives no choice,
// while a ppp of four blanks lets a decide alone, so 5 then opens kSame on type 2.
TEST(PressureTendencyRules, TheScreenOpensOnTheChoiceOfAAndPpp) {
    struct Row {
        const char* a;
        const char* ppp;
        int comparison, type;
    } rows[] = {
        {"2", "01.5", kRisen, 2},       {"7", "00.5", kSame, -1},     {"/", "", kUnknown, -1},
        {"/", "03.0", kUnknown, -1},    {"", "01.5", -1, -1},         {"3", "", -1, -1},
        {"4", "00.0", kSame, 1},        {"5", "00.0", kSame, 2},      {"0", "00.0", kSame, 0},
        {"6", "02.1", kDescended, 1},   {"8", "10.2", kDescended, 3}, {"1", "-1.0", kDescended, -1},
        {"5", "    ", kSame, 2},        {"7", "    ", kDescended, 2}, {"2", "    ", kRisen, 2},
        {" 6 ", "02.1", kDescended, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.a) + " / " + row.ppp);
        // A comparison can come back without a type. With a at 1 and ppp at -1.0 the minus gives
        // kDescended, but code 1 belongs to the kRisen list, so the type stays -1.
        const TendencyChoice c = PreselectTendency(row.a, row.ppp);
        EXPECT_EQ(c.comparison, row.comparison);
        EXPECT_EQ(c.type, row.type);
    }
}

// Code 5 is reached by two choices, kSame with type 2 and kDescended with type 0, and their
// pictures are 233 and 232. The picture must therefore be looked up by the choice and cannot be
// derived from the code.
TEST(PressureTendencyRules, EachChoiceHasItsCodeAndItsOwnTrace) {
    struct Row {
        int comparison, type;
        const char* a;
        int picture;
    } rows[] = {
        {kRisen, 0, "0", 236},     {kRisen, 1, "1", 228},     {kRisen, 2, "2", 229},
        {kRisen, 3, "3", 230},     {kSame, 0, "0", 227},      {kSame, 1, "4", 231},
        {kSame, 2, "5", 233},      {kDescended, 0, "5", 232}, {kDescended, 1, "6", 234},
        {kDescended, 2, "7", 235}, {kDescended, 3, "8", 226}, {kUnknown, -1, "/", 249},
        {kUnknown, 0, "/", 249},
    };
    std::set<int> traces;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.comparison) + "," + std::to_string(row.type));
        // The second argument is the a already held, which comes back only when the choice is
        // incomplete. The x would show up here if one of these rows fell through to it.
        EXPECT_EQ(TendencyCode({row.comparison, row.type}, "x"), row.a);
        EXPECT_EQ(BarographPicture({row.comparison, row.type}), row.picture);
        // kUnknown stands in two rows with the same picture 249, so it is kept out of the set.
        if (row.comparison != kUnknown) traces.insert(row.picture);
    }
    // Eleven is 4 kRisen, 3 kSame and 4 kDescended choices. A picture used twice would make the
    // set smaller.
    EXPECT_EQ(traces.size(), 11u) << "two choices share a trace";
}

TEST(PressureTendencyRules, WithoutAFullChoiceAStaysAndNothingIsDrawn) {
    // Each pair fails in its own way: no comparison, no type, a type one past the end of its list
    // (kSame ends at 2, kDescended at 3), or a comparison that does not exist.
    const TendencyChoice none[] = {{-1, -1}, {-1, 2}, {kRisen, -1}, {kSame, 3}, {kDescended, 4}, {7, 0}};
    for (const TendencyChoice& c : none) {
        SCOPED_TRACE(std::to_string(c.comparison) + "," + std::to_string(c.type));
        EXPECT_EQ(TendencyCode(c, "7"), "7");
        // Picture 0 means that there is nothing to draw.
        EXPECT_EQ(BarographPicture(c), 0);
    }
}

TEST(PressureTendencyRules, TheOpeningChoiceGivesBackTheCodeItWasOpenedWith) {
    for (const char* a : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "/"})
        for (const char* ppp : {"00.0", "01.5", "    "}) {
            const TendencyChoice c = PreselectTendency(a, ppp);
            // Because a is also the fallback, the round trip holds for pairs that open without a
            // full choice. A wrong but complete choice would still change the code and fail.
            EXPECT_EQ(TendencyCode(c, a), a) << a << " / " << ppp;
        }
}

// These counts bound the type: valid types run from 0 to the count less one. A comparison without
// a list has the count 0.
TEST(PressureTendencyRules, TheTypeListsHaveTheirLines) {
    EXPECT_EQ(TendencyTypeCount(kRisen), 4);
    EXPECT_EQ(TendencyTypeCount(kSame), 3);
    EXPECT_EQ(TendencyTypeCount(kDescended), 4);
    EXPECT_EQ(TendencyTypeCount(kUnknown), 0);
    EXPECT_EQ(TendencyTypeCount(-1), 0);
}

// This checks the shape and not the number. The text must begin and end with a figure, so 1-2
// passes although it is no amount, and -1.0 is refused for its leading minus. Empty text passes.
TEST(PressureTendencyRules, TheAmountIsFiguresWithAPointOrAMinus) {
    for (const char* ok : {"", "0", "01.5", "1.5", "25", "1-2"})
        EXPECT_TRUE(TendencyAmountShapeValid(ok)) << ok;
    for (const char* bad : {".5", "-1.0", "1.", "1,5", "a1", "1a", "+1"})
        EXPECT_FALSE(TendencyAmountShapeValid(bad)) << bad;
}

// Up to 15.0 the amount passes, above that it raises a question, and above 25.0 it is an error.
// The rule for a steady a of 4 comes first: 25.1 with a 4 reports the zero-change error and not
// the range error.
TEST(PressureTendencyRules, TheAmountChecksAgainstTheCharacteristic) {
    struct Row {
        const char* a;
        const char* ppp;
        int error, question;
    } rows[] = {
        {"4", "00.3", msg::SteadyTendencyNeedsZeroChange, 0},
        {"4", "00.0", 0, 0},
        {"4", "", 0, 0},
        {"/", "16.0", 0, msg::TendencyAmountUnusual},
        {"2", "15.0", 0, 0},
        {"2", "15.1", 0, msg::TendencyAmountUnusual},
        {"2", "25.0", 0, msg::TendencyAmountUnusual},
        {"2", "25.1", msg::TendencyAmountOutOfRange, 0},
        {"4", "25.1", msg::SteadyTendencyNeedsZeroChange, 0},
        {"/", "2.3", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.a) + " / " + row.ppp);
        const TendencyAmountVerdict v = CheckTendencyAmountOnScreen(row.a, row.ppp);
        EXPECT_EQ(v.error, row.error);
        EXPECT_EQ(v.question, row.question);
    }
}

// The shown form is two figures, a point and one tenth, so 1.5 gains a leading zero and 25 gains
// its tenth.
TEST(PressureTendencyRules, TheAmountIsShownWithFourCharacters) {
    EXPECT_EQ(TendencyAmountShown("1.5"), "01.5");
    EXPECT_EQ(TendencyAmountShown("0"), "00.0");
    EXPECT_EQ(TendencyAmountShown("12.34"), "12.3");
    EXPECT_EQ(TendencyAmountShown("25"), "25.0");
    // Blanks are removed inside the text as well as at its ends, and so is the three-byte sequence
    // at the end.
    EXPECT_EQ(WithoutBlanks(" 1 .5\xE3\x80\x80"), "1.5");
}

}  // namespace
