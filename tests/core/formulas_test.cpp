// Humidity formulas: Goff-Gratch saturation pressures, dew point, relative
// humidity and wet bulb from psychrometer and hygrometer readings.
#include "core/Formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/NumberText.h"

namespace {

// The dew point and wet bulb searches as they stood before equal readings were
// given their own rule, kept here so that the grid below proves that nothing
// but equal readings changed.
namespace before {

double dewPointSearch(double e) {
    if (e < 0) return -999.0;
    double lo = -40, hi = 50, result = -40;
    int n = 0;
    for (;;) {
        n = n + 1;
        if (n >= 100) return -999.0;
        const double flo = SatVapWater(lo) - e;
        const double fhi = SatVapWater(hi) - e;
        if (flo * fhi >= 0) {
            const double step = hi - lo;
            lo = hi;
            result = hi;
            hi = hi + step / 2;
        } else {
            hi = hi - (hi - lo) / 2;
        }
        if (std::fabs(flo) <= 1e-5) break;
    }
    if (n == 1) return -999.0;
    return result;
}

double DewPointPsychro(double T, double Tw, double P) {
    if (T == 27.5 && Tw == 27.5) return 27.5;
    if (T == 5.0 && Tw == 5.0) return 5.0;
    return dewPointSearch(SatVapWater(Tw) - (T - Tw) * 0.5 * P / 755);
}

double DewPointPsychroIce(double T, double Tw, double P) {
    return dewPointSearch(SatVapIce(Tw) - (T - Tw) * 0.44 * P / 755);
}

double WetBulb(double T, double Td, double P) {
    if (T == 27.5 && Td == 27.5) return 27.5;
    if (T == 5.0 && Td == 5.0) return 5.0;
    if (T > 50 || T < -40 || Td > 50 || Td < -40 || Td > T) return -999.0;
    const double e = SatVapWater(Td);
    auto g = [&](double x) { return SatVapWater(x) - (T - x) * 0.5 * P / 755 - e; };
    double lo = -40, hi = 50, result = -40;
    for (int pass = 1; pass <= 99; ++pass) {
        const double glo = g(lo);
        const double ghi = g(hi);
        if (glo * ghi >= 0) {
            const double newlo = hi;
            hi = hi + (hi - lo) / 2;
            lo = newlo;
            result = lo;
        } else {
            hi = hi - (hi - lo) / 2;
        }
        if (std::fabs(glo) <= 1e-5) return result;
    }
    return -999.0;
}

}  // namespace before

std::string tenths(double v, int width) {
    return numtext::FormatFixed(v, 1, width);
}

struct Grid {
    double tempC;
    double depressionC;
    double pressureHpa;
};

// Air temperatures a ship meets, depressions up to 15 degC, three pressures.
std::vector<Grid> readingsGrid() {
    std::vector<Grid> grid;
    for (double p : {950.0, 1013.2, 1040.0})
        for (int t = -80; t <= 100; ++t)
            for (int d = 0; d <= 30; ++d) grid.push_back({t * 0.5, d * 0.5, p});
    return grid;
}

}  // namespace

TEST(SaturationVapourPressure, GoffGratchValues) {
    struct Row {
        const char* name;
        double (*f)(double);
        double tempC;
        double expectedHpa;
        double tolerance;
    };
    const Row rows[] = {
        {"over water at 0 degC is about 6.107 hPa", SatVapWater, 0.0, 6.107, 0.0005},
        {"over water at 20 degC is about 23.37 hPa", SatVapWater, 20.0, 23.37, 0.005},
        {"over water at -40 degC is about 0.19 hPa", SatVapWater, -40.0, 0.19, 0.005},
        {"over supercooled water at -10 degC is about 2.862 hPa", SatVapWater, -10.0, 2.862, 0.0005},
        {"over ice at -10 degC is about 2.597 hPa, below water", SatVapIce, -10.0, 2.597, 0.0005},
        {"over ice at 0 degC is about 6.106 hPa", SatVapIce, 0.0, 6.106, 0.0005},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(row.f(row.tempC), row.expectedHpa, row.tolerance);
    }
}

