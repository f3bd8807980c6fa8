#pragma once
// The ship's movement: true wind from the apparent wind, and the course and
// distance made good between two positions by Mercator sailing. Angles in
// degrees (true, clockwise from north), speeds in knots, distances in nautical
// miles; positions north and east positive unless a quadrant says otherwise.

// True wind from the apparent wind read on board. courseDeg and headingDeg are
// whole degrees (the heading orients the apparent wind, the course the ship's
// motion), apparentDirDeg is measured from the bow, the speeds are whole knots.
// Writes the direction the true wind blows from (whole degrees, 0 when calm)
// and its speed (whole knots). Always succeeds: returns 0.
int TrueWind(double courseDeg, double headingDeg, double shipSpeedKt, double apparentDirDeg,
             double apparentSpeedKt, int& trueDirDeg, int& trueSpeedKt);

// Rhumb-line course in whole degrees from position 1 to position 2, truncated;
// a course due north, or less than a degree east of it, is 360, never 0.
int RhumbCourse(double lat1Deg, double lon1Deg, double lat2Deg, double lon2Deg);

// Course made good between two record positions: latitude and longitude in
// unsigned tenths of degrees with the WMO quadrant Qc (1 NE, 3 SE, 5 SW, 7 NW).
int CourseMadeGood(int lat1Tenths, int lon1Tenths, int qc1, int lat2Tenths, int lon2Tenths, int qc2);

// Distance made good (nautical miles) between two record positions, in the
// same units as CourseMadeGood. Returns 1 and writes distanceNm, or 0 when a
// quadrant is not 1, 3, 5 or 7 or the first position lies beyond 90 deg / 180 deg.
int DistanceMadeGood(int qc1, int lat1Tenths, int lon1Tenths, int qc2, int lat2Tenths, int lon2Tenths,
                     double& distanceNm);
