#pragma once
// The sea surface temperature picker (TwTwTw): whole degrees and tenths as
// typed, each checked as the officer leaves its box and together at OK.
// Every refusal is message 35017 (-2 <= Tw <= 37.0).
#include <string>

#include "screens/PickerValues.h"

// Leaving the degrees box: empty, or a whole number from -2 to 37 ("-0" for
// a temperature between 0 and -1).
bool SeaTemperatureDegreesValid(const std::string& degrees);
// Leaving the tenths box: empty, or beginning with a figure.
bool SeaTemperatureTenthsValid(const std::string& tenths);

enum class SeaTemperatureVerdict {
    Accept,         // close the screen
    RefuseDegrees,  // 35017, the focus to the degrees box
    RefuseTenths,   // 35017, the focus to the tenths box
};

// OK: values as the screen holds them; on Accept, empty tenths beside
// degrees become "0".
SeaTemperatureVerdict CheckSeaTemperatureOk(SeaTemperatureValues& values);
