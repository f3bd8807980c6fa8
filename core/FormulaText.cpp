#include "FormulaText.h"

#include <cmath>

#include "core/Formulas.h"
#include "core/Navigation.h"
#include "core/NumberText.h"

namespace {

// The figures of a temperature in tenths: sign and point dropped, three figures.
std::string tenthsFigures(const std::string& display) {
    std::string digits;
    for (char c : display)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.size() > 3) digits.resize(3);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return digits;
}

TemperatureFigures figuresOf(const std::string& formatted, const char* negativeSign,
                             const char* positiveSign) {
    TemperatureFigures f;
    f.display = TemperatureDisplayText(formatted);
    f.figures = tenthsFigures(f.display);
    // A value just below zero is written "-0.0"; zero is coded as positive.
    const bool negative = !f.display.empty() && f.display[0] == '-' && f.figures != "000";
    if (!negative && !f.display.empty() && f.display[0] == '-') f.display.erase(0, 1);
    f.sign = negative ? negativeSign : positiveSign;
    return f;
}

}  // namespace

int TrueWindDirectionTens(int degrees) {
    const int tens = (degrees + 5) / 10;
    return tens == 0 || tens >= 36 ? 36 : tens;
}

TrueWindFigures TrueWindFromReadings(const std::string& course, const std::string& heading,
                                     const std::string& shipSpeed, const std::string& apparentDirection,
                                     const std::string& apparentSpeed) {
    TrueWindFigures f;
    // The ship steers her heading when no course is given, and the other way round.
    const std::string& steered = heading.empty() ? course : heading;
    const std::string& made = course.empty() ? heading : course;
    if (apparentDirection.empty() || apparentSpeed.empty() || steered.empty() || shipSpeed.empty()) return f;
    auto wholeKnots = [](const std::string& t) { return std::floor(numtext::LeadingDouble(t) + 0.5); };
    TrueWind(numtext::LeadingInt(made), numtext::LeadingInt(steered), wholeKnots(shipSpeed),
             numtext::LeadingDouble(apparentDirection), wholeKnots(apparentSpeed), f.directionDeg, f.speedKt);
    if (f.speedKt > 999) f.speedKt = 999;
    f.computed = true;
    f.dd = numtext::FormatInt(f.speedKt == 0 ? 0 : TrueWindDirectionTens(f.directionDeg));
    f.ff = numtext::FormatInt(f.speedKt);
    return f;
}

std::string TemperatureDisplayText(const std::string& temperatureText) {
    std::size_t start = 0;
    while (start < temperatureText.size() && temperatureText[start] == ' ') ++start;
    std::string text = temperatureText.substr(start);
    const std::size_t signLength = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    std::size_t point = text.find('.');
    if (point == std::string::npos) point = text.size();
    const std::size_t integerFigures = point - signLength;
    if (integerFigures < 2) text.insert(signLength, 2 - integerFigures, '0');
    return text;
}

TemperatureFigures DewPointFigures(double dewPointC) {
    if (dewPointC == kFormulaNoResult) return {};
    return figuresOf(numtext::FormatFixed(dewPointC, 1, 2), "1", "0");
}

TemperatureFigures ComputedWetBulbFigures(double wetBulbC) {
    if (wetBulbC == kFormulaNoResult) return {};
    return figuresOf(numtext::FormatFixed(wetBulbC, 1, 3), "6", "5");
}

HumidityFigures ComputedHumidityFigures(double rhPercent) {
    if (rhPercent < 0.0) return {};  // a depression beyond saturation, or no result
    // Rounded from the written tenths, so 70.45 (written 70.5) becomes 71.
    const double tenths = numtext::LeadingDouble(numtext::FormatFixed(rhPercent, 1, 3));
    const double whole = std::floor(tenths + 0.5);
    HumidityFigures h;
    h.display = TemperatureDisplayText(numtext::FormatFixed(whole, 1));
    std::string padded = h.display.size() == 4 ? "0" + h.display : h.display;
    for (char c : padded)
        if (c != '.') h.record += c;
    return h;
}

TemperatureFigures PsychrometerDewPointFigures(double dryC, double wetC, bool iced, double pressureHpa) {
    return DewPointFigures(iced ? DewPointPsychroIce(dryC, wetC, pressureHpa)
                                : DewPointPsychro(dryC, wetC, pressureHpa));
}

HumidityFigures PsychrometerHumidityFigures(double dryC, double wetC, bool iced, double pressureHpa) {
    return ComputedHumidityFigures(iced ? RhPsychroIce(dryC, wetC, pressureHpa)
                                        : RhPsychro(dryC, wetC, pressureHpa));
}

HumidityFigures HygrometerHumidityFigures(double dryC, double dewPointC) {
    return ComputedHumidityFigures(RhFromDewPoint(dryC, dewPointC));
}
