// Numbers to text and back, the same under every locale: the suite runs once
// more under de_DE.UTF-8, where printf would write "1013,2".
#include <gtest/gtest.h>

#include <cstdio>

#include "core/NumberText.h"

namespace {

TEST(NumberText, FormatFixedWritesLikePrintfInTheCLocale) {
    struct Row {
        const char* name;
        double value;
        int precision, width;
        bool zero;
        const char* text;
    } rows[] = {
        {"barometer reading %06.1f", 1013.2, 1, 6, true, "1013.2"},
        {"zero padding after the sign %05.1f", -5.3, 1, 5, true, "-05.3"},
        {"zero padding %05.1f", 5.3, 1, 5, true, "005.3"},
        {"plain one decimal %2.1f", 15.25, 1, 2, false, "15.2"},  // 15.25 is 15.2499... in binary
        {"half rounds on the exact binary value", 0.125, 2, 0, false, "0.12"},
        {"negative zero keeps its sign as printf does", -0.0, 1, 0, false, "-0.0"},
        {"blank padding %6.1f", -2.5, 1, 6, false, "  -2.5"},
        {"no decimals %.0f", 2.5, 0, 0, false, "2"},
        {"wide value is not cut", 123456.78, 1, 3, true, "123456.8"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(numtext::FormatFixed(row.value, row.precision, row.width, row.zero), row.text);
    }
}

TEST(NumberText, FormatIntWritesLikePrintf) {
    EXPECT_EQ(numtext::FormatInt(7, 2, true), "07");
    EXPECT_EQ(numtext::FormatInt(-7, 3, true), "-07");
    EXPECT_EQ(numtext::FormatInt(12, 0), "12");
    EXPECT_EQ(numtext::FormatInt(5, 3), "  5");
}

TEST(NumberText, LeadingIntReadsLikeAtoi) {
    struct Row {
        const char* text;
        int value;
    } rows[] = {{"", 0},
                {"abc", 0},
                {"  42x", 42},
                {"+7", 7},
                {"-08", -8},
                {"1.9", 1},
                {"99999999999", 2147483647},
                {"-99999999999", -2147483647 - 1},
                {" - 3", 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(numtext::LeadingInt(row.text), row.value);
    }
}

TEST(NumberText, LeadingDoubleReadsLikeAtofInTheCLocale) {
    struct Row {
        const char* text;
        double value;
    } rows[] = {{"", 0.0},   {"1013.2", 1013.2}, {"+01.5", 1.5}, {"-00.5", -0.5},
                {".5", 0.5}, {"12.5kt", 12.5},   {"1,5", 1.0},   {"1e2", 100.0},
                {"1e", 1.0}, {"  -3", -3.0},     {"abc", 0.0},   {"5.", 5.0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_DOUBLE_EQ(numtext::LeadingDouble(row.text), row.value);
    }
}

// What the C library itself would do under the locale of this run: the
// comparison pins our texts to printf's in the "C" locale.
TEST(NumberText, AgreesWithPrintfOverAGrid) {
    char buf[64];
    for (int i = -4000; i <= 5000; i += 7) {
        const double v = i / 80.0;
        std::snprintf(buf, sizeof buf, "%06.1f", v);
        std::string c = buf;
        for (char& ch : c)
            if (ch == ',') ch = '.';
        ASSERT_EQ(numtext::FormatFixed(v, 1, 6, true), c) << v;
    }
}

}  // namespace
