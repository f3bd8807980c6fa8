// A saved report taken apart for correction: which group edit receives each
// group, what is refused as no SHIP report, and the year and month the
// report file's name gives.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "form/FormFields.h"
#include "form/ReportGroups.h"

namespace {

using Groups = std::map<int, std::string>;

// One row of the table: a report text and the complete map that splitting it must give. The maps
// are compared whole, so expected names every group that is to be found; a group the report does
// not carry has no key at all, not an empty text.
struct SplitRow {
    const char* name;
    const char* report;
    Groups expected;
};

// The report every row below varies: its groups by place, then by figure.
const Groups kWorkedGroups = {
    {fid::GYYGGiw, "07094"},    {fid::G99LaLaLa, "99352"},  {fid::GQcLoLoLoLo, "71396"},
    {fid::GiRiXhVV, "41598"},   {fid::GNddff, "82708"},     {fid::G1SnTTT, "10152"},
    {fid::G2SnTdTdTd, "20101"}, {fid::G4PPPP, "40123"},     {fid::G5appp, "52015"},
    {fid::G7wwW1W2, "70221"},   {fid::G8NhCLCMCH, "83531"}, {fid::G222DsVs, "22200"},
    {fid::G0SsTwTwTw, "00180"}, {fid::G2PwPwHwHw, "20403"}, {fid::G3dw1dw2, "33000"},
};

// Takes the map by value, so the shared kWorkedGroups stays as it is for the other rows. A key
// already there is overwritten, a new one is added: {GIceGroup, "2////"} makes 16 groups of the
// worked 15, while the row with 22235 and 22206 replaces two and keeps 15.
Groups with(Groups g, std::initializer_list<std::pair<const int, std::string>> changes) {
    for (const auto& [id, text] : changes) g[id] = text;
    return g;
}

// Works on its own copy as well. Erasing an id that is not in the map does nothing and gives no
// sign of it. The row whose report ends after 22206 drops the sea temperature and the swell
// directions this way, leaving 13 groups.
Groups without(Groups g, std::initializer_list<int> ids) {
    for (int id : ids) g.erase(id);
    return g;
}

// The same first figure means different groups in different places, which is what the rows guard.
// In the worked report 41598 is iRiXhVV by its place among the opening groups, while 40123 further
// on is the pressure by its 4. After 222DsVs the figures start anew: 20101 before it is the dew
// point, 20403 after it the wind wave.
TEST(SplitReportIntoGroups, EachGroupGoesToItsEditByPlaceOrByFirstFigure) {
    // Slashes turn into stars in the first three groups only, one for one: ////4 gives ****4 and
    // 99/// gives 99***. From iRiXhVV on they stay, as in 41/// and 222//.
    const SplitRow rows[] = {
        {"the worked report",
         "BBXX ABCD7 07094 99352 71396 41598 82708 10152 20101 40123 52015 70221 83531 22200 00180 20403 "
         "33000 .....",
         kWorkedGroups},
        {"the identifier is compared in capitals",
         "bbxx ABCD7 07094 99352 71396 41598 82708 10152 20101 40123 52015 70221 83531 22200 00180 20403 "
         "33000 .....",
         kWorkedGroups},
        {"a not-entered latitude and the other opening groups are shown with stars",
         "BBXX ABCD7 ////4 99/// ///// 41/// ///// 8//// 222// .....",
         {{fid::GYYGGiw, "****4"},
          {fid::G99LaLaLa, "99***"},
          {fid::GQcLoLoLoLo, "*****"},
          {fid::GiRiXhVV, "41///"},
          {fid::GNddff, "/////"},
          {fid::G8NhCLCMCH, "8////"},
          {fid::G222DsVs, "222//"}}},
        {"00fff after the wind, 9GGgg before 222DsVs, the wet bulb and the sea ice",
         "BBXX ABCD7 28124 99302 11453 41697 72799 00105 10152 40123 85352 91150 22235 00180 80120 ICE 2//// "
         ".....",
         {{fid::GYYGGiw, "28124"},
          {fid::G99LaLaLa, "99302"},
          {fid::GQcLoLoLoLo, "11453"},
          {fid::GiRiXhVV, "41697"},
          {fid::GNddff, "72799"},
          {fid::G00fff, "00105"},
          {fid::G1SnTTT, "10152"},
          {fid::G4PPPP, "40123"},
          {fid::G8NhCLCMCH, "85352"},
          {fid::G9GGgg, "91150"},
          {fid::G222DsVs, "22235"},
          {fid::G0SsTwTwTw, "00180"},
          {fid::G8SwTbTbTb, "80120"},
          {fid::GIceGroup, "2////"}}},
        {"ICE 2//// after section 2 is the sea-ice group",
         "BBXX ABCD7 07094 99352 71396 41598 82708 10152 20101 40123 52015 70221 83531 22200 00180 20403 "
         "33000 ICE 2//// .....",
         with(kWorkedGroups, {{fid::GIceGroup, "2////"}})},
        {"ICE 2?/// is no sea-ice group: its edit stays empty",
         "BBXX ABCD7 07094 99352 71396 41598 82708 10152 20101 40123 52015 70221 83531 22200 00180 20403 "
         "33000 ICE 2?/// .....",
         kWorkedGroups},
        // Fault: a second "222" group was taken for 222DsVs, so the wind waves
        // of 22 seconds were lost and their figures became Ds and Vs.
        {"a wind wave of 22 seconds after 222DsVs stays a wind wave",
         "BBXX ABCD7 07094 99352 71396 41598 82708 10152 20101 40123 52015 70221 83531 22235 00180 22206 "
         "33000 .....",
         with(kWorkedGroups, {{fid::G222DsVs, "22235"}, {fid::G2PwPwHwHw, "22206"}})},
        {"a wind wave of 22 seconds right after 222DsVs",
         "BBXX ABCD7 07094 99352 71396 41598 82708 10152 20101 40123 52015 70221 83531 22200 22206 .....",
         with(without(kWorkedGroups, {fid::G0SsTwTwTw, fid::G3dw1dw2}), {{fid::G2PwPwHwHw, "22206"}})},
        // Fault: two blanks between groups, as a report edited ashore may
        // have, cut every group after them in two: the latitude became
        // " 9935", the air temperature was lost, section 2 went into the
        // sea-ice group.
        {"two blanks between the opening groups",
         "BBXX ABCD7 07094  99352 71396 41598 82708 10152 20101 40123 52015 70221 83531 22200 00180 20403 "
         "33000 .....",
         kWorkedGroups},
        {"two blanks in section 1 and before section 2",
         "BBXX ABCD7 07094 99352 71396 41598 82708 10152  20101 40123 52015 70221 83531   22200 00180 20403 "
         "33000 .....",
         kWorkedGroups},
        {"two blanks after BBXX, a tab after the call sign, a blank before the report",
         " BBXX  ABCD7\t07094 99352 71396 41598 82708 10152 20101 40123 52015 70221 83531 22200 00180 20403 "
         "33000 .....",
         kWorkedGroups},
        {"two blanks after ICE, no end of report",
         "BBXX ABCD7 07094 99352 71396 41598 82708 10152 20101 40123 52015 70221 83531 22200 00180 20403 "
         "33000 ICE  2////",
         with(kWorkedGroups, {{fid::GIceGroup, "2////"}})},
        {"the report ends with \"=\" in place of \".....\"",
         "BBXX ABCD7 07094 99352 71396 41598 82708 10152 20101 40123 52015 70221 83531 22200 00180 20403 "
         "33000=",
         kWorkedGroups},
        {"the line end read with the first line is ignored",
         "BBXX ABCD7 07094 99352 71396 41598 82708 10152 20101 40123 52015 70221 83531 22200 00180 20403 "
         "33000 .....\r\n",
         kWorkedGroups},
    };
    for (const SplitRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A new map for each row, so that no group of the row before can make up for one that was
        // not found.
        Groups groups;
        // A refused report ends the whole test here, and the rows after it are not run.
        ASSERT_TRUE(SplitReportIntoGroups(row.report, groups));
        // Equality also catches a group too many, such as an entry for ICE 2?///, which a lookup
        // of the expected ids alone would miss.
        EXPECT_EQ(groups, row.expected);
    }
}

TEST(SplitReportIntoGroups, ATextThatIsNoShipReportGivesNothing) {
    // The first text has the right identifier but is too short with its 9 characters; the second
    // has groups enough but the wrong identifier.
    const char* const texts[] = {"BBXX ABCD", "AAXX ABCD7 07094 99352 71396 41598 82708 .....", "", "BBX"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // Filled beforehand, because with an empty map a splitter that clears its output before
        // refusing would look the same as one that leaves it alone.
        Groups groups = {{fid::GYYGGiw, "left alone"}};
        EXPECT_FALSE(SplitReportIntoGroups(text, groups));
        EXPECT_EQ(groups, (Groups{{fid::GYYGGiw, "left alone"}}));
    }
}

// The name is read as two figures each of year, month, day and hour: 14050709 gives 2014 and 05.
// Seven figures are refused, and so is a path ending in a slash, even when the folder before it
// has a fitting name.
TEST(ReportYearMonth, AnEightFigureNameGivesYearAndMonth) {
    struct Row {
        const char* path;
        bool found;
        const char* year;
        const char* month;
    } rows[] = {
        {"/ship/tlx/14050709.tlx", true, "2014", "05"}, {"13112812.tlx", true, "2013", "11"},
        {"/ship/tlx/report.tlx", false, "", ""},        {"/ship/tlx/1405070.tlx", false, "", ""},
        {"/ship/14050709.tlx/", false, "", ""},         {"/ship/tlx/", false, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        // Neither string starts empty, so the rows without a time show that both are emptied on
        // refusal, unlike the map of SplitReportIntoGroups, which keeps what it held.
        std::string year = "x", month = "y";
        EXPECT_EQ(ReportYearMonth(row.path, year, month), row.found);
        EXPECT_EQ(year, row.year);
        EXPECT_EQ(month, row.month);
    }
}

}  // namespace
