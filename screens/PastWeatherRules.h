#pragma once
// The past weather picker (W1 W2, code table 4561): a check box for each
// figure 0..9 and one for "not observed". The officer checks every kind of
// weather of the period; W1 is the highest figure, W2 the next.
#include <array>

#include "screens/PickerValues.h"

struct PastWeatherChecks {
    std::array<bool, 10> code{};  // by figure
    bool unknown = false;         // "Not observed/Unclear"
};

PastWeatherChecks PastWeatherChecksFromValues(const PastWeatherValues& values);
// The box of figure code (10 = "not observed") changed to on. Figures 0, 1
// and 2 describe the cloud cover of the whole period and exclude each other:
// checking one clears the other two.
void SetPastWeatherCheck(PastWeatherChecks& checks, int code, bool on);
PastWeatherValues PastWeatherValuesFromChecks(const PastWeatherChecks& checks);
