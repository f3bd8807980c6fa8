// The consistency checks of a finished observation: the completeness list, each
// cross-check at the edges of its latitude, temperature, wind and visibility
// bands, the order of the findings and the VOSClim values.
//
// The lookup writes "E" and the entry number, so a findings text reads back as
// the list of entries without depending on the string table. Most tables start
// from the fully observed example, which has no findings, change a few
// elements and compare only the entries of the checks they are about; the
// tests of the whole list compare every line.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/ConsistencyChecks.h"
#include "core/NumberText.h"
#include "core/ObservationExamples.h"
#include "core/Struct_Weather.h"

namespace {

using W = Struct_Weather;
using TextMember = std::string Struct_Weather::*;

struct Set {
    TextMember member;
    const char* value;
};

std::string EnglishStub(int id) {
    return "E" + std::to_string(id);
}
std::string JapaneseStub(int id) {
    return "J" + std::to_string(id);
}

FixedShipData UnregisteredShip() {
    return examples::ExampleShip();
}

// A VOSClim ship whose own values are all given; the observation still has to
// give its heading, course, speed and apparent wind.
FixedShipData VosClimShip() {
    FixedShipData fixed = examples::ExampleShip();
    fixed.VosClimStatus = 0;
    fixed.DeckCargoHeight = "12";
    fixed.LoadLineDeparture = "+05";
    return fixed;
}

Struct_Weather Changed(const std::vector<Set>& changes) {
    Struct_Weather w = examples::ExampleObservation();
    for (const Set& s : changes) w.*(s.member) = s.value;
    return w;
}

std::string Text(std::initializer_list<int> ids, char language = 'E') {
    std::string out;
    for (int id : ids) out += language + std::to_string(id) + "\r\n";
    return out;
}

// The entries of a findings text written by EnglishStub, in order.
std::vector<int> Entries(const std::string& text) {
    std::vector<int> ids;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos || text[start] != 'E') {
            ADD_FAILURE() << "not a findings line at " << start << ": " << text.substr(start);
            break;
        }
        ids.push_back(numtext::LeadingInt(text.substr(start + 1, end - start - 1)));
        start = end + 2;
    }
    return ids;
}

std::vector<int> EntriesAmong(const Struct_Weather& w, const std::vector<int>& group,
                              const FixedShipData& fixed = UnregisteredShip()) {
    std::vector<int> ids = Entries(w.CheckObservation(fixed, EnglishStub));
    std::erase_if(ids, [&](int id) { return std::find(group.begin(), group.end(), id) == group.end(); });
    return ids;
}

struct Row {
    const char* name;
    std::vector<Set> changes;
    std::vector<int> expected;
};

// Each row starts from the example, applies its changes and compares the
// entries of group that it gives.
void ExpectRows(const std::vector<Row>& rows, const std::vector<int>& group) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(EntriesAmong(Changed(row.changes), group), row.expected);
    }
}

const std::vector<int> kEveryEntry = {
    33009, 33348, 33349, 33350, 33351, 33352, 33353, 33354, 33355, 33356, 33357, 33359, 33360, 33361, 33362,
    33363, 33364, 33365, 33366, 33367, 33368, 33369, 33370, 33371, 33372, 33373, 33374, 33375, 33376, 33377,
    33378, 33379, 33380, 33381, 33382, 33383, 33384, 33385, 33386, 33387, 33388, 33389, 33390, 33391, 33392,
    33393, 33394, 33395, 33396, 33397, 33398, 33399, 33400, 33401, 33402, 33403, 33404, 33406,
};

TEST(ConsistencyChecks, AFreshRecordListsEveryMissingElementInOrder) {
    const Struct_Weather fresh(VosClimShip(), ObservationItems{});
    const std::string missing =
        Text({33009, 33359, 33360, 33348, 33349, 33350, 33351, 33352, 33353, 33354, 33355, 33356, 33357});
    EXPECT_EQ(fresh.CheckObservation(UnregisteredShip(), EnglishStub), missing);
    // A VOSClim ship is also told that its VOSClim values are missing, last.
    EXPECT_EQ(fresh.CheckObservation(VosClimShip(), EnglishStub), missing + Text({33406}));
    // The texts come from the lookup, so the language in force decides them.
    EXPECT_EQ(
        fresh.CheckObservation(UnregisteredShip(), JapaneseStub),
        Text({33009, 33359, 33360, 33348, 33349, 33350, 33351, 33352, 33353, 33354, 33355, 33356, 33357},
             'J'));
}

TEST(ConsistencyChecks, TheFullyObservedExampleHasNoFindings) {
    EXPECT_EQ(examples::ExampleObservation().CheckObservation(UnregisteredShip(), EnglishStub), "");
}

