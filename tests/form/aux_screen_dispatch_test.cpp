// The auxiliary screens as the form opens them: which click or key opens
// which screen, what the screen is handed, what OK writes back and where the
// focus goes afterwards. The screens are fakes that record each request.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "form/AuxScreenDispatch.h"
#include "resources/MessageIds.h"
#include "tests/form/FakeAuxScreens.h"
#include "tests/form/WaveWeatherForm.h"

namespace {

// A set-up form with every element observed and every field open (the
// psychrometer, the humidity measured, the true wind typed).
struct DispatchForm : WaveWeatherForm {
    // Hides the member of the same name in WaveWeatherForm, which holds the start-up steps:
    // f.screens in these tests means the fakes. Declared before dispatch, which is built with it,
    // since members are initialised in the order of declaration.
    FakeAuxScreens screens;
    AuxScreenDispatch dispatch{form, screens};

    // Without an argument every field is open. A test that passes an empty function gets the ship
    // as testship::Place leaves it, where several elements are not in use.
    explicit DispatchForm(const std::function<void(CDeruridaApp&)>& setUp = testship::OpenEveryField)
        : WaveWeatherForm(setUp) {}
};

// The click areas in the order a click tries them, each with its screen.
struct AreaRow {
    int area;
    // The number that FakeAuxScreens logs for the opening, not a control id.
    int screen;
};
// Several areas may share a screen, as 11005 and 11006 both open screen 1. The first test clicks
// the rows one at a time, so it proves the pairing; which of two overlapping areas wins is checked
// by the test after it.
const AreaRow kOrder[] = {
    {11000, 0},
    {39020, auxscreen::Humidity},
    {auxscreen::PressureLower, 4},
    {auxscreen::PressureUpper, 3},
    {11028, 7},
    {11005, 1},
    {11006, 1},
    {11033, 10},
    {11037, 10},
    {11041, 11},
    {11054, 19},
    {11053, 15},
    {11044, 14},
    {11049, 20},
    {11043, 13},
    {11042, 12},
    {11007, 2},
    {11008, 2},
    {11013, 5},
    {11029, 9},
    {11023, 8},
    {11020, 25},
    // The clickable captions.
    {11046, 16},
    {11047, 17},
    {11048, 18},
    {11059, 21},
    {11060, 22},
    {11061, 22},
    {11062, 23},
    {11063, 24},
};

}  // namespace

// One form serves all the clicks. No screen is given an answer, so each one cancels and the fields
// stay as they were for the next click.
TEST(AuxScreenDispatch, EachClickAreaOpensItsScreen) {
    DispatchForm f;
    std::vector<int> expected;
    for (const AreaRow& row : kOrder) {
        SCOPED_TRACE(row.area);
        f.dispatch.ClickArea(row.area);
        expected.push_back(row.screen);
    }
    // Comparing the whole lists catches a click that opened nothing, the wrong screen or more than
    // one.
    EXPECT_EQ(f.screens.opened, expected);
    EXPECT_FALSE(f.form.silent) << "the silent flag outlived the dispatch";
}

// Click takes a function that tells whether the mouse is over a given area. Answering true for
// several areas imitates frames that overlap.
TEST(AuxScreenDispatch, AClickOpensAtMostOneScreenTheFirstInTheOrder) {
    // The wind-wave, apparent and true wind frames tried one after the other
    // after a hit would open three screens for one click.
    DispatchForm f;
    // 11029 comes before 11023 and 11020 in the order, so screen 9 opens and neither 8 nor 25
    // follows.
    f.dispatch.Click([](int area) { return area == 11029 || area == 11023 || area == 11020; });
    EXPECT_EQ(f.screens.opened, std::vector<int>{9});
    f.screens.opened.clear();
    // 11000 stands first in the order and wins, although the function names 11020 first: the order
    // belongs to the dispatch, not to the caller.
    f.dispatch.Click([](int area) { return area == 11020 || area == 11000; });
    EXPECT_EQ(f.screens.opened, std::vector<int>{0});
    f.screens.opened.clear();
    // A click beside all the areas opens nothing.
    f.dispatch.Click([](int) { return false; });
    EXPECT_TRUE(f.screens.opened.empty());
}

