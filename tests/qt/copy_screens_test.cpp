// The copy commands with their real folder screen and report chooser, over
// fake drives whose roots are temporary folders; and the File menu items
// that run them on the form.
#include <gtest/gtest.h>

#include <QAction>
#include <filesystem>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/ReportFiles.h"
#include "files/qt/CDirectoryDrawList.h"
#include "files/qt/CDrvListBox.h"
#include "files/qt/CLogDiskSavePathDlg.h"
#include "files/qt/CTlxSelectDlg.h"
#include "files/qt/QtCopyScreens.h"
#include "platform/fake/FakePlatform.h"
#include "support/ScreenScript.h"
#include "support/ScriptedPresenter.h"
#include "support/TempDir.h"
#include "support/TestFormWindow.h"

namespace fs = std::filesystem;

namespace {

const std::string kReport = "BBXX ABCD7 28124 99350 70496 41598 81916 10152 20106 40142 57020=\r\n";
const std::string kLogbook = std::string(199, '3') + "\r\n" + std::string(199, '4') + "\r\n";

struct CopyShip {
    TempDir root, program, disk;
    FakePlatform platform;
    FileStartupSteps screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};
    ScriptedPresenter boxes;

    CopyShip() {
        platform.paths.root = root.path();
        platform.paths.program = program.path();
        platform.paths.current = program.path();
        platform.locale.japanese = false;
        WriteBytes(program / "zerudi.ini", "[ZERUDI]\nLANG=ENG\n");
        EXPECT_TRUE(app.ReadSettings());
        app.SetBoxPresenter(&boxes);
        platform.drives.list = {Drive{disk.path(), "/dev/sda1", "ext4", DriveKind::Fixed}};
        fs::create_directories(disk / "old");
        fs::create_directories(disk / "copies");
        WriteBytes(disk / "data/13112812.tlx", kReport);
        WriteBytes(disk / "data/immt5.log", kLogbook);
        app.settings.ReportFolder = disk / "data/";
        app.settings.LogbookFolder = disk / "data/";
    }
};

// On the folder screen: opens the tree down to folder, which makes it the
// target, and presses OK.
void ChooseAndOk(CLogDiskSavePathDlg& screen, const std::string& folder) {
    auto* drives = screen.findChild<CDrvListBox*>("1761");
    auto* tree = screen.findChild<CDirectoryDrawList*>("1762");
    ASSERT_NE(drives, nullptr);
    ASSERT_NE(tree, nullptr);
    tree->ShowFolder(drives->Drives(), folder);
    ASSERT_EQ(screen.Target(), folder);
    screen.OnOk();
}

// The copy went to the folder the officer had chosen the time before: the
// settings file had refused the new one, and the copy read it back from there.
TEST(CopyScreens, ACopyAfterTheSettingsFileRefusedTheFolderGoesToTheFolderJustChosen) {
    for (bool report : {true, false}) {
        SCOPED_TRACE(report ? "weather report" : "logbook");
        CopyShip ship;
        const std::string old = ship.disk / "old/", chosen = ship.disk / "copies/";
        ASSERT_TRUE(ship.app.StoreSetting(report ? "TLXC" : "LOGC", old));
        (report ? ship.app.settings.ReportCopyFolder : ship.app.settings.LogbookCopyFolder) = old;
        fs::remove(ship.root / "zerudi/zerudi.ini");
        fs::create_directory(ship.root / "zerudi/zerudi.ini");  // stands in the file's way

        ScreenScript officer;
        officer.Then<CLogDiskSavePathDlg>([&](CLogDiskSavePathDlg& screen) {
            // The screen starts at the save folder, not at the last copy target.
            EXPECT_EQ(screen.Target(), ship.disk / "data/");
            ChooseAndOk(screen, chosen);
        });
        if (report) officer.Then<CTlxSelectDlg>([](CTlxSelectDlg& chooser) { chooser.OnOk(); });
        ship.boxes.Expect("The settings file (zerudi.ini) could not be written.", kResultOk);
        ship.boxes.Expect(report ? "Copy of the weather report (13112812.tlx) succeeded."
                                 : "Copy of the marine meteorological logbook (immt5.log) succeeded.",
                          kResultOk);
        ship.boxes.Expect("Do you wish to delete", kResultNo);
        QtCopyCommands commands(ship.app, nullptr);
        if (report)
            commands.CopyReport();
        else
            commands.CopyLogbook();
        EXPECT_TRUE(officer.Done());
        const std::string name = report ? "13112812.tlx" : "immt5.log";
        EXPECT_EQ(ReadBytes(chosen + name), report ? kReport : kLogbook);
        EXPECT_TRUE(fs::is_empty(old));
    }
}

TEST(CopyScreens, TheFileMenuRunsBothCopyCommands) {
    TestFormWindow f(0, false);
    f.Open(false);
    // Nothing saved yet: each command says so before any screen.
    fs::remove_all(f.app.settings.ReportFolder);
    fs::remove(LogbookPath(f.app.settings.LogbookFolder));
    f.presenter.Expect("Not exist the weather report (*.tlx)", kResultOk);
    f.presenter.Expect("Not exist the marine meteorological logbook (immt5.log)", kResultOk);
    for (int command : {32821, 32822}) {
        QAction* item = f.window->menuAction(command);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
    }
    EXPECT_TRUE(f.presenter.Done());
}

}  // namespace
