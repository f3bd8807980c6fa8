// The checks of the barometer reading, the sea-level pressure it gives and the
// three-hour tendency: cut and format of the figures, the range bands, the
// tendency worked out from the report of three hours earlier, and the rule
// that a steady tendency (a = 4) has no amount.
#include <gtest/gtest.h>

#include "app/FixedDataFile.h"
#include "form/PressureChecks.h"
#include "tests/form/CheckedShip.h"

namespace {

// Rows run on a fresh ship, so what a refused entry leaves behind is not mixed with an earlier
// value. PPPP is the sea-level pressure in tenths without its thousands figure: 1013.2 gives 0132,
// 998.4 gives 9984. With the correction +1.5 the reading 1011.7 becomes 1013.2 and so gives 0132
// too, while the reading field goes on showing 1011.7.
TEST(PressureChecks, TheReadingIsCutToTenthsAndGivesPPPP) {
    struct Row {
        const char* name;
        const char* correction;
        const char* typed;
        const char* reading;  // shown; empty: refused with 35024
        const char* seaLevel;
        const char* pppp;
    } rows[] = {
        {"cut, not rounded", "+0.0", "1013.27", "1013.2", "1013.2", "0132"},
        {"whole hectopascals get .0", "+0.0", "1013", "1013.0", "1013.0", "0130"},
        {"below 1000 hPa with a leading zero", "+0.0", "998.4", "0998.4", "0998.4", "9984"},
        {"the card's correction is added", "+1.5", "1011.7", "1011.7", "1013.2", "0132"},
        {"a point last", "+0.0", "1013.", "", "", ""},
        {"a point first", "+0.0", ".5", "", "", ""},
        {"six figures without a point", "+0.0", "101325", "", "", ""},
        {"a letter", "+0.0", "10a3", "", "", ""},
        {"a blank inside", "+0.0", "10 13", "", "", ""},
        {"a sign", "+0.0", "-998", "", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        ship.app.fixedData.TotalCorrection = row.correction;
        ship.openNewObservation();
        const bool accepted = *row.reading != '\0';
        // The box is announced before the entry, because the check that raises it runs inside
        // Enter.
        if (!accepted) ship.presenter.Expect(ship.Message(35024), kResultOk);
        EXPECT_EQ(ship.Enter(fid::Barometer, row.typed), accepted);
        // An accepted reading is rewritten in its fixed form, 998.4 as 0998.4; a refused one stays
        // as it was typed, so that the officer can correct it.
        EXPECT_EQ(ship.view.Text(fid::Barometer), accepted ? row.reading : row.typed);
        EXPECT_EQ(ship.view.Text(fid::SeaLevel), row.seaLevel);
        EXPECT_EQ(ship.form.record.PPPP, row.pppp);
        // Enter moves the focus on to the cloud height unless told otherwise; a refusal brings it
        // back to the barometer.
        EXPECT_EQ(ship.view.focus, accepted ? fid::CloudHeight : fid::Barometer);
        EXPECT_EQ(ship.form.fail[CDeruridaDlg::FailBarometer], !accepted);
        if (accepted) {
            EXPECT_EQ(ship.view.Text(fid::G4PPPP), std::string("4") + row.pppp);
        }
    }

    // Emptied: six blanks, no sea-level pressure, 4****.
    CheckedShip ship;
    ship.openNewObservation();
    // A reading goes in first, so that there is a sea-level pressure and a PPPP for the emptying
    // to remove.
    ship.Enter(fid::Barometer, "1013.2");
    // An emptied field counts as accepted: Enter returns true and no box is expected.
    EXPECT_TRUE(ship.Enter(fid::Barometer, ""));
    EXPECT_EQ(ship.view.Text(fid::Barometer), "      ");
    EXPECT_EQ(ship.view.Text(fid::SeaLevel), "");
    EXPECT_EQ(ship.form.record.PPPP, "");
    EXPECT_EQ(ship.view.Text(fid::G4PPPP), "4****");
}

// The limits are those of the sea-level pressure, though the rows type readings. The two agree
// only as long as the ship's card adds nothing; with a correction of +1.0, 1050.0 would already
// fall in the questioned band.
TEST(PressureChecks, TheSeaLevelPressureIsRefusedOrQuestionedOutsideItsBands) {
    // Accepted raises no box, Asked raises the question 36004, whose answer decides, and Refused
    // raises message 35025 whatever the answer under test.
    enum Outcome { Accepted, Asked, Refused };
    struct Row {
        const char* name;
        const char* reading;
        Outcome outcome;
    } rows[] = {
        {"869.9 is below any sea-level pressure", "869.9", Refused},
        {"870.0 is possible but unusual", "870.0", Asked},
        {"925.0 is unusual", "925.0", Asked},
        {"930.0 is usual", "930.0", Accepted},
        {"1050.0 is usual", "1050.0", Accepted},
        {"1050.1 is unusual", "1050.1", Asked},
        {"1069.9 is unusual", "1069.9", Asked},
        {"1070.0 is beyond any sea-level pressure", "1070.0", Refused},
    };
    // Rows run with both settings of silent and both answers. When silent no box is expected, so
    // the answer must make no difference there.
    for (bool silent : {false, true}) {
        for (int answer : {kResultYes, kResultNo}) {
            for (const Row& row : rows) {
                SCOPED_TRACE(std::string(row.name) + (silent ? ", silent" : "") +
                             (answer == kResultYes ? ", Yes" : ", No"));
                CheckedShip ship;
                ship.openNewObservation();
                ship.form.silent = silent;
                if (!silent && row.outcome == Refused) ship.presenter.Expect(ship.Message(35025), kResultOk);
                if (!silent && row.outcome == Asked) ship.presenter.Expect(ship.Message(36004), answer);
                // Silent, a question counts as answered Yes; a refusal still refuses.
                const bool accepted =
                    row.outcome == Accepted || (row.outcome == Asked && (silent || answer == kResultYes));
                EXPECT_EQ(ship.Enter(fid::Barometer, row.reading), accepted);
                // A question answered No leaves the same state as a refusal: no PPPP, the fail
                // flag set and the focus back in the reading. Only the error flag below tells the
                // two apart.
                EXPECT_EQ(ship.form.record.PPPP.empty(), !accepted);
                EXPECT_EQ(ship.form.fail[CDeruridaDlg::FailBarometer], !accepted);
                EXPECT_EQ(ship.view.focus, accepted ? fid::CloudHeight : fid::Barometer);
                // The error flag is expected for a refusal even when silent, where no box reports
                // it.
                EXPECT_EQ(ship.app.errorFlag, row.outcome == Refused ? 1 : 0);  // a No is no error
            }
        }
    }
}

// Here the check is called directly with the four figures, without a reading or a card. The
// thousands figure is missing, so a small number is a high pressure: 0501 stands for 1050.1 and
// 8699 for 869.9. The rows come in pairs, one on either side of a limit.
TEST(PressureChecks, TheFourPPPPFiguresHaveTheSameBands) {
    struct Row {
        const char* pppp;
        bool refused, asked;
    } rows[] = {
        {"0500", false, false}, {"0501", false, true}, {"0700", false, true}, {"0701", true, false},
        {"8699", true, false},  {"8700", false, true}, {"9299", false, true}, {"9300", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pppp);
        CheckedShip ship;
        ship.openNewObservation();
        if (row.refused) ship.presenter.Expect(ship.Message(35025), kResultOk);
        // The No makes a questioned value return false just as a refused one does; which of the
        // two happened shows in the message expected.
        if (row.asked) ship.presenter.Expect(ship.Message(36004), kResultNo);
        EXPECT_EQ(CheckSeaLevelPressurePPPP(ship.form, row.pppp), !row.refused && !row.asked);
    }
}

// One refused pressure or temperature keeps the focus in its field; the
// fields around it must not answer with boxes of their own meanwhile.
TEST(PressureChecks, TheReadingWaitsWhileATemperatureIsRefused) {
    CheckedShip ship;
    ship.openNewObservation();
    // The flag is set by hand in place of a temperature refused by its own check.
    ship.form.fail[CDeruridaDlg::FailAirTemp] = true;
    // The same text is refused further down. Here the entry passes without being judged, and
    // nothing of it reaches the record.
    EXPECT_TRUE(ship.Enter(fid::Barometer, "1013."));  // no box
    EXPECT_EQ(ship.form.record.PPPP, "");

    ship.form.fail[CDeruridaDlg::FailAirTemp] = false;
    ship.presenter.Expect(ship.Message(35024), kResultOk);
    EXPECT_FALSE(ship.Enter(fid::Barometer, "1013."));
    EXPECT_TRUE(ship.form.fail[CDeruridaDlg::FailBarometer]);
    // Going back into the field clears its fail flag, so the mark of a refusal lasts only until
    // the officer returns to correct it.
    ship.form.OnEnter(fid::Barometer);
    EXPECT_FALSE(ship.form.fail[CDeruridaDlg::FailBarometer]);
}

// Once constructed, the ship has already read the earlier report, so a test can go straight to the
// barometer. The argument is the whole group with its leading 4, such as 40099, not the four
// figures alone.
struct PreviousReportShip : CheckedShip {
    // The report of 09 UTC, three hours before the observation of 12 UTC,
    // with 4PPPP after the groups that may stand before it.
    explicit PreviousReportShip(const std::string& pppp) {
        // The file has to exist before the year is entered below, since that entry reads it. The
        // 28 and 09 that end its name are the day and hour of the group 28094 inside it.
        WriteBytes(root / "tlx/13112809.tlx",
                   "BBXX ABCD7 28094 99350 11400 41598 /1010 10150 20100 " + pppp + " 52010 22242 =\r\n");
        openNewObservation();
        Enter(fid::Year, "2013");  // the first year entered reads the earlier report
    }
};

// The group 40099 is 1009.9 hPa, and the tendency is the new pressure less that. 1012.3 gives
// +2.4, so a is 2 and the amount 02.4, stored as 024; 997.9 gives -12.0, so a is 7 and the amount
// 12.0. The amount carries no sign: the direction is in a alone.
TEST(PressureChecks, TheTendencyIsFilledFromTheReportOfThreeHoursEarlier) {
    struct Row {
        const char* name;
        const char* reading;
        const char* a;
        const char* ppp;  // shown
        const char* recordPpp;
    } rows[] = {
        {"risen 2.4 hPa", "1012.3", "2", "02.4", "024"},
        {"steady", "1009.9", "4", "00.0", "000"},
        {"fallen 12.0 hPa", "997.9", "7", "12.0", "120"},
        // 25.0 hPa or more in three hours is not taken from the difference.
        {"risen 25.1 hPa: the amount typed stays", "1035.0", "2", "03.0", "030"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PreviousReportShip ship("40099");
        EXPECT_EQ(ship.form.pressure3hEarlier, "1009.9");
        EXPECT_EQ(ship.form.previous99LaLaLa, "99350");
        EXPECT_EQ(ship.form.previousQcLoLoLoLo, "11400");
        // What the two fields held before is replaced.
        ship.view.Type(fid::Tendency, "7");
        // In the last row, 1035.0 less 1009.9 is 25.1, so this amount stays and is recorded as
        // 030, while a still changes from 7 to 2.
        ship.view.Type(fid::TendencyAmount, "03.0");
        EXPECT_TRUE(ship.Enter(fid::Barometer, row.reading));
        EXPECT_EQ(ship.view.Text(fid::Tendency), row.a);
        EXPECT_EQ(ship.view.Text(fid::TendencyAmount), row.ppp);
        EXPECT_EQ(ship.form.record.a, row.a);
        EXPECT_EQ(ship.form.record.ppp, row.recordPpp);
        EXPECT_EQ(ship.view.Text(fid::G5appp), std::string("5") + row.a + row.recordPpp);
    }
}

TEST(PressureChecks, TheTendencyIsFilledOnlyForANewPPPPOutsideMenuCommands) {
    {
        SCOPED_TRACE("the same PPPP again keeps the officer's a");
        PreviousReportShip ship("40099");
        // This first entry fills a with 2, which the officer then overrules with 3.
        ship.Enter(fid::Barometer, "1012.3");
        ship.Enter(fid::Tendency, "3");
        // PPPP is again 0123, so nothing is filled; otherwise passing through the reading a second
        // time would undo the officer's choice.
        ship.Enter(fid::Barometer, "1012.3");
        EXPECT_EQ(ship.form.record.a, "3");
    }
    {
        SCOPED_TRACE("a menu command running");
        PreviousReportShip ship("40099");
        // Set only after the earlier report has been read, so the pressure of 09 UTC is there and
        // the running command alone keeps a empty.
        ship.form.menuCommand = true;
        ship.Enter(fid::Barometer, "1012.3");
        EXPECT_EQ(ship.form.record.a, "");
    }
    {
        SCOPED_TRACE("no pressure in the earlier report");
        // Slashes in place of the figures leave no earlier pressure, so there is no difference to
        // work out and a stays empty.
        PreviousReportShip ship("4////");
        EXPECT_EQ(ship.form.pressure3hEarlier, "");
        ship.Enter(fid::Barometer, "1012.3");
        EXPECT_EQ(ship.form.record.a, "");
    }
}

TEST(PressureChecks, ALoadingStateChangeGoesIntoTheFixedDataAndThePressure) {
    for (int answer : {kResultYes, kResultNo}) {
        SCOPED_TRACE(answer == kResultYes ? "Yes" : "No");
        CheckedShip ship;
        ship.app.fixedData.CardType = 0;
        ship.app.fixedData.LoadState = 0;
        ship.app.fixedData.CorrectionFullLoad = "+1.0";
        ship.app.fixedData.CorrectionInBallast = "+2.0";
        ship.openNewObservation();
        ship.Enter(fid::Barometer, "1012.0");
        EXPECT_EQ(ship.view.Text(fid::SeaLevel), "1013.0");

        ship.presenter.Expect(ship.Message(38009), answer);
        // Both marks are set as a change to ballast leaves them, then the field's check asks
        // whether the change is meant. After a No the check has to put both marks back itself.
        ship.view.checked[fid::FullLoad] = false;
        ship.view.checked[fid::InBallast] = true;
        ship.form.CheckField(fid::InBallast);
        const bool changed = answer == kResultYes;
        EXPECT_EQ(ship.app.fixedData.LoadState, changed ? 1 : 0);
        EXPECT_EQ(ship.view.Checked(fid::FullLoad), !changed);
        EXPECT_EQ(ship.view.Checked(fid::InBallast), changed);
        // The sea-level pressure follows the new state without the reading being entered again.
        EXPECT_EQ(ship.view.Text(fid::SeaLevel), changed ? "1014.0" : "1013.0");
        EXPECT_EQ(ship.form.record.PPPP, changed ? "0140" : "0130");
        FixedShipData onDisk;
        // The file is read back because the copy in memory would not show whether the change was
        // written.
        ReadFixedDataFile(ship.app.settings.FixedDataPath, ship.platform.clock.utc, onDisk);
        EXPECT_EQ(onDisk.LoadState, changed ? 1 : 0);
    }
}

// A FIXDATA.DAT without a check date reads as today's date, 2027/1/13; the
// file the loading state change writes must hold that date, not 2027/11/3.
TEST(PressureChecks, ALoadingStateChangeKeepsACheckDateReadWithoutZeros) {
    CheckedShip ship;
    ship.app.fixedData.CardType = 0;
    ship.app.fixedData.LoadState = 0;
    ship.app.fixedData.CheckDate = "2027/1/13";
    ship.openNewObservation();
    ship.presenter.Expect(ship.Message(38009), kResultYes);
    ship.view.checked[fid::FullLoad] = false;
    ship.view.checked[fid::InBallast] = true;
    ship.form.CheckField(fid::InBallast);
    // Asserted first, because the date on disk tells something only if the change was taken.
    ASSERT_EQ(ship.app.fixedData.LoadState, 1);
    FixedShipData onDisk;
    ReadFixedDataFile(ship.app.settings.FixedDataPath, ship.platform.clock.utc, onDisk);
    EXPECT_EQ(onDisk.CheckDate, "2027/01/13");
    EXPECT_EQ(onDisk.LoadState, 1);
}

// The type goes in first and the amount after it, since the type decides whether an amount may
// stand at all.
TEST(PressureChecks, TendencyTypeAndAmount) {
    struct Row {
        const char* name;
        const char* a;    // typed first, focus gone elsewhere
        const char* ppp;  // then typed, focus gone elsewhere (nullptr: not typed)
        int focusAfterPpp;
        int message;        // of the ppp check; 0 accepted
        const char* shown;  // the ppp field afterwards
        const char* recordPpp;
    } rows[] = {
        {"a 4 alone makes the amount 00.0", "4", nullptr, 0, 0, "00.0", "000"},
        {"a 4 with an amount is refused", "4", "01.0", fid::CloudHeight, 35212, "01.0", "000"},
        {"a 4 with an amount waits while the officer is back in a", "4", "01.0", fid::Tendency, 0, "01.0",
         "010"},
        {"the amount is cut to tenths", "2", "1.27", fid::CloudHeight, 0, "01.2", "012"},
        {"more than 99.0 is no amount", "2", "99.1", fid::CloudHeight, 35027, "99.1", "000"},
        {"more than 25.0 is stored, then refused", "2", "30", fid::CloudHeight, 35027, "30.0", "300"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        ship.openNewObservation();
        // The record starts at 000 so that a refused amount shows whether it was stored: 99.1
        // leaves 000, whereas 30 has become 300 before its refusal.
        ship.form.record.ppp = "000";
        EXPECT_TRUE(ship.Enter(fid::Tendency, row.a));
        EXPECT_EQ(ship.form.record.a, row.a);
        if (row.ppp) {
            if (row.message) ship.presenter.Expect(ship.Message(row.message), kResultOk);
            // The third argument is the field the focus goes to. It matters for a type of 4, where
            // an amount is refused only if the officer has not gone back to the type.
            EXPECT_EQ(ship.Enter(fid::TendencyAmount, row.ppp, row.focusAfterPpp), row.message == 0);
            EXPECT_EQ(ship.view.focus, row.message ? fid::TendencyAmount : row.focusAfterPpp);
        }
        EXPECT_EQ(ship.view.Text(fid::TendencyAmount), row.shown);
        EXPECT_EQ(ship.form.record.ppp, row.recordPpp);
    }

    // 15.1 to 25.0 hPa in three hours is asked about.
    CheckedShip ship;
    ship.openNewObservation();
    ship.presenter.Expect(ship.Message(36005), kResultNo);
    // The No has the effect of a refusal: Enter returns false and the focus returns to the amount.
    EXPECT_FALSE(ship.Enter(fid::TendencyAmount, "20.0"));
    EXPECT_EQ(ship.view.focus, fid::TendencyAmount);
}

TEST(PressureChecks, ARefusedTypeIsAnsweredOnlyByItsOwnBox) {
    CheckedShip ship;
    ship.openNewObservation();
    ship.presenter.Expect(ship.Message(35026), kResultOk);
    bool silentWhileRefocused = false;
    // The hook looks at the silent flag at the moment the focus moves. A later move overwrites the
    // value, so what remains belongs to the return to the tendency field.
    ship.view.onFocus = [&](int) { silentWhileRefocused = ship.form.silent; };
    EXPECT_FALSE(ship.Enter(fid::Tendency, "9"));
    EXPECT_TRUE(silentWhileRefocused);  // the field left meanwhile shows nothing
    EXPECT_EQ(ship.view.focus, fid::Tendency);
    EXPECT_FALSE(ship.form.silent);  // given back after the focus returned
    EXPECT_EQ(ship.app.errorFlag, 1);
}

}  // namespace

namespace {

// The psychrometer's dew point is found at the pressure the thermometers
// stood at: a new reading finds it again.
TEST(PressureChecks, ANewReadingRecomputesThePsychrometersDewPoint) {
    CheckedShip ship;
    // Method 1 is the psychrometer, which works from the air temperature and the wet bulb.
    ship.app.fixedData.DewPointMethod = 1;
    ship.openNewObservation();
    ship.Enter(fid::AirTemp, "20.0");
    ship.Enter(fid::WetBulb, "15.0");
    const std::string atStandardPressure = ship.form.record.TdTdTd;
    // An empty first dew point would make the comparison below pass without proving anything.
    ASSERT_FALSE(atStandardPressure.empty());
    // 900.0 lies in the questioned band, hence the Yes. It is also far enough from the usual
    // pressure for the dew point to change in its tenths.
    ship.presenter.Expect(ship.Message(36004), kResultYes);
    EXPECT_TRUE(ship.Enter(fid::Barometer, "900.0"));
    EXPECT_NE(ship.form.record.TdTdTd, atStandardPressure);
    // The group must follow the new dew point as well. The 0 after the group figure 2 is the sign
    // of a temperature that is not below zero.
    EXPECT_EQ(ship.view.Text(fid::G2SnTdTdTd), "20" + ship.form.record.TdTdTd);
}

}  // namespace
