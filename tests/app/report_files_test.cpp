// Names and paths of the report files and the logbook, the observation date
// check, and the diskette prompts of the two writes.
#include <gtest/gtest.h>

#include <optional>

#include "ReportTestShip.h"
#include "app/ReportFiles.h"

using namespace reporttest;

namespace {

TEST(ReportNames, AReportIsNamedAfterItsObservationTime) {
    struct Row {
        const char* name;
        std::string year, month, day, hour;
        std::string expected;
    } rows[] = {
        {"2013-11-28 12 UTC", "2013", "11", "28", "12", "13112812.tlx"},
        {"the members are used as stored, without padding", "2013", "1", "5", "6", "13156.tlx"},
        {"nothing entered leaves only the extension", "", "", "", "", ".tlx"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Struct_Weather record;
        record.SetDateTime(row.year, row.month, row.day, row.hour);
        EXPECT_EQ(ReportFileName(record), row.expected);
    }
}

TEST(ReportNames, AFolderWithoutItsSlashStillHoldsTheFile) {
    struct Row {
        const char* name;
        std::string folder;
        std::string report, logbook;
    } rows[] = {
        {"folder ending in a slash", "/media/floppy/", "/media/floppy/13112812.tlx",
         "/media/floppy/immt5.log"},
        {"folder typed without the slash", "/media/floppy", "/media/floppy/13112812.tlx",
         "/media/floppy/immt5.log"},
        {"no folder: the folder the program was started in", "", "13112812.tlx", "immt5.log"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PathInFolder(row.folder, "13112812.tlx"), row.report);
        EXPECT_EQ(LogbookPath(row.folder), row.logbook);
        EXPECT_EQ(PreviousReportPath(row.folder, 2013, 11, 28, 15), row.report);
    }
}

TEST(ReportNames, TheReportOfThreeHoursEarlierRollsBackOverDaysMonthsAndYears) {
    struct Row {
        const char* name;
        int year, month, day, hour;
        std::string expected;
    } rows[] = {
        {"same day", 2013, 11, 28, 12, "13112809.tlx"},
        {"03 UTC goes back to 00 UTC of the same day", 2013, 11, 28, 3, "13112800.tlx"},
        {"back over the end of February", 2013, 3, 1, 2, "13022823.tlx"},
        {"back to 29 February of a leap year", 2012, 3, 1, 2, "12022923.tlx"},
        {"back over the new year", 2014, 1, 1, 1, "13123122.tlx"},
        {"back to the 30th of a short month", 2013, 5, 1, 0, "13043021.tlx"},
        {"years 2000-2009 keep their leading zero", 2005, 6, 15, 12, "05061509.tlx"},
        {"2010 goes back to 2009", 2010, 1, 1, 0, "09123121.tlx"},
        {"2000 goes back to 1999", 2000, 1, 1, 0, "99123121.tlx"},
        {"1900 is no leap year", 1900, 3, 1, 1, "00022822.tlx"},
        {"2000 is a leap year", 2000, 3, 1, 1, "00022922.tlx"},
        {"2100 is no leap year", 2100, 3, 1, 1, "00022822.tlx"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PreviousReportPath("/reports/", row.year, row.month, row.day, row.hour),
                  "/reports/" + row.expected);
    }
}

TEST(ReportNames, AnObservationDateMustBeADayOfTheCalendar) {
    struct Row {
        const char* name;
        std::string year, month, day, hour;
        bool valid;
    } rows[] = {
        {"an ordinary date", "2013", "11", "28", "12", true},
        {"23 UTC is the last hour", "2013", "11", "28", "23", true},
        {"24 UTC is not an hour", "2013", "11", "28", "24", false},
        {"29 February 2012", "2012", "02", "29", "00", true},
        {"29 February 2013", "2013", "02", "29", "00", false},
        {"29 February 1900: divisible by 100, not by 400", "1900", "02", "29", "00", false},
        {"29 February 2000: divisible by 400", "2000", "02", "29", "00", true},
        {"31 April", "2013", "04", "31", "00", false},
        {"day 0", "2013", "11", "00", "12", false},
        {"month 13", "2013", "13", "01", "12", false},
        {"an empty day", "2013", "11", "", "12", false},
        {"an hour of blanks is not given", "2013", "11", "28", "  ", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ObservationDateValid(row.year, row.month, row.day, row.hour), row.valid);
    }
}

const std::string kOldReport = "BBXX ABCD7 28124 99302 11453 41697 72718 40099 .....";
const std::string kInsertDiskette = "Please insert or replace the floppy disk.";
const std::string kDiskFull = "Disk is full. Exchange floppy disk ";

TEST(ReportFileWrite, DiskettePromptsLeaveTheReportAlreadySaved) {
    enum Where { FixedDisk, NoDiskette, Free1023, Free1024, Room };
    enum Fault { None, CannotOpen, FailsOnceOpen };
    struct Row {
        const char* name;
        Where where;
        Fault fault;
        std::size_t textSize;
        std::string prompt;  // empty: no box
        int answer, result;
        int writeAttempts;  // the free-space prompts come before the file is opened
    } rows[] = {
        {"on the fixed disk the report is written at once", FixedDisk, None, 60, "", 0, kReportWritten, 1},
        {"on a diskette with room it is written at once", Room, None, 60, "", 0, kReportWritten, 1},
        {"no diskette: OK writes again", NoDiskette, None, 60, kInsertDiskette, kResultYes, kReportRetry, 0},
        {"no diskette: Cancel", NoDiskette, None, 60, kInsertDiskette, kResultNo, kReportCancelled, 0},
        {"less than 1 KB free counts as no diskette", Free1023, None, 60, kInsertDiskette, kResultNo,
         kReportCancelled, 0},
        {"no room for the text and 10 bytes: full", Free1024, None, 1015, kDiskFull, kResultYes, kReportRetry,
         0},
        {"room for the text and exactly 10 bytes", Free1024, None, 1014, "", 0, kReportWritten, 1},
        {"cannot be opened: OK writes again", Room, CannotOpen, 60, kInsertDiskette, kResultYes, kReportRetry,
         1},
        {"cannot be opened: Cancel", Room, CannotOpen, 60, kInsertDiskette, kResultNo, kReportCancelled, 1},
        {"cannot be opened on a fixed disk: no diskette prompt, the caller says why", FixedDisk, CannotOpen,
         60, "", 0, kReportWriteFailed, 1},
        {"fails after it opened: no prompt can mend it", FixedDisk, FailsOnceOpen, 60, "", 0,
         kReportWriteFailed, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ship ship;
        if (row.where == Free1023) ship.insertDiskette(1023);
        if (row.where == Free1024) ship.insertDiskette(1024);
        if (row.where == Room) ship.insertDiskette(1440 * 1024);
        const std::string path = (row.where == FixedDisk ? kReportFolder : kFloppyRoot) + "13112812.tlx";
        ship.files.files[path] = kOldReport;
        ship.files.failOpens = row.fault == CannotOpen ? 1 : 0;
        ship.files.failWrites = row.fault == FailsOnceOpen ? 1 : 0;
        ship.files.failAfterBytes = 20;
        if (!row.prompt.empty()) ship.presenter.Expect(row.prompt, row.answer);

        const std::string text(row.textSize, '9');
        EXPECT_EQ(WriteReportFile(ship.app, ship.files, path, text), row.result);
        EXPECT_EQ(ship.presenter.shown.size(), row.prompt.empty() ? 0u : 1u);
        EXPECT_EQ(ship.files.writeAttempts, row.writeAttempts);
        EXPECT_EQ(ship.files.files[path], row.result == kReportWritten ? text : kOldReport);
    }
}

TEST(ReportFileWrite, ThePromptSpeaksTheOfficersLanguage) {
    Ship ship;
    ship.app.settings.Language = 1;
    ship.presenter.Expect("フロッピーディスクを挿入するか、交換してください。", kResultNo);
    EXPECT_EQ(WriteReportFile(ship.app, ship.files, kFloppyRoot + "13112812.tlx", "BBXX"), kReportCancelled);
    ASSERT_EQ(ship.presenter.shown.size(), 1u);
    EXPECT_EQ(ship.presenter.shown[0].buttons, (std::vector<std::string>{"はい(&Y)", "ｷｬﾝｾﾙ"}));
}

const std::string kEarlierLine = std::string(172, '1') + "\r\n";
const std::string kRecord = std::string(172, '2');

TEST(LogbookAppend, OkTriesAgainAndCancelLeavesTheLogbookAsItWas) {
    enum Trouble { NoDiskette, WriteProtected, DiskFillsUp, SyncFails };
    struct Row {
        const char* name;
        Trouble trouble;
        int answer;
    } rows[] = {
        {"no diskette: OK after inserting one appends the record", NoDiskette, kResultYes},
        {"no diskette: Cancel", NoDiskette, kResultNo},
        {"the logbook cannot be opened: OK after the officer mends it", WriteProtected, kResultYes},
        {"the logbook cannot be opened: Cancel", WriteProtected, kResultNo},
        {"the disk fills up inside the record: OK after exchanging the diskette", DiskFillsUp, kResultYes},
        {"the disk fills up inside the record: Cancel", DiskFillsUp, kResultNo},
        {"the record does not reach the disk at the sync: Cancel", SyncFails, kResultNo},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ship ship;
        const std::string path = kFloppyRoot + "immt5.log";
        ship.files.files[path] = kEarlierLine;
        ship.insertDiskette(1440 * 1024);
        switch (row.trouble) {
            case NoDiskette:
                ship.removeDiskette();
                ship.presenter.onPresent = [&](const BoxRequest&) { ship.insertDiskette(1440 * 1024); };
                break;
            case WriteProtected:
                ship.files.failOpens = 1;
                break;
            case DiskFillsUp:
                ship.files.failWrites = 1;
                ship.files.failAfterBytes = 100;
                break;
            case SyncFails:
                ship.files.failFlushes = 1;
                break;
        }
        ship.presenter.Expect(kInsertDiskette, row.answer);
        const bool cancel = row.answer == kResultNo;
        if (cancel)
            ship.presenter.Expect(
                "Save of the weather report and the marine meteorological logbook is canceled.", kResultOk);

        EXPECT_EQ(AppendLogbookRecord(ship.app, ship.files, path, kRecord), cancel ? -1 : 0);
        EXPECT_EQ(ship.files.files[path], cancel ? kEarlierLine : kEarlierLine + kRecord + "\r\n");
    }
}

}  // namespace
