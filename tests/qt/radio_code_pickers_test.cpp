// The radio-button code pickers (VV, h, N, Nh, Di, zi) and the course and
// speed picker as the officer meets them: the preset button, a choice and OK,
// Cancel, the Help topic, and the captions following a language switch.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/StringTable.h"
#include "app/qt/LanguageEvents.h"
#include "platform/fake/FakePlatform.h"
#include "screens/qt/CDvDsDlg.h"
#include "screens/qt/RadioCodePicker.h"
#include "support/RecordingHelp.h"
#include "support/ScreenScript.h"

namespace {

// Tests the radio-button pickers and the course and speed picker against a real app object on a
// fake platform. The six pickers share one layout description, RadioCodeScreen, so a table of rows
// builds each of them and reads it back, and most checks loop over that table. Control ids are
// worked out from the description, and captions are compared with the built-in string table under
// ids derived from the same numbers. The language lives in two places, the app setting and the
// shared LanguageEvents announcer, and SwitchLanguage changes them together.
class RadioCodePickers : public ::testing::Test {
  protected:
    RadioCodePickers() {
        app.settings.Language = 0;
        app.SetHelpViewer(&help);
    }
    // Members are still alive while this body runs, so the setting can be written. LanguageEvents
    // is shared by the whole process, so the return to language 0 is announced as well.
    ~RadioCodePickers() override { SwitchLanguage(0); }
    // Runs the screen modally; act plays the officer inside it.
    static int Run(QDialog& screen, std::function<void()> act) {
        ScreenScript officer;
        // The step has to be queued before exec, which does not return until the dialog closes.
        // For the same reason act must end with a press that closes it, such as OK or Cancel.
        officer.Then(screen, [act](QWidget&) { act(); });
        const int result = screen.exec();
        // Shows that the queued step really ran, and that the dialog did not close before it.
        EXPECT_TRUE(officer.Done());
        return result;
    }
    static void Click(QWidget* control) {
        // On null this leaves Click only, not the calling test. The cast below is unchecked, so
        // callers must pass a button.
        ASSERT_NE(control, nullptr);
        static_cast<QAbstractButton*>(control)->click();
    }
    void SwitchLanguage(int language) {
        app.settings.Language = language;
        LanguageEvents::Instance().Announce(language);
    }
    // The id must be in the built-in table, because the result of the lookup is dereferenced
    // directly.
    static QString Entry(int id) { return QString::fromStdString(*StringTable::Builtin().Find(id)); }

    // The order counts: screens takes the clock from platform, and app takes both, so they are
    // built before it and destroyed after it.
    FakePlatform platform;
    FileStartupSteps screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};
    RecordingHelp help;
};

// One row per screen: how to build it with a value and read the value back.
struct PickerRow {
    const char* name;
    // Held by reference, so the description must outlive the row; the rows below refer to
    // namespace-level constants.
    const RadioCodeScreen& screen;
    // Returns the dialog as its base class, so one loop can handle all six types.
    std::function<std::unique_ptr<RadioCodePicker>(CDeruridaApp&, int)> make;
    // Fits only a dialog built by make of the same row, since it casts back to that row's type
    // without a check.
    std::function<int(RadioCodePicker&)> read;
};

// Hides the dialog and values types behind the two functions of a PickerRow. Neither lambda
// captures anything, so a row can be copied and kept freely.
template <class Dialog, class Values>
PickerRow Row(const char* name, const RadioCodeScreen& screen) {
    return {name, screen,
            [](CDeruridaApp& app, int index) {
                // Only the index is set; the other members keep what the values type gives them by
                // default.
                Values values;
                values.index = index;
                return std::unique_ptr<RadioCodePicker>(new Dialog(app, values));
            },
            [](RadioCodePicker& picker) { return static_cast<Dialog&>(picker).values().index; }};
}

// N and Nh share one values type, as do Di and zi, so it is the dialog class and the screen
// description that tell these rows apart.
std::vector<PickerRow> Pickers() {
    return {Row<CEyeShotDlg, VisibilityValues>("VV", kVisibilityScreen),
            Row<CCloudHeightDlg, CloudHeightValues>("h", kCloudHeightScreen),
            Row<CCloudAgeDlg, CloudAmountValues>("N", kCloudCoverScreen),
            Row<CBottomLayerCloudDlg, CloudAmountValues>("Nh", kLowestCloudScreen),
            Row<CICEDiDlg, IceCodeValues>("Di", kIceEdgeScreen),
            Row<CNewZiDlg, IceCodeValues>("zi", kIceSituationScreen)};
}

