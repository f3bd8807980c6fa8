/*
 * Splits a barometer reading into whole hectopascals and a tenth, joins it again, and reduces it
 * to sea level with the card's correction. ReduceReading serves both the display and the OK check,
 * so the limits are applied to the very figure the officer sees. CheckSeaLevelOk stops at the
 * first fault and names the field to return to, and it may fill in the tenth on the screen it is
 * given.
 */
#include "screens/SeaLevelPressureRules.h"

#include <cctype>

#include "core/Barometer.h"
#include "core/NumberText.h"
#include "resources/MessageIds.h"

namespace {

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

double readingHpa(const std::string& whole, const std::string& tenth) {
    // With either box empty the pressure counts as 0.0, so callers must test for a reading
    // themselves.
    if (whole.empty() || tenth.empty()) return 0.0;
    return numtext::LeadingDouble(whole + "." + tenth);
}

}  // namespace

std::string WholeHpaEntry(int hpa) {
    return numtext::FormatInt(hpa, 4, true);
}

void SplitReading(const std::string& reading, std::string& whole, std::string& tenth) {
    // Both outputs are cleared first, so a blank reading leaves them empty and not with old
    // figures.
    whole.clear();
    tenth.clear();
    if (trimmed(reading).empty()) return;
    // Tenths of a hectopascal, cut as the form's figure is read: a hair under
    // a tenth still belongs to the tenth below.
    const long long tenths = static_cast<long long>(numtext::LeadingDouble(reading) * 10.0 + 1e-6);
    // 1013.2 becomes 10132 tenths, which divides into "1013" and "2".
    whole = trimmed(numtext::FormatInt(tenths / 10));
    tenth = trimmed(numtext::FormatInt(tenths % 10));
    // The whole box holds four figures; a longer number becomes "0" while its tenth stays.
    if (whole.size() > 4) whole = "0";
}

std::string JoinReading(const std::string& whole, const std::string& tenth) {
    if (whole.empty()) return {};
    return whole + "." + (tenth.empty() ? "0" : tenth);
}

bool AllFigures(const std::string& text) {
    if (text.empty()) return false;
    for (unsigned char c : text)
        if (!std::isdigit(c)) return false;
    return true;
}

std::string CorrectionText(double correctionHpa) {
    std::string text = numtext::FormatFixed(correctionHpa, 1);
    if (text.empty() || (text[0] != '+' && text[0] != '-')) text = "+" + text;
    // The zeros go in after the sign: 0.5 becomes "+0.5" and then "+00.5", five characters wide.
    if (text.size() < 5) text = text.substr(0, 1) + std::string(5 - text.size(), '0') + text.substr(1);
    return text;
}

SeaLevelShown ReduceReading(const FixedShipData& card, const std::string& airTemperature,
                            const std::string& whole, const std::string& tenth) {
    // The correction is worked out even without a full reading, then at a pressure of 0.0; the sea
    // level text stays empty in that case.
    const bool reading = !whole.empty() && !tenth.empty();
    const double p = readingHpa(whole, tenth);
    const double c = BarometerCorrection(card, airTemperature, p);
    SeaLevelShown shown;
    shown.correction = CorrectionText(c);
    if (reading) shown.seaLevel = numtext::FormatFixed(p + c, 1);
    return shown;
}

SeaLevelOk CheckSeaLevelOk(SeaLevelScreen& s, const FixedShipData& card, const std::string& airTemperature) {
    SeaLevelOk ok;
    // The tenth is not looked at here, so a tenth on its own still closes the screen.
    if (s.whole.empty() && s.hour.empty() && s.minute.empty()) {
        ok.close = true;
        return ok;
    }
    // A reading ten minutes or more away goes into 9GGgg with its own time.
    if (s.timeChoice == 1 && s.hour.empty()) return {false, msg::UtcHourNoValue, PressureFocus::Hour};
    if (s.timeChoice == 1 && s.minute.empty()) return {false, msg::UtcMinuteNoValue, PressureFocus::Minute};
    if (s.whole.empty()) return {false, msg::SeaLevelPressureNoValue, PressureFocus::Whole};
    if (!AllFigures(s.whole)) return {false, msg::PressureReadingOutOfRange, PressureFocus::Whole};
    // This must come before the reduction, which gives no sea level pressure while the tenth is
    // empty.
    if (s.tenth.empty()) s.tenth = "0";
    if (!AllFigures(s.tenth)) return {false, msg::InvalidValue, PressureFocus::Tenth};
    const double seaLevel =
        numtext::LeadingDouble(ReduceReading(card, airTemperature, s.whole, s.tenth).seaLevel);
    // The range applies to the corrected pressure. A reading of 1069.5 with a correction of +0.6
    // gives 1070.1 and is refused. 870.0 itself passes, 1070.0 does not.
    if (seaLevel >= 1070.0 || seaLevel < 870.0)
        return {false, msg::PressureReadingOutOfRange, PressureFocus::Whole};
    ok.close = true;
    return ok;
}
