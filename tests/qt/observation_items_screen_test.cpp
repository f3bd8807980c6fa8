// The observation item screen: what it reads from MOKSDATA.DAT, when it
// accepts itself unseen at start-up, and what OK and Cancel leave behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <functional>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/qt/CKeyObserveDlg.h"
#include "app/qt/LanguageEvents.h"
#include "platform/fake/FakePlatform.h"
#include "support/ScreenScript.h"
#include "support/ScriptedPresenter.h"
#include "support/TempDir.h"

namespace {

class ObservationItemsScreen : public ::testing::Test {
  protected:
    ObservationItemsScreen() {
        app.settings.Language = 0;
        app.SetBoxPresenter(&boxes);
    }
    // Runs the screen; act is done on it if it is shown, and a screen that
    // should have stayed unseen is closed so the test cannot hang.
    int Run(CKeyObserveDlg& screen, std::function<void(CKeyObserveDlg&)> act, bool* shown = nullptr) {
        ScreenScript officer;
        officer.Then(screen, [&screen, act](QWidget&) { act(screen); });
        const int result = screen.Run();
        if (shown) {
            *shown = officer.Done();
            officer.Cancel();  // unseen is an answer too
        }
        return result;
    }
    static void Click(CKeyObserveDlg& s, int id) { static_cast<QPushButton*>(s.control(id))->click(); }

    FakePlatform platform;
    FileStartupSteps screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};
    ScriptedPresenter boxes;
    TempDir dir;
    std::string path = dir / "MOKSDATA.DAT";
};

TEST_F(ObservationItemsScreen, StartUpWithAFileAcceptsUnseenWithoutWriting) {
    struct Row {
        const char* name;
        std::string bytes;
        std::array<int, ObservationItems::Count> switches;
    } rows[] = {
        {"twelve figures", "101010101010", {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}},
        {"the defaults' pattern", "000000000011", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteBytes(path, row.bytes);
        CKeyObserveDlg screen(app, path, true);
        bool shown = false;
        EXPECT_EQ(Run(
                      screen, [](CKeyObserveDlg& s) { s.reject(); }, &shown),
                  QDialog::Accepted);
        EXPECT_FALSE(shown);
        EXPECT_TRUE(screen.AcceptedUnseen());
        EXPECT_EQ(screen.Items().switches, row.switches);
        EXPECT_EQ(ReadBytes(path), row.bytes);
    }
}

// A damaged file used to be replaced by the defaults unseen, and the ship's
// switches were lost: the screen now waits for the officer, with the defaults,
// and only OK writes the file.
TEST_F(ObservationItemsScreen, ADamagedFileAtStartUpIsShownAndReplacedOnlyOnOk) {
    struct Row {
        const char* name;
        int button;
        std::string after;
    } rows[] = {
        {"Cancel leaves the file as it was", 11938, "111111111111\n"},
        {"OK writes what the screen shows", 11937, "000000000011"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A line end added by an editor: thirteen bytes, not used.
        WriteBytes(path, "111111111111\n");
        CKeyObserveDlg screen(app, path, true);
        bool shown = false;
        const int button = row.button;
        Run(
            screen, [button](CKeyObserveDlg& s) { Click(s, button); }, &shown);
        EXPECT_TRUE(shown);
        EXPECT_FALSE(screen.AcceptedUnseen());
        EXPECT_EQ(screen.Items(), ObservationItems{});
        EXPECT_EQ(ReadBytes(path), row.after);
    }
}

TEST_F(ObservationItemsScreen, FirstStartCancelLeavesDefaultsAndNoFile) {
    CKeyObserveDlg screen(app, path, false);
    bool shown = false;
    // A choice made and then cancelled is not taken.
    const auto changeThenCancel = [](CKeyObserveDlg& s) {
        static_cast<QRadioButton*>(s.control(11906))->setChecked(true);
        Click(s, 11938);
    };
    EXPECT_EQ(Run(screen, changeThenCancel, &shown), QDialog::Rejected);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(screen.AcceptedUnseen());
    EXPECT_EQ(screen.Items(), ObservationItems{});
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ObservationItemsScreen, OkWritesTheChoice) {
    WriteBytes(path, "000000000000");
    CKeyObserveDlg screen(app, path, false);  // from the menu: always shown
    const int result = Run(screen, [](CKeyObserveDlg& s) {
        EXPECT_TRUE(static_cast<QRadioButton*>(s.control(11933))->isChecked() == false);
        static_cast<QRadioButton*>(s.control(11903))->setChecked(true);  // no cloud height
        static_cast<QRadioButton*>(s.control(11933))->setChecked(true);  // no ice accretion
        Click(s, 11937);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(ReadBytes(path), "100000000010");
    EXPECT_EQ(screen.Items().switches[ObservationItems::CloudHeight], 1);
}

// The choice could not be kept: the officer is told, and it holds for this run.
TEST_F(ObservationItemsScreen, OkThatCannotWriteSaysSoAndStillCloses) {
    WriteBytes(dir / "file", "not a folder");
    const std::string unwritable = dir / "file/MOKSDATA.DAT";
    CKeyObserveDlg screen(app, unwritable, false);
    boxes.Expect(app.LoadText(39102), kResultOk);
    const int result = Run(screen, [](CKeyObserveDlg& s) {
        static_cast<QRadioButton*>(s.control(11906))->setChecked(true);
        Click(s, 11937);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(screen.Items().switches[ObservationItems::Visibility], 1);
}

TEST_F(ObservationItemsScreen, CaptionsInBothLanguages) {
    CKeyObserveDlg screen(app, path, false);
    EXPECT_EQ(screen.windowTitle(), "Select observation item");
    EXPECT_EQ(static_cast<QLabel*>(screen.control(11901))->text(), "Height of cloud(h)");
    EXPECT_EQ(static_cast<QRadioButton*>(screen.control(11936))->text(), "Not observed");
    EXPECT_EQ(screen.control(11936)->accessibleName(), "Sea ice(CiSiBiDiZi) Not observed");
    for (int language : {1, 0}) {
        app.settings.Language = language;
        LanguageEvents::Instance().Announce(language);
        const bool jp = language == 1;
        EXPECT_EQ(screen.windowTitle().toStdString(), app.LoadText(jp ? 33102 : 33103));
        for (int id : {11900, 11934, 11939})
            EXPECT_EQ(screen.control(id)->accessibleName().toStdString(), app.LoadText(jp ? id : id + 40))
                << id;
        EXPECT_EQ(static_cast<QRadioButton*>(screen.control(11935))->text().toStdString(),
                  app.LoadText(jp ? 11935 : 11975));
    }
}

}  // namespace
