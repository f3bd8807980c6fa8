#include "Navigation.h"

#include <cmath>

namespace {

// Degrees to radians for the true wind and the distance made good, and a
// slightly different value for the rhumb-line course. Both are kept as they
// are: the course and the wind are truncated to whole degrees, and another
// factor could move a result that lies on the edge of a degree.
constexpr double kRadPerDeg = 0.017453292522222223;
constexpr double kRhumbRadPerDeg = 0.017453294444444444;

// Meridional parts (minutes of arc) of latitude phi on the spheroid.
double meridionalParts(double phiRad) {
    const double s = std::sin(phiRad);
    return 7915.7045 * std::log10(std::tan(phiRad / 2.0 + 0.78539825)) - 22.9448 * s - 0.051 * s * s * s;
}

bool isQuadrant(int qc) {
    return qc == 1 || qc == 3 || qc == 5 || qc == 7;
}
bool isSouth(int qc) {
    return qc == 3 || qc == 5;
}
bool isWest(int qc) {
    return qc == 5 || qc == 7;
}

}  // namespace

int TrueWind(double courseDeg, double headingDeg, double shipSpeedKt, double apparentDirDeg,
             double apparentSpeedKt, int& trueDirDeg, int& trueSpeedKt) {
    double relative = headingDeg + apparentDirDeg;
    if (relative > 360.0) relative -= 360.0;
    // The apparent wind blows towards the opposite of where it comes from; the
    // true wind is that vector plus the ship's own motion through the water.
    const double towardsRad = (relative + 180.0) * kRadPerDeg;
    const double courseRad = courseDeg * kRadPerDeg;
    const double north = std::cos(towardsRad) * apparentSpeedKt + std::cos(courseRad) * shipSpeedKt;
    const double east = std::sin(towardsRad) * apparentSpeedKt + std::sin(courseRad) * shipSpeedKt;
    trueSpeedKt = static_cast<int>(std::sqrt(north * north + east * east) + 0.5);
    if (north == 0.0 && east == 0.0) {
        trueDirDeg = 0;  // calm: no direction
        return 0;
    }
    double fromDeg = 90.0 - (std::atan2(north, east) / kRadPerDeg + 0.5 + 180.0);
    if (fromDeg < 0.0) fromDeg += 360.0;
    trueDirDeg = static_cast<int>(fromDeg + 0.5);
    return 0;
}

int RhumbCourse(double lat1Deg, double lon1Deg, double lat2Deg, double lon2Deg) {
    const double r = kRhumbRadPerDeg;
    const double phi1 = lat1Deg * r;
    const double phi2 = lat2Deg * r;
    double dLon = lon2Deg - lon1Deg;
    // The short way round: across the date line rather than round the world.
    if (dLon < -180.0) dLon += 360.0;
    if (dLon > 180.0) dLon -= 360.0;
    if (phi1 == phi2) return dLon < 0.0 ? 270 : 90;  // along a parallel
    double course = std::atan(dLon * 60.0 / (meridionalParts(phi2) - meridionalParts(phi1))) / r;
    const double dist = (lat2Deg - lat1Deg) / std::cos(course * r) * 60.0;
    if (dist < 0.0) course += 180.0;
    if (dist > 0.0 && course < 0.0) course += 360.0;
    // North is 360, also for a course less than a degree east of it: a whole
    // degree of 0 would read as the course of a ship that has not moved.
    const int wholeDeg = static_cast<int>(course);
    return wholeDeg == 0 ? 360 : wholeDeg;
}

int CourseMadeGood(int lat1Tenths, int lon1Tenths, int qc1, int lat2Tenths, int lon2Tenths, int qc2) {
    double lat1 = lat1Tenths / 10.0, lon1 = lon1Tenths / 10.0;
    double lat2 = lat2Tenths / 10.0, lon2 = lon2Tenths / 10.0;
    if (isSouth(qc1)) lat1 = -lat1;
    if (isWest(qc1)) lon1 = -lon1;
    if (isSouth(qc2)) lat2 = -lat2;
    if (isWest(qc2)) lon2 = -lon2;
    return RhumbCourse(lat1, lon1, lat2, lon2);
}

int DistanceMadeGood(int qc1, int lat1Tenths, int lon1Tenths, int qc2, int lat2Tenths, int lon2Tenths,
                     double& distanceNm) {
    if (!isQuadrant(qc1) || !isQuadrant(qc2) || lat1Tenths > 900 || lon1Tenths > 1800) return 0;
    double lat1 = lat1Tenths, lat2 = lat2Tenths;
    double lon1 = lon1Tenths, lon2 = lon2Tenths;
    if (isSouth(qc1)) lat1 = -lat1;
    if (isSouth(qc2)) lat2 = -lat2;
    // Longitudes stay unsigned within their hemisphere; across the prime
    // meridian the second one turns negative, across the date line it is
    // counted on past 180 deg.
    if (isWest(qc1) != isWest(qc2)) lon2 = lon1 < 900.0 ? -lon2 : 3600.0 - lon2;

    const double r = kRadPerDeg;
    double nm;
    if (lat1 == lat2) {
        // Along a parallel: departure is the difference of longitude times cos(latitude).
        nm = std::cos(lat1 / 10.0 * r) * (lon1 - lon2) / 10.0 * 60.0;
    } else {
        const double m1 = std::log10(std::tan((lat1 / 10.0 * 0.5 + 45.0) * r));
        const double m2 = std::log10(std::tan((lat2 / 10.0 * 0.5 + 45.0) * r));
        const double course = std::atan(((lon1 - lon2) / 10.0 * 60.0) / ((m1 - m2) * 7915.7));
        nm = ((lat1 - lat2) / 10.0 * 60.0) / std::cos(course);
    }
    distanceNm = std::fabs(nm);
    return 1;
}
