/*
 * Checks a sea temperature typed as whole degrees and tenths, first each text alone and then both
 * joined into one whole number of tenths, so the limits are compared without floating-point
 * rounding.
 */
#include "screens/SeaTemperatureRules.h"

#include <cctype>
#include <charconv>

namespace {
bool AllDigits(const std::string& s, std::size_t from) {
    if (s.size() <= from) return false;
    for (std::size_t i = from; i < s.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

bool ToInt(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}
}  // namespace

bool SeaTemperatureDegreesValid(const std::string& degrees) {
    if (degrees.empty()) return true;
    // A leading minus is skipped by starting at index 1, so "-" alone fails because no digit is
    // left after it.
    if (!AllDigits(degrees, degrees[0] == '-' ? 1 : 0)) return false;
    int n = 0;
    return ToInt(degrees, n) && n >= -2 && n <= 37;
}

bool SeaTemperatureTenthsValid(const std::string& tenths) {
    return tenths.empty() || std::isdigit(static_cast<unsigned char>(tenths[0]));
}

SeaTemperatureVerdict CheckSeaTemperatureOk(SeaTemperatureValues& values) {
    if (values.notObserved || (values.degrees.empty() && values.tenths.empty()))
        return SeaTemperatureVerdict::Accept;
    if (values.degrees.empty() || !SeaTemperatureDegreesValid(values.degrees))
        return SeaTemperatureVerdict::RefuseDegrees;
    if (!SeaTemperatureTenthsValid(values.tenths)) return SeaTemperatureVerdict::RefuseTenths;
    // Only the first character of the tenths counts, so "57" is cut to "5".
    const std::string tenths = values.tenths.empty() ? std::string("0") : values.tenths.substr(0, 1);
    // "-0" and "5" join to -05, half a degree below freezing.
    int joined = 0;
    // "37" and "1" join to 371, "-2" and "5" to -25; both are refused here although each box
    // passed alone.
    if (!ToInt(values.degrees + tenths, joined) || joined < -20 || joined > 370)
        return SeaTemperatureVerdict::RefuseDegrees;
    values.tenths = tenths;
    return SeaTemperatureVerdict::Accept;
}
