#pragma once
// The minimum quality control that every logbook record passes ashore before
// it enters the marine climate archive (MQCS-7), run on board over the
// logbook "immt5.log": for each record, what would fail, which Q indicator it
// goes to and the flag it would get there, or that the record would not be
// accepted at all. The checks are rules in tables (one element's figures, the
// elements of one record against each other, the climatological limits) and
// the position change between consecutive records of the same ship. The
// logbook is only read.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ImmtRecord.h"

// What happens to a record or element that fails a rule, if the officer
// leaves it as it is.
enum class CheckOutcome : std::uint8_t {
    Flag,         // the Q indicator gets a flag (2 inconsistent, 3 doubtful, 4 erroneous)
    Blank,        // an element without a Q indicator: the figure is blanked
    SetTo3,       // the temperature indicator is replaced by 3
    NotAccepted,  // the record is rejected (date, hour, no position)
    Enter,        // a mandatory entry is missing (call sign, country)
    NotARecord,   // the line is no IMMT-5 record at all
};

struct LogbookFinding {
    std::size_t line = 0;    // line of the file, from 1
    std::size_t record = 0;  // record number, from 1 (lines that are no record are not counted)
    std::string date;        // "AAAA-MM-YY" and "GG" as the record holds them
    std::string hour;
    std::array<int, 3> elements{};  // element numbers (0 = unused); none for a line that is no record
    std::string value;              // the figures of those elements, blank-separated
    int text = 0;                   // message id of what is wrong
    std::array<int, 2> q{};         // the Q indicators set (0 = none)
    std::array<int, 2> flag{};      // the flag each of them gets, after every rule of the record
    CheckOutcome outcome = CheckOutcome::Flag;
};

// The flags one record gets: flags[q] for q = 1..29 (Q21 holds the version
// the checks write, 7; Q26 is never set and keeps what the record holds).
struct RecordFlags {
    std::array<char, immt::kLastQ + 1> flags{};
    bool rejected = false;
};

struct LogbookCheckResult {
    std::size_t lines = 0;       // lines read
    std::size_t records = 0;     // lines that are records
    std::size_t passed = 0;      // records with no finding (findings made on purpose aside)
    std::size_t rejected = 0;    // records that would not be accepted
    std::size_t notRecords = 0;  // lines that are no record
    std::vector<LogbookFinding> findings;
    std::array<std::size_t, 10> perFlag{};  // flags 2-7 set by the findings, counted per Q indicator
    std::size_t blanked = 0, setTo3 = 0, toEnter = 0;
    // What this program's logbook writer writes so on purpose and the checks
    // flag all the same (a sky obscured with its cloud types written blank,
    // the platform column left blank, a relative wind under one unit kept as
    // 000): counted by text, not listed, and no reason for a record to fail.
    // The flags they set stand in the record's flags.
    std::map<int, std::size_t> onPurpose;
    bool complete = true;  // false when the check was stopped part way
};

struct LogbookCheckOptions {
    // The latest year a record may carry (the year of today's date); a later
    // one is not a valid year.
    int latestYear = 9999;
};

// Checks records one after another: each on its own, and against the last
// record of the same call sign before it (the position change per hour).
class LogbookChecker {
  public:
    explicit LogbookChecker(LogbookCheckOptions options = {});
    // Checks one line of the logbook (without its line end) and adds what it
    // finds to out. flags, when given, receive the record's flags.
    void CheckLine(std::string_view line, LogbookCheckResult& out, RecordFlags* flags = nullptr);

  private:
    struct ShipPosition {
        std::array<char, 7> callSign{};
        std::int64_t hours = 0;            // hours since 1 January 1970, 00 UTC
        int latTenths = 0, lonTenths = 0;  // signed: north and east positive
    };
    LogbookCheckOptions m_options;
    std::vector<ShipPosition> m_last;
    std::size_t m_lineNo = 0;
};

// Checks a whole logbook. progress(bytes done, bytes in all) is called now and
// then; returning false stops the check (the result says it is incomplete).
LogbookCheckResult CheckLogbook(std::string_view file, LogbookCheckOptions options = {},
                                const std::function<bool(std::size_t, std::size_t)>& progress = {});
