#pragma once
// The page images of the three printouts, as plain text in fixed columns:
// the selected weather report, all weather reports of a folder and the marine
// meteorological logbook, with their date headers and rulers.
#include <string>
#include <vector>

#include "platform/Clock.h"

// "2014/05/07  09:05": year, month, day, two blanks, hour and minute.
std::string PrintDateStamp(const DateTime& local);

// The header line of the all-reports and logbook printouts: "Print Date &
// Time" and the date stamp, right-aligned in 92 columns, then CR LF.
std::string PrintDateHeader(const DateTime& local);

// The ruler the officer reads the columns of a printout against.
inline constexpr const char* kPrintRuler =
    "....*....1....*....2....*....3....*....4....*....5....*....6....*....7....*....8";

// A report as shown and printed: section 2 (from the blank before "222")
// starts on a line of its own, lineBreak put before it. The search for "222"
// starts past the call sign and the first groups of section 1, where a day
// and hour such as "22214" could be mistaken for it. A text without blanks
// comes back unchanged.
std::string ReportViewText(const std::string& reportLine, const std::string& lineBreak);

// The line break of each printout before section 2.
inline constexpr const char* kViewBreak = "\r\n";
inline constexpr const char* kAllReportsBreak = "\r\n            ";

// The first line of a report file without its line end.
std::string ReportLineOf(const std::string& firstLine);
// The longest first line of a report file that is read (as the report
// writer reads it back).
inline constexpr std::size_t kReportLineReadLimit = 1023;

// A line as it goes to the printer: its line end taken off, and a line break
// inside it (a findings text) printed as a blank, so that no CR or LF reaches
// the printer.
std::string PrinterLine(const std::string& line);

// The lines of a print text: cut at every CR LF, empty pieces dropped except
// the remainder after the last CR LF, which is kept even when empty. Blank
// lines of a text therefore never reach the paper.
std::vector<std::string> SplitPrintText(const std::string& text);

// The selected report: the file/date line, the ruler, then the report.
std::string SelectedReportPrintText(const std::string& fileName, const std::string& viewText,
                                    const DateTime& local);

struct ListedReport {
    std::string fileName;   // as listed
    std::string firstLine;  // the report file's first line
};

// All reports of a folder, in the order given, under one date header and one
// ruler; each report starts under the ruler's first column.
std::string AllReportsPrintText(const std::vector<ListedReport>& reports, const DateTime& local);

// The logbook: the file/date header, the ruler and three lines per record,
// the records numbered from 1. A line shorter than a record (108 characters)
// is skipped and not counted. No line carries a line end. Empty for an empty
// logbook.
std::vector<std::string> LogbookPrintLines(const std::vector<std::string>& logbookLines,
                                           const DateTime& local);

// The lines of a logbook file as read, each without its line end.
std::vector<std::string> SplitFileLines(const std::string& bytes);

inline constexpr std::size_t kLogbookRecordMinLength = 108;