// Every check that applies is reported, in the order of the checks, whatever
// the earlier ones found.
TEST(ConsistencyChecks, FindingsStandInTheOrderOfTheChecks) {
    const Struct_Weather w = Changed({
        {&W::Year, ""},                                              // no date
        {&W::LaLa, "10"},     {&W::LaMinutes, "00"},                 // low latitude
        {&W::N, "4"},         {&W::Nh, "8"},                         // more low cloud than sky
        {&W::SnT, "0"},       {&W::TTT, "135"},                      // 13.5 degC
        {&W::SnTd, "0"},      {&W::TdTdTd, "150"},                   // dew point above the dry bulb
        {&W::Sw, "0"},        {&W::TbTbTb, "140"},                   // wet bulb between them
        {&W::ww, "71"},       {&W::W1, "7"},         {&W::W2, "7"},  // snow
        {&W::CL, "3"},        {&W::CM, "5"},         {&W::CH, "7"},
        {&W::Ss, "0"},        {&W::TwTwTw, "040"},  // sea 4.0 degC
        {&W::ff, "30"},       {&W::HwHw, "01"},     // force 7, half a metre of sea
        {&W::VV, "98"},                             // 20 km in snow
        {&W::a, "4"},         {&W::ppp, "010"},     // steady, yet a change
        {&W::dw1dw1, "99"},   {&W::dw2dw2, "00"},   // unknown swell and a second one
        {&W::Rs, "1"},                              // ice building up
        {&W::ShipCourse, ""},                       // VOSClim value missing
    });
    EXPECT_EQ(w.CheckObservation(VosClimShip(), EnglishStub),
              Text({33009, 33371, 33361, 33362, 33363, 33364, 33365, 33368, 33372, 33375, 33376,
                    33377, 33382, 33388, 33391, 33391, 33390, 33394, 33403, 33396, 33399, 33406}));
}

TEST(ConsistencyChecks, EveryReportCarriesDateTimePositionCloudWindAndShipMovement) {
    ExpectRows(
        {
            {"no year: date missing", {{&W::Year, ""}}, {33009}},
            {"no month: date missing", {{&W::Month, ""}}, {33009}},
            {"no hour: date and YYGGiw missing", {{&W::GG, ""}}, {33009, 33359}},
            {"no day: date and YYGGiw missing", {{&W::YY, ""}}, {33009, 33359}},
            {"no wind indicator: YYGGiw missing", {{&W::iw, ""}}, {33359}},
            {"no quadrant: position missing", {{&W::Qc, ""}}, {33360}},
            {"no latitude degrees", {{&W::LaLa, ""}}, {33360}},
            {"no latitude minutes", {{&W::LaMinutes, ""}}, {33360}},
            {"no longitude degrees", {{&W::LoLoLo, ""}}, {33360}},
            {"no longitude minutes", {{&W::LoMinutes, ""}}, {33360}},
            {"no cloud base", {{&W::h, ""}}, {33348}},
            {"no visibility", {{&W::VV, ""}}, {33349}},
            {"no total cloud", {{&W::N, ""}}, {33350}},
            {"no wind direction", {{&W::dd, ""}}, {33351}},
            {"no wind speed", {{&W::ff, ""}}, {33351}},
            {"no wind at all: one finding", {{&W::dd, ""}, {&W::ff, ""}}, {33351}},
            {"no Nh", {{&W::Nh, ""}}, {33352}},
            {"no CL", {{&W::CL, ""}}, {33353}},
            {"no CM", {{&W::CM, ""}}, {33354}},
            {"no CH", {{&W::CH, ""}}, {33355}},
            {"no direction of the ship", {{&W::Ds, ""}}, {33356}},
            {"no speed of the ship", {{&W::Vs, ""}}, {33357}},
            {"'/' not observed is entered (h, Ds, Vs)", {{&W::h, "/"}, {&W::Ds, "/"}, {&W::Vs, "/"}}, {}},
            {"'//' not observed is entered (VV, dd)", {{&W::VV, "//"}, {&W::dd, "//"}}, {}},
            // N "/" is entered, reads as 0 beside Nh 5, and the cloud group is not 8////.
            {"N '/' is entered and reads as 0", {{&W::N, "/"}}, {33371, 33401}},
        },
        kEveryEntry);
}

TEST(ConsistencyChecks, CloudAmountsAndTemperaturesAgainstEachOther) {
    ExpectRows(
        {
            {"more low cloud than the whole sky", {{&W::N, "4"}, {&W::Nh, "5"}}, {33371}},
            {"low cloud covering all the cloud there is", {{&W::N, "5"}, {&W::Nh, "5"}}, {}},
            {"sky not observed reads as 0 against Nh", {{&W::N, "/"}, {&W::Nh, "5"}}, {33371}},
            {"Nh not observed reads as 0", {{&W::Nh, "/"}}, {}},
            {"no Nh: amounts not compared", {{&W::N, "4"}, {&W::Nh, ""}}, {}},
            // Without a wet bulb only the dew point is compared.
            {"dew point +1.0 above air -2.0",
             {{&W::SnT, "1"}, {&W::TTT, "020"}, {&W::SnTd, "0"}, {&W::TdTdTd, "010"}, {&W::Sw, ""}},
             {33361}},
            {"dew point -1.0 above air -2.0",
             {{&W::SnT, "1"}, {&W::TTT, "020"}, {&W::SnTd, "1"}, {&W::TdTdTd, "010"}, {&W::Sw, ""}},
             {33361}},
            {"dew point -2.0 below air -1.0",
             {{&W::SnT, "1"}, {&W::TTT, "010"}, {&W::SnTd, "1"}, {&W::TdTdTd, "020"}, {&W::Sw, ""}},
             {}},
            {"dew point equal to the air", {{&W::TdTdTd, "152"}, {&W::Sw, ""}}, {}},
            {"dew point without its sign is not compared", {{&W::SnTd, ""}, {&W::TdTdTd, "200"}}, {}},
            {"wet bulb above the dry bulb", {{&W::TbTbTb, "153"}}, {33362}},
            {"dew point above the wet bulb", {{&W::TdTdTd, "121"}}, {33363}},
            {"wet bulb without Sw is not compared", {{&W::Sw, ""}, {&W::TbTbTb, "900"}}, {}},
        },
        {33371, 33361, 33362, 33363});
}

