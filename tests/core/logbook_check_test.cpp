// The minimum quality control of the logbook records: the 49 worked examples
// (each a change of the base record and the flags it must get), the position
// change between records at the edges of every latitude band and across the
// date line and the calendar, and damaged logbook files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/LogbookCheck.h"
#include "core/ObservationExamples.h"
#include "core/Struct_Weather.h"
#include "resources/MessageIds.h"

namespace {

// The worked example observation as the logbook holds it: the writer turns
// every "/" into a blank.
std::string BaseRecord() {
    std::string r = examples::kExampleLogbookRecord;
    // BaseRecordIsTheProgramsOwnAndPasses gives the freshly built record the same swap before it
    // compares the two, so a change to the substitution here has to be made there as well.
    std::replace(r.begin(), r.end(), '/', ' ');
    return r;
}

// One overwrite of a record. The text alone decides how many columns are written: {13, "502"} sets
// columns 13 to 15, the latitude 50.2 in tenths of a degree. Clearing a field takes as many blanks
// as it has columns; the seven blanks at column 13 clear latitude and longitude together.
struct Change {
    int column;  // from 1
    const char* text;
};

// Takes out as many characters as it puts in, so the record keeps its length as long as the text
// ends within the last column. The changes are applied in list order, and a later one wins where
// two overlap. The text is measured up to its first NUL, which is why a NUL cannot be put into a
// record this way.
std::string Changed(std::string r, std::initializer_list<Change> changes) {
    for (const Change& c : changes)
        r.replace(static_cast<std::size_t>(c.column - 1), std::string(c.text).size(), c.text);
    return r;
}

// The flags of the base record: every element passes (1) but the deck cargo
// height and the load line, which the test ship has not given (9); Q21 holds
// the version of the checks, Q26 is left as the record has it.
std::string BaseFlags() {
    // One character more than there are flags, so that f[q] is the flag Qq without any offset.
    // Slot 0 belongs to no flag and holds the same '-' that Check() puts there; the two strings
    // could not be equal otherwise.
    std::string f(immt::kLastQ + 1, '1');
    f[0] = '-';
    f[21] = '7';
    f[25] = '9';
    f[26] = ' ';
    f[27] = '9';
    return f;
}

// "Q4=2 Q5=2" applied to the base flags.
std::string Expected(const std::string& changes) {
    // Starts from the base flags and overwrites just the ones named, so an empty text expects the
    // base flags unchanged. The word "rejected" contains no capital Q and is passed over:
    // "rejected Q20=2" changes f[20] and nothing else.
    std::string f = BaseFlags();
    std::size_t pos = 0;
    // Each round reads the number between 'Q' and '=' and the single character after '='. For
    // "Q4=2 Q5=2" the first round finds Q at 0 and '=' at 2, sets f[4] to '2' and goes on from 2,
    // where the next Q is the one at 5. A flag value of two characters would lose its second.
    while ((pos = changes.find('Q', pos)) != std::string::npos) {
        const std::size_t eq = changes.find('=', pos);
        const int q = std::stoi(changes.substr(pos + 1, eq - pos - 1));
        f[static_cast<std::size_t>(q)] = changes[eq + 1];
        pos = eq;
    }
    return f;
}

// What a run of lines left behind. The flags and the rejection are those of the last line, while
// the result has gathered counts and findings from all of them.
struct Checked {
    std::string flags;
    bool rejected = false;
    LogbookCheckResult result;
};

// Feeds the lines to one checker in the order given. The checker has to be shared, because the
// position change of a record is judged against an earlier record that the checker remembers; a
// new checker for each line would have nothing to compare with.
Checked Check(const std::vector<std::string>& lines) {
    LogbookChecker checker;
    Checked c;
    RecordFlags flags;
    for (const std::string& line : lines) checker.CheckLine(line, c.result, &flags);
    c.flags = "-";
    // The flags are copied from index 1 behind the '-', so c.flags[20] is Q20 and the whole string
    // can be compared with BaseFlags() or Expected().
    for (int q = 1; q <= immt::kLastQ; ++q) c.flags += flags.flags[static_cast<std::size_t>(q)];
    c.rejected = flags.rejected;
    return c;
}

// Ties the checks to the writer: the other tests change BaseRecord(), so it has to be what
// BuildLogbookRecord produces for the example ship and observation. The assertions on the built
// record are fatal, since the flags below would say little about any other record.
TEST(LogbookCheck, BaseRecordIsTheProgramsOwnAndPasses) {
    std::string built;
    ASSERT_TRUE(examples::ExampleObservation().BuildLogbookRecord(examples::ExampleShip(), ObservationItems{},
                                                                  built));
    std::replace(built.begin(), built.end(), '/', ' ');
    ASSERT_EQ(built, BaseRecord());
    const Checked c = Check({BaseRecord()});
    EXPECT_EQ(c.flags, BaseFlags());
    EXPECT_FALSE(c.rejected);
    // The two 9 flags of the base record do not keep it from passing, nor does the 7 in Q21.
    EXPECT_EQ(c.result.passed, 1u);
    EXPECT_TRUE(c.result.findings.empty());
    // The blank platform column is this program's own: counted, not listed.
    EXPECT_EQ(c.result.onPurpose.at(msg::MqcsPlatformLeftBlank), 1u);
}

// Each row runs alone through a fresh checker, so no position change is judged here. The whole
// flag string is compared, which also catches a flag that changes without being named in the row.
TEST(LogbookCheck, WorkedExamples) {
    struct Row {
        const char* name;
        std::initializer_list<Change> changes;
        const char* expected;  // flags changed from the base record, or "rejected"
    };
    // Several rows differ only in latitude, since some limits depend on it: 41.5 degC gets flag 3
    // at 30.2 and flag 4 at 50.2. Pressure is held in tenths without its thousands figure, so
    // "0712" is 1071.2 hPa and "9254" is 925.4 hPa. Columns 117 and 119 hold the Q6 and Q8 the
    // record arrived with, and they alter the outcome: the same 41.5 degC that gives 3 in row 6
    // gives 6 in row 44, where a 1 had arrived.
    const Row rows[] = {
        {"1 calm direction with 5 kn", {{25, "00"}, {28, "05"}}, "Q4=2 Q5=2"},
        {"2 variable, no speed", {{25, "99"}, {28, "00"}}, "Q4=2 Q5=2"},
        {"3 85 kn", {{28, "85"}}, "Q5=3"},
        {"4 Td above T and Tb", {{35, "160"}}, "Q6=2 Q7=2 Q19=2"},
        {"5 Tb above T", {{90, "158"}}, "Q6=2 Q19=2"},
        {"6 T 41.5 at 30.2", {{31, "415"}}, "Q6=3"},
        {"7 T 41.5 at 50.2", {{31, "415"}, {13, "502"}}, "Q6=4"},
        {"8 SST -2.5 at 50.2", {{50, "1"}, {51, "025"}, {13, "502"}}, "Q10=3"},
        {"9 SST 37.5 at 30.2", {{51, "375"}}, "Q10=3"},
        {"10a 925.4 hPa", {{38, "9254"}}, "Q8=3"},
        {"10b 865.0 hPa", {{38, "8650"}}, "Q8=4"},
        {"10c 1071.2 hPa", {{38, "0712"}}, "Q8=4"},
        {"10d 1050.0 hPa", {{38, "0500"}}, ""},
        {"10e 1050.1 hPa", {{38, "0501"}}, "Q8=3"},
        {"10f 870.0 hPa", {{38, "8700"}}, "Q8=3"},
        {"11 slight snow at 10.5", {{42, "71"}, {13, "105"}}, "Q9=4"},
        {"12 ice pellets at 10.5", {{42, "93"}, {13, "105"}}, "Q9=3"},
        {"13 slight snow at 30.2", {{42, "71"}}, ""},
        {"14 W1 below W2", {{44, "1"}, {45, "2"}}, "Q9=2"},
        {"15 W1 snow at 15.0", {{44, "7"}, {13, "150"}}, "Q9=4"},
        {"16 automatic station wawa 24 at 10.0", {{83, "7"}, {42, "24"}, {13, "100"}}, "Q9=4"},
        {"17 no cloud but Nh 1", {{24, "0"}, {46, "1000"}}, "Q3=2"},
        {"18 N 4 below Nh 5", {{24, "4"}}, "Q3=2"},
        {"19 sky obscured, cloud types blank", {{24, "9"}, {46, "9   "}}, "Q3=2"},
        {"19b sky obscured with 9///", {{24, "9"}, {46, "9///"}}, ""},
        {"20 no cloud data", {{24, " "}, {46, "    "}}, "Q3=9"},
        {"21a wind-wave period 25", {{56, "25"}}, "Q11=3"},
        {"21b wind-wave period 30", {{56, "30"}}, "Q11=4"},
        {"21c wind-wave period 99", {{56, "99"}}, ""},
        {"22 20 m wind waves", {{58, "40"}}, "Q12=3"},
        {"23 swell 1 period 27 s", {{62, "27"}}, "Q13=3"},
        {"24 swell 2 25 m", {{99, "200750"}}, "Q13=4"},
        {"25 invalid swell 1 direction", {{60, "37"}}, "Q13=4"},
        {"26 steady but 1.2 hPa", {{93, "4"}, {94, "012"}}, "Q15=2 Q16=2"},
        {"27 rising but 0.0", {{93, "2"}, {94, "000"}}, "Q15=2 Q16=2"},
        {"28 a 0 with 0.0", {{93, "0"}, {94, "000"}}, ""},
        {"29a 18.0 hPa", {{94, "180"}}, "Q16=3"},
        {"29b 26.0 hPa", {{94, "260"}}, "Q16=4"},
        {"30 precipitation announced, RRR blank", {{84, "1"}}, "Q14=4"},
        {"31 none, yet 5 mm", {{84, "3"}, {85, "005"}}, "Q14=2"},
        {"32 VV 50", {{22, "50"}}, "Q2=4"},
        {"33 h missing", {{21, " "}}, "Q1=9"},
        {"34 heading 000", {{133, "000"}}, "Q22=4"},
        {"35 SOG 35 kn", {{139, "35"}}, "Q24=3"},
        {"36 deck cargo 42 m", {{141, "42"}}, "Q25=3"},
        {"37 load line -12 m", {{143, "112"}}, "Q27=4"},
        {"38a load line +14 m", {{143, "014"}}, "Q27=3"},
        {"38b load line -1 m", {{143, "101"}}, "Q27=1"},
        {"39 no relative wind direction, 15", {{146, "000015"}}, "Q28=2 Q29=2"},
        {"40 RWS 115 kn", {{149, "115"}}, "Q29=3"},
        {"41 31 November", {{8, "31"}}, "rejected"},
        {"42 no position", {{13, "       "}}, "rejected Q20=2"},
        {"43a quadrant missing", {{12, " "}}, "Q20=2"},
        {"43b quadrant invalid", {{12, "2"}}, "Q20=4"},
        {"44 flag arrived 1, T doubtful", {{117, "1"}, {31, "415"}}, "Q6=6"},
        {"45 flag arrived 5, P erroneous", {{119, "5"}, {38, "8650"}}, "Q8=7"},
    };
    for (const Row& row : rows) {
        // Adds the row's name to every failure inside this round; without it a failed comparison
        // would not tell which example it belongs to.
        SCOPED_TRACE(row.name);
        const std::string expected = row.expected;
        const Checked c = Check({Changed(BaseRecord(), row.changes)});
        // rfind with position 0 can match only at the start, which makes it a prefix test. An
        // equality test would miss row 42, whose expectation goes on with a flag after the word.
        EXPECT_EQ(c.rejected, expected.rfind("rejected", 0) == 0);
        EXPECT_EQ(c.flags, Expected(expected));
        // A record with a flag 2-7 is not counted as passing, unless the flag
        // comes from what this program writes on purpose (the obscured sky).
        const std::string flags = Expected(expected);
        // A rejected record counts as flagged even when its flags are those of the base record, as
        // with 31 November in row 41.
        bool flagged = c.rejected;
        // Q21 is left out because it holds the version of the checks: its '7' lies within the
        // range 2 to 7 and would mark every record as flagged. The '-', the blank and the 9s of
        // the base flags fall outside the range.
        for (std::size_t q = 1; q < flags.size(); ++q)
            if (q != 21 && flags[q] >= '2' && flags[q] <= '7') flagged = true;
        // The blank after 19 is part of the prefix and keeps row 19b out. That row expects the
        // base flags and so has to pass in the ordinary way.
        const bool onPurpose = std::string(row.name).rfind("19 ", 0) == 0;
        // The condition groups as (flagged && !onPurpose) ? 0 : 1. Row 19 therefore counts as
        // passed although its Q3 is 2, and the next line expects no finding for it either.
        EXPECT_EQ(c.result.passed, flagged && !onPurpose ? 0u : 1u);
        EXPECT_EQ(c.result.findings.empty(), !flagged || onPurpose);
    }
}

// Time sequence: the base record at 12 UTC, a second six hours later.
TEST(LogbookCheck, WorkedExamplesOfThePositionChange) {
    struct Row {
        const char* name;
        std::initializer_list<Change> first, second;
        char expected;  // Q20 of the second record
    };
    // By the hour the moves are 4.8 / 6 = 0.8 deg of latitude, then 5.0 / 6 = 0.83 and 7.0 / 6 =
    // 1.17 deg of longitude. The 0.83 is too much at 30.2 but passes at 45.2, where the limit is
    // wider. The base record stands at 145.3 deg of longitude, hence "1503" for 5.0 deg further.
    const Row rows[] = {
        {"46 4.8 deg lat in 6 h", {}, {{10, "18"}, {13, "350"}}, '3'},
        {"47 5.0 deg lon in 6 h at 30.2", {}, {{10, "18"}, {16, "1503"}}, '3'},
        {"48 5.0 deg lon in 6 h at 45.2", {{13, "452"}}, {{13, "452"}, {10, "18"}, {16, "1503"}}, '1'},
        {"49 7.0 deg lon in 6 h at 45.2", {{13, "452"}}, {{13, "452"}, {10, "18"}, {16, "1523"}}, '3'},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both records are made from the base record, not the second from the first. A latitude
        // meant for both, such as 45.2 in rows 48 and 49, has to stand in both lists, or the ship
        // would also jump in latitude.
        const Checked c = Check({Changed(BaseRecord(), row.first), Changed(BaseRecord(), row.second)});
        EXPECT_EQ(c.flags[20], row.expected);
        // The first record of a ship has nothing to be compared with.
        for (const LogbookFinding& f : c.result.findings) EXPECT_EQ(f.record, 2u);
    }
}

// Two records one hour apart: date and hour of each, the position of each
// (quadrant, latitude and longitude in tenths), and whether the second moved too far.
TEST(LogbookCheck, PositionChangeAtBandEdgesAndAcrossTheCalendarAndTheDateLine) {
    // The two texts fill the record from column 2 to column 19 without a gap: ten characters of
    // date, where YY is the day of the month, then eight of position. "13020500" is quadrant 1,
    // latitude 30.2 and longitude 50.0.
    struct Fix {
        const char* date;      // AAAAMMYYGG
        const char* position;  // Qc LaLaLa LoLoLoLo
    };
    struct Row {
        const char* name;
        Fix first, second;
        bool tooFar;
    };
    // For each band of latitude one row sits on the last longitude change that passes and one on
    // the first that does not: 0.7 and 0.8 below 40 deg, 1.0 and 1.1 below 50, 1.4 and 1.5 below
    // 60, 2.0 and 2.1 below 70, 2.7 and 2.8 below 80. Changes of hemisphere add up: 0.4 N to 0.4 S
    // is 0.8 deg, and 179.8 E to 179.8 W is 0.4 deg. Across the leap day 25 hours pass, so 1.4 deg
    // is allowed; counted as one hour it would be too far.
    const Row rows[] = {
        {"0.7 deg of latitude an hour passes", {"2013112812", "13020500"}, {"2013112813", "13090500"}, false},
        {"0.8 deg of latitude an hour is too far",
         {"2013112812", "13020500"},
         {"2013112813", "13100500"},
         true},
        {"39.9 N: 0.7 deg of longitude passes",
         {"2013112812", "13991000"},
         {"2013112813", "13991007"},
         false},
        {"39.9 N: 0.8 deg of longitude is too far",
         {"2013112812", "13991000"},
         {"2013112813", "13991008"},
         true},
        {"40.0 N: 1.0 deg passes", {"2013112812", "14001000"}, {"2013112813", "14001010"}, false},
        {"49.9 N: 1.1 deg is too far", {"2013112812", "14991000"}, {"2013112813", "14991011"}, true},
        {"50.0 N: 1.4 deg passes", {"2013112812", "15001000"}, {"2013112813", "15001014"}, false},
        {"59.9 N: 1.5 deg is too far", {"2013112812", "15991000"}, {"2013112813", "15991015"}, true},
        {"60.0 N: 2.0 deg passes", {"2013112812", "16001000"}, {"2013112813", "16001020"}, false},
        {"69.9 N: 2.1 deg is too far", {"2013112812", "16991000"}, {"2013112813", "16991021"}, true},
        {"70.0 N: 2.7 deg passes", {"2013112812", "17001000"}, {"2013112813", "17001027"}, false},
        {"79.9 N: 2.8 deg is too far", {"2013112812", "17991000"}, {"2013112813", "17991028"}, true},
        {"80.0 N: no longitude limit", {"2013112812", "18001000"}, {"2013112813", "18001300"}, false},
        {"the band is the later record's: 40.0 after 39.9",
         {"2013112812", "13991000"},
         {"2013112813", "14001010"},
         false},
        {"southern latitudes by their size", {"2013112812", "34501000"}, {"2013112813", "34501010"}, false},
        {"across the equator", {"2013112812", "10031000"}, {"2013112813", "30031000"}, false},
        {"across the equator, too far", {"2013112812", "10041000"}, {"2013112813", "30041000"}, true},
        {"across 180 deg the short way", {"2013112812", "11001798"}, {"2013112813", "71001798"}, false},
        {"across 180 deg, too far", {"2013112812", "11001796"}, {"2013112813", "71001796"}, true},
        {"across the Greenwich meridian", {"2013112812", "15000003"}, {"2013112813", "75000003"}, false},
        {"across midnight", {"2013112823", "13020500"}, {"2013112900", "13090500"}, false},
        {"across midnight, too far", {"2013112823", "13020500"}, {"2013112900", "13100500"}, true},
        {"across the month end", {"2013113023", "13020500"}, {"2013120100", "13090500"}, false},
        {"across the month end, too far", {"2013113023", "13020500"}, {"2013120100", "13100500"}, true},
        {"across the year end", {"2013123123", "13020500"}, {"2014010100", "13090500"}, false},
        {"across the year end, too far", {"2013123123", "13020500"}, {"2014010100", "13100500"}, true},
        {"across a leap day", {"2012022823", "13020500"}, {"2012030100", "13160500"}, false},
        {"same hour, same place (a record written twice)",
         {"2013112812", "13020500"},
         {"2013112812", "13020500"},
         false},
        {"same hour, another place", {"2013112812", "13020500"}, {"2013112812", "13020501"}, true},
        {"out of time order, by the hours between",
         {"2013112813", "13020500"},
         {"2013112812", "13090500"},
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both records get date and position in full, so nothing of the base record's own time or
        // place enters the comparison.
        const auto record = [](const Fix& fix) {
            return Changed(BaseRecord(), {{2, fix.date}, {12, fix.position}});
        };
        const Checked c = Check({record(row.first), record(row.second)});
        // With no hours in between, the same place still gets 1 while a tenth of a degree gets 3:
        // zero time allows zero movement and must not lead to a division by zero.
        EXPECT_EQ(c.flags[20], row.tooFar ? '3' : '1');
        if (row.tooFar) {
            // Fatal, because the next lines read element 0, which an empty list does not have.
            ASSERT_EQ(c.result.findings.size(), 1u);
            EXPECT_EQ(c.result.findings[0].text, msg::MqcsPositionChangeTooLarge);
            EXPECT_EQ(c.result.findings[0].record, 2u);
        }
    }
}

TEST(LogbookCheck, RecordsOfAnotherShipAreNotCompared) {
    const std::string first = BaseRecord();
    // The call sign is padded to its seven columns; a bare "JXYZ" would leave the end of the base
    // record's call sign behind it.
    const std::string other = Changed(BaseRecord(), {{10, "13"}, {13, "402"}, {72, "JXYZ   "}});
    // From 30.2 to 31.6 in two hours is 0.7 deg an hour, the most that passes. Measured from the
    // other ship at 40.2 it would be 8.6 deg in one hour, so a comparison across ships shows up as
    // a finding.
    const std::string third = Changed(BaseRecord(), {{10, "14"}, {13, "316"}});
    // The other ship's record is far away; this ship moved 1.4 deg in two hours.
    const Checked c = Check({first, other, third});
    EXPECT_EQ(c.result.findings.size(), 0u);
    EXPECT_EQ(c.result.passed, 3u);
}

TEST(LogbookCheck, OneWrongPositionIsOneFinding) {
    // 12, 13 and 14 UTC; the 13 UTC record has its latitude typed 35.2 for 30.2.
    const std::string first = BaseRecord();
    const std::string wrong = Changed(BaseRecord(), {{10, "13"}, {13, "352"}});
    // 30.5 lies 0.3 deg from the first record, two hours earlier, but 4.7 deg from the wrong one,
    // one hour earlier. The single finding requires that a position found too far off does not
    // become the reference for the next record.
    const std::string third = Changed(BaseRecord(), {{10, "14"}, {13, "305"}});
    const Checked c = Check({first, wrong, third});
    ASSERT_EQ(c.result.findings.size(), 1u);
    EXPECT_EQ(c.result.findings[0].record, 2u);
    // These are the flags of the third record, the last line checked.
    EXPECT_EQ(c.flags[20], '1');
}

// Every good line here is the base record, so the records that are counted must also pass, and
// each line that is none must give exactly one finding.
TEST(LogbookCheck, DamagedLogbookFiles) {
    const std::string r = BaseRecord();
    struct Row {
        const char* name;
        std::string file;
        std::size_t records, notRecords;
    };
    // A record is 172 characters: 171 and 173 are both refused. The three non-ASCII bytes replace
    // three columns and leave the length right, so it is the bytes that are refused. The NUL is
    // put in with std::string::replace because Changed() cannot carry one. A line end closes a
    // line and does not open another: "\n" alone is one empty line, while the end of the file
    // after a last "\n" adds none.
    const Row rows[] = {
        {"empty file", "", 0, 0},
        {"one record without a line end", r, 1, 0},
        {"LF line ends", r + "\n" + r + "\n", 2, 0},
        {"CR LF line ends", r + "\r\n" + r + "\r\n", 2, 0},
        {"a missing last line end", r + "\r\n" + r, 2, 0},
        {"a line one short and one long", r.substr(0, 171) + "\n" + r + " \n" + r + "\n", 1, 2},
        {"an empty line in between", r + "\n\n" + r + "\n", 2, 1},
        {"a line end alone", "\n", 0, 1},
        {"non-ASCII bytes", Changed(r, {{72, "\xE3\x81\x82"}}).substr(0, 172) + "\n", 0, 1},
        {"a NUL and a tab",
         Changed(r, {{30, std::string("\t").c_str()}}) + "\n" + std::string(r).replace(5, 1, 1, '\0') + "\n",
         0, 2},
        {"a CR inside a line", r.substr(0, 100) + "\r" + r.substr(100) + "\n", 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const LogbookCheckResult result = CheckLogbook(row.file);
        EXPECT_EQ(result.records, row.records);
        EXPECT_EQ(result.notRecords, row.notRecords);
        EXPECT_EQ(result.passed, row.records);
        std::size_t bad = 0;
        for (const LogbookFinding& f : result.findings) {
            EXPECT_EQ(f.outcome, CheckOutcome::NotARecord);
            // Record numbers start at 1, and 0 marks a finding that belongs to no record.
            EXPECT_EQ(f.record, 0u);
            ++bad;
        }
        EXPECT_EQ(bad, row.notRecords);
    }
}

TEST(LogbookCheck, ALineThatIsNoRecordSaysWhichAndItsLength) {
    const std::string r = BaseRecord();
    // The middle line is cut to 108 columns. The finding names it by its line in the file, counted
    // from 1, and gives its length as text.
    const LogbookCheckResult result = CheckLogbook(r + "\n" + r.substr(0, 108) + "\n" + r + "\n");
    ASSERT_EQ(result.findings.size(), 1u);
    EXPECT_EQ(result.findings[0].line, 2u);
    EXPECT_EQ(result.findings[0].text, msg::MqcsLineLength);
    EXPECT_EQ(result.findings[0].value, "108");
    // Records keep their numbers across a line that is none.
    EXPECT_EQ(result.records, 2u);
}

TEST(LogbookCheck, ALargeLogbookAndOneHugeLine) {
    // 50 MB: 290,000 records, and as much again without a line end.
    const std::string r = BaseRecord() + "\r\n";
    std::string file;
    // Room for the whole file at once, with a spare megabyte for the last record, which may run
    // past the 50 MB mark. The loop appends whole records, so the size divides evenly by the
    // length of one.
    file.reserve(51u << 20);
    while (file.size() < (50u << 20)) file += r;
    const LogbookCheckResult many = CheckLogbook(file);
    EXPECT_EQ(many.records, file.size() / r.size());
    EXPECT_EQ(many.passed, many.records);
    EXPECT_TRUE(many.findings.empty());
    // A single line of 50 MB without a line end has to come out as one line that is no record, not
    // as many pieces.
    const LogbookCheckResult huge = CheckLogbook(std::string(50u << 20, '3'));
    EXPECT_EQ(huge.notRecords, 1u);
}

TEST(LogbookCheck, StoppingPartWaySaysSo) {
    std::string file;
    for (int i = 0; i < 5000; ++i) file += BaseRecord() + "\n";
    std::size_t calls = 0;
    // The callback says whether to go on: true the first time, false the second. The file
    // therefore has to be long enough for a second call before its last record.
    const LogbookCheckResult result = CheckLogbook(file, {}, [&](std::size_t done, std::size_t total) {
        EXPECT_LE(done, total);
        return ++calls < 2;
    });
    EXPECT_FALSE(result.complete);
    EXPECT_LT(result.records, 5000u);
}

// Only the second record is changed, so the finding must carry record number 2 while the first
// record still counts as passed.
TEST(LogbookCheck, FindingsNameTheRecordTheElementAndTheFlag) {
    const std::string r = BaseRecord();
    const LogbookCheckResult result = CheckLogbook(r + "\n" + Changed(r, {{28, "85"}}) + "\n");
    ASSERT_EQ(result.findings.size(), 1u);
    const LogbookFinding& f = result.findings[0];
    EXPECT_EQ(f.record, 2u);
    EXPECT_EQ(f.date, "2013-11-28");
    EXPECT_EQ(f.hour, "12");
    EXPECT_EQ(f.elements[0], immt::ff);
    EXPECT_EQ(f.value, "85 4");
    EXPECT_EQ(f.text, msg::MqcsWindSpeedHigh);
    // The finding's lists run side by side: entry 0 of elements, q and flag belong together, here
    // ff, Q5 and flag 3. These are numbers, unlike the characters in Checked::flags, and perFlag
    // is indexed by the same number.
    EXPECT_EQ(f.q[0], 5);
    EXPECT_EQ(f.flag[0], 3);
    EXPECT_EQ(result.perFlag[3], 1u);
    EXPECT_EQ(result.passed, 1u);
}

TEST(LogbookCheck, WindLimitsInMetresPerSecond) {
    const std::string r = BaseRecord();
    // iw 1: 41 m/s is 79.7 knots, 42 m/s is 81.6 knots; RWS 56 and 57 m/s around 110 knots.
    EXPECT_EQ(Check({Changed(r, {{27, "141"}})}).flags[5], '1');
    // One change of three characters sets both fields: "142" at column 27 is iw 1 followed by the
    // speed 42.
    EXPECT_EQ(Check({Changed(r, {{27, "142"}})}).flags[5], '3');
    // Column 27 also decides the unit of the relative wind speed at column 149. The true wind
    // figures stay as they were and are now read as m/s, so only flag 29 is looked at.
    EXPECT_EQ(Check({Changed(r, {{27, "1"}, {149, "056"}})}).flags[29], '1');
    EXPECT_EQ(Check({Changed(r, {{27, "1"}, {149, "057"}})}).flags[29], '3');
}

TEST(LogbookCheck, DateChecksRejectTheRecord) {
    const std::string r = BaseRecord();
    // The text {6, "0229"} sets month and day together and relies on the base record's year, 2013,
    // having no 29 February.
    for (const auto& [name, change] :
         std::vector<std::pair<const char*, Change>>{{"29 February of a common year", {6, "0229"}},
                                                     {"month 13", {6, "13"}},
                                                     {"hour 24", {10, "24"}},
                                                     {"year blank", {2, "    "}},
                                                     {"year 1700", {2, "1700"}}}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Check({Changed(r, {change})}).rejected);
    }
    // The same day in 2012 is accepted, which shows that the rejection above comes from the year
    // and not from the day 29 as such.
    EXPECT_FALSE(Check({Changed(r, {{2, "2012"}, {6, "0229"}})}).rejected);
    // A checker given 2013 turns away a record of 2014 although its date is a real one.
    LogbookChecker checker({2013});
    LogbookCheckResult out;
    RecordFlags flags;
    checker.CheckLine(Changed(r, {{2, "2014"}}), out, &flags);
    EXPECT_TRUE(flags.rejected);
}

}  // namespace
