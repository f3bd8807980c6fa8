#pragma once
// The sea-level pressure screen: the barometer reading picked as whole
// hectopascals and tenths, reduced to sea level with the ship's barometer
// card at every change, and the actual time of the reading (9GGgg) when it
// was read ten minutes or more away from the observation time.
#include <string>

#include "core/FixedShipData.h"

// The whole-hPa list runs from 870 to 1069, each entry in four figures.
inline constexpr int kLowestWholeHpa = 870;
inline constexpr int kHighestWholeHpa = 1069;
std::string WholeHpaEntry(int hpa);

// The form's reading as the two lists take it: 1013.2 gives "1013" and "2",
// 998.7 gives "998" and "7". Empty or blanks only: both empty. A whole part
// longer than four figures becomes "0".
void SplitReading(const std::string& reading, std::string& whole, std::string& tenth);
// whole "." tenth, empty when the whole part is.
std::string JoinReading(const std::string& whole, const std::string& tenth);

// One figure or more, nothing else: what the two reading lists accept.
bool AllFigures(const std::string& text);

// The total correction as shown: one decimal, a sign, zeros after the sign up
// to five characters: 1.2 gives "+01.2", -1.2 "-01.2", 12.3 "+12.3", 0 "+00.0".
std::string CorrectionText(double correctionHpa);

// What the two result boxes show for a reading; the card's correction is the
// one the form reduces with (core/Barometer.h). airTemperature is the form's
// temperature text of the reduction (blanks ignored, empty: the card's value).
struct SeaLevelShown {
    std::string correction;  // always shown; an empty reading counts as 0 hPa
    std::string seaLevel;    // "%.1f" of reading + correction; empty without a reading
};
SeaLevelShown ReduceReading(const FixedShipData& card, const std::string& airTemperature,
                            const std::string& whole, const std::string& tenth);

// The time of the reading: 0 within ten minutes of the observation time,
// 1 ten minutes or more before or after it, -1 not chosen.
enum class PressureFocus { None, Whole, Tenth, Hour, Minute };

struct SeaLevelScreen {
    std::string whole, tenth;
    int timeChoice = 0;
    std::string hour, minute;
};

struct SeaLevelOk {
    bool close = false;  // the screen closes with OK
    int error = 0;       // message shown before the screen stays open, 0 for none
    PressureFocus focus = PressureFocus::None;
};

// OK: nothing entered closes at once; a reading ten minutes or more away
// needs its hour and minute; the reading must be figures and reduce to
// 870.0..1069.9 hPa. Empty tenths beside a whole part become "0".
SeaLevelOk CheckSeaLevelOk(SeaLevelScreen& screen, const FixedShipData& card,
                           const std::string& airTemperature);