// The wet-bulb figure carries its sign in Sw: 1, 2 (iced bulb) and 6 are
// negative, every other figure positive. Air 0.0, dew point -1.0, wet bulb 2.0
// with either sign: a positive wet bulb is above the air, a negative one below
// the dew point.
TEST(ConsistencyChecks, WetBulbSignComesFromSw) {
    struct SwRow {
        const char* Sw;
        std::vector<int> expected;
    };
    const SwRow rows[] = {
        {"0", {33362}}, {"5", {33362}}, {"7", {33362}}, {"1", {33363}}, {"2", {33363}}, {"6", {33363}},
    };
    for (const SwRow& row : rows) {
        SCOPED_TRACE(std::string("Sw ") + row.Sw);
        const Struct_Weather w = Changed({{&W::SnT, "0"},
                                          {&W::TTT, "000"},
                                          {&W::SnTd, "1"},
                                          {&W::TdTdTd, "010"},
                                          {&W::Sw, row.Sw},
                                          {&W::TbTbTb, "020"}});
        EXPECT_EQ(EntriesAmong(w, {33361, 33362, 33363}), row.expected);
    }
}

TEST(ConsistencyChecks, WeatherAndTemperaturesAgainstLatitude) {
    ExpectRows(
        {
            {"snow at 19 deg 59' is within 20 degrees",
             {{&W::LaLa, "19"}, {&W::LaMinutes, "59"}, {&W::ww, "71"}},
             {33364}},
            {"snow at 20 deg 00' is not", {{&W::LaLa, "20"}, {&W::LaMinutes, "00"}, {&W::ww, "71"}}, {}},
            {"southern latitudes alike",
             {{&W::Qc, "3"}, {&W::LaLa, "05"}, {&W::LaMinutes, "00"}, {&W::ww, "71"}},
             {33364}},
            {"no latitude minutes: latitude checks skipped",
             {{&W::LaLa, "05"}, {&W::LaMinutes, ""}, {&W::ww, "71"}},
             {}},
            {"snow in both past weather figures at 10 deg",
             {{&W::LaLa, "10"}, {&W::LaMinutes, "00"}, {&W::W1, "7"}, {&W::W2, "7"}},
             {33365}},
            {"snow in one past weather figure only",
             {{&W::LaLa, "10"}, {&W::LaMinutes, "00"}, {&W::W1, "7"}, {&W::W2, "6"}},
             {}},
            {"snow in the past weather at 20 deg 00'",
             {{&W::LaLa, "20"}, {&W::LaMinutes, "00"}, {&W::W1, "7"}, {&W::W2, "7"}},
             {}},
            {"no present weather: past weather not looked at",
             {{&W::LaLa, "10"}, {&W::LaMinutes, "00"}, {&W::ww, ""}, {&W::W1, "7"}, {&W::W2, "7"}},
             {}},
            {"present weather '//' is entered, so past weather is looked at",
             {{&W::LaLa, "10"}, {&W::LaMinutes, "00"}, {&W::ww, "//"}, {&W::W1, "7"}, {&W::W2, "7"}},
             {33365}},
            {"air below zero at 19 deg 59'",
             {{&W::LaLa, "19"}, {&W::LaMinutes, "59"}, {&W::SnT, "1"}, {&W::TTT, "010"}},
             {33375}},
            {"air 13.9 degC at 19 deg 59'",
             {{&W::LaLa, "19"}, {&W::LaMinutes, "59"}, {&W::TTT, "139"}},
             {33375}},
            {"air 14.0 degC at 19 deg 59'", {{&W::LaLa, "19"}, {&W::LaMinutes, "59"}, {&W::TTT, "140"}}, {}},
            {"air 13.9 degC at 20 deg 00'", {{&W::LaLa, "20"}, {&W::LaMinutes, "00"}, {&W::TTT, "139"}}, {}},
            {"air sign '/' gives nothing", {{&W::LaLa, "05"}, {&W::SnT, "/"}, {&W::TTT, "010"}}, {}},
            {"sea 5.0 degC at 34 deg 59'",
             {{&W::LaLa, "34"}, {&W::LaMinutes, "59"}, {&W::TwTwTw, "050"}},
             {33376}},
            {"sea 5.1 degC at 34 deg 59'",
             {{&W::LaLa, "34"}, {&W::LaMinutes, "59"}, {&W::TwTwTw, "051"}},
             {}},
            {"sea 5.0 degC at 35 deg 00'",
             {{&W::LaLa, "35"}, {&W::LaMinutes, "00"}, {&W::TwTwTw, "050"}},
             {}},
            {"sea below zero at the intake", {{&W::LaLa, "34"}, {&W::Ss, "1"}, {&W::TwTwTw, "010"}}, {33376}},
            {"bucket sea temperature gives nothing",
             {{&W::LaLa, "34"}, {&W::Ss, "2"}, {&W::TwTwTw, "010"}},
             {}},
            {"negative bucket sea temperature gives nothing",
             {{&W::LaLa, "34"}, {&W::Ss, "3"}, {&W::TwTwTw, "010"}},
             {}},
        },
        {33364, 33365, 33375, 33376});
}

