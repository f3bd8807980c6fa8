#include "Barometer.h"

#include <cmath>

#include "core/NumberText.h"

namespace {

// Standard gravity (m/s2), the gas constant of dry air (J/(kg K)) and the zero
// of the Celsius scale (K): the hypsometric reduction over the barometer height.
constexpr double kGravity = 9.80665;
constexpr double kDryAirGasConstant = 287.05;
constexpr double kCelsiusZeroK = 273.15;

// A reduction beyond these limits means a mistyped height or temperature: the
// card's own correction is safer than the computed one.
constexpr double kLowestCorrectionHpa = -50.0;
constexpr double kHighestCorrectionHpa = 80.0;

enum class Reduction { None, Fixed, Column };

struct CardReduction {
    Reduction kind = Reduction::None;
    double cardCorrectionHpa = 0.0;        // the card's value for the loading state (or the total)
    double instrumentCorrectionHpa = 0.0;  // index error of the barometer
    double columnFactor = 0.0;             // k: exp(g h / (R T)) - 1
};

// Steps shared by both directions: which card, which loading state, and the
// air-column factor when the air temperature is known.
CardReduction reductionFor(const FixedShipData& card, const std::string& airTemperatureText) {
    CardReduction r;
    if (card.CardType == 1) {
        r.kind = Reduction::Fixed;
        r.cardCorrectionHpa = numtext::LeadingDouble(card.TotalCorrection);
        return r;
    }
    if (card.CardType != 0) return r;  // no card chosen: no correction is defined

    // A loading state not yet chosen counts as a height of 0 m and a correction of 0.
    double heightM = 0.0;
    if (card.LoadState == 0) {
        heightM = numtext::LeadingDouble(card.HeightFullLoad);
        r.cardCorrectionHpa = numtext::LeadingDouble(card.CorrectionFullLoad);
    } else if (card.LoadState == 1) {
        heightM = numtext::LeadingDouble(card.HeightInBallast);
        r.cardCorrectionHpa = numtext::LeadingDouble(card.CorrectionInBallast);
    }
    r.instrumentCorrectionHpa = numtext::LeadingDouble(card.InstrumentCorrection);

    std::string temperature;
    for (char c : airTemperatureText)
        if (c != ' ') temperature += c;
    if (temperature.empty()) {
        r.kind = Reduction::Fixed;
        return r;
    }
    const double tempC = numtext::LeadingDouble(temperature);
    r.kind = Reduction::Column;
    r.columnFactor = std::exp(kGravity * heightM / (kDryAirGasConstant * (kCelsiusZeroK + tempC))) - 1.0;
    return r;
}

double withinLimits(double correctionHpa, const CardReduction& r) {
    if (correctionHpa >= kLowestCorrectionHpa && correctionHpa <= kHighestCorrectionHpa) return correctionHpa;
    return r.cardCorrectionHpa;
}

}  // namespace

double BarometerCorrection(const FixedShipData& card, const std::string& airTemperatureText,
                           double readingHpa) {
    const CardReduction r = reductionFor(card, airTemperatureText);
    if (r.kind != Reduction::Column) return r.cardCorrectionHpa;
    const double i = r.instrumentCorrectionHpa;
    const double k = r.columnFactor;
    return withinLimits(i + (i + readingHpa) * k, r);
}

double BarometerCorrectionFromSeaLevel(const FixedShipData& card, const std::string& airTemperatureText,
                                       double seaLevelHpa) {
    const CardReduction r = reductionFor(card, airTemperatureText);
    if (r.kind != Reduction::Column) return r.cardCorrectionHpa;
    const double i = r.instrumentCorrectionHpa;
    const double k = r.columnFactor;
    // Solves S = P + I + (I + P) k for the correction S - P.
    return withinLimits((i + k * seaLevelHpa + i * k) / (1.0 + k), r);
}

double HumidityPressureHpa(const FixedShipData& card, const std::string& airTemperatureText,
                           const std::string& readingText) {
    const double readingHpa =
        numtext::LeadingDouble(readingText.empty() ? std::string("1013.2") : readingText);
    return readingHpa + BarometerCorrection(card, airTemperatureText, readingHpa);
}
