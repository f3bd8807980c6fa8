// The logbook check screen offscreen: it finds the logbook in the logbook
// folder, lists the findings of its records with their flags, counts the
// records that pass, saves the list beside the logbook without touching it,
// and shows everything again in the other language.
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>
#include <filesystem>

#include "files/LogbookCheckList.h"
#include "files/qt/CLogCheckDlg.h"
#include "resources/MessageIds.h"
#include "support/PdfPrinter.h"
#include "support/ScreenFixture.h"
#include "support/TempDir.h"

namespace {

// The record every test starts from. Date and hour stand in columns 2 to 11 (2013 11 28 12), and
// the wind in columns 27 to 29: 4, then 18.
const std::string kRecord =
    "32013112812130214530697727418015251010123022153520180100403300804    4 ABCD7  QZ3014    0120201535     "
    "      8500000000000000000000 09009214     2500200000 0000710401234567";

// Overwrites text in place from a column counted from 1, so With(kRecord, 28, "85") turns the 18
// of columns 28 and 29 into 85. r is a copy and kRecord stays as it is. The text must end inside
// the record, or the record grows longer.
std::string With(std::string r, int column, const std::string& text) {
    return r.replace(static_cast<std::size_t>(column - 1), text.size(), text);
}

// The base's platform and app exist before this constructor runs, so folder, clock and files are
// all in place before a test builds its screen. A test that needs other settings or another
// logbook must change them before that too.
class LogbookCheckScreen : public ScreenFixture {
  protected:
    LogbookCheckScreen() {
        platform.drives.list = {Drive{disk.path(), "/dev/sda1", "ext4", DriveKind::Fixed}};
        // A fixed time, because the saved list carries the clock's date and hour and a test looks
        // for them.
        platform.clock.utc = DateTime{2027, 1, 3, 10, 20, 0};
        platform.clock.local = platform.clock.utc;
        app.settings.LogbookFolder = disk.path() + "log/";
        // Four records: two pass, one 85 knots, one on 31 November; and a torn line.
        logbook = kRecord + "\r\n" + With(kRecord, 28, "85") + "\r\n" + kRecord + "\r\n" +
                  With(kRecord, 8, "31") + "\r\n" + kRecord.substr(0, 60) + "\r\n";
        WriteBytes(disk / "log/immt5.log", logbook);
        // A second name the screen must list after the logbook; the .tlx report below must stay
        // out of the list.
        WriteBytes(disk / "log/immt5.log.torn", kRecord.substr(0, 90));
        WriteBytes(disk / "log/13112812.tlx", "BBXX\n");
    }
    // The cast is not checked at run time: kFindings must stay the id of a QTreeWidget.
    QTreeWidget* Findings(CLogCheckDlg& s) {
        return static_cast<QTreeWidget*>(s.control(CLogCheckDlg::kFindings));
    }
    QString Summary(CLogCheckDlg& s) {
        return static_cast<QLabel*>(s.control(CLogCheckDlg::kSummary))->text();
    }

