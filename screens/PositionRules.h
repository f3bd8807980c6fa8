#pragma once
// The position screen: latitude and longitude in degrees and minutes with
// their hemispheres, the quadrant of the globe Qc, and the red dot on the
// world map. Each part is checked as the officer leaves it and all four
// together at OK; the land check against the sea-map tiles is the form's.
#include <string>

#include "form/AuxScreenValues.h"

// The world map picture: equirectangular, centred on the 180th meridian, 446
// pixels for 360 degrees of longitude and 212 for 180 degrees of latitude, so
// that Greenwich lies at both x = 69 and x = 515 and the equator at y = 116.
namespace worldmap {
constexpr int kWidth = 579;
constexpr int kHeight = 239;
constexpr int kEquatorY = 116;
constexpr int kGreenwichX = 69;       // counting east
constexpr int kGreenwichWestX = 515;  // counting west
constexpr double kPixelsPerDegreeLon = 1.238888888888889;
constexpr double kPixelsPerDegreeLat = 1.1777777777777778;
}  // namespace worldmap

struct MapPixel {
    int x = 0, y = 0;
};

// The centre of the position's dot: degrees + minutes / 60 of each part read
// as whole numbers (their leading figures), east counted from x = 69 and west
// back from x = 515, north up from the equator and south down; truncated to
// whole pixels. 35 deg 30' N 139 deg 45' E falls on (242, 74).
MapPixel PositionPixel(const std::string& latDegrees, const std::string& latMinutes,
                       const std::string& lonDegrees, const std::string& lonMinutes, bool north, bool east);

struct MapPosition {
    int latDegrees = 0, latMinutes = 0;
    bool north = true;
    int lonDegrees = 0, lonMinutes = 0;
    bool east = true;
};

// The position whose dot falls on pixel (x, y): the middle of the pixel in
// whole minutes, so that PositionPixel gives the same pixel back. A pixel is
// about 48' of longitude and 51' of latitude wide. Pixels west of x = 69 and
// east of x = 514 repeat the other edge of the map, and the rows of the poles
// are not a whole pixel: false there, and for anything off the map.
bool PixelPosition(int x, int y, MapPosition& out);

// Qc, code table 3333: "1" north and east, "3" south and east, "5" south and
// west, "7" north and west; empty when the longitude degrees are not 0-180.
std::string QuadrantOf(const std::string& lonDegrees, bool north, bool east);

enum class PositionPart { Latitude, Longitude };
enum class PositionField { None, LatDegrees, LatMinutes, LonDegrees, LonMinutes };

// What leaving a degrees or minutes field does.
struct PositionLeave {
    int message = 0;             // the range message to show, focus back to the field; 0 when accepted
    std::string text;            // the field's text afterwards (padded with zeros when accepted)
    bool minutesToZero = false;  // 90 deg of latitude or 180 deg of longitude: the minutes become "00"
    bool refresh = false;        // Qc and the map are brought up to date afterwards
};

// Leaving a degrees field: figures only, 90 at most for the latitude, 180 for
// the longitude, padded to 2 or 3 figures ("5" becomes "05", "7" "007"). An
// empty field does nothing.
PositionLeave LeaveDegrees(PositionPart part, const std::string& degrees);

// Leaving a minutes field: at 90 deg (180 deg) the minutes are "00" whatever
// was typed; otherwise figures only, 59 at most, padded to two figures. An
// empty field does nothing.
PositionLeave LeaveMinutes(PositionPart part, const std::string& minutes, const std::string& degrees);

struct PositionOk {
    bool closeAtOnce = false;  // all four parts empty: nothing entered, nothing checked
    int message = 0;           // 0: the position may be checked against the map
    PositionField focus = PositionField::None;
};

// OK, before the land check: each part present must be figures in its range,
// and degrees and minutes of the same part come together. A latitude
// without a longitude passes (and is then not checked against the map).
PositionOk CheckPositionOk(const PositionValues& v);

// The four parts with blanks removed from both ends.
PositionValues TrimmedPosition(PositionValues v);

// All four parts present: the dot and the land check follow the position.
bool PositionComplete(const PositionValues& v);
