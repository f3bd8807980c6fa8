#pragma once
// Numbers to text and back without the C library's locale. Qt sets the process
// locale from the environment, and under a German locale printf writes
// "1013,2": a report must never depend on where the ship's computer was bought.
#include <string>
#include <string_view>

namespace numtext {

// Like printf("%*.*f") (zeroPad false) or printf("%0*.*f") (zeroPad true) in the
// "C" locale: rounding of the exact binary value, sign before the zeros.
std::string FormatFixed(double value, int precision, int minWidth = 0, bool zeroPad = false);

// Like printf("%d") / printf("%0*d").
std::string FormatInt(long long value, int minWidth = 0, bool zeroPad = false);

// Like atoi: leading blanks, an optional sign, then the leading digits; a text
// without digits gives 0. Saturates instead of overflowing.
int LeadingInt(std::string_view text);

// Like atof in the "C" locale: leading blanks, optional sign, digits with an
// optional "." and exponent; a text without a number gives 0.0.
double LeadingDouble(std::string_view text);

}  // namespace numtext
