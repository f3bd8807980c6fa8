// The figures the psychrometer and hygrometer screens show beside the
// readings: the core's humidity texts for readings the form would take, and
// nothing at all while the readings give none.
#include <gtest/gtest.h>

#include <string>

#include "core/Barometer.h"
#include "core/FormulaText.h"
#include "screens/HygrometerRules.h"
#include "screens/PsychrometerRules.h"

namespace {

// Feeds typed readings to the psychrometer and hygrometer companions and compares the texts they
// return. For the psychrometer, a row that should show figures is computed a second time: its
// texts become tenths, the card and barometer text become a pressure, and the core turns these
// into the expected dew point and humidity. A row that should show nothing must leave both texts
// empty. The hygrometer needs no pressure, so its humidities are written out as literals.
TEST(ComputedCompanion, ThePsychrometerGivesTheCoresFiguresOrNothing) {
    using W = WetBulbState;
    const FixedShipData card;  // no card chosen: the reading itself
    struct Row {
        const char* name;
        PsychrometerScreen in;
        const char* barometer;
        bool shown;
        bool iced;  // what the core is asked
    } rows[] = {
        {"a usual pair", {"20", "0", "15", "0"}, "1013.2", true, false},
        {"tenths empty read as 0", {"20", "", "15", ""}, "", true, false},
        {"an iced bulb", {"-1", "0", "-2", "0", false, W::Frozen}, "1000.0", true, true},
        {"-0 and 5 is -0.5", {"-0", "5", "-0", "5", false, W::Frozen}, "1000.0", true, true},
        {"saturated", {"10", "0", "10", "0"}, "1013.2", true, false},
        {"wet above dry", {"10", "0", "10", "1"}, "1013.2", false, false},
        {"dry bulb missing", {"", "", "10", "1"}, "1013.2", false, false},
        {"a sign alone", {"-", "", "-3", "0"}, "1013.2", false, false},
        {"dry not observed", {"20", "0", "15", "0", true}, "1013.2", false, false},
        {"wet not observed", {"20", "0", "15", "0", false, W::NotObserved}, "1013.2", false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const PsychrometerCompanion c = PsychrometerCompanionValues(r.in, card, r.barometer);
        if (!r.shown) {
            // Joining the two texts lets one comparison prove both empty; a dew point left without
            // a humidity would fail as well.
            EXPECT_EQ(c.dewPoint + c.humidity, "");
            continue;
        }
        int dry = 0, wet = 0;
        // Stops the test if a shown row cannot be read, since the expected figures would otherwise
        // be computed from the initial 0. The result counts tenths, so 20 and 0 give 200, divided
        // by 10.0 below.
        ASSERT_TRUE(TemperatureInTenths(r.in.dryWhole, r.in.dryTenths, dry));
        ASSERT_TRUE(TemperatureInTenths(r.in.wetWhole, r.in.wetTenths, wet));
        const double p = HumidityPressureHpa(card, "", r.barometer);
        EXPECT_EQ(c.dewPoint, PsychrometerDewPointFigures(dry / 10.0, wet / 10.0, r.iced, p).display);
        EXPECT_EQ(c.humidity, PsychrometerHumidityFigures(dry / 10.0, wet / 10.0, r.iced, p).display);
        // Two empty texts would satisfy the comparisons above, so this makes sure a figure was
        // really produced.
        EXPECT_FALSE(c.dewPoint.empty());
    }
    // Literal results here do not depend on calling the core a second time: with both bulbs at
    // 10.0 the dew point is the air temperature and the humidity is full.
    const PsychrometerCompanion saturated = PsychrometerCompanionValues({"10", "0", "10", "0"}, card, "");
    EXPECT_EQ(saturated.dewPoint, "10.0");
    EXPECT_EQ(saturated.humidity, "100.0");
}

TEST(ComputedCompanion, TheBarometerNotReadIsTheStandardAtmosphere) {
    const FixedShipData card;
    EXPECT_DOUBLE_EQ(HumidityPressureHpa(card, "", ""), 1013.2);
    EXPECT_DOUBLE_EQ(HumidityPressureHpa(card, "", "1003.4"), 1003.4);
}

TEST(ComputedCompanion, TheHygrometerGivesTheHumidityOrNothing) {
    struct Row {
        const char* name;
        HygrometerScreen in;
        const char* humidity;
    } rows[] = {
        {"a usual pair", {"20", "0", "12", "0"}, "60.0"},
        {"equal readings", {"5", "0", "5", "0"}, "100.0"},
        {"dew point above the air", {"5", "0", "5", "1"}, ""},
        {"dew point missing", {"5", "0", "", ""}, ""},
        {"unreadable air", {"5a", "0", "1", "0"}, ""},
        {"air not observed", {"20", "0", "12", "0", true}, ""},
        {"dew point not observed", {"20", "0", "12", "0", false, true}, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(HygrometerCompanionHumidity(r.in), r.humidity);
    }
}

}  // namespace
