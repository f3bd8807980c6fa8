#pragma once
// The dew-point hygrometer screen: air temperature and dew point as whole
// degrees and tenths, each with "not observed"; the relative humidity screen:
// whole per cent and tenths. Checked as the officer leaves a box and together
// at OK; the form works out what follows from them once the screen has closed.
#include <string>
#include <vector>

struct HygrometerScreen {
    std::string airWhole, airTenths, dewWhole, dewTenths;
    bool airNotObserved = false, dewNotObserved = false;
};

enum class HygrometerFocus { None, AirWhole, AirTenths, DewWhole, DewTenths };

struct HygrometerOk {
    std::vector<int> questions;  // asked in order; No keeps the screen open
    int error = 0;               // keeps the screen open, 0 for none
    HygrometerFocus focus = HygrometerFocus::None;
};

// OK: empty tenths beside degrees become "0"; boxes not observed come back
// empty.
HygrometerOk CheckHygrometerOk(HygrometerScreen& screen);

// Leaving the whole per cent box: one figure gets a leading "0" ("7" becomes
// "07"); true when the text is empty or figures of at most 100.
bool NormaliseHumidityWhole(std::string& whole);

// OK of the humidity screen: the humidity in tenths of a per cent must lie in
// 0 to 1000 (100.0 %). Empty tenths beside a whole become "0".
bool CheckHumidityOk(std::string& whole, std::string& tenths);

// Beside the readings, as the officer types: the relative humidity the form
// works out from the air temperature and the dew point once the screen has
// closed, in the form's text ("71.0"); empty (a dash on the screen) while a
// reading is missing, not observed or not a reading, or the dew point lies
// above the air temperature.
std::string HygrometerCompanionHumidity(const HygrometerScreen& screen);
