#pragma once
// Reduction of the ship's barometer reading to sea level with the barometer
// correction card of the fixed ship data. Pressures in hPa.
#include <string>

#include "core/FixedShipData.h"

// The correction (hPa) to add to the barometer reading to obtain the sea-level
// pressure. A card with one total correction gives that correction. A card with
// an instrument correction and a height per loading state reduces the reading
// through the column of air below the barometer at the air temperature
// (airTemperatureText, the dry-bulb text of the form; blanks are ignored); with
// no air temperature, or when the reduction comes out beyond -50..80 hPa, the
// card's correction of the loading state stands. No card chosen: 0.
double BarometerCorrection(const FixedShipData& card, const std::string& airTemperatureText,
                           double readingHpa);

// The same correction found from the sea-level pressure, for when the officer
// types the 4PPPP group and the form must show the reading it came from:
// reading = seaLevelHpa - BarometerCorrectionFromSeaLevel(...).
double BarometerCorrectionFromSeaLevel(const FixedShipData& card, const std::string& airTemperatureText,
                                       double seaLevelHpa);

// The pressure (hPa) the psychrometer constant is taken at: the barometer
// reading (readingText, the form's text) with its correction, or the standard
// atmosphere's 1013.2 hPa while the barometer is not read. The same for the
// form's dew point and for the figure its screen shows beside the readings.
double HumidityPressureHpa(const FixedShipData& card, const std::string& airTemperatureText,
                           const std::string& readingText);
