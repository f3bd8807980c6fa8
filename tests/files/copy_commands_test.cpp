// The two copy commands over real folders in a temporary disk, the folder
// screen answered by the test, and diskettes from a pile of fake disks that
// the test exchanges when it answers a disk prompt, as the officer would.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "files/CopyCommands.h"
#include "platform/fake/FakePlatform.h"
#include "platform/fake/FakeRemovableMedium.h"
#include "support/ScriptedPresenter.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The folder screen as the officer leaves it: OK on target (stored as the
// copy folder, as the real screen stores it), or Cancel when target is empty.
struct FakeCopyScreens : ICopyScreens {
    explicit FakeCopyScreens(CDeruridaApp& a) : app(a) {}
    CDeruridaApp& app;
    std::string target;
    // Handed back as the chosen file in report mode. It has to match a file in the report folder;
    // CopyShip writes one under this name.
    std::string report = "13112812.tlx";
    // One entry for each time the screen opens: 2 for the report command, 3 for the logbook
    // command. An empty list shows that a command ended before reaching the screen.
    std::vector<int> modes;
    std::string copyFolderAtOpen;

    // Returning false plays Cancel and leaves both the setting and the chosen name as they were.
    // On OK the folder goes back through the settings and the file name through chosen, which
    // stays empty for the logbook because the officer picks no file there.
    bool CopyFolderScreen(int mode, std::string& chosen) override {
        modes.push_back(mode);
        // A reference, so that the assignment further down changes the application's setting and
        // not a copy of it.
        std::string& folder = mode == 2 ? app.settings.ReportCopyFolder : app.settings.LogbookCopyFolder;
        // Taken before the folder is overwritten with the target, because it is meant to show what
        // the command had put there when the screen opened.
        copyFolderAtOpen = folder;
        if (target.empty()) return false;
        folder = target;
        chosen = mode == 2 ? report : "";
        return true;
    }
};

const std::string kReport = "BBXX ABCD7 28124 99350 70496 41598 81916 10152 20106 40142 57020=\r\n";
const std::string kOldCopy = "BBXX ABCD7 OLD=\r\n";

// An IMMT-5 logbook of bytes bytes: 201-byte records (199 figures and CR LF),
// the last one cut short to make the size.
std::string Logbook(std::size_t bytes) {
    // Consecutive records hold different figures, 0 to 9 in turn, so a lost, doubled or swapped
    // record changes the bytes. For 3000000 bytes there are 14925 whole records, 2999925 bytes,
    // and a last one of 73 figures and CR LF.
    std::string text;
    for (int i = 0; text.size() < bytes; ++i)
        text += std::string(199, static_cast<char>('0' + i % 10)) + "\r\n";
    text.resize(bytes);
    // Cutting to size may have removed the line end, so it is written over the last two bytes and
    // the file still ends in a full line. Below two bytes the unsigned subtraction would wrap
    // round, hence the check.
    if (bytes >= 2) text.replace(bytes - 2, 2, "\r\n");
    return text;
}

// One ship with its disk, application, screens and diskettes. The order of the members matters,
// since they are initialised as declared: steps needs the platform's clock, app needs platform and
// steps, screens refers to app, and the folder names are built from disk.
struct CopyShip {
    TempDir disk;
    FakePlatform platform;
    FileStartupSteps steps{platform.clock};
    CDeruridaApp app{platform.services(), steps};
    ScriptedPresenter boxes;
    FakeCopyScreens screens{app};
    FakeRemovableMedium medium;
    // The folder names end in a slash because the tests build file names by simply appending to
    // them.
    const std::string reports = disk / "data/";
    const std::string logs = disk / "log/";
    const std::string copies = disk / "copies/";
    // This path is not created on the temporary disk. Files meant for it live in the fake medium,
    // whose disks list them under their full path, such as /media/floppy/immt5.log.
    const std::string floppy = "/media/floppy/";

