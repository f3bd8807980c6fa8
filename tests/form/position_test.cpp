// The position checks: the land check through the sea-map tiles shipped with
// the program, the change of position since the report of three hours
// earlier, and the course and speed made good (Ds, Vs) from the two.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "tests/form/CheckedShip.h"

namespace {

// The ship with the program folder on the committed tiles.
struct MappedShip : CheckedShip {
    MappedShip() {
        platform.paths.program = std::string(ZERUDI_SOURCE_DIR) + "/resources/";
        openNewObservation();
    }

    // The position as the form's variables hold it after the position fields.
    void Place(const char* latDeg, const char* latMin, bool south, const char* lonDeg, const char* lonMin,
               bool west) {
        form.text[fid::LatDeg] = latDeg;
        form.text[fid::LatMin] = latMin;
        form.text[fid::LonDeg] = lonDeg;
        form.text[fid::LonMin] = lonMin;
        form.latHemisphere = south ? 1 : 0;
        form.lonHemisphere = west ? 1 : 0;
        Struct_Weather& r = form.record;
        r.LaLa = latDeg;
        r.LaMinutes = latMin;
        r.LoLoLo = lonDeg;
        r.LoMinutes = lonMin;
        r.Qc = !south ? (west ? "7" : "1") : (west ? "5" : "3");
    }
};

struct Cell {
    const char* name;
    const char* latDeg;
    const char* latMin;
    bool south;
    const char* lonDeg;
    const char* lonMin;
    bool west;
    const char* tile;
    int row, column;
};

TEST(SeaMap, EachPositionHasItsTileRowAndColumn) {
    const Cell rows[] = {
        {"Tokyo approaches: the tile's western edge", "35", "00", false, "140", "00", false, "E140N40.src",
         50, 0},
        {"40 deg N itself is the first row of the tile below", "40", "00", false, "140", "30", false,
         "E140N40.src", 0, 5},
        {"the first tenth north of 40 deg is the northern tile's last row", "40", "06", false, "140", "30",
         false, "E140N90.src", 499, 5},
        {"south of the equator in the N40 tile, west of Greenwich", "0", "30", true, "10", "00", true,
         "W020N40.src", 405, 100},
        {"south of 10 deg S, east of 20 deg E", "15", "00", true, "30", "00", false, "E020S10.src", 50, 100},
        {"an east longitude under 20 deg counts from 20 deg W", "35", "00", false, "5", "30", false,
         "W020N40.src", 50, 255},
        {"south of 10 deg S the row counts from 10 deg S", "10", "30", true, "30", "00", false, "E020S10.src",
         5, 100},
        {"polar tile east of Greenwich", "65", "00", true, "30", "00", false, "W000S60.src", 50, 300},
        {"polar tile at 60 deg W", "65", "00", true, "60", "00", true, "W060S60.src", 50, 0},
        {"180 deg E north of 40 deg N", "45", "00", false, "180", "00", false, "W180N90.src", 450, 0},
        {"180 deg E south of 40 deg N", "35", "00", false, "180", "00", false, "W180N40.src", 50, 0},
        {"north pole", "90", "00", false, "0", "00", false, "W020N90.src", 0, 200},
        {"south pole", "89", "54", true, "100", "00", false, "E060S60.src", 299, 400},
        // A fault met before: the tile was chosen on the exact position but the cell on the
        // truncated tenths, so these read past the end of their tile (a false
        // land warning) or the mirrored cell.
        {"40 deg 03' N stays in the tile of its row", "40", "03", false, "140", "30", false, "E140N40.src", 0,
         5},
        {"40 deg 05' N stays in the tile of its row", "40", "05", false, "30", "00", true, "W060N40.src", 0,
         300},
        {"20 deg 03' W stays in the tile of its column", "45", "00", false, "20", "03", true, "W020N90.src",
         450, 0},
        {"60 deg 05' W stays in the tile of its column", "45", "00", false, "60", "05", true, "W060N90.src",
         450, 0},
        {"100 deg 01' W stays in the tile of its column", "45", "00", false, "100", "01", true, "W100N90.src",
         450, 0},
        {"140 deg 04' W stays in the tile of its column", "45", "00", false, "140", "04", true, "W140N90.src",
         450, 0},
        {"180 deg E south of 60 deg S is the first column of 180 deg W", "65", "00", true, "180", "00", false,
         "W180S60.src", 50, 0},
        {"60 deg 30' W south of 60 deg S is not mirrored about 60 deg W", "65", "00", true, "60", "30", true,
         "W120S60.src", 50, 595},
        {"120 deg 30' W south of 60 deg S is not mirrored about 120 deg W", "65", "00", true, "120", "30",
         true, "W180S60.src", 50, 595},
        {"the first tenth west of Greenwich south of 60 deg S", "65", "00", true, "0", "03", true,
         "W000S60.src", 50, 0},
    };
    MappedShip ship;
    for (const Cell& row : rows) {
        SCOPED_TRACE(row.name);
        ship.Place(row.latDeg, row.latMin, row.south, row.lonDeg, row.lonMin, row.west);
        const std::string tile = ship.form.SeaMapTileName();
        EXPECT_EQ(tile, row.tile);
        int column = -1, cellRow = -1;
        ship.form.SeaMapCell(tile, column, cellRow);
        EXPECT_EQ(cellRow, row.row);
        EXPECT_EQ(column, row.column);
    }
    ship.Place("45", "00", false, "180", "30", true);
    EXPECT_EQ(ship.form.SeaMapTileName(), "") << "beyond 180 deg W no tile covers the position";
}

struct Place {
    const char* name;
    const char* latDeg;
    const char* latMin;
    bool south;
    const char* lonDeg;
    const char* lonMin;
    bool west;
    int result;
};

TEST(SeaMap, TheTilesTellSeaFromLand) {
    constexpr int sea = CDeruridaDlg::LandSea, land = CDeruridaDlg::LandLand;
    const Place rows[] = {
        {"mid North Atlantic", "30", "00", false, "40", "00", true, sea},
        {"Sahara", "23", "00", false, "10", "00", false, land},
        {"central Australia", "25", "00", true, "135", "00", false, land},
        {"Indian Ocean", "20", "00", true, "80", "00", false, sea},
        {"Amazon basin at 60 deg W", "5", "00", true, "60", "00", true, land},
        {"Siberia at 100 deg E", "60", "00", false, "100", "00", false, land},
        {"Greenland ice", "75", "00", false, "40", "00", true, land},
        {"North Sea", "56", "00", false, "3", "00", false, sea},
        {"Moscow", "55", "45", false, "37", "36", false, land},
        {"Tokyo, a city on the coast", "35", "42", false, "139", "42", false, land},
        {"Lake Superior counts as sea", "47", "42", false, "87", "30", true, sea},
        {"Antarctica south of the Indian Ocean", "80", "00", true, "100", "00", false, land},
        {"Antarctica at 60 deg W", "85", "00", true, "60", "00", true, land},
        {"Amundsen Sea", "62", "00", true, "100", "00", true, sea},
        {"Arctic Ocean near the pole", "89", "00", false, "100", "00", true, sea},
        {"north pole", "90", "00", false, "0", "00", false, sea},
        // North and west positions count back towards the tile's edge: these
        // cells differ from the cells east and south of them, which a tile
        // one cell out of step would read.
        {"Long Island Sound, land east and south", "41", "02", false, "72", "38", true, sea},
        {"Ile d'Yeu, sea east and south", "46", "38", false, "2", "14", true, land},
        // Both sides of the tiles' edges.
        {"39 deg 57' N, open Atlantic", "39", "57", false, "30", "00", true, sea},
        {"40 deg 03' N, open Atlantic", "40", "03", false, "30", "00", true, sea},
        {"39 deg 57' N in Kansas", "39", "57", false, "100", "00", true, land},
        {"40 deg 03' N in Nebraska", "40", "03", false, "100", "03", true, land},
        {"19 deg 57' W, mid Atlantic", "45", "00", false, "19", "57", true, sea},
        {"20 deg 03' W, mid Atlantic", "45", "00", false, "20", "03", true, sea},
        {"59 deg 57' W off Nova Scotia", "40", "00", false, "59", "57", true, sea},
        {"60 deg 03' W off Nova Scotia", "40", "00", false, "60", "03", true, sea},
        {"139 deg 57' W, Gulf of Alaska", "50", "00", false, "139", "57", true, sea},
        {"140 deg 03' W, Gulf of Alaska", "50", "00", false, "140", "03", true, sea},
        {"99 deg 57' E in China", "40", "00", false, "99", "57", false, land},
        {"100 deg 03' E in China", "40", "00", false, "100", "03", false, land},
        {"139 deg 57' E in Siberia", "64", "00", false, "139", "57", false, land},
        {"140 deg 03' E in Siberia", "64", "00", false, "140", "03", false, land},
        {"9 deg 57' S in Angola", "9", "57", true, "20", "00", false, land},
        {"10 deg 03' S in Angola", "10", "03", true, "20", "03", false, land},
        {"59 deg 57' S, Southern Ocean", "59", "57", true, "30", "00", false, sea},
        {"60 deg 03' S, Southern Ocean", "60", "03", true, "30", "00", false, sea},
        {"179 deg 57' W, Southern Ocean", "65", "00", true, "179", "57", true, sea},
        {"180 deg E south of 60 deg S reads the map, not past it", "65", "00", true, "180", "00", false, sea},
        {"59 deg 57' E, Southern Ocean", "62", "00", true, "59", "57", false, sea},
        {"60 deg 03' E, Southern Ocean", "62", "00", true, "60", "03", false, sea},
        {"0 deg 03' W, Gulf of Guinea", "3", "00", false, "0", "03", true, sea},
        {"0 deg 03' E, Gulf of Guinea", "3", "00", false, "0", "03", false, sea},
        {"equator in the Pacific", "0", "00", false, "160", "00", true, sea},
        {"beyond 90 deg", "90", "30", false, "10", "00", false, CDeruridaDlg::LandOutOfRange},
        {"beyond 180 deg", "10", "00", false, "180", "30", false, CDeruridaDlg::LandOutOfRange},
        {"an empty part says nothing", "10", "", false, "30", "00", true, sea},
    };
    MappedShip ship;
    for (const Place& row : rows) {
        SCOPED_TRACE(row.name);
        ship.Place(row.latDeg, row.latMin, row.south, row.lonDeg, row.lonMin, row.west);
        EXPECT_EQ(ship.form.LandCheck(), row.result);
    }
}

TEST(SeaMap, AMissingOrShortTileIsNoMapNeverLand) {
    MappedShip ship;
    ship.platform.paths.program = ship.root / "";
    ship.Place("35", "00", false, "139", "42", false);
    EXPECT_EQ(ship.form.LandCheck(), CDeruridaDlg::LandNoMap) << "no SeaMap folder";

    // A cut-off tile: the cell sought lies past the end of the line and past
    // the last line.
    MappedShip cut;
    cut.platform.paths.program = cut.root / "";
    std::filesystem::create_directories(cut.root / "SeaMap");
    std::ofstream(cut.root / "SeaMap/E140N40.src") << "0000000000\r\n1111111111\r\n";
    cut.Place("40", "00", false, "140", "30", false);
    EXPECT_EQ(cut.form.LandCheck(), CDeruridaDlg::LandSea) << "row 0, column 5 of the file";
    cut.Place("39", "54", false, "140", "30", false);
    EXPECT_EQ(cut.form.LandCheck(), CDeruridaDlg::LandLand) << "row 1, column 5 of the file";
    cut.Place("39", "54", false, "141", "30", false);
    EXPECT_EQ(cut.form.LandCheck(), CDeruridaDlg::LandNoMap) << "column 15 of a line of 10";
    cut.Place("35", "00", false, "140", "30", false);
    EXPECT_EQ(cut.form.LandCheck(), CDeruridaDlg::LandNoMap) << "row 50 of 2 lines";
}

// A FIFO in place of a tile would block the read until a writer came, and
// the form would freeze at the position; it is no tile instead.
TEST(SeaMap, AFifoInPlaceOfATileIsNoMapAndDoesNotBlock) {
    MappedShip ship;
    ship.platform.paths.program = ship.root / "";
    std::filesystem::create_directories(ship.root / "SeaMap");
    ASSERT_EQ(::mkfifo((ship.root / "SeaMap/E140N40.src").c_str(), 0644), 0);
    ship.Place("39", "54", false, "140", "30", false);
    EXPECT_EQ(ship.form.LandCheck(), CDeruridaDlg::LandNoMap);
}

struct Change {
    const char* name;
    const char *previous99, *previousQc;
    const char *latDeg, *latMin;
    const char *lonDeg, *lonMin;
    int message;
};

TEST(PositionChange, LatitudeAndLongitudePerHourHaveTheirLimits) {
    const Change rows[] = {
        {"1.0 deg of latitude per hour", "99300", "11400", "33", "00", "140", "00", 36001},
        {"0.67 deg of latitude per hour", "99300", "11400", "32", "00", "140", "00", 0},
        {"at 45 deg N 0.9 deg of longitude per hour passes", "99450", "11400", "45", "00", "142", "42", 0},
        {"at 45 deg N 1.1 deg of longitude per hour", "99450", "11400", "45", "00", "143", "18", 36002},
        {"at 35 deg N 0.8 deg of longitude per hour", "99350", "11400", "35", "00", "142", "24", 36002},
        {"at 55 deg N 1.5 deg of longitude per hour", "99550", "11400", "55", "00", "144", "30", 36002},
        {"at 55 deg N 1.3 deg of longitude per hour passes", "99550", "11400", "55", "00", "143", "54", 0},
        {"at 65 deg N 2.1 deg of longitude per hour", "99650", "11400", "65", "00", "146", "18", 36002},
        {"at 75 deg N 2.6 deg of longitude per hour passes", "99750", "11400", "75", "00", "147", "48", 0},
        {"at 75 deg N 2.8 deg of longitude per hour", "99750", "11400", "75", "00", "148", "24", 36002},
        {"north of 80 deg N no longitude limit", "99800", "11400", "80", "00", "160", "00", 0},
        {"the longitude warning replaces the latitude one", "99300", "11400", "34", "00", "145", "00", 36002},
        {"across the date line the short way round", "99300", "71795", "30", "00", "179", "30", 0},
        {"no previous report", "", "", "33", "00", "140", "00", 0},
        {"a previous report without its position figures", "99***", "1****", "0", "30", "0", "30", 0},
        // A report saved without the position says nothing of where the ship
        // was: it is no position at 0 deg 0 deg to measure the run from.
        {"a previous report without its position, far from 0 deg 0 deg", "99***", "*****", "30", "00", "145",
         "00", 0},
        {"a previous report without its latitude", "99***", "11450", "30", "00", "145", "00", 0},
        {"a previous report without its longitude", "99300", "1****", "30", "00", "145", "00", 0},
        {"a previous report without its quadrant", "99300", "*1450", "30", "00", "145", "00", 0},
    };
    for (const Change& row : rows) {
        SCOPED_TRACE(row.name);
        MappedShip ship;
        ship.Place(row.latDeg, row.latMin, false, row.lonDeg, row.lonMin, false);
        ship.form.previous99LaLaLa = row.previous99;
        ship.form.previousQcLoLoLoLo = row.previousQc;
        EXPECT_EQ(ship.form.PositionChangeCheck(), row.message);
    }
}

struct Movement {
    const char* name;
    const char* from99LaLaLa;  // the report of three hours earlier, at 140 deg 00' E
    const char *latDeg, *latMin;
    bool south;
    const char *lonDeg, *lonMin;
    const char *ds, *vs;
};

TEST(ShipMovement, DsAndVsFromTheReportOfThreeHoursEarlier) {
    const Movement rows[] = {
        // From 0 deg 00' N.
        {"30 nautical miles due east: 10 knots", "99000", "0", "00", false, "140", "30", "2", "2"},
        {"6 nautical miles due east: 2 knots", "99000", "0", "00", false, "140", "06", "2", "1"},
        {"not moved: no course either", "99000", "0", "00", false, "140", "00", "0", "0"},
        {"due north at 12 knots", "99000", "0", "36", false, "140", "00", "8", "3"},
        {"south-west", "99000", "1", "00", true, "139", "00", "5", "6"},
        {"fast due south", "99000", "2", "00", true, "140", "00", "4", "9"},
        // From 85 deg 00' N. Far north a tenth of a degree of longitude is a
        // few cables: 60 miles with 0.1 deg of easting make good less than a
        // degree east of north, which is north (8), never the unmoved ship's 0.
        {"just east of north at 20 knots", "99850", "86", "00", false, "140", "06", "8", "4"},
        {"just west of north at 20 knots", "99850", "86", "00", false, "139", "54", "8", "4"},
    };
    for (const Movement& row : rows) {
        SCOPED_TRACE(row.name);
        MappedShip ship;
        ship.view.Type(fid::Year, "2013");
        ship.form.readForm();
        ship.form.record.SetDateTime("2013", "11", "28", "12");
        ship.Place(row.latDeg, row.latMin, row.south, row.lonDeg, row.lonMin, false);
        ship.form.previous99LaLaLa = row.from99LaLaLa;
        ship.form.previousQcLoLoLoLo = "11400";
        ship.form.UpdateShipMovement();
        EXPECT_EQ(ship.form.record.Ds, row.ds);
        EXPECT_EQ(ship.form.record.Vs, row.vs);
        EXPECT_EQ(ship.view.Text(fid::Ds), row.ds);
        EXPECT_EQ(ship.view.Text(fid::Vs), row.vs);
        EXPECT_EQ(ship.view.Text(fid::G222DsVs), std::string("222") + row.ds + row.vs);
    }
}

TEST(ShipMovement, NothingIsDerivedWithoutItsInputsOrOverTheOfficersDs) {
    MappedShip ship;
    ship.view.Type(fid::Year, "2013");
    ship.form.readForm();
    ship.form.record.SetDateTime("2013", "11", "28", "12");
    ship.Place("0", "00", false, "140", "30", false);
    ship.form.previous99LaLaLa = "99000";
    ship.form.previousQcLoLoLoLo = "11400";
    ship.form.record.Ds = "7";
    ship.form.record.Vs = "1";
    ship.form.text[fid::Ds] = "7";
    ship.form.UpdateShipMovement();
    EXPECT_EQ(ship.form.record.Ds, "7") << "the officer's Ds stays";
    EXPECT_EQ(ship.form.record.Vs, "1");
    EXPECT_EQ(ship.form.text[fid::Ds], "7");

    ship.form.record.Ds.clear();
    ship.form.menuCommand = true;
    ship.form.UpdateShipMovement();
    EXPECT_EQ(ship.form.record.Ds, "") << "not while a menu command runs";
    ship.form.menuCommand = false;

    ship.form.previousQcLoLoLoLo.clear();
    std::string ds = "x", vs = "x";
    EXPECT_FALSE(ship.form.ComputeShipMovement(ds, vs)) << "no previous position";
    EXPECT_EQ(ds, "x");

    // A run to or from the pole has no rhumb line: nothing is derived (the
    // course and distance there are not numbers).
    const std::pair<const char*, const char*> runs[] = {{"99890", "90"}, {"99900", "89"}};
    for (const auto& [previous, now] : runs) {
        SCOPED_TRACE(previous);
        ship.Place(now, "00", false, "0", "00", false);
        ship.form.previous99LaLaLa = previous;
        ship.form.previousQcLoLoLoLo = "10000";
        EXPECT_FALSE(ship.form.ComputeShipMovement(ds, vs));
        EXPECT_EQ(ds, "x");
    }
}

TEST(PositionOnLeave, LandAndLatitudeWarningsShareOneBox) {
    struct Row {
        const char* name;
        int answer;
        bool accepted;
    } rows[] = {
        {"No returns the focus to the field left", kResultNo, false},
        {"Yes keeps the position and derives Ds and Vs", kResultYes, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MappedShip ship;
        ship.Enter(fid::Year, "2013", fid::Month);
        ship.Enter(fid::Month, "11", fid::Day);
        ship.Enter(fid::Day, "28", fid::Hour);
        ship.Enter(fid::Hour, "12", fid::LatDeg);
        ship.form.previous99LaLaLa = "99300";
        ship.form.previousQcLoLoLoLo = "11400";
        ship.Enter(fid::LatDeg, "35", fid::LatMin);
        ship.Enter(fid::LatMin, "42", fid::LonDeg);
        ship.Enter(fid::LonDeg, "139", fid::LonMin);
        std::string message;
        ship.presenter.onPresent = [&](const BoxRequest& box) {
            message = box.message;
            EXPECT_EQ(box.screen, BoxScreen::MessageBox3);
            EXPECT_EQ(box.buttons, (std::vector<std::string>{"YES", "NO"}));
        };
        ship.presenter.Expect("Ship's position is on land", row.answer);
        EXPECT_EQ(ship.Enter(fid::LonMin, "42", fid::Ds), row.accepted);
        auto oneLine = [&](int id) {
            std::string t = ship.Message(id);
            std::erase(t, '\n');
            return t + "\r\n";
        };
        EXPECT_EQ(message, oneLine(37011) + oneLine(36001));
        EXPECT_EQ(ship.view.focus, row.accepted ? fid::Ds : fid::LonMin);
        EXPECT_EQ(ship.form.record.Ds, row.accepted ? "8" : "");
        EXPECT_EQ(ship.form.record.Vs, row.accepted ? "9" : "");
    }
}

TEST(PositionOnLeave, RunsOnlyWhenTheFocusLeavesThePosition) {
    MappedShip ship;
    ship.form.previous99LaLaLa = "99300";
    ship.form.previousQcLoLoLoLo = "11400";
    ship.Place("35", "42", false, "139", "42", false);
    for (int focus : {fid::LatMin, fid::LonW, fid::G99LaLaLa, 0}) {
        ship.view.focus = focus;
        EXPECT_EQ(ship.form.CheckPositionOnLeave(), 1) << "focus on " << focus;
    }
    ship.view.focus = fid::Ds;
    ship.form.menuCommand = true;
    EXPECT_EQ(ship.form.CheckPositionOnLeave(), 1) << "not during a menu command";
    ship.form.menuCommand = false;
    ship.Place("35", "", false, "139", "42", false);
    EXPECT_EQ(ship.form.CheckPositionOnLeave(), 1) << "not with a part of the position empty";
    ship.Place("30", "30", false, "150", "00", false);
    ship.form.previous99LaLaLa = "99300";
    ship.form.previousQcLoLoLoLo = "11500";
    EXPECT_EQ(ship.form.CheckPositionOnLeave(), CDeruridaDlg::LandSea) << "nothing to report at sea";
}

// Fault: the findings of a new observation time went to the long-text box of
// the position check; the message list screen was never opened.
TEST(PositionOnLeave, ANewObservationTimeListsTheFindingsAndDerivesDsAndVs) {
    // The report of 09 UTC was made at 30.0 deg N 141.0 deg E; the ship now
    // stands at 33 deg N, 1.0 deg of latitude per hour further north.
    MappedShip ship;
    WriteBytes(ship.root / "tlx/13112809.tlx", "BBXX ABCD7 28094 99300 11410 41598 /1010 10150 =\r\n");
    ship.view.Type(fid::Year, "2013");
    ship.view.Type(fid::Month, "11");
    ship.view.Type(fid::Day, "28");
    ship.view.Type(fid::Hour, "12");
    ship.form.readForm();
    ship.form.record.SetDateTime("2013", "11", "28", "12");
    ship.Place("33", "00", false, "141", "00", false);
    ship.form.previous99LaLaLa.clear();
    ship.form.previousQcLoLoLoLo.clear();
    // The findings go to the message list screen (dialog 250), a list to
    // read and close with OK, not to a box with an answer.
    struct Recorded : IMessageListScreen {
        std::vector<std::string> lists;
        void ShowMessageList(const std::string& text) override { lists.push_back(text); }
    } messageList;
    ship.form.messageListScreen = &messageList;
    ship.form.RecheckAfterTimeChange();
    EXPECT_EQ(ship.form.previous99LaLaLa, "99300");
    EXPECT_TRUE(ship.presenter.shown.empty());
    std::string latitude = ship.Message(36001);
    std::erase(latitude, '\n');
    EXPECT_EQ(messageList.lists, std::vector<std::string>{latitude + "\r\n"});
    EXPECT_FALSE(ship.form.silent) << "the silent flag is given back";
    EXPECT_EQ(ship.form.record.Ds, "8");
    EXPECT_EQ(ship.form.record.Vs, "9");
}

// Fault: a report of 09 UTC saved without the position ("99/// /////") was
// taken for one made at 0 deg 0 deg: typing the position of 12 UTC at 30 deg N
// 145 deg E asked whether the change of longitude was right, and No (the
// default) kept the officer in the field.
TEST(PositionOnLeave, AnEarlierReportWithoutItsPositionQuestionsNothing) {
    MappedShip ship;
    WriteBytes(ship.root / "tlx/13112809.tlx", "BBXX ABCD7 28094 99/// ///// 41/97 ///// 10185 40120 .....");
    ship.view.Attach(&ship.form);
    const std::pair<int, const char*> typed[] = {
        {fid::Year, "2013"}, {fid::Month, "11"},  {fid::Day, "28"},     {fid::Hour, "12"},
        {fid::LatDeg, "30"}, {fid::LatMin, "00"}, {fid::LonDeg, "145"}, {fid::LonMin, "00"},
    };
    for (const auto& [id, text] : typed) {
        ship.view.focusField(id);
        ship.view.Type(id, text);
    }
    EXPECT_TRUE(ship.view.Tab(fid::Barometer)) << "the position is not questioned";
    EXPECT_TRUE(ship.presenter.shown.empty());
    EXPECT_EQ(ship.form.previous99LaLaLa, "99***") << "the earlier report was read";
    EXPECT_EQ(ship.form.record.Ds, "") << "and gives no course and speed made good";
    ship.view.Attach(nullptr);
}

// Fault: without the sea map (a tile that cannot be read) no course and
// speed made good were derived from the report of three hours earlier, so the
// Ds and Vs of the last position stood in their fields and went out with the
// new one. The derivation needs the two positions, not the map.
TEST(PositionOnLeave, WithoutTheSeaMapDsAndVsAreStillDerived) {
    MappedShip ship;
    ship.platform.paths.program = ship.root / "";  // no SeaMap folder
    WriteBytes(ship.root / "tlx/13112809.tlx", "BBXX ABCD7 28094 99300 11410 41598 /1010 10150 =\r\n");
    ship.view.Attach(&ship.form);
    const std::pair<int, const char*> typed[] = {
        {fid::Year, "2013"}, {fid::Month, "11"},  {fid::Day, "28"},     {fid::Hour, "12"},
        {fid::LatDeg, "30"}, {fid::LatMin, "30"}, {fid::LonDeg, "141"}, {fid::LonMin, "00"},
    };
    for (const auto& [id, text] : typed) {
        ship.view.focusField(id);
        ship.view.Type(id, text);
    }
    EXPECT_TRUE(ship.view.Tab(fid::Barometer));
    EXPECT_EQ(ship.form.LandCheck(), CDeruridaDlg::LandNoMap);
    EXPECT_TRUE(ship.presenter.shown.empty());
    // 30 nautical miles due north in three hours: north, 6 to 10 knots.
    EXPECT_EQ(ship.form.record.Ds, "8");
    EXPECT_EQ(ship.form.record.Vs, "2");
    EXPECT_EQ(ship.view.Text(fid::G222DsVs), "22282");
    ship.view.Attach(nullptr);
}

// Fault: a course and speed made good derived for one hour stayed in their
// fields when the officer then changed the hour to one with no report three
// hours earlier: the record's Ds was emptied, nothing could be derived, and
// the Save's checks read the stale figures back from the fields. Figures the
// officer typed himself stay.
TEST(PositionOnLeave, ACourseAndSpeedDerivedForAnotherHourDoNotStay) {
    for (bool typedByOfficer : {false, true}) {
        SCOPED_TRACE(typedByOfficer ? "typed by the officer" : "derived");
        MappedShip ship;
        WriteBytes(ship.root / "tlx/13112809.tlx", "BBXX ABCD7 28094 99300 11410 41598 /1010 10150 =\r\n");
        ship.view.Attach(&ship.form);
        const std::pair<int, const char*> typed[] = {
            {fid::Year, "2013"}, {fid::Month, "11"},  {fid::Day, "28"},     {fid::Hour, "12"},
            {fid::LatDeg, "30"}, {fid::LatMin, "30"}, {fid::LonDeg, "141"}, {fid::LonMin, "00"},
        };
        for (const auto& [id, text] : typed) {
            ship.view.focusField(id);
            ship.view.Type(id, text);
        }
        EXPECT_TRUE(ship.view.Tab(fid::Barometer));
        ASSERT_EQ(ship.view.Text(fid::G222DsVs), "22282");
        if (typedByOfficer) {
            ship.view.focusField(fid::Ds);
            ship.view.Type(fid::Ds, "1");
            ship.view.focusField(fid::Barometer);
            ASSERT_EQ(ship.form.record.Ds, "1");
        }
        // 18 UTC: no report of 15 UTC to measure from.
        ship.view.focusField(fid::Hour);
        ship.view.Type(fid::Hour, "18");
        ship.view.focusField(fid::Barometer);
        ASSERT_EQ(ship.form.record.GG, "18");
        if (typedByOfficer) {
            EXPECT_EQ(ship.view.Text(fid::Ds), "1");
        } else {
            EXPECT_EQ(ship.form.record.Ds, "");
            EXPECT_EQ(ship.form.record.Vs, "");
            EXPECT_EQ(ship.form.FieldText(fid::Ds), "");
            EXPECT_EQ(ship.form.FieldText(fid::Vs), "");
            EXPECT_EQ(ship.view.Text(fid::G222DsVs), "222**");
            // Tab through the fields: nothing comes back.
            ship.view.focusField(fid::Ds);
            ship.view.focusField(fid::Vs);
            ship.view.focusField(fid::Barometer);
            EXPECT_EQ(ship.form.record.Ds + ship.form.record.Vs, "");
        }
        ship.view.Attach(nullptr);
    }
}

// Reading the tiles from a CD-ROM is slow: the form is disabled meanwhile and
// a busy window is shown, closed again before any box.
TEST(PositionOnLeave, TheBusyWindowCoversTheReadingOfTheMap) {
    struct Display : IBusyDisplay {
        std::vector<std::string> calls;
        void SetFormEnabled(bool enabled) override { calls.push_back(enabled ? "enable" : "disable"); }
        void showStatus(const std::string&, bool) override { calls.push_back("show"); }
        void closeStatus() override { calls.push_back("close"); }
        void Pause(int) override { calls.push_back("pause"); }
    };
    for (int medium : {0, 1}) {
        SCOPED_TRACE(medium == 1 ? "started from a CD-ROM" : "started from a hard disk");
        MappedShip ship;
        Display display;
        ship.app.settings.StartMedium = medium;
        ship.form.SetBusyDisplay(&display);
        ship.form.previous99LaLaLa = "99300";
        ship.form.previousQcLoLoLoLo = "11400";
        ship.Place("35", "42", false, "139", "42", false);
        ship.view.focus = fid::Ds;
        ship.presenter.onPresent = [&](const BoxRequest&) { display.calls.push_back("box"); };
        ship.presenter.Expect("on land", kResultYes);
        EXPECT_EQ(ship.form.CheckPositionOnLeave(), 1);
        const std::vector<std::string> expected =
            medium == 1 ? std::vector<std::string>{"disable", "show", "enable", "pause", "close", "box"}
                        : std::vector<std::string>{"disable", "enable", "box"};
        EXPECT_EQ(display.calls, expected);
    }

    // A check asked while the busy window is up is skipped, box and all.
    MappedShip ship;
    Display display;
    ship.app.settings.StartMedium = 1;
    ship.form.SetBusyDisplay(&display);
    ship.form.previous99LaLaLa = "99300";
    ship.form.previousQcLoLoLoLo = "11400";
    ship.Place("35", "42", false, "139", "42", false);
    ship.view.focus = fid::Ds;
    ASSERT_EQ(ship.form.busyWindow->ShowBusyWindow(false), 0);
    EXPECT_EQ(ship.form.CheckPositionOnLeave(), 1);
    ship.form.RecheckAfterTimeChange();
    EXPECT_EQ(ship.form.previous99LaLaLa, "99300") << "the earlier report is not read again";
}

}  // namespace
