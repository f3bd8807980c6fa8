/*
 * Turns the whole and tenths boxes of two thermometers into signed tenths of a degree and judges
 * them as integers. TemperatureInTenths is the common reader behind the frozen test, the OK check
 * and the live dew point and humidity. CheckPsychrometerOk also rewrites the screen it is given,
 * clearing boxes that are not observed and filling in tenths, so the caller should read the boxes
 * after the call. PsychrometerCompanionValues changes nothing and gives empty texts until both
 * readings are usable.
 */
#include "screens/PsychrometerRules.h"

#include <cctype>
#include <charconv>

#include "core/Barometer.h"
#include "core/FormulaText.h"
#include "resources/MessageIds.h"

namespace {
bool Figures(const std::string& s, std::size_t from) {
    // Nothing after the starting position is a failure, so a lone "-" is not taken as a number.
    if (s.size() <= from) return false;
    for (std::size_t i = from; i < s.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

// Usual range of a thermometer, in tenths: -25.0 to 40.0 degC.
constexpr int kLowest = -250;
constexpr int kHighest = 400;
}  // namespace

bool TemperatureWholeValid(const std::string& whole) {
    return whole.empty() || Figures(whole, whole[0] == '-' ? 1 : 0);
}

bool TemperatureTenthsValid(const std::string& tenths) {
    // Just the first character counts; the readers below use that one and drop the rest.
    return tenths.empty() || std::isdigit(static_cast<unsigned char>(tenths[0]));
}

bool TemperatureInTenths(const std::string& whole, const std::string& tenths, int& out) {
    if (whole.empty() || !TemperatureWholeValid(whole) || !TemperatureTenthsValid(tenths)) return false;
    // The sign is read from the text and applied last, since "-0" parsed as a number would lose
    // it. "-3" and "5" give 30 + 5 = 35 and then -35.
    const bool negative = whole[0] == '-';
    const std::string figures = whole.substr(negative ? 1 : 0);
    int degrees = 0;
    auto [p, ec] = std::from_chars(figures.data(), figures.data() + figures.size(), degrees);
    // Figures too large for an int end here as an error, and out keeps its old value.
    if (ec != std::errc() || p != figures.data() + figures.size()) return false;
    const int tenth = tenths.empty() ? 0 : tenths[0] - '0';
    const int magnitude = degrees * 10 + tenth;
    out = negative ? -magnitude : magnitude;
    return true;
}

std::string JoinedTemperature(const std::string& whole, const std::string& tenths) {
    if (whole.empty()) return "     ";
    return whole + "." + (tenths.empty() ? std::string("0") : tenths.substr(0, 1));
}

bool WetBulbMayBeFrozen(const std::string& whole, const std::string& tenths) {
    int t = 0;
    // Returning true for an unreadable value leaves the frozen button available while the officer
    // is still typing.
    if (!TemperatureInTenths(whole, tenths, t)) return true;
    return t <= 1;
}

PsychrometerOk CheckPsychrometerOk(PsychrometerScreen& s) {
    PsychrometerOk r;
    // Clearing comes before the test for empty degrees, so that figures left in a switched-off box
    // neither count as a reading nor get checked.
    if (s.dryNotObserved) s.dryWhole.clear(), s.dryTenths.clear();
    if (s.wetState == WetBulbState::NotObserved) s.wetWhole.clear(), s.wetTenths.clear();
    // Tenths without degrees are no reading: they are dropped and the screen closes without a
    // message.
    if (s.dryWhole.empty() && s.wetWhole.empty()) {
        s.dryTenths.clear();
        s.wetTenths.clear();
        r.closeAtOnce = true;
        return r;
    }
    // Returns a copy of r, so questions gathered before a refusal travel with the error.
    auto refuse = [&r](int id, PsychrometerFocus focus) {
        r.error = id;
        r.focus = focus;
        return r;
    };
    int dry = 0, wet = 0;
    const bool hasDry = !s.dryWhole.empty();
    const bool hasWet = !s.wetWhole.empty();
    // The reader fails for either box; testing the whole part again tells which one gets the
    // focus.
    if (hasDry && !TemperatureInTenths(s.dryWhole, s.dryTenths, dry))
        return refuse(msg::AirTempOutOfRange, TemperatureWholeValid(s.dryWhole)
                                                  ? PsychrometerFocus::DryTenths
                                                  : PsychrometerFocus::DryWhole);
    if (hasWet && !TemperatureInTenths(s.wetWhole, s.wetTenths, wet))
        return refuse(msg::WetBulbOutOfRange, TemperatureWholeValid(s.wetWhole)
                                                  ? PsychrometerFocus::WetTenths
                                                  : PsychrometerFocus::WetWhole);
    if (hasDry) {
        if (s.dryTenths.empty()) s.dryTenths = "0";
        // The first character is known to be a figure by now, so the cut leaves one valid digit.
        s.dryTenths = s.dryTenths.substr(0, 1);
        // The limits themselves pass without a question: 40.0 is 400 and is accepted, 40.1 is 401
        // and asks.
        if (dry > kHighest) r.questions.push_back(msg::AirTempHighUnusual);
        if (dry < kLowest) r.questions.push_back(msg::AirTempLowUnusual);
    } else {
        s.dryTenths.clear();
    }
    if (hasWet) {
        if (s.wetTenths.empty()) s.wetTenths = "0";
        s.wetTenths = s.wetTenths.substr(0, 1);
        if (wet > kHighest) r.questions.push_back(msg::WetBulbHighUnusual);
        if (wet < kLowest) r.questions.push_back(msg::WetBulbLowUnusual);
    } else {
        s.wetTenths.clear();
    }
    // Equal readings pass. The comparison needs both values, since a missing one would still stand
    // at 0.
    if (hasDry && hasWet && wet > dry) return refuse(msg::WetBulbAboveAirTemp, PsychrometerFocus::WetWhole);
    return r;
}

PsychrometerCompanion PsychrometerCompanionValues(const PsychrometerScreen& s, const FixedShipData& card,
                                                  const std::string& barometer) {
    int dry = 0, wet = 0;
    // The order matters: the two reads fill dry and wet before the last test compares them.
    if (s.dryNotObserved || s.wetState == WetBulbState::NotObserved ||
        !TemperatureInTenths(s.dryWhole, s.dryTenths, dry) ||
        !TemperatureInTenths(s.wetWhole, s.wetTenths, wet) || wet > dry)
        return {};
    const double dryC = dry / 10.0, wetC = wet / 10.0;
    // The form takes a wet bulb of 1.0 degC or more as not iced, whatever the
    // button says.
    const bool iced = s.wetState == WetBulbState::Frozen && wetC < 1.0;
    const double p = HumidityPressureHpa(card, JoinedTemperature(s.dryWhole, s.dryTenths), barometer);
    // Both figures take the same iced flag and pressure, so they describe the same air.
    return {PsychrometerDewPointFigures(dryC, wetC, iced, p).display,
            PsychrometerHumidityFigures(dryC, wetC, iced, p).display};
}
