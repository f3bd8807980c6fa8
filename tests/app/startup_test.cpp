// Start-up and exit of the application object over fake platform services:
// the folder tree, the template copy, the language rule, the folder checks,
// the diskette drive and the ship data steps.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "app/CDeruridaApp.h"
#include "app/CIniEx.h"
#include "app/FileStartupSteps.h"
#include "app/FixedDataFile.h"
#include "platform/fake/FakePlatform.h"
#include "support/ScriptedPresenter.h"
#include "support/TempDir.h"
#include "support/TestShip.h"

namespace fs = std::filesystem;

namespace {

// The file-driven steps, with the folder screen answered by the test and
// every screen call recorded.
struct ScriptedScreens : FileStartupSteps {
    using FileStartupSteps::FileStartupSteps;
    std::vector<std::pair<FolderKind, std::string>> folderAsks;
    std::string folderAnswer;  // empty: Cancel
    int fixedDataScreens = 0, itemScreens = 0, mainForms = 0;
    bool fixedDataAnswer = false;  // when set, the fixed data screen ends with OK whatever the file

    bool SelectFolder(FolderKind kind, const std::string& start, std::string& chosen) override {
        folderAsks.emplace_back(kind, start);
        chosen = folderAnswer;
        return !folderAnswer.empty();
    }
    bool FixedDataScreen(const std::string& path, FixedShipData& values) override {
        ++fixedDataScreens;
        bool ok = FileStartupSteps::FixedDataScreen(path, values);
        return ok || fixedDataAnswer;
    }
    bool ObservationItemsScreen(const std::string& path, bool existed, ObservationItems& values) override {
        ++itemScreens;
        return FileStartupSteps::ObservationItemsScreen(path, existed, values);
    }
    void RunMainForm(CDeruridaApp&) override { ++mainForms; }
};

struct Ship {
    TempDir root, program;
    FakePlatform platform;
    ScriptedScreens screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};

    explicit Ship(const std::string& templateText = "[ZERUDI]\nLANG=JPN\n") {
        platform.paths.root = root.path();
        platform.paths.program = program.path();
        platform.paths.current = program.path();
        platform.drives.list = {Drive{"/", "/dev/sda1", "ext4"}};
        if (!templateText.empty()) WriteBytes(program / "zerudi.ini", templateText);
    }
    std::string ini() const { return ReadBytes(root / "zerudi/zerudi.ini"); }
    void settingsFile(const std::string& text) { WriteBytes(root / "zerudi/zerudi.ini", text); }
};

TEST(Startup, FirstStartInAnEmptyRootMakesTheTreeAndAsksForBothFolders) {
    Ship ship;
    EXPECT_FALSE(ship.app.InitInstance());
    EXPECT_EQ(ship.app.StartupFailure(), "");
    EXPECT_TRUE(fs::is_directory(ship.root / "zerudi/file"));
    EXPECT_TRUE(fs::is_directory(ship.root / "zerudi/data"));
    EXPECT_EQ(ship.app.settings.Language, 1);
    EXPECT_EQ(ship.app.settings.FixedDataPath, ship.root / "zerudi/file/FIXDATA.DAT");
    EXPECT_EQ(ship.app.settings.ItemsPath, ship.root / "zerudi/file/MOKSDATA.DAT");
    ASSERT_EQ(ship.screens.folderAsks.size(), 2u);
    EXPECT_EQ(ship.screens.folderAsks[0], std::make_pair(FolderKind::Report, ship.root / "zerudi/data/"));
    EXPECT_EQ(ship.screens.folderAsks[1].first, FolderKind::Logbook);
    EXPECT_EQ(ship.screens.fixedDataScreens, 1);
    EXPECT_EQ(ship.screens.itemScreens, 1);
    EXPECT_EQ(ship.screens.mainForms, 1);
    // Cancel on a first start: the screens' defaults are in force, nothing is written.
    EXPECT_EQ(ship.app.fixedData.CallSign, "*******");
    EXPECT_EQ(ship.app.items, ObservationItems{});
    EXPECT_FALSE(fs::exists(ship.root / "zerudi/file/FIXDATA.DAT"));
    EXPECT_FALSE(fs::exists(ship.root / "zerudi/file/MOKSDATA.DAT"));
    EXPECT_EQ(ship.ini(), "[ZERUDI]\nLANG=JPN\nFD=\n");
}

