// The VOSClim values as the officer types them and as the fixed data screen
// takes them over.
#include <gtest/gtest.h>

#include "app/VosClimRules.h"

namespace {

TEST(VosClimRules, DeckCargoHeight) {
    struct Row {
        const char* text;
        bool ok;
        const char* out;
    } rows[] = {{"7", true, "07"}, {"0", true, "00"}, {"12", true, "12"}, {"", true, ""},
                {"1a", false, ""}, {"+1", false, ""}, {" 7", false, ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        std::string out;
        EXPECT_EQ(NormaliseDeckCargoHeight(row.text, out), row.ok);
        if (row.ok) {
            EXPECT_EQ(out, row.out);
        }
    }
}

TEST(VosClimRules, LoadLineDeparture) {
    struct Row {
        const char* text;
        bool ok;
        const char* out;
    } rows[] = {
        {"5", true, "+05"},   {"-3", true, "-03"}, {"123", true, "+12"}, {"+12", true, "+12"},
        {"-12", true, "-12"}, {"", true, ""},      {"+", false, ""},     {"-", false, ""},
        {"1-", false, ""},    {"a1", false, ""},   {"+-1", false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        std::string out;
        EXPECT_EQ(NormaliseLoadLineDeparture(row.text, out), row.ok);
        if (row.ok) {
            EXPECT_EQ(out, row.out);
        }
    }
}

// Through the fixed data screen a zero height means no deck cargo; through
// the menu 00 is stored as typed.
TEST(VosClimRules, FixedDataScreenReadsZerosAsNoValue) {
    EXPECT_EQ(VosClimValueForFixedData("07", 2), "07");
    EXPECT_EQ(VosClimValueForFixedData("7", 2), "07");
    EXPECT_EQ(VosClimValueForFixedData("0", 2), "");
    EXPECT_EQ(VosClimValueForFixedData("00", 2), "");
    EXPECT_EQ(VosClimValueForFixedData("", 2), "");
    EXPECT_EQ(VosClimValueForFixedData("000", 3), "");
    EXPECT_EQ(VosClimValueForFixedData("+05", 3), "+05");
    EXPECT_EQ(VosClimValueForFixedData("-03", 3), "-03");
}

}  // namespace
