// The IMMT-5 logbook record: the fully observed example byte for byte, a record
// with nothing entered, and the rules that choose each column. Every record
// must keep its 172 columns whatever it holds.
#include <gtest/gtest.h>

#include <string>

#include "core/ObservationExamples.h"
#include "core/Struct_Weather.h"

namespace {

std::string Record(const Struct_Weather& w, const FixedShipData& fixed, const ObservationItems& items) {
    std::string out = "left over";
    EXPECT_TRUE(w.BuildLogbookRecord(fixed, items, out));
    EXPECT_EQ(out.size(), Struct_Weather::kLogbookRecordLength);
    return out;
}

TEST(LogbookRecord, WorkedExampleByteForByte) {
    EXPECT_EQ(Record(examples::ExampleObservation(), examples::ExampleShip(), ObservationItems{}),
              examples::kExampleLogbookRecord);
}

TEST(LogbookRecord, NothingEnteredGivesSlashesAndBlanks) {
    const FixedShipData fixed = examples::ExampleShip();
    // Year and month are written as typed, so an empty date leaves them blank;
    // a psychrometer ship without a dew point still writes type "6", and an
    // empty sea-temperature sign counts as not positive.
    const std::string expected =
        "3      ////////////0//////4//////6///////////////1///10//////////////4"
        " ABCD7  QZ3014    /////////////////////8500000000000000000000 "
        "                   0000 000////401234567";
    EXPECT_EQ(Record(Struct_Weather(fixed, ObservationItems{}), fixed, ObservationItems{}), expected);
}

TEST(LogbookRecord, ColumnRules) {
    struct Row {
        const char* name;
        void (*record)(Struct_Weather&);
        void (*ship)(FixedShipData&);
        void (*items)(ObservationItems&);
        std::size_t position;  // first column, counted from 1
        const char* expected;
    };
    // Each row changes the fully observed example and reads the columns it affects.
    const Row rows[] = {
        {"a two-figure year is written as typed, blank padded", [](Struct_Weather& w) { w.Year = "13"; },
         nullptr, nullptr, 2, "13  "},
        {"a latitude without minutes has no tenths", [](Struct_Weather& w) { w.LaMinutes.clear(); }, nullptr,
         nullptr, 13, "///"},
        {"a missing quadrant leaves the longitude out although degrees and minutes are given",
         [](Struct_Weather& w) { w.Qc.clear(); }, nullptr, nullptr, 12, "/302////"},
        {"a figure too long for its column leaves the column blank", [](Struct_Weather& w) { w.VV = "970"; },
         nullptr, nullptr, 22, "  "},
        {"iw typed as a star is a missing figure", [](Struct_Weather& w) { w.iw = "*"; }, nullptr, nullptr,
         27, "/"},
        {"temperatures read to 0.5 degC", nullptr, [](FixedShipData& f) { f.TemperatureUnit = 0.5; }, nullptr,
         1, "4"},
        {"temperatures read to whole degrees", nullptr, [](FixedShipData& f) { f.TemperatureUnit = 1.0; },
         nullptr, 1, "5"},
        {"a dew point from a hygrometer keeps its sign", [](Struct_Weather& w) { w.SnTd = "1"; },
         [](FixedShipData& f) { f.DewPointMethod = 0; }, nullptr, 34, "1"},
        {"a positive computed dew point is type 5", nullptr, nullptr, nullptr, 34, "5"},
        {"a negative computed dew point is type 6", [](Struct_Weather& w) { w.SnTd = "1"; }, nullptr, nullptr,
         34, "6"},
        {"a negative dew point computed from an iced bulb is type 7",
         [](Struct_Weather& w) {
             w.SnTd = "1";
             w.Sw = "2";
         },
         nullptr, nullptr, 34, "7"},
        {"odd Ss is a negative sea temperature", [](Struct_Weather& w) { w.Ss = "3"; }, nullptr, nullptr, 50,
         "1"},
        {"even Ss is a positive sea temperature", [](Struct_Weather& w) { w.Ss = "6"; }, nullptr, nullptr, 50,
         "0"},
        {"sea temperature by bucket", nullptr, [](FixedShipData& f) { f.SstMethodInUse = 1; }, nullptr, 54,
         "0"},
        {"sea temperature by hull contact sensor", nullptr, [](FixedShipData& f) { f.SstMethodInUse = 2; },
         nullptr, 54, "3"},
        {"sea temperature by another method", nullptr, [](FixedShipData& f) { f.SstMethodInUse = 3; },
         nullptr, 54, "7"},
        {"without visual wind waves the instrument waves fill the wave columns",
         [](Struct_Weather& w) {
             w.PaPa = "06";
             w.HaHa = "02";
         },
         nullptr, [](ObservationItems& i) { i.switches[ObservationItems::WindWave] = 1; }, 56, "0602"},
        {"first-swell direction 00 zeroes the first swell",
         [](Struct_Weather& w) {
             w.dw1dw1 = "00";
             w.dw2dw2 = "00";
         },
         nullptr, nullptr, 60, "000000"},
        {"first-swell direction 00 zeroes the second swell",
         [](Struct_Weather& w) {
             w.dw1dw1 = "00";
             w.dw2dw2 = "18";
         },
         nullptr, nullptr, 99, "000000"},
        {"second-swell direction 00 alone blanks the second swell", nullptr, nullptr, nullptr, 99, "      "},
        {"a real second swell with a missing height",
         [](Struct_Weather& w) {
             w.dw2dw2 = "18";
             w.Pw2Pw2 = "06";
         },
         nullptr, nullptr, 99, "1806//"},
        {"a five-character call sign is followed by two blanks", nullptr, nullptr, nullptr, 72,
         "ABCD7  QZ30"},
        {"a call sign too long for its column keeps the record in shape", nullptr,
         [](FixedShipData& f) { f.CallSign = "ABCDEFG8"; }, nullptr, 72, "ABCDEFGQZ30"},
        {"a ship without weather observations writes iX 3", [](Struct_Weather& w) { w.iX = "3"; }, nullptr,
         nullptr, 83, "3"},
        {"a heading too long for its column is blank", [](Struct_Weather& w) { w.ShipHeading = "1234"; },
         nullptr, nullptr, 133, "   "},
        {"the course keeps its whole degrees", [](Struct_Weather& w) { w.ShipCourse = "7.5"; }, nullptr,
         nullptr, 136, "007"},
        {"a one-figure speed gets a leading zero", [](Struct_Weather& w) { w.ShipSpeed = "5"; }, nullptr,
         nullptr, 139, "05"},
        {"a speed of three figures is blank", [](Struct_Weather& w) { w.ShipSpeed = "123"; }, nullptr,
         nullptr, 139, "  "},
        {"deck cargo height gets a leading zero", nullptr, [](FixedShipData& f) { f.DeckCargoHeight = "5"; },
         nullptr, 141, "05"},
        {"load line above the sea: + is coded 0", nullptr,
         [](FixedShipData& f) { f.LoadLineDeparture = "+05"; }, nullptr, 143, "005"},
        {"load line below the sea: - is coded 1", nullptr,
         [](FixedShipData& f) { f.LoadLineDeparture = "-12"; }, nullptr, 143, "112"},
        {"a relative wind from dead ahead typed 0 is written 360: 000 is no relative wind",
         [](Struct_Weather& w) { w.ApparentWindDir = "0"; }, nullptr, nullptr, 146, "360020"},
        {"no relative wind at all stays 000",
         [](Struct_Weather& w) {
             w.ApparentWindDir = "0";
             w.ApparentWindSpeed = "0.4";
         },
         nullptr, nullptr, 146, "000000"},
        {"apparent wind speed keeps its whole knots", [](Struct_Weather& w) { w.ApparentWindSpeed = "7"; },
         nullptr, nullptr, 149, "007"},
        {"humidity from a hygrometer in tenths", nullptr,
         [](FixedShipData& f) {
             f.HumidityMethod = 0;
             f.HumidityUnit = 0.1;
         },
         nullptr, 164, "0"},
        {"humidity from a hygrometer in whole percent", nullptr,
         [](FixedShipData& f) { f.HumidityMethod = 0; }, nullptr, 164, "1"},
        {"humidity computed in tenths", nullptr, [](FixedShipData& f) { f.HumidityUnit = 0.1; }, nullptr, 164,
         "3"},
        {"an automatic station with visual observations added", nullptr,
         [](FixedShipData& f) { f.AwsFitted = 1; }, nullptr, 165, "2"},
        {"an automatic station alone", nullptr, [](FixedShipData& f) { f.AwsFitted = 1; },
         [](ObservationItems& i) { i.switches.fill(1); }, 165, "1"},
        {"no IMO number gives seven blanks", nullptr, [](FixedShipData& f) { f.ImoNumber.clear(); }, nullptr,
         166, "       "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Struct_Weather w = examples::ExampleObservation();
        FixedShipData fixed = examples::ExampleShip();
        ObservationItems items;
        if (row.record) row.record(w);
        if (row.ship) row.ship(fixed);
        if (row.items) row.items(items);
        const std::string record = Record(w, fixed, items);
        const std::string expected = row.expected;
        ASSERT_LE(row.position - 1 + expected.size(), record.size());
        EXPECT_EQ(record.substr(row.position - 1, expected.size()), expected);
    }
}

}  // namespace