// The edges of the snow, ice and freezing weather list, at 10 degrees.
TEST(ConsistencyChecks, SnowAndIceWeatherListNearTheEquator) {
    struct WwRow {
        const char* ww;
        bool impossible;
    };
    const WwRow rows[] = {
        {"21", false}, {"22", true},  {"24", true},  {"25", false}, {"26", true},  {"35", false},
        {"36", true},  {"39", true},  {"40", false}, {"47", false}, {"48", true},  {"49", true},
        {"50", false}, {"55", false}, {"56", true},  {"57", true},  {"58", false}, {"65", false},
        {"66", true},  {"79", true},  {"80", false}, {"82", false}, {"83", true},  {"88", true},
        {"89", false}, {"92", false}, {"93", true},  {"94", true},  {"95", false},
    };
    for (const WwRow& row : rows) {
        SCOPED_TRACE(std::string("ww ") + row.ww);
        const Struct_Weather w = Changed({{&W::LaLa, "10"}, {&W::LaMinutes, "00"}, {&W::ww, row.ww}});
        EXPECT_EQ(EntriesAmong(w, {33364}), row.impossible ? std::vector<int>{33364} : std::vector<int>{});
    }
}

TEST(ConsistencyChecks, PresentWeatherAgainstCloudTypesAndIceAccretion) {
    ExpectRows(
        {
            // Thunderstorms and hail want cumulonimbus.
            {"hail shower under Sc: hail only (89 is not an 80-88 shower)",
             {{&W::ww, "89"}, {&W::CL, "5"}},
             {33366}},
            {"hail shower under Cb calvus", {{&W::ww, "89"}, {&W::CL, "3"}}, {}},
            {"hail shower under Cb capillatus", {{&W::ww, "90"}, {&W::CL, "9"}}, {}},
            {"thunderstorm under Sc cumulogenitus", {{&W::ww, "95"}, {&W::CL, "8"}}, {33366}},
            {"thunderstorm under Cu congestus", {{&W::ww, "95"}, {&W::CL, "2"}}, {33366}},
            {"thunderstorm, CL not observed", {{&W::ww, "99"}, {&W::CL, "/"}}, {}},
            // Showers want cumulus or cumulonimbus.
            {"rain at the time after thunder, under St: shower rule only",
             {{&W::ww, "91"}, {&W::CL, "6"}},
             {33367}},
            {"rain shower under Cu congestus", {{&W::ww, "80"}, {&W::CL, "2"}}, {}},
            {"snow shower under Sc cumulogenitus", {{&W::ww, "88"}, {&W::CL, "8"}}, {}},
            {"shower under Sc", {{&W::ww, "88"}, {&W::CL, "5"}}, {33367}},
            {"snow at the time after thunder, under Cu humilis", {{&W::ww, "94"}, {&W::CL, "1"}}, {33367}},
            // Continuous rain and snow: no cumulus, and nimbostratus or altostratus above.
            {"rain under Cu humilis", {{&W::ww, "60"}, {&W::CL, "1"}, {&W::CM, "2"}}, {33368}},
            {"ice pellets under Cb calvus", {{&W::ww, "79"}, {&W::CL, "3"}, {&W::CM, "7"}}, {33368}},
            {"rain under Sc", {{&W::ww, "60"}, {&W::CL, "4"}, {&W::CM, "2"}}, {}},
            {"rain, CL not observed", {{&W::ww, "60"}, {&W::CL, "/"}, {&W::CM, "2"}}, {}},
            {"rain under Cu with altocumulus: both",
             {{&W::ww, "60"}, {&W::CL, "1"}, {&W::CM, "5"}},
             {33368, 33372}},
            {"rain under altocumulus", {{&W::ww, "60"}, {&W::CL, "5"}, {&W::CM, "5"}}, {33372}},
            {"snow under nimbostratus", {{&W::ww, "79"}, {&W::CL, "5"}, {&W::CM, "2"}}, {}},
            {"snow, CM not observed", {{&W::ww, "70"}, {&W::CL, "5"}, {&W::CM, "/"}}, {}},
            {"shower under altocumulus", {{&W::ww, "80"}, {&W::CL, "2"}, {&W::CM, "5"}}, {}},
            // Fog and drizzle want stratus.
            {"fog under Sc", {{&W::ww, "40"}, {&W::CL, "5"}}, {33369}},
            {"drizzle under St fractus", {{&W::ww, "59"}, {&W::CL, "7"}}, {}},
            {"fog, CL not observed", {{&W::ww, "45"}, {&W::CL, "/"}}, {}},
            {"blowing snow is not fog", {{&W::ww, "39"}, {&W::CL, "5"}}, {}},
            // Lightning, thunder and funnel clouds want cumulonimbus.
            {"lightning under Sc", {{&W::ww, "13"}, {&W::CL, "5"}}, {33370}},
            {"thunder under Cb capillatus", {{&W::ww, "17"}, {&W::CL, "9"}}, {}},
            {"funnel cloud under Cu humilis", {{&W::ww, "19"}, {&W::CL, "1"}}, {33370}},
            {"precipitation in sight is not thunder", {{&W::ww, "14"}, {&W::CL, "5"}}, {}},
            {"squalls are not thunder", {{&W::ww, "18"}, {&W::CL, "5"}}, {}},
            {"no CL: cloud types not compared", {{&W::ww, "89"}, {&W::CL, ""}}, {}},
            // Freezing rain ices from rain; freezing drizzle not from fog or rain.
            {"freezing rain, icing from rain",
             {{&W::ww, "66"}, {&W::CL, "5"}, {&W::CM, "2"}, {&W::Is, "4"}},
             {}},
            {"freezing rain, icing figure 7",
             {{&W::ww, "67"}, {&W::CL, "5"}, {&W::CM, "2"}, {&W::Is, "7"}},
             {}},
            {"freezing rain, icing from spray",
             {{&W::ww, "66"}, {&W::CL, "5"}, {&W::CM, "2"}, {&W::Is, "1"}},
             {33373}},
            {"freezing rain, icing cause '/' is entered",
             {{&W::ww, "67"}, {&W::CL, "5"}, {&W::CM, "2"}, {&W::Is, "/"}},
             {33373}},
            {"freezing rain, no icing group",
             {{&W::ww, "66"}, {&W::CL, "5"}, {&W::CM, "2"}, {&W::Is, ""}},
             {}},
            {"freezing drizzle, icing from fog", {{&W::ww, "56"}, {&W::CL, "7"}, {&W::Is, "2"}}, {33374}},
            {"freezing drizzle, icing from spray and rain",
             {{&W::ww, "57"}, {&W::CL, "7"}, {&W::Is, "5"}},
             {33374}},
            {"freezing drizzle, icing from spray", {{&W::ww, "56"}, {&W::CL, "7"}, {&W::Is, "1"}}, {}},
            {"freezing drizzle, icing figure 6", {{&W::ww, "57"}, {&W::CL, "7"}, {&W::Is, "6"}}, {}},
        },
        {33366, 33367, 33368, 33369, 33370, 33372, 33373, 33374});
}