// Returns the position of the checked button, or -1 when none is checked. A missing control or one
// of another type fails the test but does not stop the scan, and so does a second checked button.
int CheckedPosition(RadioCodePicker& picker, const RadioCodeScreen& screen) {
    int checked = -1;
    for (int i = 0; i < kRadioCodeCount; ++i) {
        auto* radio = qobject_cast<QRadioButton*>(picker.control(RadioControlId(screen, i)));
        EXPECT_NE(radio, nullptr) << i;
        if (radio && radio->isChecked()) {
            EXPECT_EQ(checked, -1) << "two buttons checked";
            checked = i;
        }
    }
    return checked;
}

TEST_F(RadioCodePickers, TheValueOpenedWithIsTheCheckedButton) {
    for (const PickerRow& picker : Pickers()) {
        // -1 means no choice, 0 and 10 are the ends of the range, and 11 lies just past it. Opened
        // with 11, a picker checks nothing and hands back -1, not the 11 it was given.
        for (int value : {-1, 0, 4, 10, 11}) {
            SCOPED_TRACE(std::string(picker.name) + " opened with " + std::to_string(value));
            auto screen = picker.make(app, value);
            EXPECT_EQ(screen->objectName().toInt(), picker.screen.dialogId);
            EXPECT_EQ(CheckedPosition(*screen, picker.screen), value == 11 ? -1 : value);
            // OK without a change hands back what was shown.
            EXPECT_EQ(Run(*screen, [&] { Click(screen->control(OkControlId(picker.screen))); }),
                      QDialog::Accepted);
            EXPECT_EQ(picker.read(*screen), value == 11 ? -1 : value);
        }
    }
}

TEST_F(RadioCodePickers, AChoiceAndOkGiveItsPositionAndCancelLeavesTheScreen) {
    for (const PickerRow& picker : Pickers()) {
        SCOPED_TRACE(picker.name);
        auto chosen = picker.make(app, 3);
        // Opens on 3 and picks 10, so the value read back can only come from the click and not
        // from the preset.
        EXPECT_EQ(Run(*chosen,
                      [&] {
                          Click(chosen->control(RadioControlId(picker.screen, 10)));
                          Click(chosen->control(OkControlId(picker.screen)));
                      }),
                  QDialog::Accepted);
        EXPECT_EQ(picker.read(*chosen), 10);

        auto cancelled = picker.make(app, 3);
        EXPECT_EQ(Run(*cancelled,
                      [&] {
                          Click(cancelled->control(RadioControlId(picker.screen, 0)));
                          Click(cancelled->control(CancelControlId(picker.screen)));
                      }),
                  QDialog::Rejected);
    }
}

TEST_F(RadioCodePickers, HelpOpensTheScreensPageInTheLanguageInForce) {
    for (const PickerRow& picker : Pickers()) {
        for (int language : {0, 1}) {
            SCOPED_TRACE(std::string(picker.name) + (language ? " ja" : " en"));
            app.settings.Language = language;
            // The recorder is shared by all passes of both loops, so it is emptied to let the
            // count of one hold for this press alone.
            help.opened.clear();
            auto screen = picker.make(app, -1);
            // The dialog is never run here; Help answers a click on a window that was only built.
            Click(screen->control(HelpControlId(picker.screen)));
            ASSERT_EQ(help.opened.size(), 1u);
            // The language shows up twice in the address, in the help file and in the page. For a
            // topic T, English must give _E.CHM::/T_E.htm and Japanese _J.CHM::/T_J.htm.
            const std::string topic = std::string(picker.screen.helpTopic) + (language ? "_J.htm" : "_E.htm");
            EXPECT_NE(help.opened[0].find(language ? "_J.CHM::/" + topic : "_E.CHM::/" + topic),
                      std::string::npos)
                << help.opened[0];
        }
    }
}

