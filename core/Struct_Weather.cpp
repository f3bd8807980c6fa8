#include "core/Struct_Weather.h"

#include <utility>

#include "core/NumberText.h"

namespace {

// Call signs and IMO numbers have seven characters; both the report and the
// logbook column are that wide.
constexpr std::size_t kIdentifierWidth = 7;

std::string PadRightTo7(std::string text) {
    if (text.size() < kIdentifierWidth) text.append(kIdentifierWidth - text.size(), ' ');
    return text;
}

}  // namespace

Struct_Weather::Struct_Weather() : Struct_Weather(FixedShipData{}, ObservationItems{}) {}

Struct_Weather::Struct_Weather(const FixedShipData& fixed, const ObservationItems& items) {
    RefreshFromSettings(fixed, items);
}

void Struct_Weather::RefreshFromSettings(const FixedShipData& fixed, const ObservationItems& items) {
    // iw says how the wind speed was found: measured by anemometer or estimated,
    // both in knots.
    iw = fixed.WindMethod == 1 ? "4" : "3";
    // The precipitation group 6RRRt is never sent.
    iR = "4";
    // iX 3 tells the receiver that 7wwW1W2 is left out because neither present
    // nor past weather is observed on this ship.
    const bool noWeather =
        !items.observed(ObservationItems::PresentWeather) && !items.observed(ObservationItems::PastWeather);
    iX = noWeather ? "3" : "1";
}

void Struct_Weather::SetDateTime(std::string year, std::string month, std::string day, std::string hour) {
    Year = std::move(year);
    Month = std::move(month);
    YY = std::move(day);
    GG = std::move(hour);
}

bool Struct_Weather::HasDateTime() const {
    return !YY.empty() && !GG.empty() && !iw.empty();
}

bool Struct_Weather::HasLatitude() const {
    return !LaLa.empty() && !LaMinutes.empty();
}

bool Struct_Weather::HasLongitude() const {
    return !Qc.empty() && !LoLoLo.empty() && !LoMinutes.empty();
}

bool Struct_Weather::HasActualTime() const {
    return !ExactGG.empty() && !Exactgg.empty();
}

bool Struct_Weather::HasWetBulb() const {
    return !Sw.empty() && !TbTbTb.empty();
}

void Struct_Weather::PositionInTenths(int& longitude, int& latitude, int& quadrant) const {
    // Six minutes make a tenth of a degree, as in the last figure of 99LaLaLa.
    longitude = numtext::LeadingInt(LoLoLo) * 10 + numtext::LeadingInt(LoMinutes) / 6;
    latitude = numtext::LeadingInt(LaLa) * 10 + numtext::LeadingInt(LaMinutes) / 6;
    quadrant = numtext::LeadingInt(Qc);
}

std::string Struct_Weather::CallSignForReport(const FixedShipData& fixed) {
    // FM 13 has room for seven characters of call sign.
    return fixed.CallSign.substr(0, kIdentifierWidth);
}

std::string Struct_Weather::CallSignPadded(const FixedShipData& fixed) {
    return PadRightTo7(fixed.CallSign);
}

std::string Struct_Weather::ImoNumberPadded(const FixedShipData& fixed) {
    return PadRightTo7(fixed.ImoNumber);
}
