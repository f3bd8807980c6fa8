#pragma once
// A saved weather report taken apart for correction: each five-figure group
// goes to its edit box of the group panel, and the year and month, which a
// SHIP report does not carry, come from the report file's name. Plain
// functions over texts; the loader puts what they give into the form.
#include <map>
#include <string>

// The groups of a SHIP report by the id of the group edit that receives each
// one (fid::GYYGGiw ...). The first five groups go by their place, the rest
// by their first figure. Groups are given as they stand in the report,
// except that a "/" of YYGGiw, 99LaLaLa, QcLoLoLoLo and 00fff becomes "*" (not
// entered), and a sea-ice group that is no group of figures is left out.
// Any run of blanks or tabs, before the report or between its groups, is
// read as one blank. False, with groups untouched, when the text is no SHIP
// report (shorter than 10 characters, or not starting "BBXX" in any letter
// case).
bool SplitReportIntoGroups(const std::string& reportText, std::map<int, std::string>& groups);

// Year and month from a report file's name ("14050709.tlx": "2014", "05").
// The name is the part of path after its last "/"; every ".tlx" is removed
// from it, and what remains must be exactly eight figures. False (year and
// month emptied) otherwise, as for "report.tlx".
bool ReportYearMonth(const std::string& path, std::string& year, std::string& month);
