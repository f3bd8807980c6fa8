// The observation form before any element is typed: the set-up lock, what the
// fixed data and the observation items enable, and the new observation's time.
#include <gtest/gtest.h>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "form/CDeruridaDlg.h"
#include "form/FormFields.h"
#include "platform/fake/FakePlatform.h"
#include "support/ScriptedPresenter.h"
#include "support/TempDir.h"
#include "support/TestShipSettings.h"
#include "tests/form/FakeFormView.h"

namespace {

// A ship whose set-up is complete: both files, both folders, a call sign and a card.
struct Ship {
    TempDir root;
    FakePlatform platform;
    FileStartupSteps screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};
    ScriptedPresenter presenter;
    FakeFormView view;

    Ship() {
        app.SetBoxPresenter(&presenter);
        testship::Place(app, root.path());
        testship::WriteFiles(app, platform.clock.local);
        platform.clock.utc = testship::kObservationUtc;
    }
};

TEST(FormSetup, ACompleteSetupUnlocksTheFormAndStartsAnObservation) {
    Ship ship;
    CDeruridaDlg form(ship.app, ship.view);
    form.openNewObservation();
    EXPECT_EQ(form.SetupState(), 0);
    EXPECT_TRUE(ship.view.formEnabled);
    EXPECT_TRUE(ship.view.menu[cmd::SaveReport]);
    EXPECT_FALSE(ship.view.menu[cmd::VosClim]);  // not a registered VOSClim ship
    EXPECT_EQ(ship.view.Text(fid::Year), "2013");
    EXPECT_EQ(ship.view.Text(fid::Hour), "12");
    EXPECT_EQ(ship.view.Text(fid::GYYGGiw), "28124");
    EXPECT_EQ(ship.view.Text(fid::GCallSign), "ABCD7");
    EXPECT_EQ(ship.view.Text(fid::GTransmit), "BBXX");
    EXPECT_EQ(ship.view.Text(fid::GIce), "ICE");
    EXPECT_FALSE(ship.view.Enabled(fid::SeaLevel));
    // Card type 1 has no loading states to choose.
    EXPECT_FALSE(ship.view.Enabled(fid::FullLoad));
}

TEST(FormSetup, AnIncompleteSetupLocksTheFormWithTheMessageOfWhatIsMissing) {
    struct Row {
        const char* name;
        bool opening, fixedFile, itemsFile, folders;
        const char* callSign;
        int cardType;
        int state, message;
    } rows[] = {
        {"both files missing at opening", true, false, false, true, "ABCD7", 1, 3, 37006},
        {"both files missing later", false, false, false, true, "ABCD7", 1, 1, 37004},
        {"fixed data missing", true, false, true, true, "ABCD7", 1, 1, 37004},
        {"items missing", true, true, false, true, "ABCD7", 1, 2, 37005},
        // Only a folder missing at opening said "input fixed data and select items": the form asks for the
        // folder.
        {"only a folder missing at opening", true, true, true, false, "ABCD7", 1, 4, 37025},
        // A damaged file cancelled at start-up left the placeholder "*******" and no card: still fixed data
        // to enter.
        {"placeholder call sign", true, true, true, true, "*******", 1, 1, 37004},
        {"empty call sign", false, true, true, true, "", 0, 1, 37004},
        {"no barometer card chosen", false, true, true, true, "ABCD7", -1, 1, 37004},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ship ship;
        if (!row.fixedFile) std::filesystem::remove(ship.app.settings.FixedDataPath);
        if (!row.itemsFile) std::filesystem::remove(ship.app.settings.ItemsPath);
        if (!row.folders) ship.app.settings.LogbookFolder.clear();
        ship.app.fixedData.CallSign = row.callSign;
        ship.app.fixedData.CardType = row.cardType;
        CDeruridaDlg form(ship.app, ship.view);
        ship.presenter.Expect(ship.app.LoadText(row.message), kResultOk);
        EXPECT_FALSE(form.SetupCheck(row.opening));
        EXPECT_EQ(form.SetupState(), row.state);
        EXPECT_FALSE(ship.view.formEnabled);
        EXPECT_FALSE(ship.view.menu[cmd::SaveReport]);
        EXPECT_FALSE(ship.view.menu[cmd::CorrectReports]);
    }
}

