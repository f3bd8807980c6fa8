// Computed dew point, wet bulb and humidity as the form shows and the record
// stores them. The whole core suite also runs under a decimal-comma locale.
#include <gtest/gtest.h>

#include <string>

#include "core/FormulaText.h"
#include "core/Formulas.h"

TEST(TemperatureDisplayText, AtLeastTwoIntegerFigures) {
    struct Row {
        const char* name;
        const char* text;
        const char* expected;
    };
    const Row rows[] = {
        {"one integer figure gets a leading zero", "5.3", "05.3"},
        {"after the minus sign", "-5.3", "-05.3"},
        {"two figures stay", "12.4", "12.4"},
        {"three figures stay", "100.0", "100.0"},
        {"zero", "0.0", "00.0"},
        {"the padding blank of %3.1f is dropped", " 5.3", "05.3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TemperatureDisplayText(row.text), row.expected);
    }
}

TEST(DewPointFigures, SnTdAndTdTdTd) {
    struct Row {
        const char* name;
        double dewPointC;
        const char *display, *sign, *figures;
    };
    const Row rows[] = {
        {"positive: SnTd 0", 10.1, "10.1", "0", "101"},
        {"one integer figure: leading zero", 5.3, "05.3", "0", "053"},
        {"negative: SnTd 1, the figures without the sign", -5.3, "-05.3", "1", "053"},
        {"below -10", -12.46, "-12.5", "1", "125"},
        {"zero", 0.0, "00.0", "0", "000"},
        {"just below zero is written zero, and zero is positive", -0.04, "00.0", "0", "000"},
        {"rounded to tenths as printf does", 9.96, "10.0", "0", "100"},
        {"no result: nothing to store", kFormulaNoResult, "", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TemperatureFigures f = DewPointFigures(row.dewPointC);
        EXPECT_EQ(f.display, row.display);
        EXPECT_EQ(f.sign, row.sign);
        EXPECT_EQ(f.figures, row.figures);
    }
}

TEST(ComputedWetBulbFigures, SwAndTbTbTb) {
    struct Row {
        const char* name;
        double wetBulbC;
        const char *display, *sign, *figures;
    };
    const Row rows[] = {
        {"positive computed: Sw 5", 12.0, "12.0", "5", "120"},
        {"one integer figure: leading zero", 3.2, "03.2", "5", "032"},
        {"negative computed: Sw 6", -0.4, "-00.4", "6", "004"},
        {"zero is positive", 0.0, "00.0", "5", "000"},
        {"just below zero is written zero, and zero is positive", -0.04, "00.0", "5", "000"},
        {"no result: nothing to store", kFormulaNoResult, "", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TemperatureFigures f = ComputedWetBulbFigures(row.wetBulbC);
        EXPECT_EQ(f.display, row.display);
        EXPECT_EQ(f.sign, row.sign);
        EXPECT_EQ(f.figures, row.figures);
    }
}

TEST(ComputedHumidityFigures, WholePercentInFourFigures) {
    struct Row {
        const char* name;
        double rhPercent;
        const char *display, *record;
    };
    const Row rows[] = {
        {"71 %", 71.0, "71.0", "0710"},
        {"100 %", 100.0, "100.0", "1000"},
        {"one figure: leading zeros", 7.2, "07.0", "0070"},
        {"half up", 70.5, "71.0", "0710"},
        {"just below half: down", 70.44, "70.0", "0700"},
        {"rounded from the written tenths: 70.45 is written 70.5", 70.45, "71.0", "0710"},
        {"99.5 % becomes 100", 99.5, "100.0", "1000"},
        {"0 %", 0.0, "00.0", "0000"},
        {"negative (beyond saturation): nothing to store", -3.2, "", ""},
        {"no result: nothing to store", kFormulaNoResult, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const HumidityFigures h = ComputedHumidityFigures(row.rhPercent);
        EXPECT_EQ(h.display, row.display);
        EXPECT_EQ(h.record, row.record);
    }
}