TEST(Startup, LanguageFollowsTheFileOnlyOnAJapaneseSystem) {
    struct Row {
        const char* name;
        bool japanese;
        const char* lang;
        int language;
        const char* written;
    } rows[] = {
        {"Japanese system, JPN", true, "JPN", 1, "JPN"},
        {"Japanese system, ENG", true, "ENG", 0, "ENG"},
        {"Japanese system, anything else is English", true, "FRA", 0, "ENG"},
        {"other system, JPN still gives English", false, "JPN", 0, "ENG"},
        {"other system, empty LANG is ignored", false, "", 0, "ENG"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ship ship;
        ship.platform.locale.japanese = row.japanese;
        ship.settingsFile(std::string("[ZERUDI]\nLANG=") + row.lang + "\n");
        ship.app.InitInstance();
        EXPECT_EQ(ship.app.StartupFailure(), "");
        EXPECT_EQ(ship.app.settings.Language, row.language);
        CIniEx ini("", ship.root / "zerudi/");
        ASSERT_TRUE(ini.Open("zerudi.ini", false));
        EXPECT_EQ(ini.GetValue("ZERUDI", "LANG", ""), row.written);
    }
}

// A missing template or an empty LANG ended the program without a word: the reason is kept for the officer.
TEST(Startup, MissingTemplateOrEmptyLanguageEndsWithAReason) {
    {
        Ship ship("");
        ship.app.InitInstance();
        EXPECT_NE(ship.app.StartupFailure().find("template"), std::string::npos);
        EXPECT_EQ(ship.screens.mainForms, 0);
    }
    {
        Ship ship("[ZERUDI]\nLANG=\n");
        ship.app.InitInstance();
        EXPECT_NE(ship.app.StartupFailure().find("LANG"), std::string::npos);
        EXPECT_EQ(ship.screens.mainForms, 0);
        EXPECT_EQ(ship.screens.fixedDataScreens, 0);
    }
}

TEST(Startup, ReadingRewritesTheSettingsFileCanonically) {
    Ship ship;
    ship.settingsFile("[zerudi]\r\nlang=JPN\r\n\r\nTLX=" + ship.root.path() + " ; reports\r\n");
    ASSERT_TRUE(ship.app.ReadSettings());
    EXPECT_EQ(ship.app.settings.ReportFolder, ship.root.path() + " ");
    EXPECT_EQ(ship.ini(), "[zerudi]\nlang=JPN\nTLX=" + ship.root.path() + " ; reports\n");
}

TEST(Startup, FolderChecksKeepWhatExistsOrLiesOnTheDisketteAndAskForTheRest) {
    Ship ship;
    const std::string reports = ship.root / "reports/";
    fs::create_directories(reports);
    ship.platform.drives.list.push_back(Drive{"/media/fd/", "/dev/fd0", "vfat", DriveKind::Removable, true});
    ship.settingsFile("[ZERUDI]\nLANG=ENG\nTLX=" + reports + "\nLOG=/media/fd/log/\n");
    ship.app.InitInstance();
    EXPECT_TRUE(ship.screens.folderAsks.empty());
    EXPECT_EQ(ship.app.settings.ReportFolder, reports);
    EXPECT_EQ(ship.app.settings.LogbookFolder, "/media/fd/log/");

    Ship other;
    const std::string chosen = other.root / "chosen/";
    other.screens.folderAnswer = chosen;
    other.settingsFile("[ZERUDI]\nLANG=ENG\nTLX=/nowhere/missing/\n");
    other.app.InitInstance();
    ASSERT_EQ(other.screens.folderAsks.size(), 2u);
    EXPECT_EQ(other.app.settings.ReportFolder, chosen);
    EXPECT_EQ(other.app.settings.LogbookFolder, chosen);
    CIniEx ini("", other.root / "zerudi/");
    ASSERT_TRUE(ini.Open("zerudi.ini", false));
    EXPECT_EQ(ini.GetValue("ZERUDI", "TLX", ""), chosen);
    EXPECT_EQ(ini.GetValue("ZERUDI", "LOG", ""), chosen);
}

TEST(Startup, TheFirstDisketteDriveInMountOrderIsUsedAndWrittenAsFd) {
    Ship ship;
    ship.platform.drives.list = {
        Drive{"/", "/dev/sda1", "ext4"},
        Drive{"/media/usb/", "/dev/sdb1", "vfat", DriveKind::Removable, false},
        Drive{"/media/fd1/", "/dev/sdc", "vfat", DriveKind::Removable, true},
        Drive{"/media/fd2/", "/dev/fd0", "vfat", DriveKind::Removable, true},
    };
    ship.settingsFile("[ZERUDI]\nLANG=ENG\nFD=B\n");
    ship.app.InitInstance();
    EXPECT_EQ(ship.app.settings.FloppyRoot, "/media/fd1/");
    EXPECT_EQ(ship.app.settings.FloppyLetter, "A");
    EXPECT_NE(ship.ini().find("FD=A\n"), std::string::npos);
}

// A machine without a diskette drive: FD names the mount point of the USB
// stick that stands in for one, and it is kept for the next start.
TEST(Startup, AMountPointInFdIsTheDisketteDriveWhateverTheDrivesAre) {
    Ship ship;
    ship.settingsFile("[ZERUDI]\nLANG=ENG\nFD=/media/officer/STICK\n");
    ship.app.InitInstance();
    EXPECT_EQ(ship.app.settings.FloppyRoot, "/media/officer/STICK/");
    EXPECT_NE(ship.ini().find("FD=/media/officer/STICK\n"), std::string::npos);
}

TEST(Startup, FixedDataAreWrittenWhenTheScreenEndedWithOkOnAMissingOrDamagedFile) {
    {
        Ship ship;
        ship.screens.fixedDataAnswer = true;
        ship.app.InitInstance();
        EXPECT_EQ(ReadBytes(ship.root / "zerudi/file/FIXDATA.DAT").size(), kFixedDataFileSize);
    }
    {
        // A damaged file is replaced by what the officer confirmed, or the
        // same data would be asked for at every start.
        Ship ship;
        ship.screens.fixedDataAnswer = true;
        WriteBytes(ship.root / "zerudi/file/FIXDATA.DAT", std::string(154, '0'));
        ship.app.InitInstance();
        EXPECT_EQ(ReadBytes(ship.root / "zerudi/file/FIXDATA.DAT").size(), kFixedDataFileSize);
        EXPECT_EQ(ship.app.fixedData.CallSign, "*******");
    }
    {
        // Cancel leaves the damaged file as it is.
        Ship ship;
        const std::string damaged(156, '0');
        WriteBytes(ship.root / "zerudi/file/FIXDATA.DAT", damaged);
        ship.app.InitInstance();
        EXPECT_EQ(ReadBytes(ship.root / "zerudi/file/FIXDATA.DAT"), damaged);
    }
}

// The ship's switches were replaced by the defaults unseen: a damaged file
// stays as it is until the officer confirms the screen.
TEST(Startup, ADamagedObservationItemsFileIsNotRepairedAtStartUp) {
    Ship ship;
    WriteBytes(ship.root / "zerudi/file/MOKSDATA.DAT", "101010101010\r\n");
    ship.app.InitInstance();
    EXPECT_EQ(ship.screens.itemScreens, 1);
    EXPECT_EQ(ship.app.items, ObservationItems{});
    EXPECT_EQ(ReadBytes(ship.root / "zerudi/file/MOKSDATA.DAT"), "101010101010\r\n");
}

TEST(Startup, AFixedDataFileThatCannotBeWrittenIsReported) {
    Ship ship;
    ship.screens.fixedDataAnswer = true;
    ScriptedPresenter boxes;
    ship.app.SetBoxPresenter(&boxes);
    // A folder where the file should be: nothing can replace it.
    fs::create_directories(ship.root / "zerudi/file/FIXDATA.DAT");
    boxes.Expect("FIXDATA.DATに保存できませんでした", kResultOk);
    ship.app.InitInstance();
}

TEST(Startup, ShipFilesAreLoadedWithTheSstMethodInUseReset) {
    Ship ship;
    FixedShipData stored = testship::FixedData();
    stored.SstMethod = 1;
    stored.SstMethodInUse = 3;
    fs::create_directories(ship.root / "zerudi/file");
    ASSERT_TRUE(WriteFixedDataFile(ship.root / "zerudi/file/FIXDATA.DAT", stored, ship.platform.clock.local));
    WriteBytes(ship.root / "zerudi/file/MOKSDATA.DAT", "111111111111");
    ship.app.InitInstance();
    EXPECT_EQ(ship.app.fixedData.CallSign, "ABCD7");
    EXPECT_EQ(ship.app.fixedData.ImoNumber, "1234567");
    EXPECT_EQ(ship.app.fixedData.SstMethod, 1);
    EXPECT_EQ(ship.app.fixedData.SstMethodInUse, 1);
    EXPECT_TRUE(ship.app.items.allNotObserved());
}

}  // namespace

