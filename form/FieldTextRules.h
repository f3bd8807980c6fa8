#pragma once
// Text rules several element fields share.
#include <string>

// Figures beyond the first decimal are dropped, not rounded ("1013.27" gives
// "1013.2"): the officer's reading is never made more precise than it was.
std::string CutAfterFirstDecimal(const std::string& text);

// The barometer-reading format, also used by ppp and the speeds: digits with
// at most one point that is neither first nor last and is followed by exactly
// one digit; without a point at most five digits.
bool IsReadingText(const std::string& text);

// Non-empty and digits only.
bool AllDigits(const std::string& text);
