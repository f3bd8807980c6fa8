#include "screens/PositionRules.h"

#include <cmath>

#include "core/NumberText.h"
#include "resources/MessageIds.h"

namespace {

bool allFigures(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string padded(const std::string& figures, int width) {
    return numtext::FormatInt(numtext::LeadingInt(figures), width, true);
}

// A figures-only text whose value is at most limit. Figures only keeps the
// value small: the fields take three characters at most.
bool figuresUpTo(const std::string& text, int limit) {
    return allFigures(text) && text.size() <= 4 && numtext::LeadingInt(text) <= limit;
}

double degreesOf(const std::string& degrees, const std::string& minutes) {
    return numtext::LeadingInt(degrees) + numtext::LeadingInt(minutes) / 60.0;
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Whole minutes of a part in degrees, rounded to the nearest minute.
void splitMinutes(double degrees, int& whole, int& minutes) {
    const long total = std::lround(degrees * 60.0);
    whole = static_cast<int>(total / 60);
    minutes = static_cast<int>(total % 60);
}

}  // namespace

MapPixel PositionPixel(const std::string& latDegrees, const std::string& latMinutes,
                       const std::string& lonDegrees, const std::string& lonMinutes, bool north, bool east) {
    using namespace worldmap;
    const double lon = degreesOf(lonDegrees, lonMinutes);
    const double lat = degreesOf(latDegrees, latMinutes);
    const double x =
        east ? kGreenwichX + lon * kPixelsPerDegreeLon : kGreenwichWestX - lon * kPixelsPerDegreeLon;
    const double y = north ? kEquatorY - lat * kPixelsPerDegreeLat : kEquatorY + lat * kPixelsPerDegreeLat;
    return {static_cast<int>(x), static_cast<int>(y)};
}

bool PixelPosition(int x, int y, MapPosition& out) {
    using namespace worldmap;
    // The middle of the pixel: the dot's centre is truncated, so a pixel holds
    // the positions from its left (upper) edge to the next one, and the middle
    // stays inside it after rounding to whole minutes.
    constexpr int lastEast = 291;  // 180 deg, east or west, truncates to 292
    const int northmost = kEquatorY - 106, southmost = kEquatorY + 105;
    if (x < kGreenwichX || x >= kGreenwichWestX || y < northmost || y > southmost) return false;
    MapPosition p;
    p.east = x <= lastEast;
    const double lon = p.east ? (x - kGreenwichX + 0.5) / kPixelsPerDegreeLon
                              : (kGreenwichWestX - x - 0.5) / kPixelsPerDegreeLon;
    p.north = y < kEquatorY;
    const double lat =
        p.north ? (kEquatorY - y - 0.5) / kPixelsPerDegreeLat : (y - kEquatorY + 0.5) / kPixelsPerDegreeLat;
    splitMinutes(lon, p.lonDegrees, p.lonMinutes);
    splitMinutes(lat, p.latDegrees, p.latMinutes);
    out = p;
    return true;
}

std::string QuadrantOf(const std::string& lonDegrees, bool north, bool east) {
    const int degrees = numtext::LeadingInt(lonDegrees);
    if (degrees < 0 || degrees > 180) return "";
    if (north) return east ? "1" : "7";
    return east ? "3" : "5";
}

PositionLeave LeaveDegrees(PositionPart part, const std::string& degrees) {
    PositionLeave r;
    r.text = degrees;
    if (degrees.empty()) return r;
    const bool latitude = part == PositionPart::Latitude;
    const int limit = latitude ? 90 : 180;
    r.refresh = true;
    if (!figuresUpTo(degrees, limit)) {
        r.message = latitude ? msg::LatitudeDegreesOutOfRange : msg::LongitudeDegreesOutOfRange;
        return r;
    }
    r.text = padded(degrees, latitude ? 2 : 3);
    r.minutesToZero = numtext::LeadingInt(degrees) == limit;
    return r;
}

PositionLeave LeaveMinutes(PositionPart part, const std::string& minutes, const std::string& degrees) {
    PositionLeave r;
    r.text = minutes;
    const bool latitude = part == PositionPart::Latitude;
    if (degrees == (latitude ? "90" : "180")) {
        // At the pole or on the 180th meridian there is nothing beyond the
        // degrees: the minutes are 00 whatever was typed.
        r.text = "00";
        return r;
    }
    if (minutes.empty()) return r;
    r.refresh = true;
    if (!figuresUpTo(minutes, 59)) {
        r.message = latitude ? msg::LatitudeMinutesOutOfRange : msg::LongitudeMinutesOutOfRange;
        return r;
    }
    r.text = padded(minutes, 2);
    return r;
}

PositionOk CheckPositionOk(const PositionValues& v) {
    PositionOk r;
    if (v.latDegrees.empty() && v.latMinutes.empty() && v.lonDegrees.empty() && v.lonMinutes.empty()) {
        r.closeAtOnce = true;
        return r;
    }
    struct Part {
        const std::string& text;
        int limit;
        int message;
        PositionField field;
        const std::string& partner;
        int partnerMessage;
        PositionField partnerField;
    };
    const Part parts[] = {
        {v.latDegrees, 90, msg::LatitudeDegreesOutOfRange, PositionField::LatDegrees, v.latMinutes,
         msg::LatitudeMinutesOutOfRange, PositionField::LatMinutes},
        {v.latMinutes, 59, msg::LatitudeMinutesOutOfRange, PositionField::LatMinutes, v.latDegrees,
         msg::LatitudeDegreesOutOfRange, PositionField::LatDegrees},
        {v.lonDegrees, 180, msg::LongitudeDegreesOutOfRange, PositionField::LonDegrees, v.lonMinutes,
         msg::LongitudeMinutesOutOfRange, PositionField::LonMinutes},
        {v.lonMinutes, 59, msg::LongitudeMinutesOutOfRange, PositionField::LonMinutes, v.lonDegrees,
         msg::LongitudeDegreesOutOfRange, PositionField::LonDegrees},
    };
    for (const Part& p : parts) {
        if (p.text.empty()) continue;
        if (!figuresUpTo(p.text, p.limit)) {
            r.message = p.message;
            r.focus = p.field;
            return r;
        }
        if (p.partner.empty()) {
            // Degrees without their minutes, or minutes without their degrees:
            // the message of the part that is missing, with the focus on it.
            r.message = p.partnerMessage;
            r.focus = p.partnerField;
            return r;
        }
    }
    return r;
}

PositionValues TrimmedPosition(PositionValues v) {
    for (std::string* part : {&v.latDegrees, &v.latMinutes, &v.lonDegrees, &v.lonMinutes})
        *part = trimmed(*part);
    return v;
}

bool PositionComplete(const PositionValues& v) {
    return !v.latDegrees.empty() && !v.latMinutes.empty() && !v.lonDegrees.empty() && !v.lonMinutes.empty();
}