namespace {

// Two programs on one data root each rewrote the settings, the ship's files
// and the logbook over the other's: the second now says so and ends.
TEST(Startup, ASecondProgramOnTheSameDataRootSaysSoAndEnds) {
    Ship first;
    first.settingsFile("[ZERUDI]\nLANG=ENG\nTLX=\nLOG=\n");
    first.app.InitInstance();
    ASSERT_EQ(first.app.StartupFailure(), "");
    const std::string settings = first.ini();

    // The second program over the same root, while the first still runs.
    FakePlatform platform;
    platform.paths.root = first.root.path();
    platform.paths.program = first.program.path();
    ScriptedScreens screens{platform.clock};
    CDeruridaApp second{platform.services(), screens};
    ScriptedPresenter boxes;
    second.SetBoxPresenter(&boxes);
    boxes.Expect("ZERUDI is already running", kResultOk);
    EXPECT_FALSE(second.InitInstance());
    EXPECT_NE(second.StartupFailure().find("already running"), std::string::npos);
    EXPECT_EQ(screens.mainForms, 0);
    EXPECT_EQ(screens.fixedDataScreens, 0);
    EXPECT_EQ(first.ini(), settings) << "the second program rewrote the settings";
}

// A FIFO in place of a file hung the program in open(), and a settings file
// linked to /dev/zero was read for ever: each is an unreadable file now.
TEST(Startup, AFifoOrADeviceInPlaceOfAFileDoesNotHangTheStart) {
    struct Row {
        const char* name;
        const char* file;  // under zerudi/
        bool device;       // a link to /dev/zero, else a FIFO
        bool starts;       // the program goes on to the form
    } rows[] = {
        {"FIXDATA.DAT is a FIFO: the screen shows empty", "file/FIXDATA.DAT", false, true},
        {"MOKSDATA.DAT is a FIFO: the screen shows the defaults", "file/MOKSDATA.DAT", false, true},
        {"zerudi.ini is a FIFO: it cannot be opened", "zerudi.ini", false, false},
        {"zerudi.ini is a link to /dev/zero: it cannot be opened", "zerudi.ini", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ship ship;
        if (std::string(row.file) != "zerudi.ini") ship.settingsFile("[ZERUDI]\nLANG=ENG\n");
        const std::string path = ship.root / (std::string("zerudi/") + row.file);
        fs::create_directories(fs::path(path).parent_path());
        fs::remove(path);
        if (row.device)
            fs::create_symlink("/dev/zero", path);
        else
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        // A hang ends the test program instead of the suite waiting for ever.
        ::alarm(20);
        ship.app.InitInstance();
        ::alarm(0);
        EXPECT_EQ(ship.screens.mainForms, row.starts ? 1 : 0);
        EXPECT_EQ(ship.app.StartupFailure().empty(), row.starts);
    }
}

// 33 temporary files were left after 700 kills, 13 of them whole copies of
// the logbook: the start removes those of programs no longer running, and
// nothing else.
TEST(Startup, TheStartRemovesTheTemporaryFilesOfAKilledProgramOnly) {
    Ship ship;
    const std::string tlx = ship.root / "tlx/", log = ship.root / "log/";
    fs::create_directories(tlx);
    fs::create_directories(log);
    ship.settingsFile("[ZERUDI]\nLANG=ENG\nTLX=" + tlx + "\nLOG=" + log + "\n");
    // The process id of a program that has ended.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone), alive = std::to_string(::getppid());
    const std::vector<std::string> stale = {tlx + ".13112812.tlx.tmp" + dead + "-0",
                                            log + ".immt5.log.tmp" + dead + "-12",
                                            ship.root / ("zerudi/file/.FIXDATA.DAT.tmp" + dead + "-1")};
    const std::vector<std::string> kept = {tlx + ".13112809.tlx.tmp" + alive + "-0",  // a running program's
                                           tlx + "13112812.tlx",
                                           tlx + ".13112812.tlx",
                                           tlx + "notes.tmp12-3",
                                           log + "immt5.log",
                                           log + ".immt5.log.tmp" + dead + "-x"};
    for (const auto& p : stale) WriteBytes(p, "x");
    for (const auto& p : kept) WriteBytes(p, "x");
    ship.app.InitInstance();
    for (const auto& p : stale) EXPECT_FALSE(fs::exists(p)) << p;
    for (const auto& p : kept) EXPECT_TRUE(fs::exists(p)) << p;
}

}  // namespace
