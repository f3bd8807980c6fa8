// The page images of the printouts, column for column: the date stamp and
// headers, a report with section 2 on a line of its own, the cut of a print
// text into lines, and the logbook's numbered records of three lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/PrintTexts.h"

namespace {

// Month, day, hour and minute all have one digit, so a stamp without zero padding would not match.
// The stamp ends at the minute.
const DateTime kPrinted{2014, 5, 7, 9, 5, 0};
// The worked report of FM 13: section 2 starts with 22235.
const std::string kReport =
    "BBXX ABCD7 28124 99302 11453 41697 72718 10152 20101 40123 52015 70221 85352 22235 00180 20403 330// "
    "40804 80120 .....";
const std::string kSection1 = "BBXX ABCD7 28124 99302 11453 41697 72718 10152 20101 40123 52015 70221 85352";
// The leading blank is part of the expected text: the break goes in before the blank ahead of
// 22235, so kSection1 + kSection2 is kReport again, with no character added or lost.
const std::string kSection2 = " 22235 00180 20403 330// 40804 80120 .....";
// Eighty columns wide, with a digit at each tenth; the header widths checked below are measured
// against it.
const std::string kRuler = "....*....1....*....2....*....3....*....4....*....5....*....6....*....7....*....8";

TEST(PrintTexts, DateStampAndHeader) {
    EXPECT_EQ(PrintDateStamp(kPrinted), "2014/05/07  09:05");
    EXPECT_EQ(PrintDateStamp({2027, 12, 31, 23, 59, 0}), "2027/12/31  23:59");
    const std::string header = PrintDateHeader(kPrinted);
    EXPECT_EQ(header, std::string(44, ' ') + "         Print Date & Time     2014/05/07  09:05\r\n");
    // 44 blanks, 31 characters of label with its blanks and 17 of stamp make 92: the 12 columns of
    // a file name plus the 80 of the ruler in the list of all reports. The other 2 are CR LF.
    EXPECT_EQ(header.size(), 92u + 2u);
}

// A group starting with 222 opens section 2 only after the first groups: with 22214 in third place
// the break still waits for 22200. The same call removes the word ICE and leaves one blank between
// its neighbours.
TEST(PrintTexts, ReportViewTextPutsSection2OnALineOfItsOwn) {
    struct Row {
        const char* name;
        std::string report, lineBreak, view;
    } rows[] = {
        {"the worked report, CR LF before the blank of 222", kReport, "\r\n", kSection1 + "\r\n" + kSection2},
        {"all reports: the break also indents by 12 blanks", kReport, kAllReportsBreak,
         kSection1 + "\r\n            " + kSection2},
        {"a day 22 at 21 UTC in the first groups is no section 2",
         "BBXX ABCD7 22214 99302 11453 41697 72718 85352 22200 00180 .....", "\r\n",
         "BBXX ABCD7 22214 99302 11453 41697 72718 85352\r\n 22200 00180 ....."},
        {"a text without blanks is unchanged", "BBXXABCD722235", "\r\n", "BBXXABCD722235"},
        {"a report with no section 2 keeps one line", "BBXX ABCD7 28124 99302 11453 41697 72718 10152 .....",
         "\r\n", "BBXX ABCD7 28124 99302 11453 41697 72718 10152 ....."},
        {"one blank only: nothing to find", "BBXX 22235", "\r\n", "BBXX 22235"},
        {"a doubled blank around ICE is taken out with the word", "BBXX ABCD7 28124  ICE  12345", "\r\n",
         "BBXX ABCD7 28124 12345"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ReportViewText(row.report, row.lineBreak), row.view);
    }
}

// An empty piece is dropped only when a CR LF follows it; what remains after the last CR LF is
// kept even if empty. So "\r\na" gives one line but "a\r\n" gives two.
TEST(PrintTexts, APrintTextIsCutAtCrLfWithoutBlankLines) {
    struct Row {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    } rows[] = {
        {"two line breaks in a row print as one", "a\r\n\r\nb", {"a", "b"}},
        {"a text ending in CR LF gives a last empty line", "a\r\n", {"a", ""}},
        {"an empty text is one empty line", "", {""}},
        {"a leading CR LF is dropped", "\r\na", {"a"}},
        {"a lone LF is no line break", "a\nb", {"a\nb"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SplitPrintText(row.text), row.lines);
    }
}

TEST(PrintTexts, SelectedReportIsTheFileDateLineTheRulerAndTheReport) {
    // The report goes in already broken by ReportViewText, and its break must survive for section
    // 2 to come out as a line of its own.
    const std::string text =
        SelectedReportPrintText("13112812.tlx", ReportViewText(kReport, kViewBreak), kPrinted);
    const std::vector<std::string> lines = SplitPrintText(text);
    const std::vector<std::string> expected = {
        "File    13112812.TLX" + std::string(24, ' ') + "Print Date & Time  2014/05/07  09:05", kRuler,
        kSection1, kSection2};
    EXPECT_EQ(lines, expected);
    // 8 for the label, 12 for the name, 24 blanks, 19 for the date label and 17 for the stamp make
    // 80. The sum holds for a name of 12 characters.
    EXPECT_EQ(lines[0].size(), 80u);  // as wide as the ruler
    // The file name in capitals, whatever its case in the folder.
    EXPECT_EQ(SplitPrintText(SelectedReportPrintText("13112812.Tlx", "x", kPrinted))[0].substr(8, 12),
              "13112812.TLX");
}

TEST(PrintTexts, AllReportsUnderOneHeaderAndRuler) {
    // One report ends in CR LF and the other does not, yet no empty line may stand between them.
    // The empty last line expected below comes from the CR LF that closes the whole text.
    const std::vector<ListedReport> reports = {{"13112812.tlx", kReport + "\r\n"},
                                               {"13112818.tlx", "BBXX ABCD7 28184"}};
    const std::vector<std::string> lines = SplitPrintText(AllReportsPrintText(reports, kPrinted));
    const std::vector<std::string> expected = {
        std::string(44, ' ') + "         Print Date & Time     2014/05/07  09:05",
        "File        " + kRuler,
        "13112812.tlx" + kSection1,
        "            " + kSection2,
        "13112818.tlxBBXX ABCD7 28184",
        "",
    };
    EXPECT_EQ(lines, expected);
    // Each report starts under the ruler's first column.
    EXPECT_EQ(lines[2].find("BBXX"), lines[1].find("...."));
}

std::string record(std::size_t length) {
    std::string r;
    // Each character is the last digit of its column counted from 1, so record(12) is
    // "123456789012" and a cut one place off shows up as a wrong digit.
    for (std::size_t i = 0; i < length; ++i) r += static_cast<char>('0' + (i + 1) % 10);
    return r;
}

TEST(PrintTexts, LogbookRecordsAreNumberedAndSplitIntoThreeLines) {
    const std::string full = record(172);
    // 172 characters split as 78 + 78 + 16. 108 is the shortest length here that still prints, and
    // the empty line, like the one of 107, uses up no number.
    const std::vector<std::string> lines =
        LogbookPrintLines({full, record(107), record(108), "", full}, kPrinted);
    const std::string blanks(10, ' ');
    const std::vector<std::string> expected = {
        "File   immt5.log" + std::string(33, ' ') + "Print Date & Time     2014/05/07  09:05",
        "Seq      " + kRuler,
        "  1       " + full.substr(0, 78),
        blanks + full.substr(78, 78),
        blanks + full.substr(156, 16),
        // 107 characters: skipped and not counted.
        "  2       " + record(108).substr(0, 78),
        blanks + record(108).substr(78),  // characters 79-108
        blanks,                           // nothing after 108
        "  3       " + full.substr(0, 78),
        blanks + full.substr(78, 78),
        blanks + full.substr(156, 16),
    };
    EXPECT_EQ(lines, expected);
    // 10 columns for the number and 78 of record make 88.
    EXPECT_EQ(lines[0].size(), 88u);  // the date ends where the records end
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find('\r'), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
}

TEST(PrintTexts, AnEmptyLogbookHasNoLinesAndNumbersGoPastNine) {
    EXPECT_TRUE(LogbookPrintLines({}, kPrinted).empty());
    std::vector<std::string> many(12, record(172));
    const std::vector<std::string> lines = LogbookPrintLines(many, kPrinted);
    // Two header lines, then three lines for each of the 12 records.
    ASSERT_EQ(lines.size(), 2u + 36u);
    // The twelfth record starts after the headers and 11 records of three lines. Its number begins
    // in the third column like a single digit and takes one of the blanks behind it, so the record
    // text does not move.
    EXPECT_EQ(lines[2 + 3 * 11].substr(0, 10), "  12      ");
}

TEST(PrintTexts, NoLineEndReachesThePrinter) {
    EXPECT_EQ(PrinterLine("Seq 1\r\n"), "Seq 1");
    // Inside a text CR and LF each become a blank, hence two here; at the end they are dropped.
    EXPECT_EQ(PrinterLine("Pressure too low\r\nTendency"), "Pressure too low  Tendency");
    EXPECT_EQ(PrinterLine("\n"), "");
    EXPECT_EQ(PrinterLine("  1       3201"), "  1       3201");  // blanks are columns
}

TEST(PrintTexts, LogbookFileLinesLoseTheirLineEnds) {
    // Unlike SplitPrintText, a lone LF also ends a line here, and a line end at the close of the
    // text adds no empty line.
    EXPECT_EQ(SplitFileLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(SplitFileLines("a\r\n"), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(SplitFileLines("").empty());
}

}  // namespace