TEST(AuxScreenDispatch, NothingOpensForAnElementOrMethodNotInUse) {
    struct Row {
        const char* name;
        // Runs before the files are written and the form opens, so the form starts with these
        // settings instead of having them changed under it.
        std::function<void(CDeruridaApp&)> setUp;
        int area;
    };
    const Row rows[] = {
        {"hygrometer frame under the psychrometer", testship::OpenEveryField, 11017},
        {"psychrometer frame under the hygrometer",
         [](CDeruridaApp& app) {
             testship::OpenEveryField(app);
             // Method 0 is the hygrometer, which closes the psychrometer's frame.
             app.fixedData.DewPointMethod = 0;
         },
         11013},
        {"humidity frame when it is worked out", [](CDeruridaApp&) {}, 39020},
        {"true wind with the apparent-wind method", [](CDeruridaApp&) {}, 11020},
        {"ice accretion not observed", [](CDeruridaApp&) {}, 11054},
        {"sea ice not observed", [](CDeruridaApp&) {}, 11059},
        {"visibility not observed",
         [](CDeruridaApp& app) {
             testship::OpenEveryField(app);
             // A switch of 1 takes the element out of use. Everything else was opened first, so a
             // click without a screen can be put down to this one switch.
             app.items.switches[ObservationItems::Visibility] = 1;
         },
         11041},
        {"swell 2 not observed",
         [](CDeruridaApp& app) {
             testship::OpenEveryField(app);
             app.items.switches[ObservationItems::Swell2] = 1;
         },
         11037},
        {"clouds not observed",
         [](CDeruridaApp& app) {
             testship::OpenEveryField(app);
             app.items.switches[ObservationItems::CloudTypes] = 1;
         },
         11048},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh form for each row, because the settings are read when the form opens.
        DispatchForm f(row.setUp);
        f.dispatch.ClickArea(row.area);
        EXPECT_TRUE(f.screens.opened.empty());
    }
    // The other method's frame opens its screen.
    DispatchForm hygrometer([](CDeruridaApp& app) {
        testship::OpenEveryField(app);
        app.fixedData.DewPointMethod = 0;
    });
    // The settings that close 11013 in the table open 11017 here, so the frame depends on the
    // method and is not simply dead.
    hygrometer.dispatch.ClickArea(11017);
    EXPECT_EQ(hygrometer.screens.opened, std::vector<int>{6});
    // The apparent wind frame opens whatever the wind method.
    DispatchForm apparent([](CDeruridaApp&) {});
    // The same plain ship keeps the true wind frame 11020 shut in the table above.
    apparent.dispatch.ClickArea(11023);
    EXPECT_EQ(apparent.screens.opened, std::vector<int>{8});
}

// Goes through the form's own field table, so a field added there with a screen number is covered
// without a change here.
TEST(AuxScreenDispatch, F1OpensTheScreenOfTheField) {
    DispatchForm f;
    for (const ElementField& field : kElementFields) {
        // The hygrometer's fields are closed under the psychrometer.
        if (field.auxScreen < 0 || field.auxScreen == auxscreen::NoScreen) continue;
        // Screen 6 is the one screen that may be unavailable with this set-up; another closed
        // screen would fail here instead of being skipped unnoticed.
        if (!f.dispatch.Available(field.auxScreen)) {
            EXPECT_EQ(field.auxScreen, 6);
            continue;
        }
        SCOPED_TRACE(field.id);
        // Cleared for each field so that the size check below counts the openings of this request
        // alone.
        f.screens.opened.clear();
        // Request takes the id of the field, unlike ClickArea, which takes the id of a frame or
        // caption.
        f.dispatch.Request(field.id);
        // Must stop the test on failure, since the next line reads the first entry.
        ASSERT_EQ(f.screens.opened.size(), 1u);
        EXPECT_EQ(f.screens.opened[0], field.auxScreen);
    }
}

TEST(AuxScreenDispatch, F1InAWaveRecorderFieldSaysThereIsNoScreen) {
    DispatchForm f;
    for (int id : {fid::RecorderPeriod, fid::RecorderHeight}) {
        // One box is expected for each key press, so the message must come for both recorder
        // fields.
        f.ExpectBox(msg::NoAuxiliaryScreen);
        f.dispatch.HelpKey(id);
    }
    EXPECT_TRUE(f.screens.opened.empty());
}

TEST(AuxScreenDispatch, F1InAGroupFieldOrTheHumidityDoesNothing) {
    DispatchForm f;
    for (const GroupField& g : kGroupFields) f.dispatch.HelpKey(g.id);
    f.dispatch.HelpKey(fid::Humidity);
    f.dispatch.HelpKey(fid::SeaLevel);
    EXPECT_TRUE(f.screens.opened.empty());
    // These fields stay quiet, whereas the wave recorder fields answer with a message. Checking
    // the opened screens alone would not tell the two cases apart.
    EXPECT_TRUE(f.presenter.shown.empty());
    // Screen numbers outside the table open nothing either.
    for (int n : {-1, 26, 98, 100}) EXPECT_FALSE(f.dispatch.OpenByNumber(n));
    EXPECT_TRUE(f.screens.opened.empty());
}