// Wind in knots against wind waves in half metres, at the edge of every band.
TEST(ConsistencyChecks, WindTooStrongForTheWaves) {
    struct WaveRow {
        const char* ff;
        const char* HwHw;
        bool tooStrong;
    };
    const WaveRow rows[] = {
        {"99", "13", true},
        {"64", "13", true},
        {"64", "14", false},
        {"63", "10", true},
        {"63", "11", false},
        {"56", "10", true},
        {"55", "07", true},
        {"55", "08", false},
        {"48", "07", true},
        {"47", "05", true},
        {"47", "06", false},
        {"41", "05", true},
        {"40", "03", true},
        {"40", "04", false},
        {"34", "03", true},
        {"33", "01", true},
        {"33", "02", false},
        {"28", "01", true},
        {"30", "01", true},
        {"30", "02", false},
        {"27", "00", false},
        // Wave height not determined (a confused sea): nothing to compare.
        {"30", "//", false},
        {"64", "//", false},
        {"30", "", false},
    };
    for (const WaveRow& row : rows) {
        SCOPED_TRACE(std::string("ff ") + row.ff + ", HwHw '" + row.HwHw + "'");
        const Struct_Weather w = Changed({{&W::ff, row.ff}, {&W::HwHw, row.HwHw}});
        EXPECT_EQ(EntriesAmong(w, {33377}), row.tooStrong ? std::vector<int>{33377} : std::vector<int>{});
    }
}

// Visibility against present weather, one line of the check at a time, at the
// edges of each line's visibility figures.
TEST(ConsistencyChecks, VisibilityAgainstPresentWeather) {
    struct VisRow {
        const char* ww;
        const char* VV;
        std::vector<int> expected;
    };
    const VisRow rows[] = {
        {"02", "90", {33378}},  // clear weather with under 50 m
        {"00", "96", {33378}}, {"03", "97", {}},      {"00", "99", {}},
        {"10", "97", {33379}},  // mist at 10 km: mist only, not the thunder or nearby lines
        {"10", "93", {33379}}, {"10", "94", {}},      {"10", "96", {}},
        {"13", "95", {33380}}, {"15", "96", {}},      {"17", "99", {}},
        {"19", "95", {33380}}, {"16", "91", {33381}}, {"16", "92", {}},
        {"16", "96", {}},      {"16", "97", {33381}}, {"06", "98", {33382}},
        {"06", "97", {}},      {"81", "98", {33382}}, {"99", "98", {33382}},
        {"56", "98", {33382}}, {"75", "98", {33386}}, {"04", "97", {33383}},
        {"04", "96", {}},      {"65", "97", {33383}}, {"50", "90", {}},
        {"42", "94", {33384}}, {"49", "93", {}},      {"30", "92", {33385}},
        {"38", "93", {}},      {"36", "99", {}},      {"37", "93", {33386}},
        {"74", "92", {}},      {"55", "90", {}},      {"82", "96", {33387}},
        {"82", "95", {}},      {"20", "90", {}},  // recent weather: no visibility is impossible
        {"02", "//", {}},                         // visibility not observed: nothing to compare
        {"02", "/", {33378}},                     // "/" is not a visibility figure
        {"02", "89", {33378}},                    // neither is a figure below 90
        {"", "90", {}},                           // no present weather
        {"//", "96", {}},                         // present weather not observed is no weather 00
        {"//", "90", {}},
    };
    for (const VisRow& row : rows) {
        SCOPED_TRACE(std::string("ww '") + row.ww + "', VV '" + row.VV + "'");
        const Struct_Weather w = Changed({{&W::ww, row.ww}, {&W::VV, row.VV}});
        EXPECT_EQ(EntriesAmong(w, {33378, 33379, 33380, 33381, 33382, 33383, 33384, 33385, 33386, 33387}),
                  row.expected);
    }
}

