// The program's boxes: results by type, the guard against nested boxes, the
// error flag, button texts by language, and the two wave range checks.
#include <gtest/gtest.h>

#include "app/BusyWindow.h"
#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/TextUtil.h"
#include "platform/fake/FakePlatform.h"
#include "support/ScriptedPresenter.h"

namespace {

struct Boxes : ::testing::Test {
    FakePlatform platform;
    FileStartupSteps screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};
    ScriptedPresenter presenter;
    void SetUp() override { app.SetBoxPresenter(&presenter); }
};

TEST_F(Boxes, AskUserMapsTheButtonsToTheResultOfItsType) {
    struct Row {
        const char* name;
        AskButtons buttons;
        int answer, result;
        bool setsErrorFlag;
    } rows[] = {
        {"OK/Cancel: OK", AskButtons::OkCancel, kResultYes, kResultOk, true},
        {"OK/Cancel: Cancel", AskButtons::OkCancel, kResultNo, kResultCancel, true},
        {"Yes/No: Yes", AskButtons::YesNo, kResultYes, kResultYes, true},
        {"Yes/No: No", AskButtons::YesNo, kResultNo, kResultNo, true},
        {"Yes/No/Cancel: Yes", AskButtons::YesNoCancel, kResultOk, kResultOk, false},
        {"Yes/No/Cancel: No is the middle button", AskButtons::YesNoCancel, kResultNo, kResultNo, false},
        {"Yes/No/Cancel: Cancel", AskButtons::YesNoCancel, kResultCancel, kResultCancel, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        app.errorFlag = 0;
        presenter.Expect("question", row.answer);
        EXPECT_EQ(app.AskUser("question", row.buttons), row.result);
        EXPECT_EQ(app.errorFlag, row.setsErrorFlag ? 1 : 0);
    }
}

TEST_F(Boxes, ButtonTextsFollowTheLanguage) {
    struct Row {
        int language;
        AskButtons type;
        std::vector<std::string> buttons;
    } rows[] = {
        {0, AskButtons::OkCancel, {"OK", "Cancel"}},
        {0, AskButtons::YesNo, {"YES", "NO"}},
        {0, AskButtons::YesNoCancel, {"YES", "NO", "Cancel"}},
        {1, AskButtons::OkCancel, {"はい(&Y)", "ｷｬﾝｾﾙ"}},
        {1, AskButtons::YesNo, {"はい(&Y)", "いいえ(&N)"}},
        {1, AskButtons::YesNoCancel, {"はい(&Y)", "いいえ(&N)", "ｷｬﾝｾﾙ"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.language) + "/" + std::to_string(static_cast<int>(row.type)));
        app.settings.Language = row.language;
        presenter.Expect("", kResultYes);
        app.AskUser("text", row.type);
        EXPECT_EQ(presenter.shown.back().buttons, row.buttons);
        EXPECT_EQ(presenter.shown.back().title, "ZERUDI for WIN");
    }
    app.settings.Language = 1;
    presenter.Expect("", kResultYes);
    app.AskYesNo(33008);
    EXPECT_EQ(presenter.shown.back().buttons, (std::vector<std::string>{"はい", "いいえ"}));
    EXPECT_EQ(presenter.shown.back().message, "保存しました");
}

TEST_F(Boxes, ABoxAskedWhileAnotherIsOpenIsAnsweredWithItsLeftButtonUnseen) {
    int nestedQuestion = 0, nestedYesNo = 0;
    presenter.onPresent = [&](const BoxRequest&) {
        // A focus change inside the box runs a check that asks again.
        nestedQuestion = app.AskUser("nested", AskButtons::OkCancel);
        nestedYesNo = app.AskYesNo(33009);
        app.ShowErrorBox("dropped", 0);
    };
    presenter.Expect("outer", kResultNo);
    EXPECT_EQ(app.AskUser("outer", AskButtons::YesNo), kResultNo);
    EXPECT_EQ(nestedQuestion, kResultOk);
    EXPECT_EQ(nestedYesNo, kResultYes);
    EXPECT_EQ(presenter.shown.size(), 1u);
    EXPECT_FALSE(app.messageBoxGuard);
}

TEST_F(Boxes, TheThreeButtonBoxIsNotGuarded) {
    app.messageBoxGuard = true;
    presenter.Expect("three", kResultNo);
    EXPECT_EQ(app.AskUser("three", AskButtons::YesNoCancel), kResultNo);
    app.messageBoxGuard = false;
}

TEST_F(Boxes, ErrorBoxTakesTheEntryOrTheTextOrSaysCheckError) {
    presenter.Expect("Save success", kResultOk);
    app.ShowErrorBox("ignored", 33008);
    EXPECT_EQ(app.errorFlag, 1);
    presenter.Expect("own text", kResultOk);
    app.ShowErrorBox("own text", 0);
    presenter.Expect("Check Error", kResultOk);
    app.ShowErrorBox("", -1);
    EXPECT_EQ(presenter.shown.back().buttons, std::vector<std::string>{"OK"});
}

TEST_F(Boxes, WaveRangeChecksAskInTheUsualBandAndRefuseBeyondIt) {
    struct Row {
        const char* name;
        bool height;
        int kindOrLow;
        const char* value;
        int box;  // entry asked or shown, 0 none
        int answer, result;
    } rows[] = {
        {"wind wave height 17.4 passes", true, 1, "17.4", 0, 0, 1},
        {"wind wave height 17.5 asks, Yes", true, 1, "17.5", 36011, kResultYes, 1},
        {"wind wave height 24.9 asks, No", true, 1, "24.9", 36011, kResultNo, 0},
        {"wind wave height 25 is refused", true, 1, "25", 35155, kResultOk, 0},
        {"swell height 20 asks the swell question", true, 2, "20", 36012, kResultYes, 1},
        {"swell height 30 is refused", true, 2, "30.0", 35158, kResultOk, 0},
        {"swell period 27 asks", false, 25, "27", 36010, kResultYes, 1},
        {"swell period 30 is refused", false, 25, "30", 35157, kResultOk, 0},
        {"swell period 99 (confused sea) passes", false, 25, "99", 0, 0, 1},
        {"wind wave period 20 asks", false, 20, "20", 36009, kResultNo, 0},
        {"wind wave period 31 is refused", false, 20, "31", 35154, kResultOk, 0},
        {"wind wave period 19 passes", false, 20, "19", 0, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::size_t before = presenter.shown.size();
        if (row.box) presenter.Expect(app.LoadText(row.box), row.answer);
        const int result = row.height ? app.CheckWaveHeightRange(row.value, row.kindOrLow)
                                      : app.CheckWavePeriodRange(row.kindOrLow, 30, row.value);
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(presenter.shown.size(), before + (row.box ? 1 : 0));
    }
}

TEST(TrimText, TrimsBothEndsAndTellsWhetherABlankIsLeftInside) {
    struct Row {
        const char* in;
        const char* out;
        bool clean;
    } rows[] = {
        {"  12 ", "12", true}, {"1 2", "1 2", false}, {"   ", "", true}, {"", "", true}, {"ab", "ab", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.in);
        std::string text = row.in;
        EXPECT_EQ(TrimText(text), row.clean);
        EXPECT_EQ(text, row.out);
    }
}

struct FakeBusyDisplay : IBusyDisplay {
    std::vector<std::string> calls;
    void SetFormEnabled(bool e) override { calls.push_back(e ? "enable" : "disable"); }
    void showStatus(const std::string& text, bool jp) override {
        calls.push_back("show " + text + (jp ? " J" : " E"));
    }
    void closeStatus() override { calls.push_back("close"); }
    void Pause(int ms) override { calls.push_back("pause " + std::to_string(ms)); }
};

TEST_F(Boxes, BusyWindowAppearsOnlyWhenRunFromACdRom) {
    FakeBusyDisplay display;
    BusyWindow busy(app, display);
    app.settings.StartMedium = 0;
    EXPECT_EQ(busy.ShowBusyWindow(false), 0);
    EXPECT_EQ(busy.ShowBusyWindow(true), 0);
    EXPECT_EQ(display.calls, (std::vector<std::string>{"disable", "enable"}));

    display.calls.clear();
    app.settings.StartMedium = 1;
    EXPECT_EQ(busy.ShowBusyWindow(false), 0);
    EXPECT_EQ(busy.ShowBusyWindow(false), 1);  // at most one busy window
    EXPECT_EQ(busy.ShowBusyWindow(true), 0);
    EXPECT_EQ(display.calls, (std::vector<std::string>{"disable", "show IN CALCULATING E", "enable",
                                                       "pause 1000", "close"}));
}

}  // namespace