    TempDir disk;
    // The exact bytes written to immt5.log, kept so that tests can prove the file was not touched.
    std::string logbook;
};

TEST_F(LogbookCheckScreen, ListsTheLogbookFilesAndChoosesTheLogbook) {
    CLogCheckDlg screen(app);
    auto* files = static_cast<QListWidget*>(screen.control(CLogCheckDlg::kFileList));
    ASSERT_EQ(files->count(), 2);
    EXPECT_EQ(files->item(0)->text(), "immt5.log");
    EXPECT_EQ(files->item(1)->text(), "immt5.log.torn");
    EXPECT_EQ(files->currentItem()->text(), "immt5.log");
    EXPECT_EQ(screen.Folder(), disk.path() + "log/");
}

// Five lines give three rows: records 1 and 3 pass and get none.
TEST_F(LogbookCheckScreen, CheckListsTheFindingsWithTheirFlagsAndCountsThePasses) {
    CLogCheckDlg screen(app);
    ASSERT_TRUE(screen.OnCheck());
    QTreeWidget* list = Findings(screen);
    ASSERT_EQ(list->topLevelItemCount(), 3);
    QStringList heads;
    // Joined into one string, so a failure shows the whole heading row.
    for (int c = 0; c < 7; ++c) heads << list->headerItem()->text(c);
    EXPECT_EQ(heads.join('|'), "Record|Date|Hour|Element|Value|What is wrong|Flag");
    const QTreeWidgetItem* wind = list->topLevelItem(0);
    EXPECT_EQ(wind->text(0), "2");
    EXPECT_EQ(wind->text(1), "2013-11-28");
    EXPECT_EQ(wind->text(2), "12");
    EXPECT_EQ(wind->text(3), "ff/iw");
    // Speed first, then the indicator: 85 from columns 28 and 29, 4 from column 27.
    EXPECT_EQ(wind->text(4), "85 4");
    EXPECT_EQ(wind->text(5), "Wind speed above 80 knots (41 m/s).");
    EXPECT_EQ(wind->text(6), "Q5=3");
    // Passing records are counted too, so the impossible date is record 4 although it is only the
    // second row.
    EXPECT_EQ(list->topLevelItem(1)->text(0), "4");
    EXPECT_EQ(list->topLevelItem(1)->text(6), "record rejected");
    // Brackets mark a line number that belongs to no record.
    EXPECT_EQ(list->topLevelItem(2)->text(0), "(5)");
    EXPECT_EQ(list->topLevelItem(2)->text(6), "no record");
    // The rejected record is also one of the 2 with findings, so 2 + 2 makes the 4 records; the
    // torn line is counted apart.
    EXPECT_TRUE(Summary(screen).contains(
        "4 records: 2 pass, 2 with findings, 1 would not be accepted; lines that are no record: 1."))
        << Summary(screen).toStdString();
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(LogbookCheckScreen, SaveWritesTheListBesideTheLogbookAndLeavesTheLogbookAlone) {
    CLogCheckDlg screen(app);
    ASSERT_TRUE(screen.OnCheck());
    ASSERT_TRUE(screen.OnSave());
    const std::string saved = disk.path() + "log/immt5_log_check.txt";
    EXPECT_EQ(screen.SavedPath(), saved);
    std::string expected;
    // Built from the screen's own lines, this proves that file and screen agree and that each
    // line, the last included, ends in CR LF. The date is looked for separately below.
    for (const std::string& line : screen.ListLines()) expected += line + "\r\n";
    EXPECT_EQ(ReadBytes(saved), expected);
    EXPECT_EQ(ReadBytes(disk / "log/immt5.log"), logbook);
    EXPECT_NE(expected.find("2027/01/03  10:20"), std::string::npos);
    EXPECT_TRUE(Summary(screen).contains("The list was saved as " + QString::fromStdString(saved)));
    // No temporary file is left beside the logbook.
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(disk / "log")) entries += e.is_regular_file();
    // The three files of the fixture and the saved list; a leftover would be the fifth.
    EXPECT_EQ(entries, 4);
    // The saved list is not offered as a logbook.
    screen.ShowFolder(disk.path() + "log/");
    EXPECT_EQ(static_cast<QListWidget*>(screen.control(CLogCheckDlg::kFileList))->count(), 2);
}

TEST_F(LogbookCheckScreen, AListThatCannotBeWrittenSaysSo) {
    CLogCheckDlg screen(app);
    ASSERT_TRUE(screen.OnCheck());
    // A folder where the list would go keeps the list from being written.
    std::filesystem::create_directories(disk / "log/immt5_log_check.txt/inside");
    // The answer has to be queued before OnSave, which puts up the box before it returns.
    boxes.Expect("could not be saved", kResultOk);
    EXPECT_FALSE(screen.OnSave());
    EXPECT_EQ(ReadBytes(disk / "log/immt5.log"), logbook);
}

TEST_F(LogbookCheckScreen, NoFileSelectedAndAnEmptyFolder) {
    CLogCheckDlg screen(app);
    // This folder holds only the log folder and no logbook, so nothing gets selected.
    screen.ShowFolder(disk.path());
    boxes.Expect("No logbook selected", kResultOk);
    EXPECT_FALSE(screen.OnCheck());
    EXPECT_EQ(Findings(screen)->topLevelItemCount(), 0);
}

// An empty file is a check that succeeded with nothing found, not a failure: OnCheck returns true
// and no box is expected.
TEST_F(LogbookCheckScreen, AnEmptyLogbookHasNothingToList) {
    WriteBytes(disk / "log/immt5.log", "");
    CLogCheckDlg screen(app);
    ASSERT_TRUE(screen.OnCheck());
    EXPECT_EQ(Findings(screen)->topLevelItemCount(), 0);
    EXPECT_TRUE(Summary(screen).contains("0 records"));
}

TEST_F(LogbookCheckScreen, ALongLogbookIsCheckedWhole) {
    // Whole records are added until the size first exceeds kLongLogbookBytes, so the file is just
    // over the limit.
    std::string many;
    while (many.size() <= CLogCheckDlg::kLongLogbookBytes) many += kRecord + "\r\n";
    WriteBytes(disk / "log/immt5.log", many);
    CLogCheckDlg screen(app);
    ASSERT_TRUE(screen.OnCheck());
    EXPECT_TRUE(screen.Result().complete);
    // Each record takes its own length plus 2 bytes of CR LF, so the division has no remainder.
    EXPECT_EQ(screen.Result().records, many.size() / (kRecord.size() + 2));
    EXPECT_EQ(screen.Result().passed, screen.Result().records);
    EXPECT_FALSE(screen.control(CLogCheckDlg::kProgress)->isVisible());
}

TEST_F(LogbookCheckScreen, TheFindingsFollowTheLanguage) {
    app.settings.JapaneseSystem = true;
    CLogCheckDlg screen(app);
    ASSERT_TRUE(screen.OnCheck());
    // The setting changes before the announcement, so a listener that reads it meanwhile finds the
    // new language. OnCheck is not called again: the switch alone must change the rows and the
    // summary.
    app.settings.Language = 1;
    LanguageEvents::Instance().Announce(1);
    EXPECT_EQ(screen.windowTitle(), "船舶気象観測表の点検");
    EXPECT_EQ(Findings(screen)->headerItem()->text(5), "内容");
    EXPECT_TRUE(Findings(screen)->topLevelItem(0)->text(5).startsWith("風速が80ノット"));
    EXPECT_TRUE(Summary(screen).contains("記録4件"));
    app.settings.Language = 0;
    LanguageEvents::Instance().Announce(0);
    EXPECT_EQ(screen.windowTitle(), "Check logbook");
    EXPECT_EQ(Findings(screen)->topLevelItem(0)->text(5), "Wind speed above 80 knots (41 m/s).");
}

// Print hands the saved list's lines to the program's print engine.
TEST_F(LogbookCheckScreen, ButtonsRunTheCheckPrintTheListAndClose) {
    // A folder of its own keeps the PDF away from the logbook files.
    TempDir paper;
    PdfPrinter printer;
    printer.path = paper / "check.pdf";
    // Only the address of a local is handed over, so it must be taken back before printer goes out
    // of scope.
    SetPrinterAccess(&printer);
    CLogCheckDlg screen(app);
    boxes.Expect("PRINT SUCCESS", kResultOk);
    const int result = Run(screen, [&] {
        Click(screen, CLogCheckDlg::kCheck);
        EXPECT_EQ(Findings(screen)->topLevelItemCount(), 3);
        Click(screen, CLogCheckDlg::kPrint);
        Click(screen, CLogCheckDlg::kClose);
    });
    SetPrinterAccess(nullptr);
    // Close ends the screen as Rejected, even after a check and a print.
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(printer.dialogs, 1);
    const std::string printed = PdfText(printer.path);
    EXPECT_NE(printed.find("Wind speed above 80 knots"), std::string::npos) << printed;
}

}  // namespace