TEST(ConsistencyChecks, AirTemperatureAgainstPresentAndPastWeather) {
    ExpectRows(
        {
            {"freezing drizzle at 4.1 degC", {{&W::ww, "56"}, {&W::TTT, "041"}}, {33388}},
            {"freezing drizzle at 4.0 degC", {{&W::ww, "56"}, {&W::TTT, "040"}}, {}},
            {"freezing drizzle at -10.0 degC", {{&W::ww, "56"}, {&W::SnT, "1"}, {&W::TTT, "100"}}, {}},
            {"freezing rain at 4.1 degC", {{&W::ww, "66"}, {&W::TTT, "041"}}, {33388}},
            {"ice pellets at 4.1 degC", {{&W::ww, "79"}, {&W::TTT, "041"}}, {33388}},
            {"rain shower at 20.0 degC", {{&W::ww, "80"}, {&W::TTT, "200"}}, {}},
            {"snow at 13.1 degC", {{&W::ww, "22"}, {&W::TTT, "131"}}, {33388}},
            {"snow at 13.0 degC", {{&W::ww, "22"}, {&W::TTT, "130"}}, {}},
            {"snow shower at 4.1 degC", {{&W::ww, "83"}, {&W::TTT, "041"}}, {33389}},
            {"snow shower at 13.1 degC: both", {{&W::ww, "83"}, {&W::TTT, "131"}}, {33388, 33389}},
            {"snow shower at 4.1 degC, last of the band", {{&W::ww, "86"}, {&W::TTT, "041"}}, {33389}},
            {"small hail at 4.1 degC", {{&W::ww, "87"}, {&W::TTT, "041"}}, {}},
            {"small hail at 13.1 degC", {{&W::ww, "87"}, {&W::TTT, "131"}}, {33388}},
            {"no air sign: not looked at", {{&W::ww, "56"}, {&W::SnT, ""}, {&W::TTT, "200"}}, {}},
            {"snow in both past weather figures at 13.1 degC: twice",
             {{&W::TTT, "131"}, {&W::W1, "7"}, {&W::W2, "7"}},
             {33391, 33391}},
            {"snow in the past weather at 13.0 degC", {{&W::TTT, "130"}, {&W::W1, "7"}, {&W::W2, "7"}}, {}},
            {"snow in W1 only", {{&W::TTT, "150"}, {&W::W1, "7"}, {&W::W2, "2"}}, {33391}},
            {"snow in W2 only", {{&W::TTT, "150"}, {&W::W1, "2"}, {&W::W2, "7"}}, {33391}},
            {"snow in the past weather below zero",
             {{&W::SnT, "1"}, {&W::TTT, "150"}, {&W::W1, "7"}, {&W::W2, "7"}},
             {}},
            {"past weather looked at without present weather",
             {{&W::ww, ""}, {&W::TTT, "150"}, {&W::W1, "7"}, {&W::W2, "7"}},
             {33391, 33391}},
        },
        {33388, 33389, 33391});
}

