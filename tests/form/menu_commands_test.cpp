// The form around the ship-settings commands of its menu: what the fixed
// data, observation item and VOSClim commands bring in line on the form once
// their screens are confirmed, and that a cancelled screen changes nothing.
#include <gtest/gtest.h>

#include "form/MenuCommands.h"
#include "tests/form/CheckedShip.h"

namespace {

// The screens answered by the test: Cancel unless a confirmed value is set.
struct Screens : IShipSettingsScreens {
    std::optional<FixedShipData> fixedData;
    std::optional<ObservationItems> items;
    std::optional<std::pair<std::string, std::string>> vosClim;
    int opened = 0;
    bool FixedDataScreen(FixedShipData& values) override {
        ++opened;
        if (fixedData) values = *fixedData;
        return fixedData.has_value();
    }
    bool ObservationItemsScreen(ObservationItems& values) override {
        ++opened;
        if (items) values = *items;
        return items.has_value();
    }
    bool VosClimScreen(std::string& deck, std::string& departure) override {
        ++opened;
        if (vosClim) std::tie(deck, departure) = *vosClim;
        return vosClim.has_value();
    }
};

TEST(MenuCommands, FixedDataToADewPointHygrometerSwapsTheTemperatureFieldsAndWritesTheFile) {
    CheckedShip ship;
    ship.openNewObservation();
    ASSERT_TRUE(ship.view.Enabled(fid::WetBulb));
    ship.view.focus = fid::CloudHeight;
    Screens screens;
    FixedShipData changed = ship.app.fixedData;
    changed.DewPointMethod = 0;
    screens.fixedData = changed;
    FixedDataCommand(ship.form, screens);

    for (int id : {fid::AirTemp, fid::WetBulb, fid::Freeze, fid::G8SwTbTbTb})
        EXPECT_FALSE(ship.view.Enabled(id)) << id;
    for (int id : {fid::DryBulb, fid::DewPoint, fid::G2SnTdTdTd}) EXPECT_TRUE(ship.view.Enabled(id)) << id;
    EXPECT_EQ(ship.view.focus, fid::Year);
    FixedShipData stored;
    ASSERT_EQ(ReadFixedDataFile(ship.app.settings.FixedDataPath, ship.platform.clock.utc, stored),
              FixedDataReadResult::Loaded);
    EXPECT_EQ(stored.DewPointMethod, 0);
    EXPECT_FALSE(ship.view.menu[cmd::VosClim]);  // not a VOSClim ship
}

TEST(MenuCommands, ACardWithOneTotalCorrectionClosesTheLoadingButtonsAndRecomputesTheSeaLevelPressure) {
    CheckedShip ship;
    FixedShipData& f = ship.app.fixedData;
    f.CardType = 0;
    f.LoadState = 0;
    f.HeightFullLoad = "0";
    f.CorrectionFullLoad = "+2.0";
    f.HeightInBallast = "0";
    f.CorrectionInBallast = "+3.0";
    ship.openNewObservation();
    ASSERT_TRUE(ship.view.Enabled(fid::FullLoad));
    ASSERT_TRUE(ship.Enter(fid::Barometer, "1011.2"));
    ASSERT_EQ(ship.view.Text(fid::SeaLevel), "1013.2");

    Screens screens;
    FixedShipData single = f;
    single.CardType = 1;
    single.TotalCorrection = "+0.5";
    screens.fixedData = single;
    FixedDataCommand(ship.form, screens);

    for (int id : {fid::LoadingFrame, fid::FullLoad, fid::InBallast})
        EXPECT_FALSE(ship.view.Enabled(id)) << id;
    EXPECT_FALSE(ship.view.Checked(fid::FullLoad));
    EXPECT_FALSE(ship.view.Checked(fid::InBallast));
    EXPECT_EQ(ship.view.Text(fid::SeaLevel), "1011.7");
    EXPECT_EQ(ship.form.record.PPPP, "0117");
}

TEST(MenuCommands, CancelledScreensChangeNothing) {
    CheckedShip ship;
    ship.openNewObservation();
    const FixedShipData before = ship.app.fixedData;
    const ObservationItems items = ship.app.items;
    const std::string file = ReadBytes(ship.app.settings.FixedDataPath);
    ship.platform.clock.local.day = 29;  // a rewrite would carry another date stamp
    Screens screens;
    FixedDataCommand(ship.form, screens);
    ObservationItemsCommand(ship.form, screens);
    VosClimCommand(ship.form, screens);
    EXPECT_EQ(screens.opened, 3);
    EXPECT_EQ(ship.app.fixedData, before);
    EXPECT_EQ(ship.app.items, items);
    EXPECT_EQ(ReadBytes(ship.app.settings.FixedDataPath), file);
    EXPECT_FALSE(ship.form.silent);
}

TEST(MenuCommands, ObservationItemsCloseTheFieldsOfElementsNoLongerObserved) {
    CheckedShip ship;
    ship.openNewObservation();
    ASSERT_TRUE(ship.Enter(fid::Visibility, "97"));
    Screens screens;
    ObservationItems switches;
    switches.switches[ObservationItems::Visibility] = 1;
    screens.items = switches;
    ObservationItemsCommand(ship.form, screens);
    EXPECT_FALSE(ship.view.Enabled(fid::Visibility));
    EXPECT_EQ(ship.app.items, switches);
    EXPECT_EQ(ship.view.focus, fid::Year);
}

TEST(MenuCommands, TheFirstCompleteSettingsUnlockTheForm) {
    CheckedShip ship;
    // No observation items yet: the form opens locked.
    WriteFixedDataFile(ship.app.settings.FixedDataPath, ship.app.fixedData, ship.platform.clock.local);
    ship.presenter.Expect(ship.Message(37005), kResultOk);
    ship.form.openNewObservation();
    ASSERT_FALSE(ship.form.SetupComplete());
    ASSERT_FALSE(ship.view.menu[cmd::SaveReport]);

    // The screen's OK writes MOKSDATA.DAT; the command then finds the set-up complete.
    Screens screens;
    screens.items = ObservationItems{};
    WriteObservationItemsFile(ship.app.settings.ItemsPath, ObservationItems{});
    ObservationItemsCommand(ship.form, screens);
    EXPECT_TRUE(ship.form.SetupComplete());
    EXPECT_TRUE(ship.view.formEnabled);
    EXPECT_TRUE(ship.view.menu[cmd::SaveReport]);
    EXPECT_TRUE(ship.view.menu[cmd::CorrectReports]);
}

// The wind indicator and iX are the ship's: after its settings change, the
// panel shows what the report will send, and a visit to the group keeps it.
TEST(MenuCommands, AnotherWindMethodShowsItsIndicatorInTheTimeGroup) {
    for (int method : {0, 1}) {
        SCOPED_TRACE(method);
        CheckedShip ship;
        ship.app.fixedData.WindInput = 0;
        ship.app.fixedData.WindMethod = 1 - method;
        ship.openNewObservation();
        const std::string iw = method == 1 ? "4" : "3";
        ASSERT_NE(ship.view.Text(fid::GYYGGiw), "2812" + iw);
        Screens screens;
        FixedShipData changed = ship.app.fixedData;
        changed.WindMethod = method;
        screens.fixedData = changed;
        FixedDataCommand(ship.form, screens);
        EXPECT_EQ(ship.form.record.iw, iw);
        EXPECT_EQ(ship.view.Text(fid::GYYGGiw), "2812" + iw);
        ship.form.DecodeGroup(fid::GYYGGiw);
        EXPECT_EQ(ship.form.record.iw, iw);
    }
}

TEST(MenuCommands, WeatherNoLongerObservedShowsIxThreeInItsGroup) {
    CheckedShip ship;
    ship.openNewObservation();
    ASSERT_EQ(ship.view.Text(fid::GiRiXhVV), "41***");
    Screens screens;
    ObservationItems switches;
    switches.switches[ObservationItems::PresentWeather] = 1;
    switches.switches[ObservationItems::PastWeather] = 1;
    screens.items = switches;
    ObservationItemsCommand(ship.form, screens);
    EXPECT_EQ(ship.form.record.iX, "3");
    EXPECT_EQ(ship.view.Text(fid::GiRiXhVV), "43***");

    screens.items = ObservationItems{};
    ObservationItemsCommand(ship.form, screens);
    EXPECT_EQ(ship.form.record.iX, "1");
    EXPECT_EQ(ship.view.Text(fid::GiRiXhVV), "41***");
}

// A ship that goes over to entering the true wind, and is no VOSClim ship,
// closes the apparent wind and the ship's movement: they are no longer part
// of the observation, and the logbook must not go on carrying the last ones.
TEST(MenuCommands, TrueWindEnteredLeavesNoApparentWindInTheLogbook) {
    CheckedShip ship;
    ship.openNewObservation();
    for (auto [id, typed] : {std::pair{fid::ApparentDir, "250"},
                             {fid::ApparentSpeed, "20.5"},
                             {fid::Heading, "90"},
                             {fid::ShipSpeed, "14"},
                             {fid::Course, "95"}})
        ASSERT_TRUE(ship.Enter(id, typed));
    std::string line;
    ship.form.record.BuildLogbookRecord(ship.app.fixedData, ship.app.items, line);
    ASSERT_EQ(line.substr(132, 19), "09009514     250021");

    Screens screens;
    FixedShipData changed = ship.app.fixedData;
    changed.WindInput = 0;
    screens.fixedData = changed;
    FixedDataCommand(ship.form, screens);
    ASSERT_TRUE(ship.Enter(fid::TrueDir, "18"));
    ASSERT_TRUE(ship.Enter(fid::TrueSpeed, "10"));
    ship.form.CheckAllElements();
    ship.form.record.BuildLogbookRecord(ship.app.fixedData, ship.app.items, line);
    EXPECT_EQ(line.substr(24, 5), "18410");
    EXPECT_EQ(line.substr(132, 19), std::string(19, ' '));
    for (const std::string* element :
         {&ship.form.record.ApparentWindDir, &ship.form.record.ApparentWindSpeed,
          &ship.form.record.ShipHeading, &ship.form.record.ShipSpeed, &ship.form.record.ShipCourse})
        EXPECT_EQ(*element, "");
}

TEST(MenuCommands, VosClimValuesAreStoredAsTheScreenGaveThemAndWritten) {
    CheckedShip ship;
    ship.app.fixedData.VosClimStatus = 0;
    ship.openNewObservation();
    EXPECT_TRUE(ship.view.menu[cmd::VosClim]);
    Screens screens;
    screens.vosClim = std::make_pair(std::string("00"), std::string("-03"));
    VosClimCommand(ship.form, screens);
    EXPECT_EQ(ship.app.fixedData.DeckCargoHeight, "00");
    EXPECT_EQ(ship.app.fixedData.LoadLineDeparture, "-03");
    FixedShipData stored;
    ReadFixedDataFile(ship.app.settings.FixedDataPath, ship.platform.clock.utc, stored);
    EXPECT_EQ(stored.DeckCargoHeight, "00");
    EXPECT_EQ(stored.LoadLineDeparture, "-03");
    EXPECT_FALSE(ship.form.silent);
}

}  // namespace