TEST(FormSetup, TheNewObservationTakesTheNearestHour) {
    struct Row {
        const char* name;
        DateTime utc;
        const char *year, *month, *day, *hour;
    } rows[] = {
        {"12:30 stays in the hour", {2013, 11, 28, 12, 30, 0}, "2013", "11", "28", "12"},
        {"12:31 belongs to the next hour", {2013, 11, 28, 12, 31, 0}, "2013", "11", "28", "13"},
        {"23:45 on 31 December is next year's first hour",
         {2013, 12, 31, 23, 45, 0},
         "2014",
         "01",
         "01",
         "00"},
        {"23:31 on 28 February of a leap year", {2012, 2, 28, 23, 31, 0}, "2012", "02", "29", "00"},
        {"23:31 on 28 February of 1900, not a leap year", {1900, 2, 28, 23, 31, 0}, "1900", "03", "01", "00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ship ship;
        ship.platform.clock.utc = row.utc;
        CDeruridaDlg form(ship.app, ship.view);
        form.openNewObservation();
        EXPECT_EQ(ship.view.Text(fid::Year), row.year);
        EXPECT_EQ(ship.view.Text(fid::Month), row.month);
        EXPECT_EQ(ship.view.Text(fid::Day), row.day);
        EXPECT_EQ(ship.view.Text(fid::Hour), row.hour);
        EXPECT_EQ(form.record.GG, row.hour);
        EXPECT_EQ(form.currentYear, std::stoi(row.year));
    }
}

TEST(FormSetup, FixedDataChooseTheFieldsOfTheMethodsInUse) {
    Ship ship;
    ship.app.fixedData.WaveRecorder = 1;  // none
    ship.app.fixedData.DewPointMethod = 0;
    ship.app.fixedData.WindInput = 1;
    ship.view.texts[fid::TrueDir] = "27";
    CDeruridaDlg form(ship.app, ship.view);
    form.openNewObservation();
    EXPECT_FALSE(ship.view.Enabled(fid::RecorderPeriod));
    EXPECT_FALSE(ship.view.Enabled(fid::G1PaPaHaHa));
    EXPECT_EQ(ship.view.Text(fid::G1PaPaHaHa), "");
    EXPECT_FALSE(ship.view.Enabled(fid::AirTemp));
    EXPECT_FALSE(ship.view.Enabled(fid::G8SwTbTbTb));
    EXPECT_TRUE(ship.view.Enabled(fid::DewPoint));
    EXPECT_TRUE(ship.view.Enabled(fid::G2SnTdTdTd));
    EXPECT_FALSE(ship.view.Enabled(fid::TrueDir));
    EXPECT_EQ(ship.view.Text(fid::TrueDir), "");  // emptied: the true wind is computed
    EXPECT_TRUE(ship.view.Enabled(fid::ApparentDir));

    ship.app.fixedData.WaveRecorder = 0;
    form.ApplySettings(CDeruridaDlg::Scope::FixedData);
    EXPECT_TRUE(ship.view.Enabled(fid::G1PaPaHaHa));
    EXPECT_EQ(ship.view.Text(fid::G1PaPaHaHa), "1****");
}

TEST(FormSetup, AnElementNotObservedIsEmptiedAndDisabledAndTotalCloudBecomesSlash) {
    Ship ship;
    CDeruridaDlg form(ship.app, ship.view);
    form.openNewObservation();
    ship.view.Type(fid::TotalCloud, "7");
    form.record.N = "7";
    ship.view.Type(fid::PresentWeather, "02");
    form.record.ww = "02";
    ship.app.items.switches[ObservationItems::TotalCloud] = 1;
    ship.app.items.switches[ObservationItems::PresentWeather] = 1;
    form.ApplySettings(CDeruridaDlg::Scope::ObservationItems);
    EXPECT_FALSE(ship.view.Enabled(fid::TotalCloud));
    EXPECT_EQ(ship.view.Text(fid::TotalCloud), "");
    EXPECT_EQ(form.record.N, "/");
    EXPECT_EQ(form.record.ww, "");
    EXPECT_EQ(ship.view.Text(fid::G7wwW1W2), "7//**");
    EXPECT_EQ(ship.view.Text(fid::GNddff), "/****");
}

TEST(FormSetup, SwellDirectionsOpenAndCloseTheOtherSwellFields) {
    struct Row {
        const char* name;
        const char *dir1, *dir2;
        bool swell1Open, dir2ReadOnly, swell2Open;
    } rows[] = {
        {"no swell at all", "00", "", false, true, false},
        {"first swell of indeterminate direction, no second", "99", "", true, true, false},
        {"first swell only", "27", "00", true, false, false},
        {"two swells", "27", "18", true, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ship ship;
        CDeruridaDlg form(ship.app, ship.view);
        form.openNewObservation();
        ship.view.Type(fid::Swell1Dir, row.dir1);
        ship.view.Type(fid::Swell2Dir, row.dir2);
        form.readForm();
        EXPECT_EQ(ship.view.Enabled(fid::Swell1Period), row.swell1Open);
        EXPECT_EQ(ship.view.Enabled(fid::Swell1Height), row.swell1Open);
        EXPECT_EQ(ship.view.ReadOnly(fid::Swell2Dir), row.dir2ReadOnly);
        EXPECT_EQ(ship.view.Enabled(fid::Swell2Period), row.swell2Open);
        EXPECT_EQ(ship.view.ReadOnly(fid::G5Pw2Hw2), !row.swell2Open);
    }
}

TEST(FormSetup, AComputedHumidityFollowsTheDryBulbAndDewPoint) {
    Ship ship;
    ship.app.fixedData.DewPointMethod = 0;
    ship.app.fixedData.HumidityMethod = 1;
    CDeruridaDlg form(ship.app, ship.view);
    form.openNewObservation();
    ship.view.Type(fid::DryBulb, "20.0");
    ship.view.Type(fid::DewPoint, "14.4");
    form.readForm();
    form.writeForm();
    EXPECT_EQ(ship.view.Text(fid::Humidity), "70.0");
    EXPECT_EQ(form.record.RelativeHumidity, "0700");
    ship.view.Type(fid::DewPoint, "");
    form.readForm();
    form.writeForm();
    EXPECT_EQ(ship.view.Text(fid::Humidity), "");
    EXPECT_EQ(form.record.RelativeHumidity, "");
}

TEST(FormSetup, AfterAScreenTheFocusMovesToTheNextEnabledFieldButNotIntoTheGroupPanel) {
    Ship ship;
    ship.app.fixedData.DewPointMethod = 1;  // dry bulb and dew point fields are disabled
    CDeruridaDlg form(ship.app, ship.view);
    form.openNewObservation();
    form.MoveOnAfterScreen(fid::Year);
    EXPECT_EQ(ship.view.focus, fid::Month);
    // Skips the disabled hygrometer fields and the true wind, computed from the apparent wind.
    form.MoveOnAfterScreen(fid::WetBulb);
    EXPECT_EQ(ship.view.focus, fid::SeaTemp);
    form.MoveOnAfterScreen(fid::Zi);  // the last sea-ice field: the next stop is YYGGiw
    EXPECT_EQ(ship.view.focus, fid::Zi);
}

TEST(FormSetup, TemperatureTextCheck) {
    struct Row {
        const char* text;
        bool ok;
    } rows[] = {{"5.3", true},   {"-05.3", true}, {"+12", true},    {"-", false},   {"+", false},
                {"5.", false},   {"5.35", false}, {"1.2.3", false}, {"99.9", true}, {"100", false},
                {"-100", false}, {"a1", false},   {"", false},      {"-.5", false}, {"0", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(IsTemperatureText(row.text), row.ok);
    }
}

}  // namespace
