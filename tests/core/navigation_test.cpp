// True wind from apparent wind, and course and distance made good by Mercator sailing.
#include "core/Navigation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Difference of two directions on the compass card, 0..180 degrees.
int compassDifference(int a, int b) {
    const int d = std::abs(a - b) % 360;
    return d > 180 ? 360 - d : d;
}

}  // namespace

TEST(TrueWind, FromApparentWind) {
    struct Row {
        const char* name;
        double course, heading, shipSpeed, apparentDir, apparentSpeed;
        int expectedDir, expectedSpeed;
    };
    // Expected directions are the exact vector sums; the routine gives whole degrees.
    const Row rows[] = {
        {"ship stopped: apparent wind turned by the heading", 90, 90, 0, 250, 20, 340, 20},
        {"ship stopped: heading plus bearing past 360 wraps", 180, 350, 0, 20, 15, 10, 15},
        {"ship stopped, wind on the port beam", 0, 45, 0, 270, 8, 315, 8},
        {"north at 10 kt, wind 45 deg on the bow at 14 kt: true wind from the east", 0, 0, 10, 45, 14, 90,
         10},
        {"course differs from heading", 92, 90, 14, 250, 21, 313, 29},
        {"south at 12 kt, wind abaft the beam", 180, 180, 12, 300, 18, 79, 16},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int dir = -1, speed = -1;
        EXPECT_EQ(
            TrueWind(row.course, row.heading, row.shipSpeed, row.apparentDir, row.apparentSpeed, dir, speed),
            0);
        EXPECT_LE(compassDifference(dir, row.expectedDir), 1) << dir;
        EXPECT_EQ(speed, row.expectedSpeed);
    }
}

TEST(TrueWind, ShipStoppedKeepsEveryWholeDirection) {
    // No rounding may slip a degree: the heading plus the bearing from the bow,
    // for every whole heading and bearing.
    for (int heading = 1; heading <= 360; ++heading)
        for (int bearing = 0; bearing <= 360; bearing += 7) {
            int dir = -1, speed = -1;
            TrueWind(heading, heading, 0, bearing, 20, dir, speed);
            ASSERT_EQ(dir % 360, (heading + bearing) % 360)
                << "heading " << heading << " bearing " << bearing;
            ASSERT_EQ(speed, 20);
        }
}

TEST(TrueWind, CalmAndWindOfTheShipsOwnMotion) {
    int dir = -1, speed = -1;
    TrueWind(120, 120, 0, 0, 0, dir, speed);
    EXPECT_EQ(dir, 0) << "calm has no direction";
    EXPECT_EQ(speed, 0);

    // A head wind exactly as strong as the ship's speed is still air.
    TrueWind(30, 30, 15, 0, 15, dir, speed);
    EXPECT_EQ(speed, 0);
}

TEST(RhumbCourse, BetweenPositions) {
    struct Row {
        const char* name;
        double lat1, lon1, lat2, lon2;
        int expected;
    };
    const Row rows[] = {
        {"east along a parallel: 90", 30, 140, 30, 141, 90},
        {"west along a parallel: 270", 30, 140, 30, 139, 270},
        {"due north is written 360, never 0", 30, 140, 31, 140, 360},
        {"due south: 180", 31, 140, 30, 140, 180},
        {"east across the date line: 90 (the longitude difference wraps to +2)", 10, 179, 10, -179, 90},
        {"west across the date line: 270", 10, -179, 10, 179, 270},
        {"north-east near the equator: 45", 0, 0, 1, 1, 45},
        {"north-east at 30 N: 40 (meridional parts widen)", 30, 140, 31, 141, 40},
        {"south-west in the southern hemisphere: 220", -30, 140, -31, 139, 220},
        {"north-west across the prime meridian: 315", 10, 0.5, 11, -0.5, 315},
        {"south-east across the equator: 134.8 is truncated to 134", 0.5, 10, -0.5, 11, 134},
        // Truncated, a course less than a degree east of north would read 0, the
        // course of a ship that has not moved.
        {"less than a degree east of north near the pole: 360", 85, 140, 86, 140.1, 360},
        {"less than a degree west of north: 359", 85, 140, 86, 139.9, 359},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RhumbCourse(row.lat1, row.lon1, row.lat2, row.lon2), row.expected);
    }
}

TEST(CourseMadeGood, QuadrantsGiveTheSigns) {
    struct Row {
        const char* name;
        int lat1, lon1, qc1, lat2, lon2, qc2;
        int expected;
    };
    const Row rows[] = {
        {"Qc 1 north-east: due north", 300, 1400, 1, 310, 1400, 1, 360},
        {"Qc 3 south-east: a larger latitude lies further south", 100, 1400, 3, 110, 1400, 3, 180},
        {"Qc 7 north-west: a larger longitude lies further west", 100, 1400, 7, 100, 1410, 7, 270},
        {"Qc 5 south-west: further south and west", 300, 1400, 5, 310, 1410, 5, 220},
        {"from Qc 1 to Qc 7 across the date line: east", 100, 1790, 1, 100, 1790, 7, 90},
        {"from Qc 3 to Qc 1 across the equator: north", 5, 1400, 3, 5, 1400, 1, 360},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CourseMadeGood(row.lat1, row.lon1, row.qc1, row.lat2, row.lon2, row.qc2), row.expected);
    }
}

TEST(DistanceMadeGood, MercatorSailing) {
    struct Row {
        const char* name;
        int qc1, lat1, lon1, qc2, lat2, lon2;
        double expectedNm;
    };
    const Row rows[] = {
        {"one degree of latitude: 60 nm", 1, 300, 1400, 1, 310, 1400, 60.0},
        {"one degree of longitude on the equator: 60 nm", 1, 0, 1400, 1, 0, 1410, 60.0},
        {"one degree of longitude at 60 N: 30 nm", 1, 600, 100, 1, 600, 110, 30.0},
        {"one degree each way at 30 N", 1, 300, 1400, 1, 310, 1410, 79.199},
        {"the same in the southern hemisphere", 3, 300, 1400, 3, 310, 1410, 79.199},
        {"across the prime meridian", 1, 0, 5, 7, 0, 5, 60.0},
        {"across the date line", 1, 0, 1795, 7, 0, 1795, 60.0},
        {"across the date line, from the west", 7, 0, 1795, 1, 0, 1795, 60.0},
        {"across the equator", 1, 5, 1400, 3, 5, 1400, 60.0},
        {"the same position: 0", 5, 123, 456, 5, 123, 456, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        double nm = -1.0;
        ASSERT_EQ(DistanceMadeGood(row.qc1, row.lat1, row.lon1, row.qc2, row.lat2, row.lon2, nm), 1);
        EXPECT_NEAR(nm, row.expectedNm, 0.01);
    }
}

TEST(DistanceMadeGood, RefusesWhatIsNoPosition) {
    struct Row {
        const char* name;
        int qc1, lat1, lon1, qc2;
    };
    const Row rows[] = {
        {"first quadrant not 1, 3, 5 or 7", 2, 300, 1400, 1},
        {"second quadrant not 1, 3, 5 or 7", 1, 300, 1400, 0},
        {"first latitude beyond 90 deg", 1, 901, 1400, 1},
        {"first longitude beyond 180 deg", 1, 300, 1801, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        double nm = -1.0;
        EXPECT_EQ(DistanceMadeGood(row.qc1, row.lat1, row.lon1, row.qc2, 310, 1400, nm), 0);
        EXPECT_EQ(nm, -1.0) << "a refused distance is not written";
    }
}