TEST_F(RadioCodePickers, CaptionsFollowTwoLanguageSwitches) {
    for (const PickerRow& picker : Pickers()) {
        SCOPED_TRACE(picker.name);
        const RadioCodeScreen& s = picker.screen;
        auto screen = picker.make(app, -1);
        auto expectLanguage = [&](int language) {
            // Japanese captions are stored under the control's own id, English ones under that id
            // plus the screen's offset. The window titles do not follow this rule and have an id
            // for each language.
            const int offset = language == 1 ? 0 : s.englishOffset;
            EXPECT_EQ(screen->windowTitle(), Entry(language == 1 ? s.titleJapanese : s.titleEnglish));
            EXPECT_EQ(static_cast<QLabel*>(screen->control(s.firstControl + 1))->text(),
                      Entry(s.firstControl + 1 + offset));
            for (int i = 0; i < kRadioCodeCount; ++i) {
                auto* radio = static_cast<QRadioButton*>(screen->control(RadioControlId(s, i)));
                EXPECT_EQ(radio->text(), Entry(RadioControlId(s, i) + offset)) << i;
                // The code and a blank come first in the accessible name in either language; only
                // what follows may change.
                EXPECT_TRUE(
                    radio->accessibleName().startsWith(QString::fromLatin1(s.codes[std::size_t(i)]) + " "));
            }
            EXPECT_EQ(static_cast<QPushButton*>(screen->control(HelpControlId(s)))->text(),
                      Entry(HelpControlId(s) + offset));
        };
        expectLanguage(0);
        SwitchLanguage(1);
        expectLanguage(1);
        // The way back is tested too, on the same dialog, so a caption that changes only once
        // would be caught.
        SwitchLanguage(0);
        expectLanguage(0);
    }
}