TEST(AuxScreenDispatch, AClickBeforeTheSetUpSaysWhatIsMissing) {
    struct Row {
        const char* name;
        // Takes away one part of the set-up after the form has opened with all of it in place.
        std::function<void(DispatchForm&)> undo;
        int message;
    };
    const Row rows[] = {
        {"fixed data", [](DispatchForm& f) { std::filesystem::remove(f.app.settings.FixedDataPath); },
         msg::FixedDataPlease},
        {"observation items", [](DispatchForm& f) { std::filesystem::remove(f.app.settings.ItemsPath); },
         msg::ObservationItemsPlease},
        {"folders", [](DispatchForm& f) { f.app.settings.LogbookFolder.clear(); }, msg::SelectFolder},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DispatchForm f;
        row.undo(f);
        // The box is expected three times in this row: from SetupCheck itself, from the click on a
        // frame (11041) and from the click on a caption (11046).
        f.ExpectBox(row.message);
        ASSERT_FALSE(f.form.SetupCheck(false));
        f.ExpectBox(row.message);
        f.dispatch.ClickArea(11041);
        f.ExpectBox(row.message);
        f.dispatch.ClickArea(11046);
        EXPECT_TRUE(f.screens.opened.empty());
    }
    // The first start: neither file.
    DispatchForm f;
    std::filesystem::remove(f.app.settings.FixedDataPath);
    std::filesystem::remove(f.app.settings.ItemsPath);
    // With both files gone a single box names both, instead of one box for each file.
    f.ExpectBox(msg::FixedDataAndItemsPlease);
    ASSERT_FALSE(f.form.SetupCheck(true));
    f.ExpectBox(msg::FixedDataAndItemsPlease);
    f.dispatch.ClickArea(11000);
    EXPECT_TRUE(f.screens.opened.empty());
}

// The steps build on each other: each opening starts from what the one before wrote, and the low
// cloud type chosen here decides what the Nh screen is told further down.
TEST(AuxScreenDispatch, TheCodePickersStartFromTheFieldAndWriteTheirChoiceBack) {
    DispatchForm f;
    ASSERT_TRUE(f.Leave(fid::Visibility, "3000", fid::Year));  // VV 95
    ASSERT_TRUE(f.Leave(fid::CloudHeight, "700", fid::Year));  // h 5
    // The index runs against the code, index = 100 - VV: the 3000 m typed are VV 95 and open at
    // index 5, and index 1 comes back as VV 99, shown as 59999 metres.
    f.screens.visibility.out = VisibilityValues{1};            // 99
    f.dispatch.ClickArea(11041);
    ASSERT_TRUE(f.screens.visibility.in);
    EXPECT_EQ(f.screens.visibility.in->index, 5);
    EXPECT_EQ(f.Shown(fid::Visibility), "59999");
    EXPECT_EQ(f.form.record.VV, "99");
    EXPECT_EQ(f.view.focus, fid::PresentWeather);

    f.screens.visibility.out = VisibilityValues{0};
    f.dispatch.ClickArea(11041);
    // The second opening starts at 1, the class just written back, which shows that 59999 is read
    // as VV 99 again.
    EXPECT_EQ(f.screens.visibility.in->index, 1);
    EXPECT_EQ(f.Shown(fid::Visibility), "//");
    EXPECT_EQ(f.form.record.VV, "//");

    // Here the index is 10 - h: the 700 m typed are h 5 and open at index 5, while index 10 gives
    // h 0, shown as 49 metres.
    f.screens.cloudHeight.out = CloudHeightValues{10};  // h 0
    f.dispatch.ClickArea(11049);
    EXPECT_EQ(f.screens.cloudHeight.in->index, 5);
    EXPECT_EQ(f.Shown(fid::CloudHeight), "49");
    EXPECT_EQ(f.form.record.h, "0");

    f.screens.presentWeather.out = PresentWeatherValues{"25"};
    f.dispatch.ClickArea(11042);
    EXPECT_EQ(f.Shown(fid::PresentWeather), "25");
    EXPECT_EQ(f.form.record.ww, "25");
    EXPECT_EQ(f.view.focus, fid::W1);

    // The choice "0" also prepares the next step, which needs a sky without low clouds.
    f.screens.lowCloud.out = CloudTypeValues{"0"};
    f.dispatch.ClickArea(11048);
    EXPECT_EQ(f.Shown(fid::CL), "0");
    // Nh of a sky without low clouds: the picker says it counts the middle clouds.
    f.screens.lowestCloud.out = CloudAmountValues{3, false, true};
    f.dispatch.ClickArea(11053);
    EXPECT_TRUE(f.screens.lowestCloud.in->noLowClouds);
    // Nothing has been entered for Nh yet, so the picker opens without a choice.
    EXPECT_EQ(f.screens.lowestCloud.in->index, -1);
    EXPECT_EQ(f.Shown(fid::LowestCloud), "3");

    // Index 10 comes back as the slash and 5 as its own figure.
    f.screens.shipMovement.out = ShipMovementValues{10, 5};
    f.dispatch.ClickArea(11007);
    EXPECT_EQ(f.Shown(fid::Ds), "/");
    EXPECT_EQ(f.Shown(fid::Vs), "5");
}

