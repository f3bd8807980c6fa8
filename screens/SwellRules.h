#pragma once
// The swell screen: the two swell systems of 3dw1dw1dw2dw2, 4Pw1Pw1Hw1Hw1 and
// 5Pw2Pw2Hw2Hw2 as texts, the swell mode the officer picks, the checks of each
// box as he leaves it, and the period estimated from the wave length he reads
// off the sea. Directions are in tens of degrees; "00" is no swell, "99" a
// first swell whose direction cannot be told, "//" not determined.
#include <string>

// The six texts in the order of the screen: direction, period, height of the
// first swell, then of the second.
struct SwellTexts {
    std::string direction1, period1, height1, direction2, period2, height2;
};

// The radio buttons 11301-11304, in order.
enum class SwellMode { TwoOrMore = 0, One = 1, NoSwell = 2, NotObserved = 3 };

// The mode the screen opens in for the values handed in: one swell when only
// the first has anything, no swell when both directions are "00" and nothing
// else is entered, else two or more.
SwellMode ModeForValues(const SwellTexts& values);

// The first entry of the height lists stands for a height below a quarter of a
// metre; the record keeps it as "0.2".
inline constexpr const char* kLowestHeightEntry = "<0.25";
// A stored height as the list shows it ("0.2" is the first entry).
std::string HeightShown(const std::string& stored);
// A height as the form takes it back ("<0.25" becomes "0.2").
std::string HeightReturned(const std::string& shown);

// Leaving a direction box: one figure gets its leading "0"; "//", "00" and,
// for the first swell only, "99" pass; otherwise figures 01 to 36. Returns 0
// or the message to show (35001 not figures, 35156 / 39025 out of range).
int CheckSwellDirection(std::string& text, int swell);

// Leaving a period box: one figure gets its leading "0"; "//" passes; else
// figures only (35001). The range questions are the shared period check's.
int CheckSwellPeriodText(std::string& text);

// Leaving a height box: "//" and "<0.25" pass; else figures with at most one
// point (35001). The range questions are the shared height check's.
int CheckSwellHeightText(const std::string& text);

// Leaving the wave-length box: figures with at most one point (35001).
int CheckWaveLengthText(const std::string& text);

// Deep-water waves: the wave length in metres is (P / 0.8) squared for a
// period of P seconds. The length for a period text, with one decimal
// (rounded half up, so the period worked back from it is the same period);
// empty for "//", an empty or a non-numeric period.
std::string WaveLengthForPeriod(const std::string& period);

// The period for a wave length: the whole seconds of 0.8 times the root of the
// length, with two figures ("08" for 100); empty when the text is not a length
// of figures or the period would not fit two figures.
std::string PeriodForWaveLength(const std::string& length);

// The rose of the swell screen: a click at (x, y) in a control of width by
// height pixels, y downwards, north up. The centre is half the width and
// height, the radius half the width. Returns the direction 1-36 of the click,
// or 0 for a click on the centre or beyond the rose.
int WaveDirectionAt(int x, int y, int width, int height);

// The direction 1-36 for a bearing in degrees clockwise from north: the
// nearest ten degrees, 0 as 36; a bearing exactly between two goes to the
// smaller (5 degrees is 36, 45 degrees is 4).
int WaveDirectionForBearing(double bearingDeg);
