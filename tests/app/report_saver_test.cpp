// Saving an observation: the report and the logbook line byte for byte, the
// replace question, the findings screen, the date check, the diskette prompts,
// and writes that fail, none of which may lose a report or a logbook line
// already saved. Also the loading of the report of three hours earlier.
#include <gtest/gtest.h>

#include <algorithm>

#include "ReportTestShip.h"
#include "app/ReportFiles.h"

using namespace reporttest;

namespace {

const std::string kSuccess = "Save success";
const std::string kNoDate = "Can't save because of no date inputting";
const std::string kReplace = "Weather report file exist. Replace it? ";
const std::string kInsertDiskette = "Please insert or replace the floppy disk.";
const std::string kSaveFailed = "Saving failed";
const std::string kCancelled =
    "Save of the weather report and the marine meteorological logbook is canceled.";

// A report saved earlier for the same observation time, with its logbook line.
const std::string kEarlierReport = "BBXX ABCD7 28124 99302 11453 41697 72718 40099 .....";
const std::string kEarlierLogbook = std::string(172, '3') + "\r\n";

void SaveEarlier(Ship& ship) {
    ship.files.files[kReportPath] = kEarlierReport;
    ship.files.files[kLogbookPath] = kEarlierLogbook;
}

TEST(SaveReport, AFirstSaveWritesTheReportAndOneLogbookLineByteForByte) {
    Ship ship;
    ship.presenter.Expect(kSuccess, kResultOk);
    EXPECT_EQ(ship.saver.SaveReportAndLogbook(0), kSaved);
    EXPECT_EQ(ship.files.files[kReportPath], examples::kExampleReport);  // one line, no line end
    EXPECT_EQ(ship.files.files[kLogbookPath], kExampleLogbookLine);      // "/" blank, CR LF
    EXPECT_EQ(ship.app.settings.LastReportPath, kReportPath);
    EXPECT_EQ(ship.files.files.size(), 2u);
}

TEST(SaveReport, AnAmpersandOfTheReportIsSentAsABlank) {
    Ship ship;
    ship.app.fixedData.CallSign = "AB&D7";
    ship.presenter.Expect(kSuccess, kResultOk);
    EXPECT_EQ(ship.saver.SaveWeatherReport(0), kSaved);
    std::string expected = examples::kExampleReport;
    expected.replace(5, 5, "AB D7");
    EXPECT_EQ(ship.files.files[kReportPath], expected);
}

TEST(SaveReport, ASecondSaveForTheSameTimeAsksBeforeReplacing) {
    struct Row {
        const char* name;
        int answer;
        int result;
    } rows[] = {
        {"Yes replaces the report and appends a second logbook line", kResultYes, kSaved},
        {"No keeps the report and the logbook as they were", kResultNo, kNotSaved},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ship ship;
        ship.presenter.Expect(kSuccess, kResultOk);
        ASSERT_EQ(ship.saver.SaveReportAndLogbook(0), kSaved);
        const std::string firstReport = ship.files.files[kReportPath];

        ship.form.record.PPPP = "0130";
        ship.presenter.Expect(kReplace, row.answer);
        if (row.result == kSaved) ship.presenter.Expect(kSuccess, kResultOk);
        EXPECT_EQ(ship.saver.SaveReportAndLogbook(0), row.result);

        const std::string& report = ship.files.files[kReportPath];
        const std::string& logbook = ship.files.files[kLogbookPath];
        if (row.result == kSaved) {
            EXPECT_NE(report.find(" 40130 "), std::string::npos);
            EXPECT_EQ(logbook.size(), 2 * kExampleLogbookLine.size());
            EXPECT_EQ(logbook.substr(0, kExampleLogbookLine.size()), kExampleLogbookLine);
        } else {
            EXPECT_EQ(report, firstReport);
            EXPECT_EQ(logbook, kExampleLogbookLine);
        }
    }
}

TEST(SaveReport, WithoutAValidObservationTimeNothingIsWritten) {
    struct Row {
        const char* name;
        bool clearRecordTime;
        ObservationDateTexts date;
        bool silent;
        std::string box;  // empty: none
        int result;
    } rows[] = {
        {"no observation time", true, {"", "", "", ""}, false, kNoDate, kNotSaved},
        {"no observation time after the Save command: silently", true, {"", "", "", ""}, true, "", kNotSaved},
        {"29 February of a common year", false, {"2013", "02", "29", "12"}, false, kNoDate, kDateInvalid},
        {"29 February 1900", false, {"1900", "02", "29", "12"}, true, kNoDate, kDateInvalid},
        {"hour 24", false, {"2013", "11", "28", "24"}, true, kNoDate, kDateInvalid},
        {"the day field empty", false, {"2013", "11", "", "12"}, false, kNoDate, kDateInvalid},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ship ship;
        if (row.clearRecordTime) ship.form.record.SetDateTime("", "", "", "");
        ship.form.date = row.date;
        ship.form.silent = row.silent;
        if (!row.box.empty()) ship.presenter.Expect(row.box, kResultOk);
        EXPECT_EQ(ship.saver.SaveReportAndLogbook(0), row.result);
        EXPECT_EQ(ship.presenter.shown.size(), row.box.empty() ? 0u : 1u);
        EXPECT_EQ(ship.app.errorFlag, 1);
        EXPECT_TRUE(ship.files.files.empty());
    }
}

TEST(SaveReport, TheFindingsScreenDecidesWhetherTheReportIsWritten) {
    struct Row {
        const char* name;
        int mode, answer, result;
        bool written;
    } rows[] = {
        {"Save as", 0, 1, kSaved, true},
        {"No Save, offered at exit", 1, 0, kNotSaved, false},
        {"Correct input data", 0, 2, kDateInvalid, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ship ship;
        ship.form.findings = "Check the visibility.\r\n";
        ship.form.findingsAnswer = row.answer;
        ship.form.silent = true;
        EXPECT_EQ(ship.saver.SaveReportAndLogbook(row.mode), row.result);
        ASSERT_EQ(ship.form.findingsShown.size(), 1u);
        EXPECT_EQ(ship.form.findingsShown[0], std::make_pair(ship.form.findings, row.mode));
        EXPECT_EQ(ship.files.files.size(), row.written ? 2u : 0u);
    }
}

TEST(SaveReport, NoDisketteOkAfterInsertingOneSavesCancelKeepsTheEarlierReport) {
    struct Row {
        const char* name;
        bool silent;
        int answer;
        std::vector<std::string> boxes;
        int result;
    } rows[] = {
        {"the Save command: OK after inserting the diskette saves, silently",
         true,
         kResultYes,
         {kReplace, kInsertDiskette},
         kSaved},
        {"outside the Save command the failed try and the success are told",
         false,
         kResultYes,
         {kReplace, kInsertDiskette, kSaveFailed, kSuccess},
         kSaved},
        {"Cancel keeps the earlier report and its logbook",
         true,
         kResultNo,
         {kReplace, kInsertDiskette, kCancelled},
         kSaveCancelled},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ship ship;
        ship.app.settings.ReportFolder = kFloppyRoot;
        ship.app.settings.LogbookFolder = kFloppyRoot;
        ship.files.files[kFloppyRoot + "13112812.tlx"] = kEarlierReport;
        ship.files.files[kFloppyRoot + "immt5.log"] = kEarlierLogbook;
        ship.form.silent = row.silent;
        ship.presenter.onPresent = [&](const BoxRequest& box) {
            if (box.message == kInsertDiskette) ship.insertDiskette(1440 * 1024);
        };
        for (const std::string& box : row.boxes)
            ship.presenter.Expect(box, box == kInsertDiskette ? row.answer
                                       : box == kReplace      ? kResultYes
                                                              : kResultOk);
        if (row.answer == kResultNo) ship.presenter.onPresent = nullptr;

        EXPECT_EQ(ship.saver.SaveReportAndLogbook(0), row.result);
        EXPECT_EQ(ship.boxTexts(), row.boxes);
        const bool saved = row.result == kSaved;
        EXPECT_EQ(ship.files.files[kFloppyRoot + "13112812.tlx"],
                  saved ? examples::kExampleReport : kEarlierReport);
        EXPECT_EQ(ship.files.files[kFloppyRoot + "immt5.log"],
                  saved ? kEarlierLogbook + kExampleLogbookLine : kEarlierLogbook);
    }
}

// The full disk that used to hang the program: the write failed after the
// file opened, no prompt could mend it, and the save retried for ever.
TEST(SaveReport, AReportThatCannotBeWrittenIsToldOnceAndLosesNothing) {
    struct Row {
        const char* name;
        int failWrites, failFlushes;
        bool silent;
    } rows[] = {
        {"the disk is full: the write stops after 20 bytes, every time", 1000, 0, true},
        {"the report does not reach the disk at the sync, every time", 0, 1000, true},
        {"the same outside the Save command", 1000, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ship ship;
        SaveEarlier(ship);
        ship.form.silent = row.silent;
        ship.files.failWrites = row.failWrites;
        ship.files.failAfterBytes = 20;
        ship.files.failFlushes = row.failFlushes;
        ship.presenter.Expect(kReplace, kResultYes);
        ship.presenter.Expect(kSaveFailed, kResultOk);  // whatever the silent flag
        ship.presenter.Expect(kCancelled, kResultOk);

        EXPECT_EQ(ship.saver.SaveReportAndLogbook(0), kSaveCancelled);
        EXPECT_EQ(ship.files.writeAttempts, 1);
        EXPECT_EQ(ship.files.files[kReportPath], kEarlierReport);
        EXPECT_EQ(ship.files.files[kLogbookPath], kEarlierLogbook);
    }
}

TEST(SaveReport, ACancelledLogbookLineTakesBackTheReportOfThisSave) {
    struct Row {
        const char* name;
        bool earlierSave;
    } rows[] = {
        {"a new report is removed again", false},
        // The earlier report's own line is in the logbook: removing the file
        // would lose a saved report.
        {"a replaced report is put back as it was", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ship ship;
        ship.app.settings.LogbookFolder = kFloppyRoot;  // and no diskette in the drive
        if (row.earlierSave) {
            ship.files.files[kReportPath] = kEarlierReport;
            ship.files.files[kFloppyRoot + "immt5.log"] = kEarlierLogbook;
            ship.presenter.Expect(kReplace, kResultYes);
        }
        ship.presenter.Expect(kSuccess, kResultOk);
        ship.presenter.Expect(kInsertDiskette, kResultNo);
        ship.presenter.Expect(kCancelled, kResultOk);

        EXPECT_EQ(ship.saver.SaveReportAndLogbook(0), kSaveCancelled);
        if (row.earlierSave) {
            EXPECT_EQ(ship.files.files[kReportPath], kEarlierReport);
            EXPECT_EQ(ship.files.files[kFloppyRoot + "immt5.log"], kEarlierLogbook);
        } else {
            EXPECT_TRUE(ship.files.files.empty());
        }
    }
}

TEST(SaveReport, ALogbookLineNeverGluesToAnother) {
    struct Row {
        const char* name;
        std::string logbook;
        bool tornByTheFailedTry;  // the first try fails inside the record and cannot be cut back
        std::string expected;
    } rows[] = {
        {"a torn last record from a power cut stays; the new line starts after it",
         kEarlierLogbook + "3201311281", false, kEarlierLogbook + "3201311281\r\n" + kExampleLogbookLine},
        {"a failed try that could not be cut back is followed by a whole line", kEarlierLogbook, true,
         kEarlierLogbook + kExampleLogbookLine.substr(0, 100) + "\r\n" + kExampleLogbookLine},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ship ship;
        ship.files.files[kLogbookPath] = row.logbook;
        ship.presenter.Expect(kSuccess, kResultOk);
        if (row.tornByTheFailedTry) {
            // The report is written by then: only the logbook line meets the failure.
            ship.presenter.onPresent = [&](const BoxRequest& box) {
                if (box.message != kSuccess) return;
                ship.files.failWrites = 1;
                ship.files.failAfterBytes = 100;
                ship.files.undoFails = true;
            };
            ship.presenter.Expect("immt5.log could not be written.", kResultYes);
        }
        EXPECT_EQ(ship.saver.SaveReportAndLogbook(0), kSaved);
        EXPECT_EQ(ship.files.files[kLogbookPath], row.expected);
    }
}

TEST(ReadPreviousReport, TheReportOfThreeHoursEarlierIsReadFromTheReportFolder) {
    struct Row {
        const char* name;
        std::string folder;
        ObservationDateTexts date;
        std::string file;  // in the folder; empty: none saved
        PreviousReport expected;
    } rows[] = {
        {"12 UTC reads the report of 09 UTC",
         kReportFolder,
         {"2013", "11", "28", "12"},
         kReportFolder + "13112809.tlx",
         {"99302", "11453", "1009.9"}},
        {"a folder typed without its slash",
         "/home/officer/tlx",
         {"2014", "01", "01", "01"},
         "/home/officer/tlx/13123122.tlx",
         {"99302", "11453", "1009.9"}},
        {"no report three hours earlier: the values stay cleared",
         kReportFolder,
         {"2013", "11", "28", "12"},
         "",
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ship ship;
        if (!row.file.empty()) ship.files.files[row.file] = kEarlierReport;
        const ObservationDateTexts& d = row.date;
        EXPECT_EQ(ReadPreviousReport(ship.files, row.folder, std::stoi(d.Year), std::stoi(d.Month),
                                     std::stoi(d.Day), std::stoi(d.Hour)),
                  row.expected);
    }
}

}  // namespace

namespace {

// The note of a save is written over the last one in place: what a power cut
// leaves of it (cut short, or the new note's start before the old note's
// rest) must never be taken for a note and replayed.
TEST(SaveNote, AWholeNoteReadsBackAndAnyOtherIsNoNote) {
    const PendingSave oldNote{"/r/13112809.tlx", "BBXX ABCD7 28094 99302", "/l/immt5.log", 348,
                              std::string(172, '3')};
    const PendingSave newNote{"/r/13112812.tlx", "BBXX ABCD7 28124 99302 11453", "/l/immt5.log", 522,
                              std::string(172, '4')};
    const std::string whole = EncodePendingSave(newNote), old = EncodePendingSave(oldNote);
    PendingSave read;
    ASSERT_TRUE(DecodePendingSave(whole, read));
    EXPECT_EQ(read.reportPath, newNote.reportPath);
    EXPECT_EQ(read.reportText, newNote.reportText);
    EXPECT_EQ(read.logbookPath, newNote.logbookPath);
    EXPECT_EQ(read.logbookSizeBefore, newNote.logbookSizeBefore);
    EXPECT_EQ(read.record, newNote.record);
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        EXPECT_FALSE(DecodePendingSave(whole.substr(0, cut), read));
        // The start of one note over the rest of the other.
        for (const std::string& mixed : {whole.substr(0, cut) + old.substr(std::min(cut, old.size())),
                                         old.substr(0, std::min(cut, old.size())) + whole.substr(cut)}) {
            if (mixed != whole && mixed != old) {
                EXPECT_FALSE(DecodePendingSave(mixed, read));
            }
        }
    }
}

}  // namespace
