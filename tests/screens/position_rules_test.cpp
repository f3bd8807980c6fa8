// The position screen's rules: the dot on the world map and back, Qc for
// the four quadrants, what leaving a part refuses or pads, and the checks of
// OK before the land question.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "resources/MessageIds.h"
#include "screens/PositionRules.h"

namespace {

// Checks the position rules from the map to the OK button. The map tests send degrees and minutes
// to a pixel and back, first with worked points, then over the whole picture and the whole globe,
// so that the two directions must agree. The later tests follow typed text: trimmed when the
// screen opens, padded or refused when a part is left, and judged as pairs on OK. Hemispheres
// travel as separate north and east flags, so the degrees themselves carry no sign.
TEST(PositionRules, TheDotFallsWhereTheMapDrawsThePosition) {
    struct Row {
        const char* name;
        const char* latDeg;
        const char* latMin;
        bool north;
        const char* lonDeg;
        const char* lonMin;
        bool east;
        // The fraction is dropped, not rounded: off Buenos Aires 515 - 72.31 is 442.69 and gives
        // column 442, and 116 + 40.75 is 156.75 and gives row 156.
        int x, y;
    } rows[] = {
        {"Tokyo Bay: 69 + 139.75 x 1.2389, 116 - 35.5 x 1.1778", "35", "30", true, "139", "45", true, 242,
         74},
        {"off Buenos Aires: 515 - 58.37 x 1.2389, 116 + 34.6 x 1.1778", "34", "36", false, "58", "22", false,
         442, 156},
        {"Greenwich on the equator, counted east", "00", "00", true, "000", "00", true, 69, 116},
        {"Greenwich counted west lies at the map's other edge", "00", "00", false, "000", "00", false, 515,
         116},
        {"180 deg E", "00", "00", true, "180", "00", true, 292, 116},
        {"180 deg W meets 180 deg E", "00", "00", true, "180", "00", false, 292, 116},
        {"the north pole", "90", "00", true, "000", "00", true, 69, 10},
        {"the south pole", "90", "00", false, "000", "00", true, 69, 222},
        {"off Sydney", "33", "52", false, "151", "12", true, 256, 155},
        {"off New York", "40", "40", true, "73", "58", false, 423, 68},
        {"the parts are read by their leading figures", "35x", "30", true, "139", "45 ", true, 242, 74},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MapPixel p = PositionPixel(row.latDeg, row.latMin, row.lonDeg, row.lonMin, row.north, row.east);
        EXPECT_EQ(p.x, row.x);
        EXPECT_EQ(p.y, row.y);
    }
}

TEST(PositionRules, APixelGivesThePositionInItsMiddle) {
    struct Row {
        const char* name;
        int x, y;
        MapPosition p;
    } rows[] = {
        {"the pixel of the Tokyo Bay dot", 242, 74, {35, 14, true, 140, 3, true}},
        {"the pixel of the River Plate dot", 442, 156, {34, 23, false, 58, 31, false}},
        {"Greenwich on the equator's row lies just south", 69, 116, {0, 25, false, 0, 24, true}},
        {"the last column west of Greenwich, by the pole", 514, 10, {89, 35, true, 0, 24, false}},
        {"the last column east of the 180th meridian", 291, 115, {0, 25, true, 179, 36, true}},
        {"the first column west of it, by the south pole", 292, 221, {89, 35, false, 179, 36, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MapPosition p;
        ASSERT_TRUE(PixelPosition(row.x, row.y, p));
        EXPECT_EQ(p.latDegrees, row.p.latDegrees);
        EXPECT_EQ(p.latMinutes, row.p.latMinutes);
        EXPECT_EQ(p.north, row.p.north);
        EXPECT_EQ(p.lonDegrees, row.p.lonDegrees);
        EXPECT_EQ(p.lonMinutes, row.p.lonMinutes);
        EXPECT_EQ(p.east, row.p.east);
    }
}

TEST(PositionRules, EveryPixelOfTheMapGivesAPositionWhoseDotFallsOnIt) {
    int checked = 0;
    for (int y = 0; y < worldmap::kHeight; ++y) {
        for (int x = 0; x < worldmap::kWidth; ++x) {
            MapPosition p;
            // Pixels without a position are skipped here, so a function that refused too many
            // would pass the loop unnoticed; the count at the end catches that.
            if (!PixelPosition(x, y, p)) continue;
            ++checked;
            // Minutes rounded up to 60 without carrying into the degrees would fail here.
            ASSERT_LE(p.latMinutes, 59);
            ASSERT_LE(p.lonMinutes, 59);
            // Compared in minutes, because 90 degrees is allowed only with 0 minutes; checking the
            // degrees alone would let 90 deg 30' through.
            ASSERT_LE(p.latDegrees * 60 + p.latMinutes, 90 * 60);
            ASSERT_LE(p.lonDegrees * 60 + p.lonMinutes, 180 * 60);
            // The numbers go back without leading zeros, so this also relies on the pixel function
            // reading 5 just as it reads 05.
            const MapPixel back =
                PositionPixel(std::to_string(p.latDegrees), std::to_string(p.latMinutes),
                              std::to_string(p.lonDegrees), std::to_string(p.lonMinutes), p.north, p.east);
            // An ASSERT ends the test at the first mismatch; a general shift of the map would
            // otherwise report a failure for tens of thousands of pixels.
            ASSERT_EQ(back.x, x) << "pixel (" << x << ", " << y << ")";
            ASSERT_EQ(back.y, y) << "pixel (" << x << ", " << y << ")";
        }
    }
    // Columns 69 to 514 and rows 10 to 221: the whole globe once.
    EXPECT_EQ(checked, 446 * 212);
}

// The poles are left out because the south pole's dot falls on row 222, which gives no position
// back. Longitude -180 is left out because it shares its dot with 180.
TEST(PositionRules, APositionComesBackFromItsPixelWithinThatPixel) {
    // Every whole degree of the globe: the position read back from its dot is
    // at most one pixel (49' of longitude, 51' of latitude) away.
    for (int lat = -89; lat <= 89; ++lat) {
        for (int lon = -179; lon <= 180; ++lon) {
            // Zero counts as north and east, which puts longitude 0 on column 69; counted as west
            // it would fall on column 515, where no position can be read.
            const bool north = lat >= 0, east = lon >= 0;
            const MapPixel dot = PositionPixel(std::to_string(std::abs(lat)), "00",
                                               std::to_string(std::abs(lon)), "00", north, east);
            MapPosition p;
            ASSERT_TRUE(PixelPosition(dot.x, dot.y, p)) << lat << " " << lon;
            // Signed minutes, positive for north and east, make the two positions comparable by
            // subtraction.
            const int latBack = (p.latDegrees * 60 + p.latMinutes) * (p.north ? 1 : -1);
            int lonBack = (p.lonDegrees * 60 + p.lonMinutes) * (p.east ? 1 : -1);
            int lonDiff = std::abs(lonBack - lon * 60);
            // Longitude 180 is drawn on column 292, which reads back as 179 deg 36' W. The plain
            // difference is 10800 + 10776 = 21576 minutes; taken the short way round it is 21600 -
            // 21576 = 24.
            if (lonDiff > 180 * 60) lonDiff = 360 * 60 - lonDiff;  // across the 180th meridian
            // One row covers 180 x 60 / 212 = 50.9 minutes and one column 360 x 60 / 446 = 48.4,
            // rounded up here to whole minutes.
            EXPECT_LE(std::abs(latBack - lat * 60), 51) << lat << " " << lon;
            EXPECT_LE(lonDiff, 49) << lat << " " << lon;
        }
    }
}

// Dots may be drawn on column 515 and row 222, but a click there gives nothing: Greenwich already
// has column 69, and row 222 is the south pole's edge. The readable area therefore ends at column
// 514 and row 221, and 68 and 9 lie just before its start.
TEST(PositionRules, OffTheMapOrOnItsRepeatedEdgesNoPixelGivesAPosition) {
    MapPosition p;
    for (auto [x, y] :
         {std::pair{68, 100}, {515, 100}, {578, 100}, {-1, 100}, {200, 9}, {200, 222}, {200, 238}})
        EXPECT_FALSE(PixelPosition(x, y, p)) << x << ", " << y;
}

// The longitude is passed only for its limit of 180; the figure itself comes from the two flags.
// An empty text stands for no quadrant, so 181 does not fall back to one of the four.
TEST(PositionRules, QcIsTheQuadrantOfTheGlobe) {
    struct Row {
        const char* name;
        const char* lonDeg;
        bool north, east;
        const char* qc;
    } rows[] = {
        {"Tokyo: north and east", "139", true, true, "1"},
        {"Sydney: south and east", "151", false, true, "3"},
        {"Buenos Aires: south and west", "058", false, false, "5"},
        {"New York: north and west", "073", true, false, "7"},
        {"180 deg is still a longitude", "180", true, true, "1"},
        {"beyond 180 deg there is no quadrant", "181", true, true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(QuadrantOf(row.lonDeg, row.north, row.east), row.qc);
    }
}

// Latitude degrees are padded to two figures, longitude degrees to three and minutes to two. A
// refused text is handed back unchanged, and refresh is still set for it; refresh stays off for
// empty parts and for minutes forced to 00.
TEST(PositionRules, LeavingAPartPadsItOrRefusesIt) {
    constexpr auto lat = PositionPart::Latitude, lon = PositionPart::Longitude;
    struct Row {
        const char* name;
        PositionPart part;
        bool degrees;
        const char* text;
        // Leaving the minutes needs the degrees beside them: at 90 of latitude or 180 of longitude
        // they become 00 before their own text is judged, so 7x raises no message there.
        const char* degreesText;  // for the minutes
        int message;
        const char* shown;
        // Set when the degrees reach their limit, because minutes already typed would carry the
        // position past the pole or the 180th meridian.
        bool minutesToZero, refresh;
    } rows[] = {
        {"latitude 5 is 05", lat, true, "5", "", 0, "05", false, true},
        {"longitude 7 is 007", lon, true, "7", "", 0, "007", false, true},
        {"longitude 07 is 007", lon, true, "07", "", 0, "007", false, true},
        {"minutes 3 are 03", lat, false, "3", "35", 0, "03", false, true},
        {"90 deg of latitude sets the minutes to 00", lat, true, "90", "", 0, "90", true, true},
        {"180 deg of longitude sets the minutes to 00", lon, true, "180", "", 0, "180", true, true},
        {"latitude 91 is refused", lat, true, "91", "", msg::LatitudeDegreesOutOfRange, "91", false, true},
        {"longitude 181 is refused", lon, true, "181", "", msg::LongitudeDegreesOutOfRange, "181", false,
         true},
        {"a sign is not a figure", lat, true, "-5", "", msg::LatitudeDegreesOutOfRange, "-5", false, true},
        {"a letter is not a figure", lon, true, "1a", "", msg::LongitudeDegreesOutOfRange, "1a", false, true},
        {"latitude minutes 60 are refused", lat, false, "60", "35", msg::LatitudeMinutesOutOfRange, "60",
         false, true},
        {"longitude minutes x are refused", lon, false, "x", "139", msg::LongitudeMinutesOutOfRange, "x",
         false, true},
        {"at 90 deg the minutes are 00 whatever was typed", lat, false, "45", "90", 0, "00", false, false},
        {"at 180 deg even a wrong text becomes 00", lon, false, "7x", "180", 0, "00", false, false},
        {"empty degrees do nothing", lat, true, "", "", 0, "", false, false},
        {"empty minutes do nothing", lon, false, "", "139", 0, "", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The degrees are judged without looking at the minutes, so the extra text reaches only
        // the minutes function.
        const PositionLeave r = row.degrees ? LeaveDegrees(row.part, row.text)
                                            : LeaveMinutes(row.part, row.text, row.degreesText);
        EXPECT_EQ(r.message, row.message);
        EXPECT_EQ(r.text, row.shown);
        EXPECT_EQ(r.minutesToZero, row.minutesToZero);
        EXPECT_EQ(r.refresh, row.refresh);
    }
}

// Each pair must be either wholly filled or wholly empty. When one half is missing, the message
// and the focus belong to the empty box, not to the one that was typed. A latitude alone or a
// longitude alone passes this check, though such a position is not complete.
TEST(PositionRules, OkRefusesAWrongPartOrAPartWithoutItsPartner) {
    constexpr auto none = PositionField::None;
    struct Row {
        const char* name;
        PositionValues v;
        // Separates nothing entered from a position that passed: both have message 0 and no focus,
        // but only four empty parts ask for closing at once.
        bool closeAtOnce;
        int message;
        PositionField focus;
    } rows[] = {
        {"all four empty: close at once", {}, true, 0, none},
        {"a whole position", {"35", "30", "139", "45", ""}, false, 0, none},
        {"a latitude without a longitude passes", {"35", "30", "", "", ""}, false, 0, none},
        {"a longitude without a latitude passes", {"", "", "139", "45", ""}, false, 0, none},
        {"latitude degrees beyond 90",
         {"95", "00", "139", "45", ""},
         false,
         msg::LatitudeDegreesOutOfRange,
         PositionField::LatDegrees},
        {"latitude degrees without minutes: the minutes' message, on the minutes",
         {"35", "", "139", "45", ""},
         false,
         msg::LatitudeMinutesOutOfRange,
         PositionField::LatMinutes},
        {"latitude minutes not figures",
         {"35", "3o", "139", "45", ""},
         false,
         msg::LatitudeMinutesOutOfRange,
         PositionField::LatMinutes},
        {"latitude minutes without degrees: the degrees' message, on the degrees",
         {"", "30", "139", "45", ""},
         false,
         msg::LatitudeDegreesOutOfRange,
         PositionField::LatDegrees},
        {"longitude degrees beyond 180",
         {"35", "30", "190", "45", ""},
         false,
         msg::LongitudeDegreesOutOfRange,
         PositionField::LonDegrees},
        {"longitude degrees without minutes",
         {"35", "30", "139", "", ""},
         false,
         msg::LongitudeMinutesOutOfRange,
         PositionField::LonMinutes},
        {"longitude minutes beyond 59",
         {"35", "30", "139", "75", ""},
         false,
         msg::LongitudeMinutesOutOfRange,
         PositionField::LonMinutes},
        {"longitude minutes without degrees",
         {"35", "30", "", "45", ""},
         false,
         msg::LongitudeDegreesOutOfRange,
         PositionField::LonDegrees},
        {"the latitude is judged before the longitude",
         {"99", "30", "999", "45", ""},
         false,
         msg::LatitudeDegreesOutOfRange,
         PositionField::LatDegrees},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PositionOk r = CheckPositionOk(row.v);
        EXPECT_EQ(r.closeAtOnce, row.closeAtOnce);
        EXPECT_EQ(r.message, row.message);
        // Where both pairs are wrong, the focus shows which was judged first: 99 and 999 together
        // must lead to the latitude degrees.
        EXPECT_EQ(r.focus, row.focus);
    }
}

TEST(PositionRules, TheOpenedPartsLoseTheirBlanks) {
    // Blanks are taken from either end, tabs included, and a part made only of blanks becomes
    // empty.
    const PositionValues v = TrimmedPosition({" 35", "30 ", "  ", "\t45", "1", false, true});
    EXPECT_EQ(v.latDegrees, "35");
    EXPECT_EQ(v.latMinutes, "30");
    EXPECT_EQ(v.lonDegrees, "");
    EXPECT_EQ(v.lonMinutes, "45");
    // Trimming must carry the hemisphere flags over; a lost flag would move the position to the
    // other side of the equator.
    EXPECT_FALSE(v.north);
    // The longitude degrees held nothing but blanks, so after trimming one of the four parts is
    // missing.
    EXPECT_FALSE(PositionComplete(v));
    EXPECT_TRUE(PositionComplete({"35", "30", "139", "45", "", true, true}));
}

}  // namespace
