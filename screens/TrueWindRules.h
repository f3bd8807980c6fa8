#pragma once
// The true wind screen (dialog 103): the direction in tens of degrees and the
// speed in knots, each with its "Unknown" box, for ships that read the true
// wind directly. OK holds the calm rules of Nddff: only a calm ("00") has no
// direction, and a calm has no speed.
#include <string>
#include <vector>

// The lists: "00" to "36" and "00" to "99".
std::vector<std::string> TrueWindDirectionEntries();
std::vector<std::string> TrueWindSpeedEntries();

// What the screen shows and the states of its "Unknown" boxes.
struct TrueWindScreen {
    std::string direction, speed;
    bool directionUnknown = false, speedUnknown = false;
};

// The screen on opening: "//" checks the matching "Unknown" box, which
// leaves its list empty. A speed is shown as handed over; the form hands it
// in whole knots, so a speed from 100 kt shows whole ("106").
TrueWindScreen OpenTrueWind(const std::string& dd, const std::string& ff);

struct TrueWindOk {
    int error = 0;  // message that keeps the screen open, 0 for none
    bool focusOnSpeed = false;
    std::string dd, ff;  // the values handed back when error is 0
};

// OK: an unknown value becomes "//", a lone "0" becomes "00"; then, in this
// order, "00" with no wind is a calm; "00" with wind of half a knot or more
// is 35143; a direction with a speed of nothing is 35144; "00", "//" or no
// direction passes; a direction with under half a knot is 35146. A speed that
// is empty or "//" is not read and takes part in none of these.
TrueWindOk CheckTrueWindOk(const TrueWindScreen& screen);