TEST(ConsistencyChecks, TendencyCloudAgainstWeatherCloudHeightAndSwell) {
    ExpectRows(
        {
            {"steady barometer with a change", {{&W::a, "4"}, {&W::ppp, "001"}}, {33390}},
            {"steady barometer without a change", {{&W::a, "4"}, {&W::ppp, "000"}}, {}},
            {"rising barometer with a change", {{&W::a, "3"}, {&W::ppp, "001"}}, {}},
            {"steady barometer, no amount entered", {{&W::a, "4"}, {&W::ppp, ""}}, {}},
            {"fog with the sky invisible, N 8", {{&W::ww, "45"}, {&W::N, "8"}}, {33392}},
            {"fog with the sky invisible, N 9", {{&W::ww, "45"}, {&W::N, "9"}}, {}},
            {"fog with the sky invisible, N not observed", {{&W::ww, "49"}, {&W::N, "/"}}, {}},
            {"fog with the sky visible", {{&W::ww, "44"}, {&W::N, "8"}}, {}},
            {"clear sky with cloud developing", {{&W::N, "0"}, {&W::h, "9"}, {&W::ww, "03"}}, {33393}},
            {"clear sky, cloud not developing", {{&W::N, "0"}, {&W::h, "9"}, {&W::ww, "02"}}, {}},
            {"clear sky with lightning", {{&W::N, "0"}, {&W::h, "9"}, {&W::ww, "13"}}, {33393}},
            {"clear sky with thunder", {{&W::N, "0"}, {&W::h, "9"}, {&W::ww, "17"}}, {33393}},
            {"clear sky with squalls", {{&W::N, "0"}, {&W::h, "9"}, {&W::ww, "18"}}, {}},
            {"clear sky with fog depositing rime, sky visible",
             {{&W::N, "0"}, {&W::h, "9"}, {&W::ww, "48"}},
             {}},
            {"clear sky with drizzle", {{&W::N, "0"}, {&W::h, "9"}, {&W::ww, "50"}}, {33393}},
            {"clear sky with a thunderstorm", {{&W::N, "0"}, {&W::h, "9"}, {&W::ww, "99"}}, {33393}},
            {"cirrostratus over the whole sky, N 7", {{&W::CH, "7"}, {&W::N, "7"}}, {33394}},
            {"cirrostratus over the whole sky, N 8", {{&W::CH, "7"}, {&W::N, "8"}}, {}},
            {"cirrostratus over the whole sky, N not observed", {{&W::CH, "7"}, {&W::N, "/"}}, {33394}},
            {"no low cloud, middle cloud below 1 km", {{&W::CL, "0"}, {&W::CM, "1"}, {&W::h, "5"}}, {33395}},
            {"no low cloud, middle cloud at 1 km", {{&W::CL, "0"}, {&W::CM, "9"}, {&W::h, "6"}}, {}},
            {"no low cloud, cloud base not observed reads as 0",
             {{&W::CL, "0"}, {&W::CM, "1"}, {&W::h, "/"}},
             {33395}},
            {"no low cloud, no cloud base reads as 0", {{&W::CL, "0"}, {&W::CM, "1"}, {&W::h, ""}}, {33395}},
            {"no low cloud, middle cloud not observed", {{&W::CL, "0"}, {&W::CM, "/"}, {&W::h, "5"}}, {}},
            {"no low cloud, no CH: not looked at",
             {{&W::CL, "0"}, {&W::CM, "1"}, {&W::h, "5"}, {&W::CH, ""}},
             {}},
            {"only high cloud, base below 2.5 km",
             {{&W::CL, "0"}, {&W::CM, "0"}, {&W::CH, "1"}, {&W::h, "8"}},
             {33397}},
            {"only high cloud, base 2.5 km or more",
             {{&W::CL, "0"}, {&W::CM, "0"}, {&W::CH, "9"}, {&W::h, "9"}},
             {}},
            {"only high cloud, no cloud base",
             {{&W::CL, "0"}, {&W::CM, "0"}, {&W::CH, "1"}, {&W::h, ""}},
             {33397}},
            {"no cloud at all, base below 2.5 km",
             {{&W::CL, "0"}, {&W::CM, "0"}, {&W::CH, "0"}, {&W::h, "8"}},
             {}},
            {"high cloud not observed", {{&W::CL, "0"}, {&W::CM, "0"}, {&W::CH, "/"}, {&W::h, "8"}}, {}},
            {"only high cloud, no Nh: not looked at",
             {{&W::Nh, ""}, {&W::CL, "0"}, {&W::CM, "0"}, {&W::CH, "1"}, {&W::h, "8"}},
             {}},
            {"unknown swell direction with a second swell",
             {{&W::dw1dw1, "99"}, {&W::dw2dw2, "00"}},
             {33396}},
            {"unknown swell direction, no second swell", {{&W::dw1dw1, "99"}, {&W::dw2dw2, "//"}}, {}},
            {"known swell direction with a second swell", {{&W::dw1dw1, "36"}, {&W::dw2dw2, "10"}}, {}},
            {"clear sky with a cloud base", {{&W::N, "0"}, {&W::h, "8"}}, {33398}},
            {"clear sky with cloud base not observed", {{&W::N, "0"}, {&W::h, "/"}}, {33398}},
            {"clear sky with h 9", {{&W::N, "0"}, {&W::h, "9"}}, {}},
        },
        {33390, 33392, 33393, 33394, 33395, 33396, 33397, 33398});
}

