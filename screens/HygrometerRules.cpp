/*
 * Checks the hygrometer and humidity screens at OK, tidying the texts in place, and works out the
 * humidity shown beside the readings. Temperatures and humidity are compared as whole tenths, so
 * the limits are exact. An error keeps the screen open, while unusual but possible temperatures
 * only add questions.
 */
#include "screens/HygrometerRules.h"

#include <cctype>
#include <charconv>

#include "core/FormulaText.h"
#include "resources/MessageIds.h"
#include "screens/PsychrometerRules.h"

namespace {
// Both limits belong to the usual range: -25.0 and 40.0 raise no question, -25.1 and 40.1 do.
constexpr int kLowest = -250;  // -25.0 degC, in tenths
constexpr int kHighest = 400;  // 40.0 degC

bool Figures(const std::string& s) {
    if (s.empty()) return false;
    // The cast is needed because isdigit is undefined for a negative char.
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}
}  // namespace

HygrometerOk CheckHygrometerOk(HygrometerScreen& s) {
    HygrometerOk r;
    // Clearing comes first, so that a text left in a box marked not observed is neither checked
    // nor compared.
    if (s.airNotObserved) s.airWhole.clear(), s.airTenths.clear();
    if (s.dewNotObserved) s.dewWhole.clear(), s.dewTenths.clear();
    auto refuse = [&r](int id, HygrometerFocus focus) {
        r.error = id;
        r.focus = focus;
        return r;
    };
    int air = 0, dew = 0;
    const bool hasAir = !s.airWhole.empty();
    const bool hasDew = !s.dewWhole.empty();
    // If the whole degrees are valid by themselves, the fault must lie in the tenths, and the
    // focus goes there.
    if (hasAir && !TemperatureInTenths(s.airWhole, s.airTenths, air))
        return refuse(msg::AirTempOutOfRange, TemperatureWholeValid(s.airWhole) ? HygrometerFocus::AirTenths
                                                                                : HygrometerFocus::AirWhole);
    if (hasDew && !TemperatureInTenths(s.dewWhole, s.dewTenths, dew))
        return refuse(msg::DewPointOutOfRange, TemperatureWholeValid(s.dewWhole) ? HygrometerFocus::DewTenths
                                                                                 : HygrometerFocus::DewWhole);
    if (hasAir) {
        // Runs after both readings have been accepted, so a refusal above leaves the tenths as
        // typed.
        s.airTenths = s.airTenths.empty() ? std::string("0") : s.airTenths.substr(0, 1);
        if (air > kHighest) r.questions.push_back(msg::AirTempHighUnusual);
        if (air < kLowest) r.questions.push_back(msg::AirTempLowUnusual);
    } else {
        s.airTenths.clear();
    }
    if (hasDew) {
        s.dewTenths = s.dewTenths.empty() ? std::string("0") : s.dewTenths.substr(0, 1);
        if (dew > kHighest) r.questions.push_back(msg::DewPointHighUnusual);
        if (dew < kLowest) r.questions.push_back(msg::DewPointLowUnusual);
    } else {
        s.dewTenths.clear();
    }
    // Needs both readings, so it comes last; questions already collected are returned along with
    // this error.
    if (hasAir && hasDew && dew > air) return refuse(msg::DewPointExceedsAirTemp, HygrometerFocus::DewWhole);
    return r;
}

bool NormaliseHumidityWhole(std::string& whole) {
    if (whole.empty()) return true;
    if (whole.size() == 1) {
        // "7" grows to "77" and its first character is then overwritten, giving "07".
        whole.push_back(whole[0]);
        whole[0] = '0';
    }
    if (!Figures(whole)) return false;
    int n = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), n);
    return n <= 100;
}

bool CheckHumidityOk(std::string& whole, std::string& tenths) {
    if (whole.empty()) {
        tenths.clear();
        return true;
    }
    if (!NormaliseHumidityWhole(whole)) return false;
    if (tenths.empty()) tenths.push_back('0');
    if (!std::isdigit(static_cast<unsigned char>(tenths[0]))) return false;
    // Further figures are cut, not rounded: "57" becomes "5".
    tenths = tenths.substr(0, 1);
    int n = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), n);
    // The whole part alone lets 100 through; only the sum refuses 100.1, as 100 * 10 + 1 = 1001.
    const int inTenths = n * 10 + (tenths[0] - '0');
    return inTenths >= 0 && inTenths <= 1000;
}

std::string HygrometerCompanionHumidity(const HygrometerScreen& s) {
    int air = 0, dew = 0;
    // The screen is const here, so the texts stay untouched while the officer is still typing.
    if (s.airNotObserved || s.dewNotObserved || !TemperatureInTenths(s.airWhole, s.airTenths, air) ||
        !TemperatureInTenths(s.dewWhole, s.dewTenths, dew) || dew > air)
        return {};
    return HygrometerHumidityFigures(air / 10.0, dew / 10.0).display;
}