    // Sets up the plain case: one report, a logbook of ten records (2010 bytes), an empty copy
    // folder and the first diskette in the drive. Language 0 gives the English texts that most
    // scripts expect.
    CopyShip() {
        app.settings.Language = 0;
        app.SetBoxPresenter(&boxes);
        app.settings.ReportFolder = reports;
        app.settings.LogbookFolder = logs;
        app.settings.FloppyRoot = floppy;
        fs::create_directories(reports);
        fs::create_directories(logs);
        fs::create_directories(copies);
        WriteBytes(reports + "13112812.tlx", kReport);
        WriteBytes(logs + "immt5.log", Logbook(2010));
        screens.target = copies;
        // The disk in the drive is the first of the pile; the next one goes
        // in when the officer is asked for a new disk.
        medium.disks.resize(3);
        medium.inserted = 0;
        // The handler holds a pointer to this ship, so a ship must not be copied or moved. A test
        // that assigns its own onPresent replaces the handler and then has to change the disks
        // itself.
        boxes.onPresent = [this](const BoxRequest& box) {
            if (box.message.find("Please insert a new floppy disk") != std::string::npos) medium.InsertNext();
        };
    }
    void copyReport() { CopyReportCommand(app, screens, medium); }
    void copyLogbook() { CopyLogbookCommand(app, screens, medium); }
    std::vector<std::string> titles() const {
        std::vector<std::string> t;
        for (const BoxRequest& b : boxes.shown) t.push_back(b.title);
        return t;
    }
    // An absent file gives the text (none), which keeps it apart from an empty one. The count
    // comes first because looking up a name with [] would add it to the disk. A disk number
    // outside the pile throws.
    std::string onDisk(int disk, const std::string& path) {
        auto& files = medium.disks.at(static_cast<std::size_t>(disk)).files;
        return files.count(path) ? files[path] : std::string("(none)");
    }
};

// Looks at the name itself without following a link, so a link whose target is gone still counts
// as existing. With the error code a failed lookup does not throw.
bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

using Script = std::vector<std::pair<std::string, int>>;

// The disk prompts are two-button boxes: OK is their left button, Cancel the right.
constexpr int kOkButton = kResultYes, kCancelButton = kResultNo;

// The script lists the boxes in the order they must appear, with a piece of the text and the
// answer to give. Overwrite is asked before the copy, delete after the success message; a refused
// overwrite ends with the cancel message and no delete question.
TEST(CopyReport, OverwriteAndDeleteAnsweredBothWays) {
    struct Row {
        const char* name;
        bool copyThere;
        Script script;
        std::vector<std::string> titles;
        bool sourceKept;
        std::string copy;
    } rows[] = {
        {"a new copy, the source kept",
         false,
         {{"Copy of the weather report (13112812.tlx) succeeded.\nPlease send the weather report to ZAV via "
           "INMARSAT.",
           kResultOk},
          {"Do you wish to delete the weather report (13112812.tlx) \nin the source folder?", kResultNo}},
         {"BackUp Success", "ZERUDI for WIN"},
         true,
         kReport},
        {"an old copy overwritten, the source deleted",
         true,
         {{"The weather report (13112812.tlx) already exists in destination. \nDo you wish to overwrite",
           kResultYes},
          {"Copy of the weather report (13112812.tlx) succeeded.", kResultOk},
          {"Do you wish to delete the weather report (13112812.tlx)", kResultYes}},
         {"ZERUDI for WIN", "BackUp Success", "ZERUDI for WIN"},
         false,
         kReport},
        {"overwrite refused: the old copy and the source stay",
         true,
         {{"already exists in destination", kResultNo},
          {"Copy of the weather report (13112812.tlx) canceled.", kResultOk}},
         {"ZERUDI for WIN", "BACKUP FAILED"},
         true,
         kOldCopy},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CopyShip ship;
        // The old copy has other bytes than the source, so the comparison at the end tells a
        // replaced copy from one left alone.
        if (row.copyThere) WriteBytes(ship.copies + "13112812.tlx", kOldCopy);
        for (const auto& [text, answer] : row.script) ship.boxes.Expect(text, answer);
        ship.copyReport();
        EXPECT_EQ(ship.titles(), row.titles);
        // A list of exactly one 2 means that the folder screen opened once, in report mode.
        EXPECT_EQ(ship.screens.modes, std::vector<int>{2});
        EXPECT_EQ(Exists(ship.reports + "13112812.tlx"), row.sourceKept);
        // A deleted source cannot be read back, so its bytes are compared just in the rows that
        // keep it.
        if (row.sourceKept) {
            EXPECT_EQ(ReadBytes(ship.reports + "13112812.tlx"), kReport);
        }
        EXPECT_EQ(ReadBytes(ship.copies + "13112812.tlx"), row.copy);
        // The chosen folder stays in the settings in all three rows, the refused overwrite
        // included.
        EXPECT_EQ(ship.app.settings.ReportCopyFolder, ship.copies);
    }
}