TEST_F(RadioCodePickers, TheNhFrameNamesTheCmCloudsOnlyForASkyWithoutClClouds) {
    struct Row {
        const char* name;
        bool noLowClouds;
        const char* english;
        const char* japanese;
    } rows[] = {
        {"CL clouds present", false, "Amount of the lowest cloud (Nh)", "最下層雲の雲量(Nh)"},
        {"no CL clouds", true, "Amount of CM clouds present(Nh)", "中層雲の雲量(Nh)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CloudAmountValues values;
        values.noLowClouds = row.noLowClouds;
        CBottomLayerCloudDlg screen(app, values);
        // The frame is looked up once and read after each switch, so the dialog has to retitle
        // this very widget and not replace it.
        auto* frame = static_cast<QGroupBox*>(screen.control(10100));
        EXPECT_EQ(frame->title(), row.english);
        SwitchLanguage(1);
        EXPECT_EQ(frame->title(), QString::fromUtf8(row.japanese));
        // Also needed by the next row, whose dialog is built in the current language and is first
        // compared with the English title.
        SwitchLanguage(0);
        EXPECT_EQ(frame->title(), row.english);
        // The flag only selects the wording and must come back unchanged.
        EXPECT_EQ(screen.values().noLowClouds, row.noLowClouds);
    }
}

TEST_F(RadioCodePickers, OnlyOkConfirmsTheCloudAmount) {
    struct Row {
        const char* name;
        bool nh;
        bool ok;
    } rows[] = {
        {"N OK", false, true}, {"N Cancel", false, false}, {"Nh OK", true, true}, {"Nh Cancel", true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CloudAmountValues values;
        values.index = 2;
        values.confirmed = true;  // left from an earlier use: the screen starts unconfirmed
        std::unique_ptr<CloudAmountPicker> screen;
        if (row.nh)
            screen = std::make_unique<CBottomLayerCloudDlg>(app, values);
        else
            screen = std::make_unique<CCloudAgeDlg>(app, values);
        EXPECT_FALSE(screen->values().confirmed);
        Run(*screen, [&] {
            // The two dialogs number their buttons differently: 151 has OK and Cancel at 10063 and
            // 10064, the other at 10113 and 10114.
            Click(screen->control(screen->objectName() == "151" ? (row.ok ? 10063 : 10064)
                                                                : (row.ok ? 10113 : 10114)));
        });
        EXPECT_EQ(screen->values().confirmed, row.ok);
        // The index opened with survives both ways of closing, so a caller has to look at
        // confirmed to tell OK from Cancel.
        EXPECT_EQ(screen->values().index, 2);
    }
}

TEST_F(RadioCodePickers, TheCourseAndSpeedScreenTakesACompassPointAndASpeed) {
    using S = ShipMovementScreen;
    struct Row {
        const char* name;
        // Course index first, then speed index; -1 stands for no choice in both.
        ShipMovementValues in;
        int checkedDs;  // control id, 0 none
        // 0 here and in clickVs means no press, which leaves that half as it was opened.
        int clickDs;
        int clickVs;
        // Speed buttons follow their index: 6007 gives 2, 6014 gives 9 and 6015 gives 10. Courses
        // do not run in one line: 0 is 6001, 9 is 6002 and 10 is 6003, while compass points 2 and
        // 8 are 6041 and 6047.
        ShipMovementValues out;
    } rows[] = {
        {"north, then east at 6-10 knots", {8, 1}, 6047, 6041, 6007, {2, 2}},
        {"nothing, then hove to and not observed", {-1, -1}, 0, 6001, 6015, {0, 10}},
        {"unknown kept, speed chosen", {9, -1}, 6002, 0, 6014, {9, 9}},
        {"not observed kept", {10, 10}, 6003, 0, 0, {10, 10}},
        {"a value out of range checks nothing", {11, 12}, 0, 0, 0, {-1, -1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CDvDsDlg screen(app, row.in);
        EXPECT_EQ(screen.objectName(), "197");
        for (int ds = 0; ds <= 10; ++ds) {
            auto* radio = qobject_cast<QRadioButton*>(screen.control(DsControlId(ds)));
            ASSERT_NE(radio, nullptr) << ds;
            // Compares all eleven course buttons with the one expected id. Where checkedDs is 0 no
            // id matches, so each button must be off.
            EXPECT_EQ(radio->isChecked(), DsControlId(ds) == row.checkedDs) << ds;
        }
        EXPECT_NE(screen.findChild<CompassPicture*>(), nullptr);
        EXPECT_EQ(Run(screen,
                      [&] {
                          if (row.clickDs) Click(screen.control(row.clickDs));
                          if (row.clickVs) Click(screen.control(row.clickVs));
                          Click(screen.control(S::kOk));
                      }),
                  QDialog::Accepted);
        // Both halves are checked in every row, so a press in one group that disturbed the other
        // would show. The last row also proves that 11 and 12 come back as -1.
        EXPECT_EQ(screen.values().dsIndex, row.out.dsIndex);
        EXPECT_EQ(screen.values().vsIndex, row.out.vsIndex);
    }
}

TEST_F(RadioCodePickers, TheCourseAndSpeedCaptionsFollowTwoLanguageSwitches) {
    using S = ShipMovementScreen;
    CDvDsDlg screen(app, {});
    help.opened.clear();
    auto expectLanguage = [&](int language) {
        const int offset = language == 1 ? 0 : S::kEnglishOffset;
        EXPECT_EQ(screen.windowTitle(), Entry(language == 1 ? S::kTitleJapanese : S::kTitleEnglish));
        EXPECT_EQ(static_cast<QGroupBox*>(screen.control(S::kDsFrame))->title(), Entry(S::kDsFrame + offset));
        EXPECT_EQ(static_cast<QGroupBox*>(screen.control(S::kVsFrame))->title(), Entry(S::kVsFrame + offset));
        // A sample of the buttons, with the first and the last speed standing for the row between
        // them.
        for (int id : {S::kHoveTo, S::kDsNotObserved, S::kFirstVs, S::kFirstVs + 10, S::kHelp})
            EXPECT_EQ(static_cast<QAbstractButton*>(screen.control(id))->text(), Entry(id + offset)) << id;
        // A compass button is named with its frame.
        EXPECT_TRUE(
            screen.control(S::kFirstCourse + 7)->accessibleName().startsWith(Entry(S::kDsFrame + offset)));
        // Help is pressed once per pass and the list is not emptied in between, so the newest
        // entry is the one to compare.
        Click(screen.control(S::kHelp));
        ASSERT_FALSE(help.opened.empty());
        EXPECT_NE(help.opened.back().find(language == 1 ? "Capter11-3_J.htm" : "Capter11-3_E.htm"),
                  std::string::npos);
    };
    expectLanguage(0);
    SwitchLanguage(1);
    expectLanguage(1);
    SwitchLanguage(0);
    expectLanguage(0);
}

}  // namespace
