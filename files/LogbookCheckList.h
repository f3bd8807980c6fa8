#pragma once
// The findings of the logbook check as the officer reads them: the rows of the
// screen's list, the lines of the list saved beside the logbook and printed,
// and the file name of that list. Texts come from the string table in the
// language in force.
#include <array>
#include <string>
#include <vector>

#include "core/ConsistencyChecks.h"
#include "core/LogbookCheck.h"

// One row of the screen's list: record, date, hour, element, value, what is
// wrong, flag.
using LogbookCheckRow = std::array<std::string, 7>;

// "dd/ff": the symbolic letters of a finding's elements.
std::string FindingElements(const LogbookFinding& f);
// "Q4=2 Q5=2", or what happens to the record or element ("record rejected").
std::string FindingFlag(const LogbookFinding& f, const TextLookup& text);
std::vector<LogbookCheckRow> LogbookCheckRows(const LogbookCheckResult& result, const TextLookup& text);

// The summary lines: the records that pass, fail and would not be accepted,
// the count per flag, and what this program writes so on purpose.
std::vector<std::string> LogbookCheckSummary(const LogbookCheckResult& result, const TextLookup& text);

// The list as it is saved and printed: a header with the logbook's path and
// dateStamp, the summary, the column heads and one line per finding (a long
// text goes on under its column), each line without a line end.
std::vector<std::string> LogbookCheckPrintLines(const LogbookCheckResult& result, const TextLookup& text,
                                                const std::string& logbookPath, const std::string& dateStamp);

// The name of the saved list beside logbook file name: "immt5.log" gives
// "immt5_log_check.txt" (a name the logbook screens do not list as a logbook).
std::string LogbookCheckFileName(const std::string& logbookName);