// The command runs twice on one ship, first refused and then accepted. The second run finds the
// same situation because the first kept both the source and the old copy. Texts are Japanese, yet
// the titles BACKUP FAILED and BackUp Success stay English.
TEST(CopyReport, TheTwoPlainBoxesKeepTheirEnglishCaptionsInJapanese) {
    CopyShip ship;
    ship.app.settings.JapaneseSystem = true;
    ship.app.settings.Language = 1;
    WriteBytes(ship.copies + "13112812.tlx", kOldCopy);
    ship.boxes.Expect("コピー先に船舶気象報（13112812.tlx）が既にあります。", kResultNo);
    ship.boxes.Expect("船舶気象報（13112812.tlx）のコピーを中止しました。", kResultOk);
    ship.copyReport();
    ship.boxes.Expect("コピー先に船舶気象報（13112812.tlx）が既にあります。", kResultYes);
    ship.boxes.Expect("船舶気象報（13112812.tlx）のコピーが完了しました。", kResultOk);
    ship.boxes.Expect("コピー元フォルダの船舶気象報（13112812.tlx）を", kResultNo);
    ship.copyReport();
    EXPECT_EQ(ship.titles(), (std::vector<std::string>{"ZERUDI for WIN", "BACKUP FAILED", "ZERUDI for WIN",
                                                       "BackUp Success", "ZERUDI for WIN"}));
}

// Source and old copy differ in length, ten records against three, so the final comparison shows
// which one is in the folder. The order of questions is the same as for the report.
TEST(CopyLogbook, OverwriteAndDeleteAnsweredBothWays) {
    const std::string logbook = Logbook(2010);
    const std::string oldCopy = Logbook(603);
    struct Row {
        const char* name;
        bool copyThere;
        Script script;
        bool sourceKept;
        std::string copy;
    } rows[] = {
        {"a new copy, the source kept",
         false,
         {{"Copy of the marine meteorological logbook (immt5.log) succeeded.\nPlease send the marine "
           "meteorological logbook to ZAV at your port call.",
           kResultOk},
          {"Do you wish to delete the marine meteorological logbook (immt5.log) \nin the source folder?",
           kResultNo}},
         true,
         logbook},
        {"an old copy overwritten, the source deleted",
         true,
         {{"The marine meteorological logbook (immt5.log) already exists in destination.", kResultYes},
          {"(immt5.log) succeeded.", kResultOk},
          {"Do you wish to delete the marine meteorological logbook", kResultYes}},
         false,
         logbook},
        {"overwrite refused: the old copy and the source stay",
         true,
         {{"already exists in destination", kResultNo},
          {"Copy of the marine meteorological logbook (immt5.log) canceled.", kResultOk}},
         true,
         oldCopy},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CopyShip ship;
        if (row.copyThere) WriteBytes(ship.copies + "immt5.log", oldCopy);
        for (const auto& [text, answer] : row.script) ship.boxes.Expect(text, answer);
        ship.copyLogbook();
        // Unlike the report command, the logbook command puts this one title on its success and
        // cancel boxes as well.
        for (const BoxRequest& box : ship.boxes.shown) EXPECT_EQ(box.title, "ZERUDI for WIN");
        EXPECT_EQ(ship.screens.modes, std::vector<int>{3});
        EXPECT_EQ(Exists(ship.logs + "immt5.log"), row.sourceKept);
        if (row.sourceKept) {
            EXPECT_EQ(ReadBytes(ship.logs + "immt5.log"), logbook);
        }
        EXPECT_EQ(ReadBytes(ship.copies + "immt5.log"), row.copy);
    }
}

