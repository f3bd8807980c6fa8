#include "screens/SwellRules.h"

#include <cctype>
#include <cmath>

#include "core/NumberText.h"
#include "resources/MessageIds.h"

namespace {

bool allFigures(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Figures with at most one decimal point, and at least one figure.
bool decimalFigures(const std::string& s) {
    int points = 0, figures = 0;
    for (char c : s) {
        if (c == '.')
            ++points;
        else if (std::isdigit(static_cast<unsigned char>(c)))
            ++figures;
        else
            return false;
    }
    return figures > 0 && points <= 1;
}

void leadingZero(std::string& text) {
    if (text.size() == 1 && std::isdigit(static_cast<unsigned char>(text[0]))) text = "0" + text;
}

}  // namespace

SwellMode ModeForValues(const SwellTexts& v) {
    const bool firstHasAny = !v.direction1.empty() || !v.period1.empty() || !v.height1.empty();
    const bool secondEmpty = v.direction2.empty() && v.period2.empty() && v.height2.empty();
    if (firstHasAny && secondEmpty) return SwellMode::One;
    if (v.direction1 == "00" && v.direction2 == "00" && v.period1.empty() && v.height1.empty() &&
        v.period2.empty() && v.height2.empty())
        return SwellMode::NoSwell;
    return SwellMode::TwoOrMore;
}

std::string HeightShown(const std::string& stored) {
    return stored == "0.2" ? kLowestHeightEntry : stored;
}

std::string HeightReturned(const std::string& shown) {
    return shown == kLowestHeightEntry ? "0.2" : shown;
}

int CheckSwellDirection(std::string& text, int swell) {
    leadingZero(text);
    if (text == "//" || text == "00" || (swell == 1 && text == "99")) return 0;
    if (!allFigures(text)) return msg::NoDigits;
    const int tens = numtext::LeadingInt(text);
    if (text.size() > 2 || tens < 1 || tens > 36)
        return swell == 1 ? msg::SwellDirOutOfRange : msg::SecondSwellDirOutOfRange;
    return 0;
}

int CheckSwellPeriodText(std::string& text) {
    leadingZero(text);
    if (text == "//") return 0;
    return allFigures(text) ? 0 : msg::NoDigits;
}

int CheckSwellHeightText(const std::string& text) {
    if (text == "//" || text == kLowestHeightEntry) return 0;
    return decimalFigures(text) ? 0 : msg::NoDigits;
}

int CheckWaveLengthText(const std::string& text) {
    return decimalFigures(text) ? 0 : msg::NoDigits;
}

std::string WaveLengthForPeriod(const std::string& period) {
    if (!allFigures(period)) return {};
    const long long p = numtext::LeadingInt(period);
    if (p <= 0) return {};
    // (P / 0.8)^2 = P^2 * 125 / 8 tenths of a metre: worked in whole tenths,
    // so a length such as 6.25 m is not written 6.2 by binary rounding, and
    // the period worked back from the length is the period chosen.
    const long long tenths = (p * p * 125 + 4) / 8;
    return numtext::FormatFixed(static_cast<double>(tenths) / 10.0, 1);
}

std::string PeriodForWaveLength(const std::string& length) {
    if (CheckWaveLengthText(length) != 0) return {};
    const double metres = numtext::LeadingDouble(length);
    // A hair over the product: 0.8 * 10 for 100 m must stay 8 s.
    const double seconds = std::floor(0.8 * std::sqrt(metres) + 1e-9);
    // Under a second is no swell period; over 99 would not fit the box.
    if (seconds < 1 || seconds > 99) return {};
    return numtext::FormatInt(static_cast<long long>(seconds), 2, true);
}

int WaveDirectionForBearing(double bearingDeg) {
    double b = std::fmod(bearingDeg, 360.0);
    if (b < 0) b += 360.0;
    // Sector k holds the bearings above 10k - 5 up to 10k + 5: a bearing on
    // the border belongs to the smaller. The allowance keeps a click on a
    // diagonal (45 degrees exactly) from falling over by rounding.
    const int k = static_cast<int>(std::ceil((b - 5.0) / 10.0 - 1e-9));
    return k <= 0 || k >= 36 ? 36 : k;
}

int WaveDirectionAt(int x, int y, int width, int height) {
    const int cx = width / 2, cy = height / 2, radius = width / 2;
    const long long dx = x - cx, dy = y - cy;
    if (dx == 0 && dy == 0) return 0;
    if (dx * dx + dy * dy > static_cast<long long>(radius) * radius) return 0;
    if (dx == 0) return dy < 0 ? 36 : 18;
    if (dy == 0) return dx < 0 ? 27 : 9;
    constexpr double kDegrees = 180.0 / 3.14159265358979323846;
    const double a = std::atan2(static_cast<double>(-dy), static_cast<double>(dx)) * kDegrees;
    return WaveDirectionForBearing(90.0 - a);
}