TEST(AuxScreenDispatch, TheVisibilityScreenOpensOnTheClassOfTheMetresTyped) {
    struct Row {
        const char* metres;
        int index;  // 0 "//", 1 VV 99 ... 10 VV 90, -1 no choice
    } rows[] = {{"", -1}, {"//", 0}, {"40", 10}, {"3000", 5}, {"50000", 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.metres);
        DispatchForm f;
        // The empty row types nothing at all, so the screen opens on a field in the state the new
        // form gave it.
        if (*row.metres) {
            ASSERT_TRUE(f.Leave(fid::Visibility, row.metres, fid::Year));
        }
        f.dispatch.ClickArea(11041);
        ASSERT_TRUE(f.screens.visibility.in);
        // No answer was set, so the screen cancelled; what it was handed is recorded all the same.
        // 40 m falls in VV 90, index 10, and 50000 m in VV 99, index 1.
        EXPECT_EQ(f.screens.visibility.in->index, row.index);
    }
}

// Only "0" says that there are no low clouds. An empty field and the slash leave it open, so
// neither may switch the screen to the middle clouds.
TEST(AuxScreenDispatch, TheNhScreenCountsTheMiddleCloudsOnlyForASkyWithoutLowClouds) {
    struct Row {
        const char* cl;
        bool noLowClouds;
    } rows[] = {{"", false}, {"0", true}, {"5", false}, {"/", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cl);
        DispatchForm f;
        if (*row.cl) {
            // CL is filled through its own picker, and the assertion below makes sure the value
            // arrived before the Nh screen is opened.
            f.screens.lowCloud.out = CloudTypeValues{row.cl};
            f.dispatch.ClickArea(11048);
            ASSERT_EQ(f.Shown(fid::CL), row.cl);
        }
        f.dispatch.ClickArea(11053);
        ASSERT_TRUE(f.screens.lowestCloud.in);
        EXPECT_EQ(f.screens.lowestCloud.in->noLowClouds, row.noLowClouds);
    }
}

TEST(AuxScreenDispatch, CancelChangesNothing) {
    DispatchForm f;
    ASSERT_TRUE(f.Leave(fid::PresentWeather, "61", fid::Year));
    // A copy of all the texts, so that a write to any other field would show up too.
    const auto before = f.view.texts;
    // Leave put the focus on the year. It is set back to the field because OK would move it on to
    // W1, and Cancel must not.
    f.view.focus = fid::PresentWeather;
    f.dispatch.ClickArea(11042);
    ASSERT_EQ(f.screens.opened, std::vector<int>{12});
    EXPECT_EQ(f.screens.presentWeather.in->ww, "61");
    EXPECT_EQ(f.view.texts, before);
    EXPECT_EQ(f.view.focus, fid::PresentWeather);
    EXPECT_EQ(f.form.record.ww, "61");
}

TEST(AuxScreenDispatch, ARefusedValueKeepsTheFocusOnTheField) {
    DispatchForm f;
    // The focus starts elsewhere, so finding it on the present weather proves that the dispatch
    // moved it there.
    f.view.focus = fid::Year;
    // A value the field's check refuses. It stays set for the second click below, which meets the
    // same refusal with the error flag already up.
    f.screens.presentWeather.out = PresentWeatherValues{"x5"};
    f.dispatch.ClickArea(11042);
    EXPECT_EQ(f.app.errorFlag, 1);
    EXPECT_EQ(f.view.focus, fid::PresentWeather);
    EXPECT_TRUE(f.presenter.shown.empty()) << "the dispatch runs the checks silently";
    EXPECT_FALSE(f.form.silent);

    // A click while the error flag is set keeps the messages visible.
    f.ExpectBox(msg::PresentWeatherOutOfRange);
    f.dispatch.ClickArea(11042);
    EXPECT_EQ(f.view.focus, fid::PresentWeather);
    // A good value then clears the flag and moves on.
    f.screens.presentWeather.out = PresentWeatherValues{"02"};
    f.dispatch.ClickArea(11042);
    EXPECT_EQ(f.app.errorFlag, 0);
    EXPECT_EQ(f.view.focus, fid::W1);
}

TEST(AuxScreenDispatch, TheFocusStaysWhenTheNextStopIsTheGroupPanel) {
    // Sea ice, ice accretion, the humidity and the wave recorder not in use:
    // the cloud height is the last open element before YYGGiw.
    DispatchForm f([](CDeruridaApp&) {});
    // Guards the premise: if the sea ice fields were open, the focus would have a next element to
    // go to and the test would prove nothing.
    ASSERT_FALSE(f.view.Enabled(fid::Ci));
    f.screens.cloudHeight.out = CloudHeightValues{1};
    f.dispatch.ClickArea(11049);
    EXPECT_EQ(f.Shown(fid::CloudHeight), "2500");
    // The next stop would be a field of the group panel, so the focus rests on the field just
    // filled.
    EXPECT_EQ(f.view.focus, fid::CloudHeight);

    // After zi the officer starts again at the year.
    DispatchForm ice;
    ice.screens.iceTrend.out = IceCodeValues{3};
    ice.dispatch.ClickArea(11063);
    EXPECT_EQ(ice.Shown(fid::Zi), "3");
    EXPECT_EQ(ice.form.record.zi, "3");
    EXPECT_EQ(ice.view.focus, fid::Year);
}