// A command looks for something to copy before it opens the folder screen, so the list of modes
// stays empty in all three cases: no report file, no report folder set, no logbook.
TEST(CopyCommands, NothingToCopyIsSaidBeforeAnyScreen) {
    {
        CopyShip ship;
        fs::remove(ship.reports + "13112812.tlx");
        // The name matches *.tlx, so a search by name alone would take this folder for a report
        // and open the screen.
        fs::create_directory(ship.reports + "folder.tlx");  // a folder is not a report
        ship.boxes.Expect("Not exist the weather report (*.tlx)", kResultOk);
        ship.copyReport();
        EXPECT_TRUE(ship.screens.modes.empty());
    }
    {
        CopyShip ship;
        ship.app.settings.ReportFolder.clear();
        ship.boxes.Expect("Not exist the weather report (*.tlx)", kResultOk);
        ship.copyReport();
        EXPECT_TRUE(ship.screens.modes.empty());
    }
    {
        CopyShip ship;
        fs::remove(ship.logs + "immt5.log");
        ship.boxes.Expect("Not exist the marine meteorological logbook (immt5.log)", kResultOk);
        ship.copyLogbook();
        EXPECT_TRUE(ship.screens.modes.empty());
    }
}

// Neither copy folder has been set, so the save folder must already stand in the copy setting when
// the screen opens; the fake notes it at that moment. Cancel on the screen is silent: no box
// follows, not even a cancel message.
TEST(CopyCommands, WithoutACopyFolderTheScreenStartsFromTheSaveFolderAndCancelCopiesNothing) {
    CopyShip ship;
    ship.screens.target.clear();
    ship.copyReport();
    EXPECT_EQ(ship.screens.copyFolderAtOpen, ship.reports);
    ship.copyLogbook();
    EXPECT_EQ(ship.screens.copyFolderAtOpen, ship.logs);
    EXPECT_TRUE(ship.boxes.shown.empty());
    EXPECT_TRUE(fs::is_empty(ship.copies));
}

