// The wind checks of the observation form: dd and the speed as the officer
// types them into Nddff and 00fff, the agreement of a calm with its speed, and
// the true wind worked out from the apparent wind with the core formula.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Navigation.h"
#include "core/NumberText.h"
#include "tests/form/CheckedShip.h"

namespace {

// A ship that types the true wind itself.
void TrueWindEntered(CheckedShip& ship) {
    ship.app.fixedData.WindInput = 0;
    ship.openNewObservation();
}

TEST(WindChecks, TheTrueDirectionIsTensOfDegreesOrACalm) {
    struct Row {
        const char* name;
        const char *typed, *speedBefore;
        int message;
        const char *shownDir, *shownSpeed, *dd, *ff;
    } rows[] = {
        {"0 with no speed is a calm", "0", "", 0, "00", "0.0", "00", "00"},
        {"00 with a speed is only a direction", "00", "5", 0, "00", "5", "00", ""},
        {"one figure gets a leading zero", "5", "", 0, "05", "", "05", ""},
        {"36 is north", "36", "", 0, "36", "", "36", ""},
        {"99 is variable", "99", "", 0, "99", "", "99", ""},
        {"// is not determined", "//", "", 0, "//", "", "//", ""},
        {"37 is refused", "37", "", 35140, "37", "", "", ""},
        {"a letter is refused", "4a", "", 35140, "4a", "", "", ""},
        {"a minus is refused", "-1", "", 35140, "-1", "", "", ""},
        {"empty shows two blanks", "", "", 0, "  ", "", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        TrueWindEntered(ship);
        ship.view.Type(fid::TrueSpeed, row.speedBefore);
        if (row.message) ship.presenter.Expect(ship.Message(row.message), kResultOk);
        EXPECT_EQ(ship.Enter(fid::TrueDir, row.typed), row.message == 0);
        EXPECT_EQ(ship.view.Text(fid::TrueDir), row.shownDir);
        EXPECT_EQ(ship.view.Text(fid::TrueSpeed), row.shownSpeed);
        EXPECT_EQ(ship.form.record.dd, row.dd);
        EXPECT_EQ(ship.form.record.ff, row.ff);
        if (row.message) {
            EXPECT_EQ(ship.view.focus, fid::TrueDir);
        }
    }
}

TEST(WindChecks, TheTrueSpeedGoesToFfOrPast99KnotsTo00fff) {
    struct Row {
        const char* name;
        const char* typed;
        int box;
        int answer;
        const char *shown, *ff, *fff, *nddff, *g00fff;
    } rows[] = {
        {"shown with one decimal, rounded half up", "12.5", 0, 0, "012.5", "13", "", "2713", "00***"},
        {"cut after the first decimal", "12.49", 0, 0, "012.4", "12", "", "2712", "00***"},
        {"98.5 knots rounds to 99: ff 99", "98.5", 36003, kResultYes, "098.5", "99", "099", "2799", "00099"},
        {"120.4 knots: ff 99 and fff 120", "120.4", 36003, kResultYes, "120.4", "99", "120", "2799", "00120"},
        {"above 80 answered No keeps nothing", "85", 36003, kResultNo, "85", "", "", "27**", "00***"},
        {"1000 knots is refused", "1000", 35145, kResultOk, "1000", "", "", "27**", "00***"},
        {"not a number", "1a", 35001, kResultOk, "1a", "", "", "27**", "00***"},
        {"a point last", "12.", 35001, kResultOk, "12.", "", "", "27**", "00***"},
        {"// is not determined", "//", 0, 0, "//", "//", "", "27//", "00***"},
        {"empty", "", 0, 0, "   ", "", "", "27**", "00***"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        TrueWindEntered(ship);
        ASSERT_TRUE(ship.Enter(fid::TrueDir, "27"));
        if (row.box) ship.presenter.Expect(ship.Message(row.box), row.answer);
        EXPECT_EQ(ship.Enter(fid::TrueSpeed, row.typed), row.box == 0 || row.answer == kResultYes);
        EXPECT_EQ(ship.view.Text(fid::TrueSpeed), row.shown);
        EXPECT_EQ(ship.form.record.ff, row.ff);
        EXPECT_EQ(ship.form.record.fff, row.fff);
        EXPECT_EQ(ship.view.Text(fid::GNddff).substr(1), row.nddff);  // after N
        EXPECT_EQ(ship.view.Text(fid::G00fff), row.g00fff);
        const bool back = row.box != 0 && row.answer != kResultYes;
        EXPECT_EQ(ship.view.focus, back ? fid::TrueSpeed : fid::CloudHeight);
        // A question answered No is not an error of the observation.
        EXPECT_EQ(ship.app.errorFlag, back && row.answer != kResultNo ? 1 : 0);
    }
}

TEST(WindChecks, ACalmHasNoSpeedAndAWindHasADirectionButTheSpeedIsStored) {
    struct Row {
        const char* name;
        const char *dd, *speed;
        int focusAfter;
        int message;
        int focusExpected;
        const char* ff;
    } rows[] = {
        {"calm with half a knot", "00", "0.5", fid::CloudHeight, 35143, fid::TrueSpeed, "01"},
        {"a direction with no speed", "18", "0", fid::CloudHeight, 35144, fid::TrueSpeed, "00"},
        {"a direction with less than half a knot", "18", "0.4", fid::CloudHeight, 35146, fid::TrueSpeed,
         "00"},
        {"the officer already at the direction keeps the focus there", "18", "0", fid::TrueDir, 35144,
         fid::TrueDir, "00"},
        {"the officer already at Nddff keeps the focus there", "18", "0.4", fid::GNddff, 35146, fid::GNddff,
         "00"},
        {"calm with less than half a knot agrees", "00", "0.4", fid::CloudHeight, 0, fid::CloudHeight, "00"},
        {"variable with no speed is no calm", "99", "0", fid::CloudHeight, 35144, fid::TrueSpeed, "00"},
        {"not determined with no speed agrees", "//", "0", fid::CloudHeight, 0, fid::CloudHeight, "00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        TrueWindEntered(ship);
        ship.view.Type(fid::TrueSpeed, "9");
        ASSERT_TRUE(ship.Enter(fid::TrueDir, row.dd));
        if (row.message) ship.presenter.Expect(ship.Message(row.message), kResultOk);
        EXPECT_EQ(ship.Enter(fid::TrueSpeed, row.speed, row.focusAfter), row.message == 0);
        EXPECT_EQ(ship.view.focus, row.focusExpected);
        EXPECT_EQ(ship.form.record.ff, row.ff);
        EXPECT_EQ(ship.app.errorFlag, row.message ? 1 : 0);
    }
}

TEST(WindChecks, TheTrueWindIsWorkedOutFromTheApparentWindWithTheCoreFormula) {
    struct Row {
        const char* name;
        const char *apparentDir, *apparentSpeed, *heading, *shipSpeed, *course;
        const char* dd;  // the formula's degrees in tens
    } rows[] = {
        {"wind from ahead at the ship's own speed is a calm", "0", "10", "90", "10", "", "00"},
        {"116 degrees is dd 12", "90", "20", "360", "10", "", "12"},
        {"the course differs from the heading", "350", "30", "40", "12", "45", "02"},
        {"the heading defaults to the course", "350", "30", "", "12", "45", "03"},
        {"360 degrees is dd 36", "180", "5", "180", "15", "", "36"},
        {"a stopped ship: 4 degrees is north, 36", "4", "10", "360", "0", "", "36"},
        {"a stopped ship: 5 degrees is 01", "5", "10", "360", "0", "", "01"},
        {"a stopped ship: 354 degrees is 35", "354", "10", "360", "0", "", "35"},
        {"a stopped ship: 355 degrees is 36", "355", "10", "360", "0", "", "36"},
        {"apparent speed rounded half up first", "90", "19.5", "360", "10", "", "12"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        ship.openNewObservation();  // the apparent wind is entered
        ASSERT_TRUE(ship.Enter(fid::ApparentDir, row.apparentDir));
        ASSERT_TRUE(ship.Enter(fid::ApparentSpeed, row.apparentSpeed));
        ASSERT_TRUE(ship.Enter(fid::Heading, row.heading));
        ASSERT_TRUE(ship.Enter(fid::Course, row.course));
        ASSERT_TRUE(ship.Enter(fid::ShipSpeed, row.shipSpeed));
        const std::string course = *row.course ? row.course : row.heading;
        const std::string heading = *row.heading ? row.heading : row.course;
        int dirDeg = 0, speedKt = 0;
        TrueWind(std::stoi(course), std::stoi(heading), std::stod(row.shipSpeed), std::stod(row.apparentDir),
                 std::floor(std::stod(row.apparentSpeed) + 0.5), dirDeg, speedKt);
        EXPECT_EQ(ship.form.record.dd, row.dd) << dirDeg << " degrees";
        EXPECT_EQ(ship.form.record.ff, numtext::FormatInt(speedKt, 2, true));
        EXPECT_EQ(ship.view.Text(fid::TrueSpeed), numtext::FormatFixed(speedKt, 1, 5, true));
        EXPECT_EQ(ship.app.errorFlag, 0);
        // Without the ship's speed there is no true wind.
        ASSERT_TRUE(ship.Enter(fid::ShipSpeed, ""));
        EXPECT_EQ(ship.form.record.dd + ship.form.record.ff, "");
        EXPECT_EQ(ship.view.Text(fid::GNddff).substr(1), "****");
    }
}

TEST(WindChecks, TheApparentWindAndTheShipsMovementAreCheckedAndStoredForTheLogbook) {
    struct Row {
        const char* name;
        int field;
        const char* typed;
        int message;
        const char* shown;
        std::string Struct_Weather::*element;
        const char* stored;
    } rows[] = {
        {"apparent direction 360", fid::ApparentDir, "360", 0, "360", &Struct_Weather::ApparentWindDir,
         "360"},
        {"apparent direction 361", fid::ApparentDir, "361", 35141, "361", &Struct_Weather::ApparentWindDir,
         ""},
        {"apparent speed rounded for the record", fid::ApparentSpeed, "12.5", 0, "12.5",
         &Struct_Weather::ApparentWindSpeed, "13"},
        {"apparent speed cut, shown without blanks", fid::ApparentSpeed, "7.25", 0, "7.2",
         &Struct_Weather::ApparentWindSpeed, "7"},
        {"apparent speed above 999.9", fid::ApparentSpeed, "1000", 35142, "1000",
         &Struct_Weather::ApparentWindSpeed, ""},
        {"heading 0 is refused", fid::Heading, "0", 35151, "0", &Struct_Weather::ShipHeading, ""},
        {"heading 360", fid::Heading, "360", 0, "360", &Struct_Weather::ShipHeading, "360"},
        {"course 0", fid::Course, "0", 0, "0", &Struct_Weather::ShipCourse, "0"},
        {"course 361", fid::Course, "361", 35153, "361", &Struct_Weather::ShipCourse, ""},
        {"ship's speed rounded for the record", fid::ShipSpeed, "14.5", 0, "14.5", &Struct_Weather::ShipSpeed,
         "15"},
        {"ship's speed 100", fid::ShipSpeed, "100", 35152, "100", &Struct_Weather::ShipSpeed, ""},
        {"ship's speed point first", fid::ShipSpeed, ".5", 35152, ".5", &Struct_Weather::ShipSpeed, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        ship.openNewObservation();
        if (row.message) ship.presenter.Expect(ship.Message(row.message), kResultOk);
        EXPECT_EQ(ship.Enter(row.field, row.typed), row.message == 0);
        EXPECT_EQ(ship.view.Text(row.field), row.shown);
        EXPECT_EQ(ship.form.record.*row.element, row.stored);
        EXPECT_EQ(ship.view.focus, row.message ? row.field : fid::CloudHeight);
    }
}

TEST(WindChecks, ADisabledApparentWindFieldIsNotChecked) {
    CheckedShip ship;
    ship.app.fixedData.WindInput = 0;  // true wind entered, not a VOSClim ship
    ship.openNewObservation();
    ship.view.texts[fid::Heading] = "0";
    EXPECT_TRUE(ship.form.CheckField(fid::Heading));
    EXPECT_EQ(ship.form.record.ShipHeading, "");
}

}  // namespace