TEST(DewPoint, PsychrometerReadings) {
    struct Row {
        const char* name;
        double (*f)(double, double, double);
        double dryC, wetC, pressureHpa;
        double expectedC;
        double tolerance;
    };
    // Expected dew points are the exact roots; the search stops within 1e-5 hPa.
    const Row rows[] = {
        {"saturated air at 20 degC: dew point 20", DewPointPsychro, 20.0, 20.0, 1013.0, 20.0, 0.01},
        {"saturated air at 27.5 degC: exactly 27.5", DewPointPsychro, 27.5, 27.5, 1013.0, 27.5, 0.0},
        {"saturated air at 5.0 degC: exactly 5.0", DewPointPsychro, 5.0, 5.0, 1013.0, 5.0, 0.0},
        {"saturated air at -17.5 degC: -17.5, not -6.25", DewPointPsychro, -17.5, -17.5, 1013.0, -17.5, 0.0},
        {"dry 20, wet 15 at 1013 hPa", DewPointPsychro, 20.0, 15.0, 1013.0, 11.6415, 0.002},
        {"dry 30, wet 25 at 1000 hPa", DewPointPsychro, 30.0, 25.0, 1000.0, 23.1602, 0.002},
        {"below freezing, bulb not iced", DewPointPsychro, -5.0, -6.0, 1020.0, -8.4602, 0.002},
        {"iced bulb, dry -5, wet -6", DewPointPsychroIce, -5.0, -6.0, 1013.0, -9.0119, 0.002},
        {"iced bulb at the air temperature: saturated over ice, dew point below", DewPointPsychroIce, -10.0,
         -10.0, 1013.0, -11.2259, 0.002},
        {"depression beyond saturation (e < 0): no result", DewPointPsychro, 40.0, 0.0, 1013.0, -999.0, 0.0},
        {"iced depression beyond saturation: no result", DewPointPsychroIce, 20.0, -20.0, 1013.0, -999.0,
         0.0},
        {"air drier than a -40 degC dew point: no result", DewPointPsychro, -18.3, -20.0, 1013.0, -999.0,
         0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(row.f(row.dryC, row.wetC, row.pressureHpa), row.expectedC, row.tolerance);
    }
}

TEST(DewPoint, ZeroIsWrittenWithoutMinusSign) {
    struct Row {
        const char* name;
        double dryC, wetC;
    };
    const Row rows[] = {
        {"dry and wet bulb both 0.0", 0.0, 0.0},
        {"dry bulb typed -0.0, wet bulb 0.0", -0.0, 0.0},
        {"both typed -0.0", -0.0, -0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(tenths(DewPointPsychro(row.dryC, row.wetC, 1013.2), 2), "0.0");
        EXPECT_EQ(tenths(WetBulb(row.dryC, row.wetC, 1013.2), 3), "0.0");
    }
}

// Equal readings used to come out wrong where the search met the answer
// exactly, and with a minus sign at zero. The stored texts of every other
// reading must be those of the search as it was.
TEST(DewPoint, OnlyEqualReadingsDifferFromTheSearchAsItWas) {
    int equalReadingsCorrected = 0;
    for (const Grid& g : readingsGrid()) {
        const double dry = g.tempC;
        const double wet = g.tempC - g.depressionC;
        const std::string now = tenths(DewPointPsychro(dry, wet, g.pressureHpa), 2);
        const std::string was = tenths(before::DewPointPsychro(dry, wet, g.pressureHpa), 2);
        SCOPED_TRACE("dry " + tenths(dry, 0) + " wet " + tenths(wet, 0) + " P " + tenths(g.pressureHpa, 0));
        if (dry == wet) {
            EXPECT_EQ(now, tenths(dry, 2)) << "saturated air: the dew point is the air temperature";
            if (now != was) ++equalReadingsCorrected;
        } else {
            EXPECT_EQ(now, was);
        }
        // The iced-bulb form has no rule for equal readings: nothing changes anywhere.
        EXPECT_EQ(tenths(DewPointPsychroIce(dry, wet, g.pressureHpa), 2),
                  tenths(before::DewPointPsychroIce(dry, wet, g.pressureHpa), 2));
    }
    // The grid reaches the faults it is meant to guard (-17.5 gave -6.25, 0 gave -0.0).
    EXPECT_EQ(before::DewPointPsychro(-17.5, -17.5, 1013.2), -6.25);
    EXPECT_EQ(tenths(before::DewPointPsychro(0.0, 0.0, 1013.2), 2), "-0.0");
    EXPECT_GT(equalReadingsCorrected, 0);
}

TEST(WetBulb, OnlyEqualTemperaturesDifferFromTheSearchAsItWas) {
    int equalTemperaturesCorrected = 0;
    for (const Grid& g : readingsGrid()) {
        const double dry = g.tempC;
        const double dew = g.tempC - g.depressionC;
        const std::string now = tenths(WetBulb(dry, dew, g.pressureHpa), 3);
        const std::string was = tenths(before::WetBulb(dry, dew, g.pressureHpa), 3);
        SCOPED_TRACE("dry " + tenths(dry, 0) + " dew " + tenths(dew, 0) + " P " + tenths(g.pressureHpa, 0));
        if (dry == dew) {
            EXPECT_EQ(now, tenths(dry, 3)) << "saturated air: the wet bulb is the air temperature";
            if (now != was) ++equalTemperaturesCorrected;
        } else {
            EXPECT_EQ(now, was);
        }
    }
    EXPECT_EQ(tenths(before::WetBulb(0.0, 0.0, 1013.2), 3), "-0.0");
    EXPECT_GT(equalTemperaturesCorrected, 0);
}

TEST(WetBulb, FromDryBulbAndDewPoint) {
    struct Row {
        const char* name;
        double dryC, dewC, pressureHpa;
        double expectedC;
        double tolerance;
    };
    const Row rows[] = {
        {"dry 20, dew 11.6 at 1013 hPa", 20.0, 11.6, 1013.0, 14.9788, 0.002},
        {"dry 30, dew 20 at 1000 hPa", 30.0, 20.0, 1000.0, 22.9674, 0.002},
        {"saturated air at 27.5 degC: exactly 27.5", 27.5, 27.5, 1013.0, 27.5, 0.0},
        {"saturated air at 5.0 degC: exactly 5.0", 5.0, 5.0, 1013.0, 5.0, 0.0},
        {"saturated air at -17.5 degC: exactly -17.5", -17.5, -17.5, 1013.0, -17.5, 0.0},
        {"dew point above the dry bulb: no result", 25.0, 26.0, 1013.0, -999.0, 0.0},
        {"dry bulb above 50 degC: no result", 51.0, 20.0, 1013.0, -999.0, 0.0},
        {"dew point below -40 degC: no result", 10.0, -41.0, 1013.0, -999.0, 0.0},
        {"saturated but above 50 degC: still no result", 60.0, 60.0, 1013.0, -999.0, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(WetBulb(row.dryC, row.dewC, row.pressureHpa), row.expectedC, row.tolerance);
    }
}

TEST(WetBulb, GivesBackThePsychrometerReading) {
    // The dew point of a psychrometer reading, turned back into a wet bulb,
    // gives the wet bulb that was read.
    // (Cold air holds so little vapour that only small depressions are possible.)
    const double readings[][2] = {{-20.0, -20.5}, {-3.5, -4.0}, {-3.5, -8.0}, {0.5, -1.5}, {12.0, 11.5},
                                  {12.0, 7.5},    {25.0, 23.0}, {25.0, 15.0}, {34.5, 30.0}};
    for (const auto& reading : readings)
        for (double p : {960.0, 1013.2}) {
            const double dry = reading[0], wet = reading[1];
            SCOPED_TRACE("dry " + tenths(dry, 0) + " wet " + tenths(wet, 0));
            const double dew = DewPointPsychro(dry, wet, p);
            ASSERT_NE(dew, kFormulaNoResult);
            EXPECT_NEAR(WetBulb(dry, dew, p), wet, 0.01);
        }
}

TEST(RelativeHumidity, FromDryBulbAndDewPoint) {
    struct Row {
        const char* name;
        double dryC, dewC;
        double expected;
    };
    const Row rows[] = {
        {"dew point at the air temperature: 100", 20.0, 20.0, 100.0},
        {"both at the edge of the range, -40: 100", -40.0, -40.0, 100.0},
        {"both at the edge of the range, 50: 100", 50.0, 50.0, 100.0},
        {"dry 30, dew 20: 55.08 % gives 55", 30.0, 20.0, 55.0},
        {"dry 25, dew 10: 38.75 % rounds half up to 39", 25.0, 10.0, 39.0},
        {"dew point above the air temperature: no result", 25.0, 26.0, -999.0},
        {"dry bulb above 50: no result", 50.5, 20.0, -999.0},
        {"dew point below -40: no result", 0.0, -40.5, -999.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RhFromDewPoint(row.dryC, row.dewC), row.expected);
    }
}

TEST(RelativeHumidity, FromPsychrometer) {
    struct Row {
        const char* name;
        double (*f)(double, double, double);
        double dryC, wetC, pressureHpa;
        double expected;
        double tolerance;
    };
    const Row rows[] = {
        {"equal readings: exactly 100", RhPsychro, 17.3, 17.3, 1013.0, 100.0, 0.0},
        {"equal readings below zero: exactly 100", RhPsychro, -12.0, -12.0, 1013.0, 100.0, 0.0},
        {"dry 20, wet 15: same as from its dew point", RhPsychro, 20.0, 15.0, 1013.0,
         SatVapWater(11.6415) / SatVapWater(20.0) * 100.0, 0.01},
        {"iced bulb at the air temperature: saturated over ice, below 100", RhPsychroIce, -10.0, -10.0,
         1013.0, 90.72, 0.01},
        {"iced bulb, dry 0, wet -2", RhPsychroIce, 0.0, -2.0, 1013.0, 65.37, 0.01},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(row.f(row.dryC, row.wetC, row.pressureHpa), row.expected, row.tolerance);
    }
    // Not rounded and not checked: a depression beyond saturation is negative.
    EXPECT_LT(RhPsychro(40.0, 0.0, 1013.0), 0.0);
}
