// The barometer reading and the sea-level pressure it gives are two views of
// one value: the reading reduced to sea level gives PPPP, and PPPP read back
// through the same card at the same air temperature gives the reading again.
// Whatever the method of the thermometers, the card and its loading state.
#include <gtest/gtest.h>

#include <string>

#include "core/NumberText.h"
#include "tests/form/CheckedShip.h"
#include "tests/form/DriftCard.h"

namespace {

// The drift's card of the case; the air at 18.5 degC on the thermometer of
// the method in use.
struct CardShip : CheckedShip {
    explicit CardShip(const drift::CardCase& c, const char* airTemperature = "18.5") {
        drift::SetCard(app.fixedData, c);
        openNewObservation();
        EXPECT_TRUE(Enter(c.dewPointMethod == 1 ? fid::AirTemp : fid::DryBulb, airTemperature));
    }
};

// Fault: the 4PPPP decoder worked the reading back at the hygrometer's dry
// bulb, also under the psychrometer, where that field is disabled and empty:
// 1012.4 at 18.5 degC gave 40151, and 40151 gave back 1012.3.
TEST(PressureRoundTrip, EveryTenthOfAReadingComesBackFromItsPPPP) {
    for (const drift::CardCase& c : drift::kCardCases) {
        SCOPED_TRACE(c.name);
        CardShip ship(c);
        int mismatches = 0;
        std::string first;
        // Sea-level pressures of the usual band only: no question to answer.
        for (int tenths = 9400; tenths <= 10450; ++tenths) {
            const std::string reading = numtext::FormatFixed(tenths / 10.0, 1, 6, true);
            ASSERT_TRUE(ship.Enter(fid::Barometer, reading)) << reading;
            const std::string seaLevel = ship.view.Text(fid::SeaLevel);
            const std::string group = ship.view.Text(fid::G4PPPP);
            ASSERT_TRUE(ship.form.DecodeGroup(fid::G4PPPP)) << group;
            if (ship.view.Text(fid::Barometer) != reading || ship.view.Text(fid::SeaLevel) != seaLevel ||
                ship.view.Text(fid::G4PPPP) != group) {
                if (mismatches++ == 0)
                    first =
                        reading + " gave " + group + ", which gave back " + ship.view.Text(fid::Barometer);
            }
        }
        EXPECT_EQ(mismatches, 0) << "first: " << first;
    }
}

// Fault: 40132 typed at an air temperature of 30.0 degC went out as 40136:
// the reading shown for it was worked out without the air temperature, the
// Save reduced it again with it.
TEST(PressureRoundTrip, ATypedGroupGivesAReadingThatGivesTheGroupAgain) {
    const char* const groups[] = {"40132", "40151", "49987", "40000", "40317", "49650"};
    for (const drift::CardCase& c : drift::kCardCases) {
        SCOPED_TRACE(c.name);
        CardShip ship(c, "30.0");
        for (const char* group : groups) {
            SCOPED_TRACE(group);
            ship.view.Type(fid::G4PPPP, group);
            ASSERT_TRUE(ship.form.DecodeGroup(fid::G4PPPP));
            // The officer goes through the reading as the Save's final check does.
            ship.view.focus = fid::Barometer;
            ASSERT_TRUE(ship.form.CheckField(fid::Barometer));
            EXPECT_EQ(ship.view.Text(fid::G4PPPP), group);
            EXPECT_EQ(ship.form.record.PPPP, std::string(group).substr(1));
        }
    }
}

}  // namespace
