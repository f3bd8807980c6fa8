#pragma once
// The wind-wave screen (dialog 196): the period and height of the wind waves,
// and a reference sea: the state of the sea the Beaufort scale gives for the
// true wind, or for the height chosen, with its probable wave height.
#include <string>
#include <vector>

// The period list: "01" to "25", then "//".
std::vector<std::string> WindWavePeriodEntries();
// The height list: "< 0.25", "0.5", "1.0", ... "15.0" in half metres, then "//".
std::vector<std::string> WindWaveHeightEntries();

// A reference class: the Beaufort force whose sea it pictures, and the
// probable wave height shown beside the picture.
struct SeaStateClass {
    int id = -1;            // the picture's id (211 to 223), -1 for none
    int beaufort = -1;      // force 0 to 12
    const char* reference;  // " -" for a calm, "0.1" ... "14.0"
};

// The class of a true wind speed in knots (whole knots; a half knot goes up).
SeaStateClass SeaStateOfWind(double knots);
// The class of a height text in metres ("< " ignored, tenths cut); none for
// "//", an empty text or blanks, or a text that is not a number.
SeaStateClass SeaStateOfHeight(const std::string& height);
// The class the screen opens with: from the height when there is one,
// otherwise from the true wind speed handed over (none when that is empty).
SeaStateClass OpeningSeaState(const std::string& ff, const std::string& height);

// Leaving the height list: "//", empty and "< 0.25" pass; otherwise figures
// with at most one point, else 35001. Returns 0 or the message. The range
// questions (17.5 m asked, 25 m refused) are the app's shared height check.
int CheckWindWaveHeightText(const std::string& height);
// Leaving the period list: "//" and empty pass; otherwise figures, else 35001.
// The range questions (20 s asked, 30 s refused, 99 a confused sea) are the
// app's shared period check.
int CheckWindWavePeriodText(const std::string& period);
// Whether a text that passed goes on to the shared range check.
bool WindWaveNeedsRangeCheck(const std::string& text);
// OK: a confused sea (period 99) has no height to give, a calm sea (period
// 00) none but 00; the form reports them "//" and "00" whatever was chosen,
// so any other height is refused here with 35202 or 35201. Returns 0 or the
// message.
int CheckWindWavePairAtOk(const std::string& period, const std::string& height);