TEST(AuxScreenDispatch, PastWeatherPairsComeBackAsFigures) {
    struct Row {
        const char* name;
        // Index 10 stands for unknown and becomes the slash; -1 stands for no choice and empties
        // the field.
        PastWeatherValues out;
        const char *w1, *w2;
    };
    const Row rows[] = {
        {"6 and 2", {6, 2}, "6", "2"},
        {"6 and unknown", {6, 10}, "6", "/"},
        {"both unknown", {10, 10}, "/", "/"},
        {"nothing chosen", {-1, -1}, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DispatchForm f;
        // Both fields start filled, so the rows also prove that old figures are replaced, or
        // cleared when nothing was chosen.
        ASSERT_TRUE(f.Leave(fid::W1, "8", fid::W2));
        ASSERT_TRUE(f.Leave(fid::W2, "3", fid::Year));
        f.screens.pastWeather.out = row.out;
        f.dispatch.ClickArea(11043);
        EXPECT_EQ(f.screens.pastWeather.in->W1, 8);
        EXPECT_EQ(f.screens.pastWeather.in->W2, 3);
        EXPECT_EQ(f.form.FieldText(fid::W1), row.w1);
        EXPECT_EQ(f.form.FieldText(fid::W2), row.w2);
        EXPECT_EQ(f.form.record.W1, row.w1);
        EXPECT_EQ(f.form.record.W2, row.w2);
        // The screen fills W1 and W2 together, so the focus passes over W2 to the total cloud.
        EXPECT_EQ(f.view.focus, fid::TotalCloud);
    }
}

TEST(AuxScreenDispatch, SeaTemperatureFromTheTwoBoxesAndTheMethod) {
    DispatchForm f;
    ASSERT_TRUE(f.Leave(fid::SeaTemp, "12.3", fid::Year));
    // The boxes make -0.5. The minus sign has to survive as text, because a whole number cannot
    // hold -0. The record splits it up: 005 is the amount in tenths, and the sign goes into Ss
    // together with the method.
    f.screens.seaTemperature.out = SeaTemperatureValues{"-0", "5", false, 1};  // bucket
    f.dispatch.ClickArea(11028);
    EXPECT_EQ(f.screens.seaTemperature.in->degrees, "12");
    EXPECT_EQ(f.screens.seaTemperature.in->tenths, "3");
    EXPECT_EQ(f.screens.seaTemperature.in->method, 0);
    EXPECT_EQ(f.form.record.TwTwTw, "005");
    EXPECT_EQ(f.form.record.Ss, "3");  // bucket, below zero
    // The method chosen on the screen is kept in the fixed data; the screen had opened with method
    // 0.
    EXPECT_EQ(f.app.fixedData.SstMethodInUse, 1);
    EXPECT_EQ(f.view.focus, fid::ApparentDir);

    // Two empty boxes clear the temperature in the field and in the record instead of leaving the
    // -0.5 of the first opening.
    f.screens.seaTemperature.out = SeaTemperatureValues{"", "", true, 1};
    f.dispatch.ClickArea(11028);
    EXPECT_EQ(f.form.FieldText(fid::SeaTemp), "");
    EXPECT_EQ(f.form.record.TwTwTw, "");
}

TEST(AuxScreenDispatch, PsychrometerUnfreezesAWarmWetBulbAndWarnsWhenItIsAboveTheAir) {
    DispatchForm f;
    // The view's button and the form's own member are set by hand together, so that both say
    // frozen before the screen opens.
    f.view.SetChecked(fid::Freeze, true);
    f.form.wetBulbFrozen = 0;
    // Air 5.0, wet bulb 2.0, still marked frozen: at 2 degrees the mark has to go, although the
    // screen handed it back.
    f.screens.psychrometer.out = PsychrometerValues{"5", "0", "2", "0", "", true};
    f.dispatch.ClickArea(11013);
    EXPECT_FALSE(f.view.Checked(fid::Freeze));
    EXPECT_EQ(f.form.FieldText(fid::WetBulb), "02.0");
    EXPECT_NE(f.form.record.Sw, "2");

    // Frozen stays frozen below 1 degree.
    f.screens.psychrometer.out = PsychrometerValues{"1", "0", "-0", "5", "", true};
    f.dispatch.ClickArea(11013);
    EXPECT_TRUE(f.view.Checked(fid::Freeze));

    // A wet bulb of 12.0 over air of 10.0 is the case that brings the warning.
    f.screens.psychrometer.out = PsychrometerValues{"10", "0", "12", "0", "", false};
    f.presenter.Expect("12.0", kResultOk);
    f.view.focus = fid::Year;
    f.dispatch.ClickArea(11013);
    ASSERT_FALSE(f.presenter.shown.empty());
    // The box has to show the reading itself and not the bare name sWet in its text.
    EXPECT_EQ(f.presenter.shown.back().message.find("sWet"), std::string::npos);
    // The focus came from the year and ends on the wet bulb, where the officer can correct the
    // reading.
    EXPECT_EQ(f.view.focus, fid::WetBulb);
}

TEST(AuxScreenDispatch, WindWaveHeightKeepsOneDecimal) {
    struct Row {
        const char *returned, *shown;
    };
    // 0.25 becomes 0.2 and not 0.3, and the "<" of the second row is dropped before the figure is
    // used.
    for (const Row& row : {Row{"0.25", "0.2"}, Row{"< 0.25", "0.2"}, Row{"1.5", "1.5"}}) {
        SCOPED_TRACE(row.returned);
        DispatchForm f;
        f.screens.windWaves.out = WindWaveValues{"", "05", row.returned};
        f.dispatch.ClickArea(11029);
        EXPECT_EQ(f.form.FieldText(fid::WaveHeight), row.shown);
    }
}

TEST(AuxScreenDispatch, TrueWindScreenGetsWholeKnots) {
    DispatchForm f;
    ASSERT_TRUE(f.Leave(fid::TrueDir, "27", fid::TrueSpeed));
    ASSERT_TRUE(f.Leave(fid::TrueSpeed, "7.5", fid::Year));
    f.dispatch.ClickArea(11020);
    ASSERT_TRUE(f.screens.trueWind.in);
    EXPECT_EQ(f.screens.trueWind.in->dd, "27");
    // 7.5 knots round up to 8 and go over with two figures.
    EXPECT_EQ(f.screens.trueWind.in->ff, "08");
}

TEST(AuxScreenDispatch, TemperaturesGoOverAsWholeDegreesAndTenths) {
    DispatchForm f;
    ASSERT_TRUE(f.Leave(fid::AirTemp, "12.3", fid::WetBulb));
    ASSERT_TRUE(f.Leave(fid::WetBulb, "-0.5", fid::Year));
    f.view.SetChecked(fid::Freeze, true);
    // Set along with the button, so that the view and the form agree on a frozen wet bulb.
    f.form.wetBulbFrozen = 0;
    f.dispatch.HelpKey(fid::WetBulb);
    ASSERT_TRUE(f.screens.psychrometer.in);
    // Refers to the fake's own slot, which the next opening of the psychrometer would overwrite.
    const PsychrometerValues& in = *f.screens.psychrometer.in;
    EXPECT_EQ(in.airWhole, "12");
    EXPECT_EQ(in.airTenths, "3");
    // -0.5 is split into "-0" and "5": the sign stays with the whole degrees, otherwise the value
    // would come back as +0.5.
    EXPECT_EQ(in.wetWhole, "-0");
    EXPECT_EQ(in.wetTenths, "5");
    EXPECT_TRUE(in.freeze);
    // Cancel: the fields and the button stay.
    EXPECT_EQ(f.form.FieldText(fid::WetBulb), "-00.5");
    EXPECT_TRUE(f.view.Checked(fid::Freeze));
}

TEST(AuxScreenDispatch, IceScreensTakeAndGiveTheirCodes) {
    DispatchForm f;
    ASSERT_TRUE(f.Leave(fid::Is, "2", fid::EsEs));
    ASSERT_TRUE(f.Leave(fid::EsEs, "05", fid::Rs));
    ASSERT_TRUE(f.Leave(fid::Rs, "3", fid::Year));
    // The index of Is is one less than its code: the 2 typed opens at index 1, and index 0 gives
    // "1". Rs uses its code as the index, so 4 gives "4". The unit after the 12 is dropped.
    f.screens.iceAccretion.out = IceAccretionValues{0, "12 cm", 4};
    f.dispatch.ClickArea(11054);
    ASSERT_TRUE(f.screens.iceAccretion.in);
    EXPECT_EQ(f.screens.iceAccretion.in->isIndex, 1);
    EXPECT_EQ(f.screens.iceAccretion.in->esEs, "05");
    EXPECT_EQ(f.screens.iceAccretion.in->rsIndex, 3);
    EXPECT_EQ(f.form.FieldText(fid::Is), "1");
    EXPECT_EQ(f.form.FieldText(fid::EsEs), "12");
    EXPECT_EQ(f.form.FieldText(fid::Rs), "4");
    EXPECT_EQ(f.form.record.EsEs, "12");

    // The slash has no entry among the concentrations handed over and goes as -1.
    ASSERT_TRUE(f.Leave(fid::Ci, "/", fid::Year));
    f.screens.iceConcentration.out = IceConcentrationValues{7};
    f.dispatch.ClickArea(11059);
    EXPECT_EQ(f.screens.iceConcentration.in->ci, -1);
    EXPECT_EQ(f.form.FieldText(fid::Ci), "7");
    EXPECT_EQ(f.form.record.ci, "7");
    EXPECT_EQ(f.view.focus, fid::Si);

    // Index 10 gives the slash for Si and 2 gives "2" for Bi. One screen fills both fields, so the
    // focus goes on to Di.
    f.screens.iceStage.out = IceStageValues{10, 2};
    f.dispatch.ClickArea(11061);
    EXPECT_EQ(f.form.FieldText(fid::Si), "/");
    EXPECT_EQ(f.form.FieldText(fid::Bi), "2");
    EXPECT_EQ(f.view.focus, fid::Di);
}

// A fast true wind goes to its screen in whole knots, and OK without a change
// hands back what the screen was given: opening and closing the screen must
// not change the speed in the field nor in Nddff 00fff.
TEST(AuxScreenDispatch, OpeningAndClosingTheTrueWindScreenKeepsAFastWind) {
    struct Row {
        const char* typed;
        const char* handed;  // whole knots, three figures from 100
        // From 99 whole knots up, ff stays at 99 and fff carries the speed: 98.5 rounds to 99 and
        // gives 99 and 099, while 98.4 rounds to 98 and leaves fff empty.
        const char *ff, *fff;
    };
    for (const Row& row :
         {Row{"98.4", "98", "98", ""}, Row{"98.5", "99", "99", "099"}, Row{"99.4", "99", "99", "099"},
          Row{"105.5", "106", "99", "106"}, Row{"130", "130", "99", "130"}}) {
        SCOPED_TRACE(row.typed);
        DispatchForm f;
        ASSERT_TRUE(f.Leave(fid::TrueDir, "27", fid::TrueSpeed));
        // Each speed in the table is high enough to bring the question, and Yes lets the check
        // accept it.
        f.ExpectBox(msg::WindSpeedUnusual, kResultYes);
        ASSERT_TRUE(f.Leave(fid::TrueSpeed, row.typed, fid::Year));
        // Kept as the form shows it, decimals included: after OK with 98 the field must not have
        // turned from 98.4 into 98.
        const std::string field = f.form.FieldText(fid::TrueSpeed);
        f.dispatch.ClickArea(11020);  // Cancel: the values handed over are recorded
        ASSERT_TRUE(f.screens.trueWind.in);
        EXPECT_EQ(f.screens.trueWind.in->ff, row.handed);
        f.screens.trueWind.out = *f.screens.trueWind.in;  // OK as it opened
        f.dispatch.ClickArea(11020);
        EXPECT_EQ(f.form.FieldText(fid::TrueSpeed), field);
        EXPECT_EQ(f.form.record.ff, row.ff);
        EXPECT_EQ(f.form.record.fff, row.fff);
        EXPECT_EQ(f.screens.trueWind.in->ff, row.handed) << "the second opening hands over the same";
    }
}

// A speed changed on the screen replaces the field's.
TEST(AuxScreenDispatch, ASpeedChangedOnTheTrueWindScreenIsTaken) {
    DispatchForm f;
    ASSERT_TRUE(f.Leave(fid::TrueDir, "27", fid::TrueSpeed));
    ASSERT_TRUE(f.Leave(fid::TrueSpeed, "12.4", fid::Year));
    // The screen was handed the rounded 12.4, so 15 is a real change and must win over the speed
    // in the field, unlike an OK that returns the value unchanged.
    f.screens.trueWind.out = TrueWindValues{"28", "15"};
    f.dispatch.ClickArea(11020);
    EXPECT_EQ(f.form.record.dd, "28");
    EXPECT_EQ(f.form.record.ff, "15");
}

// The sea-level pressure screen is handed the reading, whether the record
// has an actual time of its own, and the temperature the reading is reduced
// with (the psychrometer's air temperature on this ship); on OK the reading,
// the 9GGgg time and the card's loading state come back.
TEST(AuxScreenDispatch, SeaLevelPressureTakesTheReadingTheTimeAndTheCard) {
    DispatchForm f;
    ASSERT_TRUE(f.Leave(fid::AirTemp, "15.0", fid::Year));
    ASSERT_TRUE(f.Leave(fid::Barometer, "1010.0", fid::Year));
    f.screens.seaLevelPressure.out = SeaLevelPressureValues{"1008.6", 1, "11", "45", ""};
    // Typing above has set marks of its own. Clearing them makes sure that the mark checked on the
    // year comes from the dispatch.
    f.view.modified.clear();
    f.dispatch.ClickArea(auxscreen::PressureUpper);
    ASSERT_TRUE(f.screens.seaLevelPressure.in);
    EXPECT_EQ(f.screens.seaLevelPressure.in->barometer, "1010.0");
    // 0 means that the record has no actual time of its own; 1, as returned above, means that it
    // has.
    EXPECT_EQ(f.screens.seaLevelPressure.in->timeChoice, 0);
    EXPECT_EQ(f.screens.seaLevelPressure.in->airTemperature, "15.0");
    EXPECT_EQ(f.Shown(fid::Barometer), "1008.6");
    // The group is the figure 9 followed by hour 11 and minute 45.
    EXPECT_EQ(f.Shown(fid::G9GGgg), "91145");
    EXPECT_EQ(f.form.record.ExactGG, "11");
    EXPECT_EQ(f.form.record.Exactgg, "45");
    EXPECT_TRUE(f.view.modified[fid::Year]) << "the form was not marked modified";

    // Opened again, the screen is told of the actual time; read within ten
    // minutes after all, the time goes and 9GGgg shows "9////".
    f.screens.seaLevelPressure.out = SeaLevelPressureValues{"1008.6", 0, "11", "45", ""};
    f.dispatch.ClickArea(auxscreen::PressureUpper);
    EXPECT_EQ(f.screens.seaLevelPressure.in->timeChoice, 1);
    EXPECT_EQ(f.screens.seaLevelPressure.in->actualHour, "11");
    EXPECT_EQ(f.screens.seaLevelPressure.in->actualMinute, "45");
    EXPECT_EQ(f.Shown(fid::G9GGgg), "9////");
    EXPECT_EQ(f.form.record.ExactGG, "");
    EXPECT_EQ(f.form.record.Exactgg, "");
}

TEST(AuxScreenDispatch, SeaLevelPressureWithNothingEnteredKeepsTheReadingButShowsTheCard) {
    DispatchForm f;
    ASSERT_TRUE(f.Leave(fid::Barometer, "1010.0", fid::Year));
    // The screen renewed the card: in ballast now.
    f.app.fixedData.LoadState = 1;
    // An empty reading is not taken as a deletion: the 1010.0 in the field stays, while the
    // loading state is refreshed all the same.
    f.screens.seaLevelPressure.out = SeaLevelPressureValues{"", 0, "", "", ""};
    f.dispatch.ClickArea(auxscreen::PressureUpper);
    EXPECT_EQ(f.Shown(fid::Barometer), "1010.0");
    EXPECT_TRUE(f.view.Checked(fid::InBallast));
    EXPECT_FALSE(f.view.Checked(fid::FullLoad));
    EXPECT_EQ(f.form.loadingState, 1);
    EXPECT_TRUE(f.view.Enabled(fid::LoadingFrame));

    // A card with one total correction has no loading state.
    f.app.fixedData.CardType = 1;
    // The screen still answers OK with the empty reading, so this opening differs from the last in
    // the card type alone.
    f.dispatch.ClickArea(auxscreen::PressureUpper);
    EXPECT_FALSE(f.view.Checked(fid::InBallast));
    // -1 is the form's value for no loading state, with the frame and its buttons closed.
    EXPECT_EQ(f.form.loadingState, -1);
    EXPECT_FALSE(f.view.Enabled(fid::LoadingFrame));
    EXPECT_FALSE(f.view.Enabled(fid::FullLoad));
}

TEST(AuxScreenDispatch, TendencyScreenTakesAndGivesAAndPpp) {
    DispatchForm f;
    ASSERT_TRUE(f.Leave(fid::Tendency, "2", fid::Year));
    ASSERT_TRUE(f.Leave(fid::TendencyAmount, "1.5", fid::Year));
    f.screens.tendency.out = TendencyValues{"7", "2.0"};
    f.dispatch.ClickArea(auxscreen::PressureLower);
    ASSERT_TRUE(f.screens.tendency.in);
    EXPECT_EQ(f.screens.tendency.in->a, "2");
    EXPECT_EQ(f.Shown(fid::Tendency), "7");
    // The group is 5, then the 7 for a, then 2.0 in tenths as three figures, 020.
    EXPECT_EQ(f.Shown(fid::G5appp), "57020");
}

TEST(AuxScreenDispatch, TheTimeScreensFiguresReachTheReportAsTheFieldsShowThem) {
    // The screen's lists take typing: one figure comes back as typed.
    struct Row {
        TimeValues typed;
        // Day and hour with two figures each, then a closing 4 that is the same in every row: day
        // 3 and hour 0 give 03004.
        const char* group;
    } rows[] = {
        {{"2013", "11", "28", "5"}, "28054"},
        {{"2013", "1", "3", "0"}, "03004"},
        {{"2013", "11", "28", "12"}, "28124"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.group);
        DispatchForm f;
        f.screens.time.out = row.typed;
        f.dispatch.ClickArea(11000);
        EXPECT_EQ(f.Shown(fid::GYYGGiw), row.group);
        const std::string report = f.form.record.BuildShipMessage(f.app.fixedData, true);
        // The first 17 characters are the 11 of the opening, the five of the group and the space
        // after it, so a day or hour left at one figure would shift the text and fail.
        EXPECT_EQ(report.substr(0, 17), std::string("BBXX ABCD7 ") + row.group + " ");
        // The month 1 of the second row has to be stored with a leading zero as well.
        EXPECT_EQ(f.form.record.Month.size(), 2u);
        EXPECT_EQ(f.form.record.Year, "2013");
    }
}
