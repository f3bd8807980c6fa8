#pragma once
// What the form keeps of the report the ship saved three hours earlier: its
// position groups, for the change of position per hour and the course and
// speed made good (222DsVs), and its sea-level pressure, for the tendency
// (5appp). The report comes from a file, possibly from a diskette that was
// edited or damaged ashore, so the reader trusts nothing in it.
#include <string>
#include <string_view>

struct PreviousReport {
    // The five figures of 99LaLaLa and QcLoLoLoLo as they stand in the report,
    // every "/" turned into "*" (a figure not reported); empty when the report
    // is too short to hold the group.
    std::string Group99LaLaLa;
    std::string GroupQcLoLoLoLo;
    // The sea-level pressure of 4PPPP in hPa with one decimal ("1012.3",
    // "0987.6"); empty when the report has no 4PPPP, reports it as "////", or
    // its four figures are not all digits.
    std::string PressureHpa;

    bool operator==(const PreviousReport&) const = default;
};

// Reads the first line of a report file ("BBXX", the call sign, the groups).
// The groups are taken by position, five characters and a blank each, the way
// the report is written; nothing past the end of text is ever read.
PreviousReport ParsePreviousReport(std::string_view text);
