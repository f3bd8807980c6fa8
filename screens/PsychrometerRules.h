#pragma once
// The psychrometer screen: dry and wet bulb as whole degrees and tenths
// ("-0" and "5" for -0.5), the state of the wet bulb, each box checked as the
// officer leaves it and the pair together at OK. The dew point is worked out
// by the form once the screen has closed.
#include <string>
#include <vector>

#include "core/FixedShipData.h"

// Leaving a degrees box: empty, or an optional "-" and figures. The range
// itself is left to OK.
bool TemperatureWholeValid(const std::string& whole);
// Leaving a tenths box: empty, or beginning with a figure.
bool TemperatureTenthsValid(const std::string& tenths);
// The temperature in tenths of a degree; false when whole is empty or not a
// number. "-0" keeps its sign: "-0" and "5" give -5.
bool TemperatureInTenths(const std::string& whole, const std::string& tenths, int& out);
// The text the form's field takes: whole "." tenths ("0" for empty tenths),
// five spaces when the whole part is empty.
std::string JoinedTemperature(const std::string& whole, const std::string& tenths);

// An iced wet bulb reads 0.1 degC at most; an empty or unreadable wet bulb
// does not stop the choice.
bool WetBulbMayBeFrozen(const std::string& whole, const std::string& tenths);

enum class WetBulbState { NotFrozen = 0, Frozen = 1, NotObserved = 2 };

struct PsychrometerScreen {
    std::string dryWhole, dryTenths, wetWhole, wetTenths;
    bool dryNotObserved = false;
    WetBulbState wetState = WetBulbState::NotFrozen;
};

enum class PsychrometerFocus { None, DryWhole, DryTenths, WetWhole, WetTenths };

struct PsychrometerOk {
    // Out-of-standard-range questions to ask in order; No to any keeps the
    // screen open.
    std::vector<int> questions;
    int error = 0;  // message that keeps the screen open, 0 for none
    PsychrometerFocus focus = PsychrometerFocus::None;
    bool closeAtOnce = false;  // both degrees empty: close, nothing to ask
};

// OK: screen as the officer left it. Empty tenths beside degrees become "0";
// a box switched off by "Not observed" comes back empty.
PsychrometerOk CheckPsychrometerOk(PsychrometerScreen& screen);

// Beside the readings, as the officer types: the dew point and the relative
// humidity the form works out from them once the screen has closed, in the
// form's own texts ("09.5", "71.0"). The pressure is the handed-in barometer
// reading with the card's correction at the dry bulb. Each is empty (the
// screen shows a dash) while a reading is missing, not observed or not a
// reading, or the wet bulb reads above the dry bulb.
struct PsychrometerCompanion {
    std::string dewPoint, humidity;
};
PsychrometerCompanion PsychrometerCompanionValues(const PsychrometerScreen& screen, const FixedShipData& card,
                                                  const std::string& barometer);