// The save folder spelled another way passed the exact text comparison: the
// copy landed on its own source, and Yes to the delete question removed the
// only copy there was.
TEST(CopyCommands, TheSaveFolderByAnotherSpellingOrALinkIsRefused) {
    struct Row {
        const char* name;
        // An empty report folder skips the report half of a row, as in the last one, where the
        // link concerns the logbook alone.
        std::string reportCopyFolder, logbookCopyFolder;  // below the disk
        bool linkTheLogbookFile;
    } rows[] = {
        {"without its last slash", "data", "log", false},
        {"through \"..\"", "copies/../data/", "copies/../log/", false},
        {"with a doubled slash", "data//", "log//", false},
        {"a symbolic link to the folder", "link-data/", "link-log/", false},
        {"another folder whose logbook is a link to the source", "", "copies/", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CopyShip ship;
        // Both links are made for every row, although just one row goes through them.
        fs::create_directory_symlink(ship.reports, ship.disk / "link-data");
        fs::create_directory_symlink(ship.logs, ship.disk / "link-log");
        // Here the folders really differ and the files do not: writing to the copy would go
        // through the link onto the source. Comparing folders is not enough to refuse this one.
        if (row.linkTheLogbookFile) fs::create_symlink(ship.logs + "immt5.log", ship.copies + "immt5.log");
        const std::string logbook = ReadBytes(ship.logs + "immt5.log");
        if (!row.reportCopyFolder.empty()) {
            ship.screens.target = ship.disk / row.reportCopyFolder;
            ship.boxes.Expect("Please specify another folder to copy.", kResultOk);
            ship.copyReport();
        }
        ship.screens.target = ship.disk / row.logbookCopyFolder;
        ship.boxes.Expect("Please specify another folder to copy.", kResultOk);
        ship.copyLogbook();
        EXPECT_TRUE(ship.boxes.Done());
        // Both sources must hold their old bytes after the refusal. In these rows source and
        // destination lead to the same file, so a copy that had started could show here as a cut
        // or emptied source.
        EXPECT_EQ(ReadBytes(ship.reports + "13112812.tlx"), kReport);
        EXPECT_EQ(ReadBytes(ship.logs + "immt5.log"), logbook);
    }
}

// A source that exists but cannot be opened made the diskette copy start
// again and again without a word; a plain copy reports it once too.
TEST(CopyCommands, ASourceThatCannotBeReadIsReportedOnce) {
    for (bool toFloppy : {false, true}) {
        SCOPED_TRACE(toFloppy ? "onto diskettes" : "to a folder");
        CopyShip ship;
        // Making the ordinary copy folder the floppy root sends the same copy down the diskette
        // route.
        if (toFloppy) ship.app.settings.FloppyRoot = ship.copies;
        fs::remove(ship.reports + "13112812.tlx");
        ASSERT_EQ(::mkfifo((ship.reports + "13112812.tlx").c_str(), 0600), 0);
        fs::remove(ship.logs + "immt5.log");
        ASSERT_EQ(::mkfifo((ship.logs + "immt5.log").c_str(), 0600), 0);
        ship.boxes.Expect("Copy of the weather report failed.", kResultOk);
        ship.copyReport();
        ship.boxes.Expect("Copy of the marine meteorological logbook (immt5.log) failed.", kResultOk);
        ship.copyLogbook();
        // Two boxes for two commands: neither a disk count, a prompt for a disk nor a delete
        // question may appear beside the failure messages.
        EXPECT_EQ(ship.boxes.shown.size(), 2u);
        EXPECT_EQ(ship.medium.writes, 0);
    }
}

// The two paths differ in one capital letter. The floppy root has to be compared with case
// respected, because floppy and Floppy are separate folders on a case-sensitive file system. The
// copy must land in the real folder, with no write to the medium.
TEST(CopyCommands, AFolderThatOnlyLooksLikeTheDisketteDriveGetsAPlainCopy) {
    CopyShip ship;
    ship.app.settings.FloppyRoot = ship.disk / "floppy/";
    fs::create_directories(ship.disk / "Floppy");
    ship.screens.target = ship.disk / "Floppy/";
    ship.boxes.Expect("(immt5.log) succeeded.", kResultOk);
    ship.boxes.Expect("Do you wish to delete", kResultNo);
    ship.copyLogbook();
    EXPECT_EQ(ReadBytes(ship.disk / "Floppy/immt5.log"), Logbook(2010));
    EXPECT_EQ(ship.medium.writes, 0);
}

// The officer answered Yes to the delete question after the logbook had
// changed under the copy: only the bytes the checked copy holds may go.
TEST(CopyCommands, ASourceThatIsNoLongerWhatWasCopiedIsKept) {
    CopyShip ship;
    ship.boxes.Expect("(immt5.log) succeeded.", kResultOk);
    ship.boxes.Expect("Do you wish to delete the marine meteorological logbook", kResultYes);
    ship.boxes.Expect("could not be deleted from the source folder", kResultOk);
    // Replaces the logbook while the delete question is up, between the checked copy and the
    // deletion. The new one has eleven records, and its first ten equal the old logbook, so
    // comparing just the copied length from the start would not notice the change.
    ship.boxes.onPresent = [&ship](const BoxRequest& box) {
        if (box.message.find("Do you wish to delete") != std::string::npos)
            WriteBytes(ship.logs + "immt5.log", Logbook(2211));
    };
    ship.copyLogbook();
    EXPECT_EQ(ReadBytes(ship.logs + "immt5.log"), Logbook(2211));
    EXPECT_EQ(ReadBytes(ship.copies + "immt5.log"), Logbook(2010));
    // The last box names the full path of the kept file, so the officer can find it.
    EXPECT_NE(ship.boxes.shown.back().message.find(ship.logs + "immt5.log"), std::string::npos);
}

// ---- Onto diskettes ----

struct FloppyShip : CopyShip {
    // The target equals the floppy root from the settings, which is what turns these copies into
    // diskette copies.
    FloppyShip() { screens.target = floppy; }
    std::string destination() const { return floppy + "immt5.log"; }
};

// 3000000 bytes are announced as 3 disks because two diskettes of 1440000 bytes hold only 2880000.
// The first disk is already in the drive, so three pieces need two prompts.
TEST(CopyToDiskettes, ALogbookOf3000000BytesIsAnnouncedAsThreeDisksAndSpreadLineByLine) {
    FloppyShip ship;
    const std::string logbook = Logbook(3000000);
    WriteBytes(ship.logs + "immt5.log", logbook);
    ship.boxes.Expect(
        "Please set a disk for saving archive data file named \"immt5.log\".\n 3 disk is needed.", kResultOk);
    ship.boxes.Expect("Please insert a new floppy disk .", kOkButton);
    ship.boxes.Expect("Please insert a new floppy disk .", kOkButton);
    ship.boxes.Expect("(immt5.log) succeeded.", kResultOk);
    ship.boxes.Expect("Do you wish to delete the marine meteorological logbook", kResultYes);
    ship.copyLogbook();
    EXPECT_EQ(ship.boxes.shown.at(0).title, "ZERUDI");
    EXPECT_EQ(ship.boxes.shown.at(0).buttons, std::vector<std::string>{"OK"});

    const std::string first = ship.onDisk(0, ship.destination());
    const std::string second = ship.onDisk(1, ship.destination());
    const std::string third = ship.onDisk(2, ship.destination());
    // The pieces joined in disk order must give the logbook byte for byte. Comparing inside
    // EXPECT_TRUE keeps a failure from printing megabytes of figures.
    EXPECT_TRUE(first + second + third == logbook);
    // A diskette of 1 457 664 bytes free offers 1423 whole kilobytes: 7249
    // whole records of 201 bytes.
    EXPECT_EQ(first.size(), 7249u * 201u);
    // Two full pieces take 2 x 1457049 = 2914098 bytes, which leaves 85902 for the third disk.
    EXPECT_EQ(second.size(), 7249u * 201u);
    // The source went only once every piece had been read back.
    EXPECT_FALSE(Exists(ship.logs + "immt5.log"));
}

// The officer put the disk just filled back in the drive: Yes to the
// overwrite question would have replaced its piece with the next one, and
// the set would have lacked a piece while the copy was reported whole.
TEST(CopyToDiskettes, TheDiskJustFilledIsNotTakenForTheNextOne) {
    FloppyShip ship;
    const std::string logbook = Logbook(2000000);
    WriteBytes(ship.logs + "immt5.log", logbook);
    // Counts the prompts for a new disk. The first one changes nothing, so the drive still holds
    // the disk with the first piece; the second one brings in the next disk.
    int asked = 0;
    ship.boxes.onPresent = [&](const BoxRequest& box) {
        // The first time the same disk goes back in; then the next one.
        if (box.message.find("Please insert a new floppy disk") != std::string::npos && ++asked == 2)
            ship.medium.InsertNext();
    };
    ship.boxes.Expect(" 2 disk is needed.", kResultOk);
    // The same prompt is expected twice although two disks need one exchange: the command has to
    // recognise its own piece and ask again, without an overwrite question in between.
    ship.boxes.Expect("Please insert a new floppy disk .", kOkButton);
    ship.boxes.Expect("Please insert a new floppy disk .", kOkButton);
    ship.boxes.Expect("(immt5.log) succeeded.", kResultOk);
    ship.boxes.Expect("Do you wish to delete", kResultNo);
    ship.copyLogbook();
    EXPECT_TRUE(ship.onDisk(0, ship.destination()) + ship.onDisk(1, ship.destination()) == logbook);
}

// The boundary of the disk count: 1440000 bytes must not be rounded up to 2. They also fit in one
// piece, as an empty diskette offers 1423 x 1024 = 1457152 bytes.
TEST(CopyToDiskettes, ExactlyOneDisketteOfBytesIsOneDisk) {
    FloppyShip ship;
    WriteBytes(ship.logs + "immt5.log", Logbook(1440000));
    ship.boxes.Expect(" 1 disk is needed.", kResultOk);
    ship.boxes.Expect("(immt5.log) succeeded.", kResultOk);
    ship.boxes.Expect("Do you wish to delete", kResultNo);
    ship.copyLogbook();
    EXPECT_TRUE(ship.onDisk(0, ship.destination()) == Logbook(1440000));
}

// The announced number follows from the logbook's size alone, so it says 1 here although the
// partly filled diskette makes a second one necessary.
TEST(CopyToDiskettes, ADiskWithAMillionBytesFreeEndsWithTheLastWholeLine) {
    FloppyShip ship;
    const std::string logbook = Logbook(1200000);
    WriteBytes(ship.logs + "immt5.log", logbook);
    ship.medium.disks[0].files["/media/floppy/other.dat"] = std::string(457664, 'x');  // 1 000 000 bytes left
    ship.boxes.Expect(" 1 disk is needed.", kResultOk);
    ship.boxes.Expect("Please insert a new floppy disk .", kOkButton);
    ship.boxes.Expect("(immt5.log) succeeded.", kResultOk);
    ship.boxes.Expect("Do you wish to delete", kResultNo);
    ship.copyLogbook();
    const std::string first = ship.onDisk(0, ship.destination());
    // 1000000 free bytes hold 976 whole kilobytes, 999424 bytes. Dividing by 201 gives 4972 whole
    // records, so the first piece is 999372 bytes. The expression relies on integer division
    // running from left to right.
    EXPECT_EQ(first.size(), 999424u / 201u * 201u);  // whole kilobytes, whole records
    EXPECT_TRUE(first + ship.onDisk(1, ship.destination()) == logbook);
}

// Pieces end at a line end, so a line that does not fit on the disk cannot be split. The command
// has to ask for another disk instead of writing an empty piece or trying the same disk for ever.
TEST(CopyToDiskettes, ALineLongerThanTheDiskAsksForAnotherDisk) {
    for (int answer : {kCancelButton, kOkButton}) {
        SCOPED_TRACE(answer == kOkButton ? "OK: a larger disk, and the copy starts again" : "Cancel");
        FloppyShip ship;
        // The first line is 1102 bytes with its CR LF, more than the 1024 bytes the first disk is
        // given below.
        const std::string logbook = std::string(1100, '9') + "\r\n" + Logbook(402);
        WriteBytes(ship.logs + "immt5.log", logbook);
        ship.medium.disks[0].capacity = 1024;
        ship.boxes.Expect(" 1 disk is needed.", kResultOk);
        ship.boxes.Expect("Disk is full. Exchange floppy disk", answer);
        if (answer == kCancelButton) {
            ship.boxes.Expect("Copy of the marine meteorological logbook (immt5.log) canceled.", kResultOk);
        } else {
            // This handler takes the place of the one from CopyShip and changes the disk on the
            // full-disk box.
            ship.boxes.onPresent = [&ship](const BoxRequest& box) {
                if (box.message.find("Disk is full") != std::string::npos) ship.medium.InsertNext();
            };
            // After OK the copy starts again from the beginning, so the disk count is announced a
            // second time.
            ship.boxes.Expect(" 1 disk is needed.", kResultOk);
            ship.boxes.Expect("(immt5.log) succeeded.", kResultOk);
            ship.boxes.Expect("Do you wish to delete", kResultNo);
        }
        ship.copyLogbook();
        // The disk that was too small must stay without a piece in both cases, for a partial file
        // there could later pass for part of the set.
        EXPECT_EQ(ship.onDisk(0, ship.destination()), "(none)");
        EXPECT_TRUE(ship.onDisk(1, ship.destination()) == (answer == kOkButton ? logbook : "(none)"));
        EXPECT_TRUE(ReadBytes(ship.logs + "immt5.log") == logbook);
    }
}

TEST(CopyToDiskettes, NoDiskInTheDriveAsksForOneAndStartsAgain) {
    FloppyShip ship;
    // -1 stands for an empty drive. The next disk put in is then the first of the pile, which is
    // why the logbook is looked for on disk 0.
    ship.medium.inserted = -1;
    ship.boxes.Expect(" 1 disk is needed.", kResultOk);
    ship.boxes.Expect("Please insert or replace the floppy disk.", kOkButton);
    ship.boxes.Expect(" 1 disk is needed.", kResultOk);
    ship.boxes.Expect("(immt5.log) succeeded.", kResultOk);
    ship.boxes.Expect("Do you wish to delete", kResultNo);
    ship.boxes.onPresent = [&ship](const BoxRequest& box) {
        if (box.message.find("insert or replace") != std::string::npos) ship.medium.InsertNext();
    };
    ship.copyLogbook();
    EXPECT_EQ(ship.onDisk(0, ship.destination()), Logbook(2010));
}

// A disk that took the piece but gives other bytes back, or takes none at
// all: the officer is asked for another disk, and Cancel keeps the source.
TEST(CopyToDiskettes, APieceThatDoesNotReadBackTheSameIsNeverTakenForACopy) {
    for (const char* fault : {"a bad sector", "write protection"}) {
        SCOPED_TRACE(fault);
        FloppyShip ship;
        if (std::string(fault) == "a bad sector")
            ship.medium.corruptNextWrite = true;
        else
            ship.medium.disks[0].writeProtected = true;
        ship.boxes.Expect(" 1 disk is needed.", kResultOk);
        ship.boxes.Expect("Please insert or replace the floppy disk.", kCancelButton);
        ship.boxes.Expect("Copy of the marine meteorological logbook (immt5.log) canceled.", kResultOk);
        ship.copyLogbook();
        EXPECT_EQ(ReadBytes(ship.logs + "immt5.log"), Logbook(2010));
    }
}

// The overwrite question also exists on the diskette route and comes after the disk count. No ends
// the whole copy with the cancel message and leaves the old bytes alone; Yes goes on to the usual
// success and delete boxes.
TEST(CopyToDiskettes, ACopyAlreadyOnTheDiskIsReplacedOnlyWhenTheOfficerSaysSo) {
    for (int answer : {kResultNo, kResultYes}) {
        SCOPED_TRACE(answer == kResultYes ? "Yes" : "No");
        FloppyShip ship;
        ship.medium.disks[0].files[ship.destination()] = "old";
        ship.boxes.Expect(" 1 disk is needed.", kResultOk);
        ship.boxes.Expect("The marine meteorological logbook (immt5.log) already exists in destination.",
                          answer);
        if (answer == kResultNo) {
            ship.boxes.Expect("(immt5.log) canceled.", kResultOk);
        } else {
            ship.boxes.Expect("(immt5.log) succeeded.", kResultOk);
            ship.boxes.Expect("Do you wish to delete", kResultNo);
        }
        ship.copyLogbook();
        EXPECT_EQ(ship.onDisk(0, ship.destination()), answer == kResultYes ? Logbook(2010) : "old");
    }
}

TEST(CopyToDiskettes, AReportGoesOntoTheDiskWithItsOwnMessages) {
    CopyShip ship;
    // A folder below the floppy root counts as the diskette too, and the piece keeps that folder
    // in its path.
    ship.screens.target = ship.floppy + "wx/";
    const std::string destination = ship.floppy + "wx/13112812.tlx";
    ship.medium.disks[0].files[destination] = kOldCopy;
    // The announcement for a report shows the pattern *.tlx, while the boxes after it name the
    // actual file.
    ship.boxes.Expect("Please set a disk for saving archive data file named \"*.tlx\".\n 1 disk is needed.",
                      kResultOk);
    ship.boxes.Expect("The weather report (13112812.tlx) already exists in destination.", kResultYes);
    ship.boxes.Expect("Copy of the weather report (13112812.tlx) succeeded.", kResultOk);
    ship.boxes.Expect("Do you wish to delete the weather report (13112812.tlx)", kResultYes);
    ship.copyReport();
    EXPECT_EQ(ship.titles(),
              (std::vector<std::string>{"ZERUDI", "ZERUDI for WIN", "BackUp Success", "ZERUDI for WIN"}));
    EXPECT_EQ(ship.onDisk(0, destination), kReport);
    EXPECT_FALSE(Exists(ship.reports + "13112812.tlx"));

    // A second ship with an empty drive plays the cancelled copy. Its last box carries the report
    // command's own title, BACKUP FAILED, where the logbook command would show ZERUDI for WIN.
    CopyShip cancelled;
    cancelled.screens.target = cancelled.floppy;
    cancelled.medium.inserted = -1;
    cancelled.boxes.Expect(" 1 disk is needed.", kResultOk);
    cancelled.boxes.Expect("Please insert or replace the floppy disk.", kCancelButton);
    cancelled.boxes.Expect("Copy of the weather report (13112812.tlx) canceled.", kResultOk);
    cancelled.copyReport();
    EXPECT_EQ(cancelled.boxes.shown.back().title, "BACKUP FAILED");
    EXPECT_EQ(ReadBytes(cancelled.reports + "13112812.tlx"), kReport);
}

}  // namespace
