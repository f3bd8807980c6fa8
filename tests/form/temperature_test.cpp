// The temperature, humidity and sea-surface temperature checks of the
// observation form: what the officer may type, the questions outside the usual
// range, the codes stored for 1SnTTT, 2SnTdTdTd, 8SwTbTbTb and 0SsTwTwTw, and
// the dew point, wet bulb and humidity worked out with the core formulas.
#include <gtest/gtest.h>

#include "core/Barometer.h"
#include "core/FormulaText.h"
#include "core/Formulas.h"
#include "core/NumberText.h"
#include "form/TemperatureChecks.h"
#include "tests/form/CheckedShip.h"

namespace {

TEST(TemperatureChecks, TypedTemperaturesAreNormalisedOrRefusedWithTheFieldsMessage) {
    struct Row {
        const char* name;
        int field;
        const char* typed;
        int message;  // 0: accepted
        const char *shown, *sign, *figures;
    } rows[] = {
        {"one integer figure gets a leading zero", fid::AirTemp, "5", 0, "05.0", "0", "050"},
        {"a minus gives sign code 1", fid::AirTemp, "-5.3", 0, "-05.3", "1", "053"},
        {"a plus is dropped", fid::AirTemp, "+12.4", 0, "12.4", "0", "124"},
        {"figures past the first decimal are cut, not rounded", fid::AirTemp, "12.39", 0, "12.3", "0", "123"},
        {"100.0 is not a temperature", fid::AirTemp, "100.0", 35029, "", "", ""},
        {"-100 is not a temperature", fid::AirTemp, "-100", 35029, "", "", ""},
        {"a sign alone is refused", fid::AirTemp, "-", 35029, "", "", ""},
        {"a point must be followed by a figure", fid::AirTemp, "12.", 35029, "", "", ""},
        {"a blank inside is refused", fid::AirTemp, "1 2", 35029, "", "", ""},
        {"the wet bulb has its own message", fid::WetBulb, "x", 35031, "", "", ""},
        {"wet bulb below zero", fid::WetBulb, "-0.4", 0, "-00.4", "1", "004"},
        {"minus zero is zero, which is positive", fid::AirTemp, "-0.0", 0, "00.0", "0", "000"},
        {"minus zero cut from -0.04", fid::AirTemp, "-0.04", 0, "00.0", "0", "000"},
        {"a wet bulb of minus zero", fid::WetBulb, "-0", 0, "00.0", "0", "000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        ship.openNewObservation();
        if (row.message) ship.presenter.Expect(ship.Message(row.message), kResultOk);
        const bool accepted = ship.Enter(row.field, row.typed);
        EXPECT_EQ(accepted, row.message == 0);
        const Struct_Weather& r = ship.form.record;
        if (row.message) {
            EXPECT_EQ(ship.view.focus, row.field);
            EXPECT_EQ(ship.view.Text(row.field), row.typed);  // kept as typed for the correction
            EXPECT_EQ(ship.app.errorFlag, 1);
            EXPECT_TRUE(ship.form.fail[row.field == fid::AirTemp ? CDeruridaDlg::FailAirTemp
                                                                 : CDeruridaDlg::FailWetBulb]);
            EXPECT_EQ(r.TTT + r.TbTbTb, "");
            continue;
        }
        EXPECT_EQ(ship.view.Text(row.field), row.shown);
        EXPECT_EQ(row.field == fid::AirTemp ? r.SnT : r.Sw, row.sign);
        EXPECT_EQ(row.field == fid::AirTemp ? r.TTT : r.TbTbTb, row.figures);
        EXPECT_EQ(ship.view.Text(row.field == fid::AirTemp ? fid::G1SnTTT : fid::G8SwTbTbTb),
                  std::string(row.field == fid::AirTemp ? "1" : "8") + row.sign + row.figures);
    }
}

TEST(TemperatureChecks, ValuesOutsideTheUsualRangeAreAskedAndNoKeepsTheFocus) {
    struct Row {
        const char* name;
        int field;
        const char* typed;
        int question;
        int answer;
    } rows[] = {
        {"air above 40 asked, Yes", fid::AirTemp, "41.0", 36006, kResultYes},
        {"air below -25 asked, No", fid::AirTemp, "-25.1", 36007, kResultNo},
        {"wet bulb above 40 asked, No", fid::WetBulb, "40.1", 36015, kResultNo},
        {"dew point below -25 asked, Yes", fid::DewPoint, "-30", 36014, kResultYes},
        {"dew point above 40 asked, No", fid::DewPoint, "45", 36013, kResultNo},
        {"dry bulb below -25 asked, Yes", fid::DryBulb, "-26", 36007, kResultYes},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        ship.app.fixedData.DewPointMethod = row.field == fid::AirTemp || row.field == fid::WetBulb ? 1 : 0;
        ship.openNewObservation();
        ship.presenter.Expect(ship.Message(row.question), row.answer);
        const bool accepted = ship.Enter(row.field, row.typed);
        EXPECT_EQ(accepted, row.answer == kResultYes);
        if (row.answer == kResultYes) {
            EXPECT_NE(ship.view.focus, row.field);
            continue;
        }
        EXPECT_EQ(ship.view.focus, row.field);
        EXPECT_EQ(ship.form.record.TTT + ship.form.record.TbTbTb + ship.form.record.TdTdTd, "");
    }
}

TEST(TemperatureChecks, ADeclinedTemperatureSilencesItsNeighboursUntilItIsEnteredAgain) {
    CheckedShip ship;
    ship.openNewObservation();
    ship.presenter.Expect(ship.Message(36006), kResultNo);
    EXPECT_FALSE(ship.Enter(fid::AirTemp, "45.0", fid::WetBulb));
    EXPECT_TRUE(ship.form.fail[CDeruridaDlg::FailAirTemp]);
    // Leaving the wet bulb while the air temperature is forced back shows nothing and stores nothing.
    EXPECT_TRUE(ship.Enter(fid::WetBulb, "50.0", fid::AirTemp));
    EXPECT_EQ(ship.form.record.TbTbTb, "");
    ship.form.OnEnter(fid::AirTemp);
    EXPECT_FALSE(ship.form.fail[CDeruridaDlg::FailAirTemp]);
    EXPECT_TRUE(ship.Enter(fid::AirTemp, "25.0", fid::WetBulb));
    EXPECT_EQ(ship.form.record.TTT, "250");
}

TEST(TemperatureChecks, TheWarningCheckOfTheGroupsAsksByKindAndRefusesAnUnknownSign) {
    struct Row {
        const char* name;
        TemperatureKind kind;
        int tenths;
        const char* sign;
        int box;  // 0: none
        int answer;
        bool result;
    } rows[] = {
        {"40.0 is within the usual range", TemperatureKind::Air, 400, "0", 0, 0, true},
        {"-25.0 is within the usual range", TemperatureKind::WetBulb, 250, "1", 0, 0, true},
        {"40.1 asks the air question", TemperatureKind::Air, 401, "0", 36006, kResultYes, true},
        {"-25.1 of the dew point, answered No", TemperatureKind::DewPoint, 251, "1", 36014, kResultNo, false},
        {"sign code 2 of the air temperature", TemperatureKind::Air, 100, "2", 35008, kResultOk, false},
        {"sign code / of the dew point", TemperatureKind::DewPoint, 100, "/", 35009, kResultOk, false},
        {"sign code 5 of the wet bulb", TemperatureKind::WetBulb, 100, "5", 35007, kResultOk, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        ship.openNewObservation();
        if (row.box) ship.presenter.Expect(ship.Message(row.box), row.answer);
        EXPECT_EQ(TemperatureWarningCheck(ship.form, row.tenths, row.sign, row.kind), row.result);
    }
}

TEST(TemperatureChecks, AWetBulbOrDewPointAboveTheAirIsRefusedUnlessTheOfficerIsCorrectingTheOther) {
    struct Row {
        const char* name;
        int dewPointMethod;
        int first, second;  // typed in this order; second is the one checked
        const char *firstText, *secondText;
        int focusAfter;
        int message;  // 0: suspended
    } rows[] = {
        {"wet bulb above the air temperature", 1, fid::AirTemp, fid::WetBulb, "10.0", "12.0", fid::SeaTemp,
         35033},
        {"air temperature below the wet bulb", 1, fid::WetBulb, fid::AirTemp, "12.0", "10.0", fid::SeaTemp,
         35033},
        {"suspended while the focus is in the air temperature", 1, fid::AirTemp, fid::WetBulb, "10.0", "12.0",
         fid::AirTemp, 0},
        {"dew point above the dry bulb", 0, fid::DryBulb, fid::DewPoint, "10.0", "12.0", fid::SeaTemp, 35032},
        {"suspended while the focus is in the dry bulb", 0, fid::DryBulb, fid::DewPoint, "10.0", "12.0",
         fid::DryBulb, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        ship.app.fixedData.DewPointMethod = row.dewPointMethod;
        ship.openNewObservation();
        ASSERT_TRUE(ship.Enter(row.first, row.firstText, row.second));
        if (row.message) ship.presenter.Expect(ship.Message(row.message), kResultOk);
        EXPECT_EQ(ship.Enter(row.second, row.secondText, row.focusAfter), row.message == 0);
        EXPECT_EQ(ship.view.focus, row.message ? row.second : row.focusAfter);
        if (!row.message) continue;
        // Nothing is worked out from readings that contradict each other; a
        // typed dew point stays stored for the officer to correct.
        EXPECT_EQ(ship.form.record.RelativeHumidity, "");
        if (row.dewPointMethod == 1) {
            EXPECT_EQ(ship.form.record.TdTdTd, "");
        } else {
            EXPECT_EQ(ship.form.record.TdTdTd, "120");
            EXPECT_EQ(ship.form.record.TbTbTb, "");
            EXPECT_EQ(ship.view.Text(fid::G8SwTbTbTb), "8****");
        }
    }
}

TEST(TemperatureChecks, AnIcedWetBulbIsCodedTwoAndAWarmOneLosesTheMark) {
    CheckedShip ship;
    ship.openNewObservation();
    ASSERT_TRUE(ship.Enter(fid::AirTemp, "2.0"));
    ship.view.SetChecked(fid::Freeze, true);
    ASSERT_TRUE(ship.Enter(fid::WetBulb, "0.5"));
    EXPECT_EQ(ship.form.record.Sw, "2");
    EXPECT_EQ(ship.view.Text(fid::G8SwTbTbTb), "82005");
    EXPECT_TRUE(ship.view.Checked(fid::Freeze));
    // Reported as a reading of the plain wet bulb, never as an iced one.
    ASSERT_TRUE(ship.Enter(fid::WetBulb, "1.5"));
    EXPECT_FALSE(ship.view.Checked(fid::Freeze));
    EXPECT_EQ(ship.form.record.Sw, "0");
    EXPECT_EQ(ship.form.record.TbTbTb, "015");
}

TEST(TemperatureChecks, TheFreezeButtonTurnsTheMarkOverOnlyForAWetBulbBelowOneTenth) {
    struct Row {
        const char* name;
        const char* wetBulb;
        bool markBefore, markAfter;
        const char* sw;
    } rows[] = {
        {"0.0 unmarked becomes iced", "0.0", false, true, "2"},
        {"-1.0 iced becomes plain", "-1.0", true, false, "1"},
        {"0.1 is never iced", "0.1", false, false, "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        ship.openNewObservation();
        ASSERT_TRUE(ship.Enter(fid::AirTemp, "3.0"));
        ship.view.SetChecked(fid::Freeze, row.markBefore);
        ASSERT_TRUE(ship.Enter(fid::WetBulb, row.wetBulb));
        FreezeClicked(ship.form);
        EXPECT_EQ(ship.view.Checked(fid::Freeze), row.markAfter);
        EXPECT_EQ(ship.form.record.Sw, row.sw);  // the wet-bulb check ran again
    }
}

// The pressure of the psychrometer formulas: reading plus the card's correction.
double PressureOf(const CheckedShip& ship, const std::string& airText, double reading) {
    return reading + BarometerCorrection(ship.app.fixedData, airText, reading);
}

TEST(TemperatureChecks, ThePsychrometerGivesTheDewPointAndHumidityOfTheCoreFormulas) {
    struct Row {
        const char* name;
        const char *air, *wet, *barometer;
        bool iced;
    } rows[] = {
        {"reading corrected by the card", "20.0", "15.0", "1000.0", false},
        {"no reading: standard pressure", "20.0", "15.0", "", false},
        {"iced bulb uses the ice formula", "-2.0", "-3.0", "1020.0", true},
        {"equal readings are saturated air", "12.0", "12.0", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        ship.app.fixedData.TotalCorrection = "+1.5";
        ship.openNewObservation();
        ship.view.Type(fid::Barometer, row.barometer);  // typed, not yet checked
        ship.view.SetChecked(fid::Freeze, row.iced);
        ASSERT_TRUE(ship.Enter(fid::AirTemp, row.air));
        ASSERT_TRUE(ship.Enter(fid::WetBulb, row.wet));
        const double air = std::stod(row.air), wet = std::stod(row.wet);
        const double p = PressureOf(ship, row.air, *row.barometer ? std::stod(row.barometer) : 1013.2);
        const TemperatureFigures td =
            DewPointFigures(row.iced ? DewPointPsychroIce(air, wet, p) : DewPointPsychro(air, wet, p));
        ASSERT_FALSE(td.figures.empty());
        EXPECT_EQ(ship.form.record.SnTd, td.sign);
        EXPECT_EQ(ship.form.record.TdTdTd, td.figures);
        EXPECT_EQ(ship.view.Text(fid::G2SnTdTdTd), "2" + td.sign + td.figures);
        const HumidityFigures rh =
            ComputedHumidityFigures(row.iced ? RhPsychroIce(air, wet, p) : RhPsychro(air, wet, p));
        EXPECT_EQ(ship.form.record.RelativeHumidity, rh.record);
        EXPECT_EQ(ship.view.Text(fid::Humidity), rh.display);
    }
}

// The psychrometer constant goes with the pressure: a reading typed after the
// bulbs gives the humidity of that pressure, as it gives the dew point.
TEST(TemperatureChecks, AReadingAfterThePsychrometerWorksOutTheHumidityAgain) {
    CheckedShip ship;
    ship.openNewObservation();
    ASSERT_TRUE(ship.Enter(fid::AirTemp, "15.2"));
    ASSERT_TRUE(ship.Enter(fid::WetBulb, "10.9"));
    ASSERT_EQ(ship.form.record.RelativeHumidity, "0590") << "at the standard 1013.2 hPa";
    for (const char* reading : {"950.0", "1040.0", "1013.2"}) {
        SCOPED_TRACE(reading);
        ASSERT_TRUE(ship.Enter(fid::Barometer, reading));
        const double p = HumidityPressureHpa(ship.app.fixedData, "15.2", reading);
        const TemperatureFigures td = DewPointFigures(DewPointPsychro(15.2, 10.9, p));
        const HumidityFigures rh = ComputedHumidityFigures(RhPsychro(15.2, 10.9, p));
        EXPECT_EQ(ship.form.record.SnTd + ship.form.record.TdTdTd, td.sign + td.figures);
        EXPECT_EQ(ship.form.record.RelativeHumidity, rh.record);
        EXPECT_EQ(ship.view.Text(fid::Humidity), rh.display);
    }
    EXPECT_EQ(ship.form.record.RelativeHumidity, "0590");
}

TEST(TemperatureChecks, TheHygrometerGivesTheWetBulbAndHumidityOfTheCoreFormulas) {
    struct Row {
        const char* name;
        const char *dry, *dew;
        const char* sw;
    } rows[] = {
        {"wet bulb above zero is computed code 5", "20.0", "10.0", "5"},
        {"wet bulb below zero is computed code 6", "-3.0", "-8.0", "6"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        ship.app.fixedData.DewPointMethod = 0;
        ship.openNewObservation();
        ASSERT_TRUE(ship.Enter(fid::DryBulb, row.dry));
        ASSERT_TRUE(ship.Enter(fid::DewPoint, row.dew));
        const double dry = std::stod(row.dry), dew = std::stod(row.dew);
        const TemperatureFigures tb =
            ComputedWetBulbFigures(WetBulb(dry, dew, PressureOf(ship, row.dry, 1013.2)));
        EXPECT_EQ(tb.sign, row.sw);
        EXPECT_EQ(ship.form.record.Sw, tb.sign);
        EXPECT_EQ(ship.form.record.TbTbTb, tb.figures);
        EXPECT_EQ(ship.form.record.RelativeHumidity,
                  ComputedHumidityFigures(RhFromDewPoint(dry, dew)).record);
        // A new dry bulb takes the computed wet bulb away and works it out again.
        ASSERT_TRUE(ship.Enter(fid::DryBulb, "25.0"));
        EXPECT_EQ(ship.form.record.TbTbTb,
                  ComputedWetBulbFigures(WetBulb(25.0, dew, PressureOf(ship, "25.0", 1013.2))).figures);
        ASSERT_TRUE(ship.Enter(fid::DewPoint, ""));
        EXPECT_EQ(ship.form.record.TbTbTb + ship.form.record.TdTdTd, "");
        EXPECT_EQ(ship.view.Text(fid::G8SwTbTbTb), "8****");
    }
}

TEST(TemperatureChecks, ADewPointOrWetBulbWorkedOutJustBelowZeroIsZeroAndPositive) {
    // Both are written with one decimal: -0.04 degC is written 0.0, and zero
    // takes the sign of the positive values in 2SnTdTdTd, 8SwTbTbTb and the logbook.
    {
        SCOPED_TRACE("psychrometer 0.7 and 0.4 degC give a dew point of -0.0x");
        CheckedShip ship;
        ship.openNewObservation();
        ASSERT_TRUE(ship.Enter(fid::AirTemp, "0.7"));
        ASSERT_TRUE(ship.Enter(fid::WetBulb, "0.4"));
        EXPECT_LT(DewPointPsychro(0.7, 0.4, 1013.2), 0.0);
        EXPECT_EQ(ship.form.record.SnTd + ship.form.record.TdTdTd, "0000");
        EXPECT_EQ(ship.view.Text(fid::G2SnTdTdTd), "20000");
        std::string line;
        ASSERT_TRUE(ship.form.record.BuildLogbookRecord(ship.app.fixedData, ship.app.items, line));
        EXPECT_EQ(line.substr(33, 4), "5000");  // positive computed dew point
    }
    {
        SCOPED_TRACE("hygrometer 0.0 and -0.1 degC give a wet bulb of -0.0x");
        CheckedShip ship;
        ship.app.fixedData.DewPointMethod = 0;
        ship.openNewObservation();
        ASSERT_TRUE(ship.Enter(fid::DryBulb, "0.0"));
        ASSERT_TRUE(ship.Enter(fid::DewPoint, "-0.1"));
        EXPECT_LT(WetBulb(0.0, -0.1, 1013.2), 0.0);
        EXPECT_EQ(ship.form.record.Sw + ship.form.record.TbTbTb, "5000");
        EXPECT_EQ(ship.view.Text(fid::G8SwTbTbTb), "85000");
    }
}

TEST(TemperatureChecks, AMeasuredHumidityIsStoredInTenthsAsFourFigures) {
    struct Row {
        const char* name;
        double unit;
        const char* typed;
        int message;
        const char *shown, *stored;
    } rows[] = {
        {"whole percent", 1.0, "71", 0, "71.0", "0710"},
        {"saturation", 1.0, "100", 0, "100.0", "1000"},
        {"rounded half up to whole percent", 1.0, "84.5", 0, "85.0", "0850"},
        {"one figure", 1.0, "5", 0, "05.0", "0050"},
        {"tenths kept at 0.1 %", 0.1, "85.3", 0, "85.3", "0853"},
        {"tenths of one figure", 0.1, "5.3", 0, "05.3", "0053"},
        {"cut after the first decimal", 0.1, "85.39", 0, "85.3", "0853"},
        {"a plus is dropped", 1.0, "+85", 0, "85.0", "0850"},
        {"no minus", 1.0, "-5", 39026, "", ""},
        {"above 100", 0.1, "100.1", 39026, "", ""},
        {"not a number", 1.0, "8a", 39026, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        ship.app.fixedData.HumidityMethod = 0;
        ship.app.fixedData.HumidityUnit = row.unit;
        ship.openNewObservation();
        if (row.message) ship.presenter.Expect(ship.Message(row.message), kResultOk);
        EXPECT_EQ(ship.Enter(fid::Humidity, row.typed), row.message == 0);
        EXPECT_EQ(ship.form.record.RelativeHumidity, row.stored);
        EXPECT_EQ(ship.view.Text(fid::Humidity), row.message ? row.typed : row.shown);
    }
}

TEST(TemperatureChecks, TheSeaTemperatureIsCodedByTheMethodInUse) {
    struct Row {
        const char* name;
        int method;
        const char* typed;
        int message;
        const char *shown, *group;
    } rows[] = {
        {"intake, positive", 0, "25", 0, "25.0", "00250"},
        {"intake, negative", 0, "-0.5", 0, "-00.5", "01005"},
        {"bucket, negative", 1, "-1.5", 0, "-01.5", "03015"},
        {"hull contact sensor", 2, "5.3", 0, "05.3", "04053"},
        {"other method, negative", 3, "-2.0", 0, "-02.0", "07020"},
        {"minus zero is zero", 1, "-0.0", 0, "00.0", "02000"},
        {"a plus is dropped", 0, "+37.0", 0, "37.0", "00370"},
        {"below -2.0", 0, "-2.1", 35017, "", ""},
        {"above 37.0", 0, "37.1", 35017, "", ""},
        {"not a temperature", 0, "2a", 35017, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        ship.app.fixedData.SstMethodInUse = row.method;
        ship.openNewObservation();
        if (row.message) ship.presenter.Expect(ship.Message(row.message), kResultOk);
        EXPECT_EQ(ship.Enter(fid::SeaTemp, row.typed), row.message == 0);
        if (row.message) {
            EXPECT_EQ(ship.view.focus, fid::SeaTemp);
            EXPECT_EQ(ship.form.record.Ss + ship.form.record.TwTwTw, "");
            continue;
        }
        EXPECT_EQ(ship.view.Text(fid::SeaTemp), row.shown);
        EXPECT_EQ(ship.view.Text(fid::G0SsTwTwTw), row.group);
    }
    CheckedShip ship;
    ship.openNewObservation();
    ASSERT_TRUE(ship.Enter(fid::SeaTemp, "12.0"));
    ASSERT_TRUE(ship.Enter(fid::SeaTemp, ""));
    EXPECT_EQ(ship.view.Text(fid::G0SsTwTwTw), "0****");
    EXPECT_EQ(ship.view.Text(fid::SeaTemp), "     ");
}

TEST(TemperatureChecks, ANewAirTemperatureReducesTheReadingThroughItsAirColumnAgain) {
    CheckedShip ship;
    // A card with a barometer 30 m above the sea at full load.
    ship.app.fixedData.CardType = 0;
    ship.app.fixedData.LoadState = 0;
    ship.app.fixedData.HeightFullLoad = "30";
    ship.openNewObservation();
    ASSERT_TRUE(ship.Enter(fid::Barometer, "1000.0"));
    for (const char* air : {"30.0", "-10.0"}) {
        SCOPED_TRACE(air);
        ASSERT_TRUE(ship.Enter(fid::AirTemp, air));
        const double expected = 1000.0 + BarometerCorrection(ship.app.fixedData, air, 1000.0);
        EXPECT_NEAR(numtext::LeadingDouble(ship.view.Text(fid::SeaLevel)), expected, 0.051);
    }
}

}  // namespace
