// The list of the logbook check as saved and printed: fixed columns, a long
// text going on under its own column in both languages, every finding's flag
// or outcome, and the summary with the counts per flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/StringTable.h"
#include "files/LogbookCheckList.h"
#include "resources/MessageIds.h"

namespace {

const char* const kRecord =
    "32013112812130214530697727418015251010123022153520180100403300804    4 ABCD7  QZ3014    0120201535     "
    "      8500000000000000000000 09009214     2500200000 0000710401234567";

std::string With(std::string r, int column, const std::string& text) {
    return r.replace(static_cast<std::size_t>(column - 1), text.size(), text);
}

TextLookup Texts(int language) {
    return [language](int id) { return StringTable::Builtin().Text(id, language); };
}

// Three records and a line that is none: the second with 85 knots, the third
// on 31 November, then a short line.
LogbookCheckResult Checked() {
    const std::string r = kRecord;
    return CheckLogbook(r + "\r\n" + With(r, 28, "85") + "\r\n" + With(r, 8, "31") + "\r\n" +
                        r.substr(0, 50) + "\r\n");
}

TEST(LogbookCheckList, PrintedLinesInEnglish) {
    const std::vector<std::string> lines =
        LogbookCheckPrintLines(Checked(), Texts(0), "/ship/log/immt5.log", "2027/01/03  10:20");
    const std::vector<std::string> expected = {
        "Check logbook   /ship/log/immt5.log                                      2027/01/03  10:20",
        "",
        "3 records: 1 pass, 2 with findings, 1 would not be accepted; lines that are no record: 1.",
        "Flags: 2 inconsistent 0, 3 doubtful 1, 4 erroneous 0, 6/7 0; blanked 0, to enter 0.",
        "Written so on purpose by this program, and flagged ashore all the same (records):",
        "  3: Observation platform left blank: this program leaves the column for the archive",
        "  centre. Nothing to correct.",
        "",
        "Record Date       Hour Element     Value     Flag      What is wrong",
        "2      2013-11-28 12   ff/iw       85 4      Q5=3      Wind speed above 80 knots (41 m/s).",
        // A long value and flag go on below themselves, within their columns.
        "3      2013-11-31 12   AAAA/MM/YY  2013 11   record    This day does not exist in this",
        "                                   31        rejected  month: the record would not be",
        "                                                       accepted.",
        // The line that is no record is named by its line of the file, in brackets.
        "(4)                                50        no record Not a logbook record: a record has",
        "                                                       172 characters (the figure is this",
        "                                                       line's length).",
    };
    EXPECT_EQ(lines, expected);
    for (const std::string& line : lines) EXPECT_LE(line.size(), 90u) << line;
}

TEST(LogbookCheckList, JapaneseLinesKeepTheirColumnsAndWholeCharacters) {
    const std::vector<std::string> lines =
        LogbookCheckPrintLines(Checked(), Texts(1), "/ship/log/immt5.log", "2027/01/03  10:20");
    for (const std::string& line : lines) {
        // No line is cut inside a UTF-8 character.
        ASSERT_TRUE(line.empty() || (static_cast<unsigned char>(line.back()) & 0xC0) != 0xC0) << line;
    }
    const auto row =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("2  ", 0) == 0; });
    ASSERT_NE(row, lines.end());
    EXPECT_NE(row->find("Q5=3"), std::string::npos);
    EXPECT_NE(row->find("風速が80ノット"), std::string::npos);
}

// Japanese has no blanks between words: a long text is cut where the line is
// full, not at the one blank after a count, and no line starts with a stop or
// a comma.
TEST(LogbookCheckList, AJapaneseTextGoesOnWithItsCountAndNoLineStartsWithAStop) {
    const std::vector<std::string> lines =
        LogbookCheckPrintLines(Checked(), Texts(1), "/ship/log/immt5.log", "2027/01/03  10:20");
    const auto count = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& l) { return l.rfind("  3:", 0) == 0; });
    ASSERT_NE(count, lines.end());
    EXPECT_EQ(count->rfind("  3: 観測プラットフォームが空白です。", 0), 0u) << *count;
    for (const std::string& line : lines) {
        const std::string text = line.substr(std::min(line.find_first_not_of(' '), line.size()));
        for (const char* mark : {"。", "、", "）", "」"}) EXPECT_NE(text.rfind(mark, 0), 0u) << line;
    }
    // "172" stays whole where the line is cut in the middle of a Japanese text.
    const auto length = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("172文字") != std::string::npos;
    });
    EXPECT_NE(length, lines.end());
}

TEST(LogbookCheckList, EveryOutcomeHasItsFlagText) {
    const TextLookup en = Texts(0);
    LogbookFinding f;
    f.q = {4, 5};
    f.flag = {2, 2};
    EXPECT_EQ(FindingFlag(f, en), "Q4=2 Q5=2");
    f.outcome = CheckOutcome::Blank;
    EXPECT_EQ(FindingFlag(f, en), "blanked");
    f.outcome = CheckOutcome::SetTo3;
    EXPECT_EQ(FindingFlag(f, en), "set to 3");
    f.outcome = CheckOutcome::Enter;
    EXPECT_EQ(FindingFlag(f, en), "to enter");
    f.outcome = CheckOutcome::NotARecord;
    EXPECT_EQ(FindingFlag(f, en), "no record");
}

TEST(LogbookCheckList, SummaryNamesWhatTheProgramWritesOnPurpose) {
    const std::vector<std::string> summary =
        LogbookCheckSummary(CheckLogbook(std::string(kRecord) + "\n"), Texts(0));
    ASSERT_EQ(summary.size(), 5u);
    EXPECT_EQ(summary[2], "Every record passes.");
    EXPECT_EQ(summary[3],
              "Written so on purpose by this program, and flagged ashore all the same (records):");
    EXPECT_EQ(summary[4].substr(0, 43), "  1: Observation platform left blank: this ");
}

TEST(LogbookCheckList, TheSavedListIsNoLogbookByName) {
    EXPECT_EQ(LogbookCheckFileName("immt5.log"), "immt5_log_check.txt");
    EXPECT_EQ(LogbookCheckFileName("immt5.log").find("immt5.log"), std::string::npos);
}

}  // namespace
