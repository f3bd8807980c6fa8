// The IMMT-5 record of one observation for the marine meteorological logbook.
// Columns are fixed: a field that could not be written at its width would
// shift every later column and spoil the record for the climate archive, so
// every filler below keeps its width whatever the text holds.
#include <algorithm>
#include <string_view>
#include <utility>

#include "core/Struct_Weather.h"

namespace {

// pad(m, w): the code figures padded with "/" (missing) to the field's width.
// A text that does not fit is left blank rather than cut, so no wrong figure
// enters the archive. "*" is how the group panel marks a figure not entered;
// in the logbook a figure not entered is "/" like any other missing one.
std::string Pad(std::string_view member, std::size_t width) {
    if (member.size() > width) return std::string(width, ' ');
    std::string out(member);
    std::replace(out.begin(), out.end(), ' ', '/');
    std::replace(out.begin(), out.end(), '*', '/');
    out.append(width - out.size(), '/');
    return out;
}

// plain(m, w): the year and month are written as typed, padded with blanks.
std::string Plain(std::string_view member, std::size_t width) {
    if (member.size() > width) return std::string(width, ' ');
    std::string out(member);
    out.append(width - out.size(), ' ');
    return out;
}

// zero(m, w): a number right-aligned with leading zeros; nothing to write, or
// too many digits, leaves the field blank.
std::string Zero(std::string_view text, std::size_t width, char blankBecomes = '/') {
    if (text.empty() || text.size() > width) return std::string(width, ' ');
    std::string out(width - text.size(), '0');
    out += text;
    std::replace(out.begin(), out.end(), ' ', blankBecomes);
    return out;
}

// zeroint(m, w): degrees and knots may be entered with a decimal part; the
// logbook keeps the whole number.
std::string ZeroInt(std::string_view text, std::size_t width) {
    return Zero(text.substr(0, text.find('.')), width, '0');
}

// The tenths of degrees of a position are the figures a position group ends with.
std::string LastFigures(const std::string& group, std::size_t width) {
    if (group.size() < width) return std::string(width, '/');
    return group.substr(group.size() - width);
}

// The resolution of a setting such as 0.1 or 1.0, times ten and truncated;
// 0 when it is none of the resolutions the logbook knows.
int TenthsOfUnit(double unit) {
    const double tenths = unit * 10.0;
    if (tenths >= 1.0 && tenths < 2.0) return 1;
    if (tenths >= 5.0 && tenths < 6.0) return 5;
    if (tenths >= 10.0 && tenths < 11.0) return 10;
    return 0;
}

std::string TemperatureResolutionIndicator(double temperatureUnit) {
    switch (TenthsOfUnit(temperatureUnit)) {
        case 1:
            return "3";
        case 5:
            return "4";
        case 10:
            return "5";
        default:
            return "/";
    }
}

std::string SstMethodIndicator(int sstMethodInUse) {
    switch (sstMethodInUse) {
        case 0:
            return "1";  // intake
        case 1:
            return "0";  // bucket
        case 2:
            return "3";  // hull contact sensor
        case 3:
            return "7";  // other
        default:
            return "/";
    }
}

std::string HumidityIndicator(int humidityMethod, double humidityUnit) {
    const int tenths = TenthsOfUnit(humidityUnit);
    if (tenths != 1 && tenths != 10) return "/";
    if (humidityMethod == 0) return tenths == 1 ? "0" : "1";  // read from a hygrometer
    if (humidityMethod == 1) return tenths == 1 ? "3" : "4";  // computed from T and Td
    return "/";
}

// Height of deck cargo and load-line departure: VOSClim values, blank when
// the ship has none.
std::string VosClimField(std::string text, std::size_t width) {
    if (text.empty() || text.size() > width) return std::string(width, ' ');
    return std::string(width - text.size(), '0') + text;
}

}  // namespace

