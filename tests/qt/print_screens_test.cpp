// The three print screens and the print engine, printing to PDF files that
// are read back with pdftotext: what reaches the paper, column for column,
// the pages, the boxes of every outcome and the PDF offered when the ship's
// PC has no printer. No test reaches a real printer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/qt/LanguageEvents.h"
#include "files/PrintTexts.h"
#include "files/qt/CLogPrintDlg.h"
#include "files/qt/CPrintAllTLXDlg.h"
#include "files/qt/CQFPrintDlg.h"
#include "files/qt/PrintEngine.h"
#include "platform/fake/FakePlatform.h"
#include "support/PdfPrinter.h"
#include "support/ScreenScript.h"
#include "support/ScriptedPresenter.h"
#include "support/TempDir.h"
#include "support/TestFormWindow.h"

namespace fs = std::filesystem;

namespace {

// The two section strings below, joined, give this text again. The print breaks the line before
// the blank that leads the group 22235, so the second row begins with that blank.
const std::string kReport =
    "BBXX ABCD7 28124 99302 11453 41697 72718 10152 20101 40123 52015 70221 85352 22235 00180 20403 330// "
    "40804 80120 .....";
const std::string kSection1 = "BBXX ABCD7 28124 99302 11453 41697 72718 10152 20101 40123 52015 70221 85352";
const std::string kSection2 = " 22235 00180 20403 330// 40804 80120 .....";
// Eighty columns with a figure at each tenth one. A row printed one column off no longer stands
// right under it.
const std::string kRuler = "....*....1....*....2....*....3....*....4....*....5....*....6....*....7....*....8";
const std::string kStamp = "2013/11/28  21:05";  // the fake clock's local time

// The printable area of the tests' paper starts 5 mm in from each edge.
constexpr double kTestMarginPt = 5 / 25.4 * 72;

// Gives an empty text when the program cannot be started, takes longer than a minute or ends with
// an error. The printout then reads as having no pages, so the comparison in the test fails.
std::string run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return p.readAllStandardOutput().toStdString();
}

// What reached the paper, read back from the PDF with pdftotext: the words
// with their boxes, put back into rows and columns by their positions (the
// font is fixed-pitch, the rows are the engine's line grid), so that every
// blank counts. Column 0 is the leftmost character of the printout.
struct Paper {
    // One entry for each page, holding its rows from top to bottom. A row without ink between two
    // others is an empty string.
    std::vector<std::vector<std::string>> pages;
    // Runs parallel to pages. A page without any word keeps -1.
    std::vector<double> firstRowTop;  // points from the top edge of each page
    double left = 0, right = 0;       // points from the left edge: the leftmost and rightmost ink
    double pageWidth = 0;
};

// The ampersand comes last in the table. If it were first, a printed "&lt;" that arrives as
// "&amp;lt;" would be turned into "<" by the later entries.
std::string unescaped(std::string s) {
    const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"},   {"&gt;", ">"},  {"&quot;", "\""},
                                                            {"&apos;", "'"}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (auto [from, to] : entities)
        for (std::size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, std::strlen(from), to);
    return s;
}

