// The barometer reading and the sea-level pressure it gives are two views of
// one value: the reading reduced to sea level gives PPPP, and PPPP read back
// through the same card at the same air temperature gives the reading again.
// Whatever the method of the thermometers, the card and its loading state.
#include <gtest/gtest.h>

#include <string>

#include "core/NumberText.h"
#include "tests/form/CheckedShip.h"

namespace {

struct Case {
    const char* name;
    int cardType, loadState, dewPointMethod;
};
const Case kCases[] = {
    {"psychrometer, two-row card at full load", 0, 0, 1}, {"psychrometer, two-row card in ballast", 0, 1, 1},
    {"hygrometer, two-row card at full load", 0, 0, 0},   {"hygrometer, two-row card in ballast", 0, 1, 0},
    {"psychrometer, one total correction", 1, -1, 1},     {"hygrometer, one total correction", 1, -1, 0},
};

// Instrument +0.6 hPa; 18 m and +2.8 hPa at full load, 24 m and +3.5 hPa in
// ballast; or one total correction of +2.8 hPa. The air at 18.5 degC on the
// thermometer of the method in use.
struct CardShip : CheckedShip {
    explicit CardShip(const Case& c, const char* airTemperature = "18.5") {
        FixedShipData& ship = app.fixedData;
        ship.CardType = c.cardType;
        ship.TotalCorrection = "+2.8";
        ship.InstrumentCorrection = "+0.6";
        ship.HeightFullLoad = "18";
        ship.CorrectionFullLoad = "+2.8";
        ship.HeightInBallast = "24";
        ship.CorrectionInBallast = "+3.5";
        ship.LoadState = c.loadState;
        ship.DewPointMethod = c.dewPointMethod;
        openNewObservation();
        EXPECT_TRUE(Enter(c.dewPointMethod == 1 ? fid::AirTemp : fid::DryBulb, airTemperature));
    }
};

// Fault: the 4PPPP decoder worked the reading back at the hygrometer's dry
// bulb, also under the psychrometer, where that field is disabled and empty:
// 1012.4 at 18.5 degC gave 40151, and 40151 gave back 1012.3.
TEST(PressureRoundTrip, EveryTenthOfAReadingComesBackFromItsPPPP) {
    for (const Case& c : kCases) {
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
    for (const Case& c : kCases) {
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