bool Struct_Weather::BuildLogbookRecord(const FixedShipData& fixed, const ObservationItems& items,
                                        std::string& out) const {
    std::string r;
    r.reserve(kLogbookRecordLength);

    // Positions 1-70.
    r += TemperatureResolutionIndicator(fixed.TemperatureUnit);
    r += Plain(Year, 4);
    r += Plain(Month, 2);
    r += Pad(YY, 2);
    r += Pad(GG, 2);
    r += Pad(Qc, 1);
    r += HasLatitude() ? LastFigures(Encode99LaLaLa(), 3) : "///";
    r += HasLongitude() ? LastFigures(EncodeQcLoLoLoLo(), 4) : "////";
    r += "0";
    r += Pad(h, 1);
    r += Pad(VV, 2);
    r += Pad(N, 1);
    r += Pad(dd, 2);
    r += Pad(iw, 1);
    r += Pad(ff, 2);
    r += Pad(SnT, 1);
    r += Pad(TTT, 3);
    // The logbook tells a measured dew point from one computed from the
    // psychrometer, and a computed one from an iced wet bulb.
    if (fixed.DewPointMethod == 0)
        r += Pad(SnTd, 1);
    else if (Pad(SnTd, 1) == "0")
        r += "5";
    else
        r += Sw == "2" ? "7" : "6";
    r += Pad(TdTdTd, 3);
    r += Pad(PPPP, 4);
    r += Pad(ww, 2);
    r += Pad(W1, 1);
    r += Pad(W2, 1);
    r += Pad(Nh, 1);
    r += Pad(CL, 1);
    r += Pad(CM, 1);
    r += Pad(CH, 1);
    // Ss codes sign and method together (even figures positive, odd negative);
    // the logbook keeps the sign here and the method from the settings below.
    {
        const std::string ss = Pad(Ss, 1);
        r += (ss == "0" || ss == "2" || ss == "4" || ss == "6") ? "0" : "1";
    }
    r += Pad(TwTwTw, 3);
    r += SstMethodIndicator(fixed.SstMethodInUse);
    r += "0";
    // One pair of wave columns: wind waves when they are observed by eye,
    // otherwise the waves measured by instrument.
    const bool windWaves = items.observed(ObservationItems::WindWave);
    r += Pad(windWaves ? PwPw : PaPa, 2);
    r += Pad(windWaves ? HwHw : HaHa, 2);
    // A first-swell direction "00" is calm sea without swell: the swell period
    // and height are zeros, and so is the whole second swell below.
    const bool noSwell = dw1dw1 == "00";
    r += Pad(dw1dw1, 2);
    r += noSwell ? "0000" : Pad(Pw1Pw1, 2) + Pad(Hw1Hw1, 2);
    r += Pad(Is, 1);
    r += Pad(EsEs, 2);
    r += Pad(Rs, 1);
    r += "4";

    // Positions 71-132. The identifier column is seven wide; a longer call
    // sign would push every later column out of place.
    r += " ";
    r += CallSignPadded(fixed).substr(0, 7);
    r += "QZ30";
    r += Pad(iX, 1);
    r += "4";
    r += "    ";
    r += Pad(Sw, 1);
    r += Pad(TbTbTb, 3);
    r += Pad(a, 1);
    r += Pad(ppp, 3);
    r += Pad(Ds, 1);
    r += Pad(Vs, 1);
    if (noSwell)
        r += "000000";
    else if (dw2dw2 == "00")
        r += "      ";
    else
        r += Pad(dw2dw2, 2) + Pad(Pw2Pw2, 2) + Pad(Hw2Hw2, 2);
    r += Pad(ci, 1);
    r += Pad(Si, 1);
    r += Pad(bi, 1);
    r += Pad(Di, 1);
    r += Pad(zi, 1);
    r += "85";
    r += std::string(20, '0');
    r += " ";

    // Positions 133-172: the VOSClim part.
    r += Zero(ShipHeading, 3);
    r += ZeroInt(ShipCourse, 3);
    r += Zero(ShipSpeed, 2);
    r += VosClimField(fixed.DeckCargoHeight, 2);
    {
        // The load line may lie above or below the sea: the sign is coded
        // as a figure, 0 for "+" and 1 for "-".
        std::string departure = fixed.LoadLineDeparture;
        std::replace(departure.begin(), departure.end(), '+', '0');
        std::replace(departure.begin(), departure.end(), '-', '1');
        r += VosClimField(departure, 3);
    }
    {
        // The relative wind direction 000 means no relative wind: a wind from
        // dead ahead, which the officer may type as 0, is written 360 as soon
        // as it has a speed, or the archive would flag both as inconsistent.
        std::string direction = Zero(ApparentWindDir, 3);
        const std::string speed = ZeroInt(ApparentWindSpeed, 3);
        if (direction == "000" && speed != "000" && speed != "   ") direction = "360";
        r += direction;
        r += speed;
    }
    r += "0000 000";
    r += Pad(RelativeHumidity, 4);
    r += HumidityIndicator(fixed.HumidityMethod, fixed.HumidityUnit);
    // With an automatic station, "1" says every element came from it (nothing
    // is observed by eye), "2" that the officer added visual observations.
    if (fixed.AwsFitted == 0)
        r += "0";
    else if (fixed.AwsFitted == 1)
        r += items.allNotObserved() ? "1" : "2";
    else
        r += "/";
    r += ImoNumberPadded(fixed).substr(0, 7);

    out = std::move(r);
    return true;
}