// The cloud group as a whole: at most one finding, from the last test that holds.
TEST(ConsistencyChecks, CloudGroupAgainstTotalCloud) {
    ExpectRows(
        {
            {"sky invisible, 89///",
             {{&W::N, "9"}, {&W::Nh, "9"}, {&W::CL, "/"}, {&W::CM, "/"}, {&W::CH, "/"}},
             {}},
            {"sky invisible, 8////",
             {{&W::N, "9"}, {&W::Nh, "/"}, {&W::CL, "/"}, {&W::CM, "/"}, {&W::CH, "/"}},
             {33400}},
            {"sky not observed, 8////",
             {{&W::N, "/"}, {&W::Nh, "/"}, {&W::CL, "/"}, {&W::CM, "/"}, {&W::CH, "/"}},
             {}},
            {"sky not observed, 89///",
             {{&W::N, "/"}, {&W::Nh, "9"}, {&W::CL, "/"}, {&W::CM, "/"}, {&W::CH, "/"}},
             {33401}},
            {"clear sky, 80000",
             {{&W::N, "0"}, {&W::Nh, "0"}, {&W::CL, "0"}, {&W::CM, "0"}, {&W::CH, "0"}},
             {}},
            {"clear sky, 80001",
             {{&W::N, "0"}, {&W::Nh, "0"}, {&W::CL, "0"}, {&W::CM, "0"}, {&W::CH, "1"}},
             {33402}},
            {"low cloud over the whole sky, nothing above",
             {{&W::N, "8"}, {&W::Nh, "8"}, {&W::CL, "5"}, {&W::CM, "/"}, {&W::CH, "/"}},
             {}},
            {"low cloud over the whole sky, CM seen",
             {{&W::N, "8"}, {&W::Nh, "8"}, {&W::CL, "5"}, {&W::CM, "2"}, {&W::CH, "/"}},
             {33403}},
            {"low cloud over the whole sky, CH seen",
             {{&W::N, "8"}, {&W::Nh, "8"}, {&W::CL, "5"}, {&W::CM, "/"}, {&W::CH, "0"}},
             {33403}},
            {"middle cloud over the whole sky, CH hidden",
             {{&W::N, "8"}, {&W::Nh, "8"}, {&W::CL, "0"}, {&W::CM, "5"}, {&W::CH, "/"}},
             {}},
            {"middle cloud over the whole sky, CH seen",
             {{&W::N, "8"}, {&W::Nh, "8"}, {&W::CL, "0"}, {&W::CM, "5"}, {&W::CH, "2"}},
             {33404}},
            {"Nh 8 without low or middle cloud",
             {{&W::N, "8"}, {&W::Nh, "8"}, {&W::CL, "0"}, {&W::CM, "0"}, {&W::CH, "/"}},
             {33404}},
            // A later test overwrites an earlier one.
            {"sky invisible and low cloud seen above: the low-cloud finding",
             {{&W::N, "9"}, {&W::Nh, "8"}, {&W::CL, "5"}, {&W::CM, "2"}, {&W::CH, "/"}},
             {33403}},
            {"clear sky and Nh 8 of no cloud: the middle-cloud finding",
             {{&W::N, "0"}, {&W::Nh, "8"}, {&W::CL, "0"}, {&W::CM, "0"}, {&W::CH, "0"}},
             {33404}},
            {"sky not observed and Nh 8 of middle cloud: stays the not-observed finding",
             {{&W::N, "/"}, {&W::Nh, "8"}, {&W::CL, "0"}, {&W::CM, "5"}, {&W::CH, "/"}},
             {33401}},
            {"no N: not looked at",
             {{&W::N, ""}, {&W::Nh, "/"}, {&W::CL, "/"}, {&W::CM, "/"}, {&W::CH, "/"}},
             {}},
            {"no CH: not looked at",
             {{&W::N, "9"}, {&W::Nh, "/"}, {&W::CL, "/"}, {&W::CM, "/"}, {&W::CH, ""}},
             {}},
        },
        {33400, 33401, 33402, 33403, 33404});
}

// Ice cannot build up (Rs 1 slowly, 2 rapidly) in air of 4.0 degC or more.
TEST(ConsistencyChecks, IceBuildingUpInWarmAir) {
    ExpectRows(
        {
            {"building up slowly at 4.0 degC", {{&W::TTT, "040"}, {&W::Rs, "1"}}, {33399}},
            {"building up rapidly at 15.2 degC", {{&W::Rs, "2"}}, {33399}},
            {"building up slowly at 3.9 degC", {{&W::TTT, "039"}, {&W::Rs, "1"}}, {}},
            {"building up at -5.0 degC", {{&W::SnT, "1"}, {&W::TTT, "050"}, {&W::Rs, "1"}}, {}},
            {"not building up", {{&W::Rs, "0"}}, {}},
            {"melting", {{&W::Rs, "3"}}, {}},
            {"rate not observed", {{&W::Rs, "/"}}, {}},
            {"cause of icing without a rate", {{&W::Is, "1"}, {&W::EsEs, "05"}}, {}},
        },
        {33399});
}

TEST(ConsistencyChecks, VosClimShipsAreToldOfMissingVosClimValues) {
    using Member = std::string Struct_Weather::*;
    using FixedMember = std::string FixedShipData::*;
    struct VRow {
        const char* name;
        Member observation;  // emptied in the observation, or
        FixedMember fixed;   // emptied in the ship's data
    };
    const VRow rows[] = {
        {"no deck cargo height", nullptr, &FixedShipData::DeckCargoHeight},
        {"no load line departure", nullptr, &FixedShipData::LoadLineDeparture},
        {"no heading", &W::ShipHeading, nullptr},
        {"no course", &W::ShipCourse, nullptr},
        {"no ship speed", &W::ShipSpeed, nullptr},
        {"no apparent wind direction", &W::ApparentWindDir, nullptr},
        {"no apparent wind speed", &W::ApparentWindSpeed, nullptr},
    };
    for (const VRow& row : rows) {
        SCOPED_TRACE(row.name);
        Struct_Weather w = examples::ExampleObservation();
        FixedShipData registered = VosClimShip();
        if (row.observation) (w.*row.observation).clear();
        if (row.fixed) (registered.*row.fixed).clear();
        EXPECT_TRUE(w.VosClimDataMissing(registered));
        EXPECT_EQ(w.CheckObservation(registered, EnglishStub), Text({33406}));
        // A ship not registered for VOSClim owes none of them.
        FixedShipData unregistered = registered;
        unregistered.VosClimStatus = 1;
        EXPECT_FALSE(w.VosClimDataMissing(unregistered));
        EXPECT_EQ(w.CheckObservation(unregistered, EnglishStub), "");
    }
    EXPECT_FALSE(examples::ExampleObservation().VosClimDataMissing(VosClimShip()));
}

}  // namespace