// Works in two passes: first all words are collected with their boxes, then the left edge, the
// character width and the top row are known and each word can be placed in its row and column.
Paper ReadPaper(const std::string& pdf, double linePitchPt) {
    struct Word {
        int page;
        double x0, y0, x1;
        std::string text;
    };
    std::vector<Word> words;
    Paper paper;
    const std::string xml = run("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
    const QRegularExpression pageRe(QStringLiteral("<page width=\"([0-9.]+)\""));
    const QRegularExpression wordRe(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    // Starts before the first page, because each page tag raises the number before the words of
    // that page follow.
    int page = -1;
    for (const QString& line : QString::fromStdString(xml).split('\n')) {
        if (auto m = pageRe.match(line); m.hasMatch()) {
            ++page;
            paper.pageWidth = m.captured(1).toDouble();
            paper.pages.emplace_back();
            paper.firstRowTop.push_back(-1);
        } else if (auto w = wordRe.match(line); w.hasMatch()) {
            words.push_back({page, w.captured(1).toDouble(), w.captured(2).toDouble(),
                             w.captured(3).toDouble(), unescaped(w.captured(4).toStdString())});
        }
    }
    // A printout without words keeps its pages, each with no rows, which is how the test of the
    // empty logbook recognises its blank page. Going on would read the front of an empty list.
    if (words.empty()) return paper;
    double charWidth = 0;
    paper.left = words.front().x0;
    for (const Word& w : words) {
        paper.left = std::min(paper.left, w.x0);
        paper.right = std::max(paper.right, w.x1);
        // The size counts UTF-8 bytes, so a Japanese word divides its width by more than its
        // columns. The largest quotient comes from the plain words and is the true width of one
        // column.
        charWidth = std::max(charWidth, (w.x1 - w.x0) / static_cast<double>(w.text.size()));
    }
    for (const Word& w : words) {
        // Rows are counted from the topmost word of the page. Blank lines above it do not show in
        // the rows, so a test that cares for them must look at firstRowTop.
        double& top = paper.firstRowTop[static_cast<std::size_t>(w.page)];
        if (top < 0 || w.y0 < top) top = w.y0;
    }
    for (const Word& w : words) {
        auto& lines = paper.pages[static_cast<std::size_t>(w.page)];
        // Rounding takes up small differences in height. With a pitch of 18 points, a word 36.2
        // points below the first one falls in row 2.
        const auto row = static_cast<std::size_t>(
            std::lround((w.y0 - paper.firstRowTop[static_cast<std::size_t>(w.page)]) / linePitchPt));
        // Rows that were skipped are created empty, so a blank line on the paper stays a line in
        // the comparison.
        if (lines.size() <= row) lines.resize(row + 1);
        // A word starting one character width right of the leftmost ink gets column 1. This is how
        // the blank before 22235 comes back.
        const auto column = static_cast<std::size_t>(std::lround((w.x0 - paper.left) / charWidth));
        std::string& l = lines[row];
        if (l.size() < column) l.append(column - l.size(), ' ');
        // The padding above makes the row at least as long as the column, so the replace starts
        // inside it. For a word at the end of the row the replaced length is 0 and the text is
        // simply added.
        l.replace(column, std::min(w.text.size(), l.size() - column), w.text);
    }
    return paper;
}

Paper ReadPaper(const std::string& pdf) {
    // The engine keeps the layout of its last print only, in printer dots. A PDF must therefore be
    // read before something else is printed with another layout. A line height of 100 dots at 300
    // dpi gives 24 points.
    const PrintedLayout& layout = LastPrintLayout();
    return ReadPaper(pdf, layout.lineHeight * 72.0 / layout.dpi);
}

// Joins the pages into one list, so a page break cannot be seen here. Tests that count pages use
// ReadPaper.
std::vector<std::string> PdfLines(const std::string& pdf) {
    std::vector<std::string> all;
    for (const auto& page : ReadPaper(pdf).pages) all.insert(all.end(), page.begin(), page.end());
    return all;
}

// Takes off blanks at the end only, since those in front carry the column.
std::string Trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// A ship's disk with its report folder and logbook folder, as fake drives.
struct Ship {
    TempDir disk, out;
    // The order of these members matters: the startup steps use the platform's clock, and the
    // application uses both, so each must be built after what it needs.
    FakePlatform platform;
    FileStartupSteps screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};
    ScriptedPresenter boxes;
    PdfPrinter printer;
    std::string reports, logbook;

    Ship() {
        app.settings.Language = 0;
        app.SetBoxPresenter(&boxes);
        // The folders lie under a fake fixed drive that has the temporary folder as its root, so
        // they belong to a drive the application can find.
        platform.drives.list = {Drive{disk.path(), "/dev/sda1", "ext4", DriveKind::Fixed}};
        // The closing slash is needed, since the tests join file names directly to this text.
        reports = disk / "data/reports/";
        logbook = disk / "data/logbook/";
        fs::create_directories(reports);
        fs::create_directories(logbook);
        app.settings.ReportFolder = reports;
        app.settings.LogbookFolder = logbook;
        // The paper goes to a folder apart from the reports, so a PDF found among the reports can
        // only be the one offered in place of a printer.
        printer.path = out / "paper.pdf";
        SetPrinterAccess(&printer);
        // Without these tools each printout would read back empty and the tests would fail with a
        // puzzling difference, so the missing tool is named first.
        for (const char* tool : {"pdftotext", "pdfinfo"})
            EXPECT_FALSE(QStandardPaths::findExecutable(tool).isEmpty())
                << tool << " is needed to read the printouts back: apt-get install poppler-utils";
    }
    ~Ship() {
        // The engine holds a bare pointer to the printer member, which is destroyed right after
        // this body. It has to be withdrawn before that.
        SetPrinterAccess(nullptr);
        // The language events are shared by all tests in the process, and one test ends in
        // Japanese.
        LanguageEvents::Instance().Announce(0);
    }
    std::vector<std::string> Paper() const { return PdfLines(printer.path); }
};

// An assertion that fails in here leaves only this function and not the test that called it, so
// the steps after it still run.
void Select(CPrintFileDlg& screen, int listId, const std::string& name) {
    auto* list = screen.findChild<QListWidget*>(QString::number(listId));
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> items = list->findItems(QString::fromStdString(name), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name;
    list->setCurrentItem(items.front());
    items.front()->setSelected(true);
}

void Click(QWidget& screen, int id) {
    // Looks for a push button in particular, so an id that belongs to another kind of control is
    // reported instead of clicked.
    auto* button = screen.findChild<QPushButton*>(QString::number(id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

TEST(PrintScreens, TheSelectedReportIsShownAndPrintedUnderItsFileLineAndRuler) {
    Ship ship;
    WriteBytes(ship.reports + "13112812.tlx", kReport + "\r\n");
    WriteBytes(ship.reports + "13112806.Tlx", "BBXX");  // listed only with ".tlx" exactly
    WriteBytes(ship.reports + "13112806.tlx", "BBXX ABCD7 28064");
    CQFPrintDlg screen(ship.app);
    EXPECT_EQ(screen.Folder(), ship.reports);
    // The files were written in the other order, so the list is sorted by name.
    EXPECT_EQ(screen.FileNames(), (std::vector<std::string>{"13112806.tlx", "13112812.tlx"}));
    Select(screen, 1655, "13112812.tlx");
    // The screen's own text separates the rows with carriage return and line feed, while the text
    // control gives a line feed alone. Both must show the same break.
    EXPECT_EQ(screen.ReportText(), kSection1 + "\r\n" + kSection2);
    EXPECT_EQ(screen.findChild<QPlainTextEdit*>("1658")->toPlainText().toStdString(),
              kSection1 + "\n" + kSection2);

    ship.boxes.Expect("PRINT SUCCESS", kResultOk);
    Click(screen, 5002);
    // The header is as wide as the ruler: 20 columns for the file, 24 blanks, 19 for the label and
    // 17 for the stamp make 80. The extension is printed in capitals although the file has small
    // letters.
    const std::vector<std::string> expected = {
        "File    13112812.TLX" + std::string(24, ' ') + "Print Date & Time  " + kStamp, kRuler, kSection1,
        kSection2};
    EXPECT_EQ(ship.Paper(), expected);
    // Landscape and A4 are what the screen proposes to the printer dialog. The page size read from
    // the PDF below shows that they also reached the paper.
    EXPECT_EQ(ship.printer.orientationOffered, QPageLayout::Landscape);
    EXPECT_EQ(ship.printer.sizeOffered, QPageSize::A4);
    const QString info = QString::fromStdString(run("pdfinfo", {QString::fromStdString(ship.printer.path)}));
    EXPECT_TRUE(info.contains(QRegularExpression("Page size: +842 x 595 pts \\(A4\\)")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Title: +Print\n"))) << info.toStdString();
    // The left margin is an inch from the printable area's edge.
    EXPECT_NEAR(ReadPaper(ship.printer.path).left, kTestMarginPt + 72, 0.5);

    // The same selection printed again gives the same paper, one header and ruler.
    ship.boxes.Expect("PRINT SUCCESS", kResultOk);
    Click(screen, 5002);
    EXPECT_EQ(ship.Paper(), expected);
}

TEST(PrintScreens, EachOutcomeOfThePrintDialogHasItsBox) {
    Ship ship;
    WriteBytes(ship.reports + "13112812.tlx", kReport);
    CQFPrintDlg screen(ship.app);
    ship.boxes.Expect("NO FILE SELECT", kResultOk);
    Click(screen, 5002);
    // With nothing selected the screen stops before the dialog, so the officer is not asked for a
    // printer first.
    EXPECT_EQ(ship.printer.dialogs, 0);

    Select(screen, 1655, "13112812.tlx");
    ship.printer.cancel = true;
    ship.boxes.Expect("PRINT CANCEL", kResultOk);
    Click(screen, 5002);
    // A cancelled dialog must leave no file behind, not even an empty one.
    EXPECT_FALSE(fs::exists(ship.printer.path));

    // The chosen printer cannot be opened: no printer, and the PDF refused.
    ship.printer.cancel = false;
    // The folder does not exist, so opening the printer fails after the dialog was accepted. The
    // boxes are then the same as without any printer, and refusing the PDF ends in the failure
    // text.
    ship.printer.path = ship.out / "no/such/folder/paper.pdf";
    ship.boxes.Expect("NO printer in your computer", kResultOk);
    ship.boxes.Expect("Write them to a PDF file", kResultNo);
    ship.boxes.Expect("Print failed", kResultOk);
    Click(screen, 5002);
    for (const auto& entry : fs::directory_iterator(ship.reports))
        EXPECT_NE(entry.path().extension(), ".pdf") << entry.path();
}

TEST(PrintScreens, WithoutAPrinterTheSamePagesGoToAPdfInTheReportFolder) {
    Ship ship;
    WriteBytes(ship.reports + "13112812.tlx", kReport);
    ship.printer.installed = false;
    CQFPrintDlg screen(ship.app);
    Select(screen, 1655, "13112812.tlx");
    // The name carries the fake clock's local date and minute, the same moment as in the printed
    // header.
    const std::string pdf = ship.reports + "Print_20131128_2105.pdf";
    ship.boxes.Expect("NO printer in your computer", kResultOk);
    ship.boxes.Expect("Write them to a PDF file in the weather report folder instead?", kResultYes);
    // The box names the full path, so the officer can find the file. It takes the place of the
    // success box.
    ship.boxes.Expect("The pages were written to the PDF file\n" + pdf, kResultOk);
    Click(screen, 5002);
    EXPECT_EQ(ship.printer.dialogs, 0);
    ASSERT_TRUE(fs::exists(pdf));
    const std::vector<std::string> lines = PdfLines(pdf);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], kRuler);
    EXPECT_EQ(lines[3], kSection2);

    // A second PDF of the same minute does not replace the first.
    ship.boxes.Expect("NO printer", kResultOk);
    ship.boxes.Expect("PDF", kResultYes);
    ship.boxes.Expect(ship.reports + "Print_20131128_2105_2.pdf", kResultOk);
    Click(screen, 5002);
    EXPECT_TRUE(fs::exists(ship.reports + "Print_20131128_2105_2.pdf"));

    // Refused: nothing written, and the print failed.
    ship.boxes.Expect("NO printer", kResultOk);
    ship.boxes.Expect("PDF", kResultNo);
    ship.boxes.Expect("Print failed", kResultOk);
    Click(screen, 5002);
    EXPECT_FALSE(fs::exists(ship.reports + "Print_20131128_2105_3.pdf"));
}

TEST(PrintScreens, AllReportsOfTheFolderUnderOneHeaderAndRuler) {
    Ship ship;
    // The later report is written first, so the expected order below comes from the file names and
    // not from the order of writing.
    WriteBytes(ship.reports + "13112818.tlx", "BBXX ABCD7 28184 99302 11453 41697 72718 10152 .....\r\n");
    WriteBytes(ship.reports + "13112812.tlx", kReport + "\r\n");
    CPrintAllTLXDlg screen(ship.app);
    ship.boxes.Expect("PRINT SUCCESS", kResultOk);
    Click(screen, 21102);
    // Each row has 12 columns for the file name and 80 for the text, 92 in all. A name such as
    // 13112812.tlx fills its 12 exactly, and the second row of a report has blanks there.
    const std::vector<std::string> expected = {
        std::string(44, ' ') + "         Print Date & Time     " + kStamp,
        "File        " + kRuler,
        "13112812.tlx" + kSection1,
        "            " + kSection2,
        "13112818.tlxBBXX ABCD7 28184 99302 11453 41697 72718 10152 .....",
    };
    EXPECT_EQ(ship.Paper(), expected);
    // The 92 columns of the header fit between the margin and the paper's
    // edge: the font shrank just enough.
    // The 92 columns of the header fit this paper at 16 pt: nothing shrinks.
    EXPECT_EQ(LastPrintLayout().pointSize, 16.0);
    const Paper paper = ReadPaper(ship.printer.path);
    // At 16 points a column is 8 points wide, so 92 columns take 736. Starting at about 86.2 they
    // end near 822, short of the limit of about 828.
    EXPECT_LE(paper.right, paper.pageWidth - kTestMarginPt + 0.01);

    fs::remove(ship.reports + "13112812.tlx");
    fs::remove(ship.reports + "13112818.tlx");
    CPrintAllTLXDlg empty(ship.app);
    ship.boxes.Expect("NO FILE EXIST", kResultOk);
    Click(empty, 21102);
    // The count is still 1 from the first print, so the empty folder was noticed before any dialog
    // was opened.
    EXPECT_EQ(ship.printer.dialogs, 1);
}

TEST(PrintScreens, OnANarrowerPrintableAreaTheFontShrinksJustEnoughForEveryColumn) {
    Ship ship;
    WriteBytes(ship.reports + "13112812.tlx", kReport + "\r\n");
    // 12 mm margins, as some ink-jet printers keep: 92 columns at 16 pt
    // would run past the printable area.
    ship.printer.marginMm = 12;
    // 12 mm are about 34 points. The text starts at 106 and may run to 808 on a page of 842, which
    // leaves some 702 points for 92 columns, or a font of about 15.3 points.
    const double marginPt = 12 / 25.4 * 72;
    CPrintAllTLXDlg screen(ship.app);
    ship.boxes.Expect("PRINT SUCCESS", kResultOk);
    Click(screen, 21102);
    const double size = LastPrintLayout().pointSize;
    EXPECT_LT(size, 16.0);
    EXPECT_GT(size, 14.0);
    const Paper paper = ReadPaper(ship.printer.path);
    EXPECT_LE(paper.right, paper.pageWidth - marginPt + 0.01);
    // Just enough: a tenth of a point more would not have fitted (a column is half an em).
    const double columnPt = size / 2;
    // A tenth of a point more in size widens each column by 0.05 points and the row by 92 x 0.05 =
    // 4.6. The gap left at the right edge must be smaller than that.
    EXPECT_GT(paper.right + 92 * columnPt * (0.1 / size), paper.pageWidth - marginPt);
    const std::vector<std::string> lines = paper.pages.at(0);
    ASSERT_GE(lines.size(), 2u);
    // The smaller font must change neither the text nor the columns. They can be compared as
    // before because the character width is measured from the paper itself.
    EXPECT_EQ(lines[0], std::string(44, ' ') + "         Print Date & Time     " + kStamp);
    EXPECT_EQ(lines[1], "File        " + kRuler);
}

// Gives a record that counts its own columns, with the fill letter in each tenth place: 12
// characters of A are 123456789A12. A lost or shifted character shows at once, and the letter
// tells the records apart.
std::string Record(char fill, std::size_t length) {
    std::string r;
    for (std::size_t i = 0; i < length; ++i) r += i % 10 == 9 ? fill : static_cast<char>('0' + (i + 1) % 10);
    return r;
}

TEST(PrintScreens, TheLogbookPrintsNumberedRecordsOfThreeLines) {
    Ship ship;
    const std::string a = Record('A', 172), b = Record('B', 108), c = Record('C', 172);
    // The second record has 107 characters, one fewer than the short form of 108. It is left out
    // and takes no number, so the record after it is printed as 2.
    WriteBytes(ship.logbook + "immt5.log", a + "\r\n" + Record('X', 107) + "\r\n" + b + "\r\n" + c + "\r\n");
    WriteBytes(ship.logbook + "immt5.log.torn", "12");
    WriteBytes(ship.logbook + "13112812.tlx", kReport);
    CLogPrintDlg screen(ship.app);
    // The file with the extra ending is listed as well, while the report in the same folder is
    // not.
    EXPECT_EQ(screen.FileNames(), (std::vector<std::string>{"immt5.log", "immt5.log.torn"}));
    ship.boxes.Expect("No file selected", kResultOk);
    Click(screen, 2002);

    Select(screen, 1667, "immt5.log");
    ship.boxes.Expect("PRINT SUCCESS", kResultOk);
    Click(screen, 2002);
    const std::string ten(10, ' ');
    // Text is cut every 78 characters behind 10 columns for the number. 172 characters give rows
    // of 78, 78 and 16; 108 give 78 and 30, and the third row stays blank so that each record
    // keeps three lines.
    const std::vector<std::string> expected = {
        "File   immt5.log" + std::string(33, ' ') + "Print Date & Time     " + kStamp,
        "Seq      " + kRuler,
        "  1       " + a.substr(0, 78),
        ten + a.substr(78, 78),
        ten + a.substr(156),
        "  2       " + b.substr(0, 78),
        ten + b.substr(78),
        "",
        "  3       " + c.substr(0, 78),
        ten + c.substr(78, 78),
        ten + c.substr(156),
    };
    EXPECT_EQ(ship.Paper(), expected);
}

TEST(PrintScreens, AnEmptyLogbookPrintsOneEmptyPageAndAGoneOneNothing) {
    Ship ship;
    WriteBytes(ship.logbook + "immt5.log", "");
    CLogPrintDlg screen(ship.app);
    Select(screen, 1667, "immt5.log");
    ship.boxes.Expect("PRINT SUCCESS", kResultOk);
    Click(screen, 2002);
    const Paper paper = ReadPaper(ship.printer.path);
    ASSERT_EQ(paper.pages.size(), 1u);
    // Not even the header or the ruler is printed for an empty logbook, yet it counts as a success
    // with one page.
    EXPECT_TRUE(paper.pages[0].empty());

    // Removed after it was listed: the officer is told, and no page says
    // "PRINT SUCCESS" for a logbook that was not read.
    fs::remove(ship.logbook + "immt5.log");
    // The PDF of the first print has to go, or the check that nothing was printed would find the
    // old one.
    fs::remove(ship.printer.path);
    ship.boxes.Expect("Load file error", kResultOk);
    Click(screen, 2002);
    EXPECT_FALSE(fs::exists(ship.printer.path));

    // The printer failing gives the logbook's own text.
    WriteBytes(ship.logbook + "immt5.log", "");
    ship.printer.installed = false;
    ship.boxes.Expect("NO printer", kResultOk);
    ship.boxes.Expect("PDF", kResultNo);
    // This screen writes the word with a capital, unlike the report screens with "Print failed".
    ship.boxes.Expect("Print Failed", kResultOk);
    Click(screen, 2002);
}

TEST(PrintScreens, ALongLogbookRunsOverPagesWithoutLosingALine) {
    Ship ship;
    std::string bytes;
    // All records have the long form, so the third row of each carries text. A blank last row
    // would leave no ink and could not be counted on the paper.
    for (int i = 0; i < 30; ++i) bytes += Record('A', 172) + "\r\n";
    WriteBytes(ship.logbook + "immt5.log", bytes);
    CLogPrintDlg screen(ship.app);
    Select(screen, 1667, "immt5.log");
    ship.boxes.Expect("PRINT SUCCESS", kResultOk);
    Click(screen, 2002);
    const PrintedLayout layout = LastPrintLayout();
    const int lines = 2 + 30 * 3;
    const Paper paper = ReadPaper(ship.printer.path);
    const auto& pages = paper.pages;
    // Every page starts again five line heights below the top of the printable area.
    const double pitch = layout.lineHeight * 72.0 / layout.dpi;
    for (double top : paper.firstRowTop) EXPECT_NEAR(top, paper.firstRowTop.front(), 0.01);
    // The position read from the PDF is the top of the word's box and not of its line, so half a
    // line is allowed either way.
    EXPECT_NEAR(paper.firstRowTop.front(), kTestMarginPt + 5 * pitch, pitch / 2);
    // Rounds the division up: with 40 lines to a page, 92 lines would give (92 + 39) / 40 = 3
    // pages.
    ASSERT_EQ(static_cast<int>(pages.size()), (lines + layout.linesPerPage - 1) / layout.linesPerPage);
    EXPECT_EQ(layout.pages, static_cast<int>(pages.size()));
    int printed = 0, numbered = 0;
    for (const auto& page : pages) {
        EXPECT_LE(static_cast<int>(page.size()), layout.linesPerPage);
        printed += static_cast<int>(page.size());
        // A row with two blanks and then something in the third column carries a record number.
        // Continuation rows begin with ten blanks, and the header and ruler rows begin with
        // letters.
        for (const std::string& l : page)
            if (l.rfind("  ", 0) == 0 && l.size() > 2 && l[2] != ' ') ++numbered;
    }
    // The number of rows shows that no line was lost or doubled at a page break, and the count of
    // numbers that each record was begun once.
    EXPECT_EQ(printed, lines);
    EXPECT_EQ(numbered, 30);
    EXPECT_EQ(Trimmed(pages.back().back()), std::string(10, ' ') + Record('A', 172).substr(156));
}

TEST(PrintScreens, ScreensCarryTheirCaptionsInBothLanguages) {
    Ship ship;
    ship.app.settings.JapaneseSystem = true;
    CQFPrintDlg report(ship.app);
    CPrintAllTLXDlg all(ship.app);
    CLogPrintDlg log(ship.app);
    // Reads the caption in the way each control shows it: text of a button, title of a group,
    // otherwise the accessible name. A control that is not there gives "missing", so the
    // comparison fails and nothing is dereferenced.
    const auto caption = [](QWidget& s, int id) {
        QWidget* c = s.findChild<QWidget*>(QString::number(id));
        if (auto* b = qobject_cast<QPushButton*>(c)) return b->text().toStdString();
        if (auto* g = qobject_cast<QGroupBox*>(c)) return g->title().toStdString();
        return c ? c->accessibleName().toStdString() : std::string("missing");
    };
    // The same three open screens are switched to Japanese, to English and back, so a caption that
    // changes in one direction only is found.
    for (int language : {1, 0, 1}) {
        ship.app.settings.Language = language;
        LanguageEvents::Instance().Announce(language);
        const bool jp = language == 1;
        EXPECT_EQ(report.windowTitle().toStdString(),
                  jp ? "船舶気象報の表示・印刷" : "The indication, printing of ship's weather reports");
        EXPECT_EQ(all.windowTitle().toStdString(),
                  jp ? "すべての船舶気象報の印刷" : "Printing of all the ship's weather reports");
        EXPECT_EQ(log.windowTitle().toStdString(),
                  jp ? "船舶気象観測表の印刷" : "Printing of archive data file");
        EXPECT_EQ(caption(report, 5000), jp ? "気象電報ファイル" : "Weather message file");
        EXPECT_EQ(caption(all, 21101), jp ? "気象電報ファイル" : "Weather message file");
        EXPECT_EQ(caption(log, 2000), jp ? "船舶気象観測表ファイル" : "Archive data file");
        for (auto [screen, print, close] : {std::tuple<QWidget*, int, int>{&report, 5002, 5003},
                                            {&all, 21102, 21103},
                                            {&log, 2002, 2003}}) {
            EXPECT_EQ(caption(*screen, print), jp ? "印刷" : "Print");
            EXPECT_EQ(caption(*screen, close), jp ? "入力画面に戻る" : "Cancel");
        }
    }
}

}  // namespace

namespace {

// A screen of its own (a logbook check) prints its findings through the
// engine with a title; line ends in its lines never reach the printer.
TEST(PrintScreens, AnotherScreenPrintsItsLinesUnderItsOwnTitle) {
    Ship ship;
    const std::vector<std::string> findings = {"Record 12: pressure out of range\r\n", "",
                                               "Record 14: 気温が露点より低い\r\n"};
    // The engine gives its outcome back as a value. No success box is prepared, since telling the
    // officer is left to the screen that called it.
    EXPECT_EQ(PrintLines(ship.app, findings, "Logbook check", nullptr), kPrinted);
    // The empty finding stays as a blank row between the two others, while the line ends that came
    // with the texts are gone.
    EXPECT_EQ(ship.Paper(), (std::vector<std::string>{"Record 12: pressure out of range", "",
                                                      "Record 14: 気温が露点より低い"}));
    const QString info = QString::fromStdString(run("pdfinfo", {QString::fromStdString(ship.printer.path)}));
    EXPECT_TRUE(info.contains(QRegularExpression("Title: +Logbook check\n"))) << info.toStdString();

    ship.printer.installed = false;
    ship.boxes.Expect("NO printer", kResultOk);
    ship.boxes.Expect("PDF", kResultYes);
    // The title names the PDF here, with its blank turned into an underscore.
    ship.boxes.Expect(ship.reports + "Logbook_check_20131128_2105.pdf", kResultOk);
    // Writing the PDF has a result of its own, so a caller can tell it from paper that came out of
    // a printer.
    EXPECT_EQ(PrintLines(ship.app, findings, "Logbook check", nullptr), kPrintWrittenToPdf);
    EXPECT_EQ(PdfLines(ship.reports + "Logbook_check_20131128_2105.pdf").front(),
              "Record 12: pressure out of range");
}

// The File menu's print items open their screens over the form, from the
// report and logbook folders of the settings.
TEST(PrintScreens, TheFileMenuOpensEachPrintScreen) {
    TestFormWindow f(0, false);
    f.platform.drives.list = {Drive{f.root.path(), "/dev/sda1", "ext4", DriveKind::Fixed}};
    // The folders must be on the disk before the form is opened and the screens look into them.
    fs::create_directories(f.app.settings.ReportFolder);
    fs::create_directories(f.app.settings.LogbookFolder);
    f.Open(false);
    for (auto [command, dialog] :
         {std::pair<int, const char*>{32791, "202"}, {32807, "203"}, {32809, "205"}}) {
        SCOPED_TRACE(dialog);
        ScreenScript officer;
        std::string folder;
        // The step is laid ready before the menu item is triggered. It notes the folder and closes
        // the screen itself, so that no dialog is left waiting for input.
        officer.Then(QString::fromLatin1(dialog), [&folder](QWidget& screen) {
            folder = static_cast<CPrintFileDlg&>(screen).Folder();
            static_cast<QDialog&>(screen).reject();
        });
        f.window->menuAction(command)->trigger();
        EXPECT_TRUE(officer.Done());
        // Only the logbook item opens on the logbook folder; the other two commands share the
        // report folder.
        EXPECT_EQ(folder, command == 32809 ? f.app.settings.LogbookFolder : f.app.settings.ReportFolder);
    }
}

}  // namespace
