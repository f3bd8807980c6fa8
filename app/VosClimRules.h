#pragma once
// The two values a VOSClim ship adds to its logbook records, as the officer
// types them: the height of deck cargo above the summer maximum load line and
// the departure of that load line from the actual sea level.
#include <string>
#include <string_view>

// Deck cargo height: empty is accepted; otherwise figures only, one figure
// getting its "0" (7 -> 07). False (message msg::NoDigits) for anything else.
bool NormaliseDeckCargoHeight(std::string_view text, std::string& out);

// Load-line departure: empty is accepted; otherwise an optional "+" or "-"
// and at least one figure, nothing else. The result is the sign ("+" when
// none was typed) and two figures: 5 -> +05, -3 -> -03, 123 -> +12. False
// (message msg::NoDigits) for anything else, a lone sign among them.
bool NormaliseLoadLineDeparture(std::string_view text, std::string& out);

// The fixed data screen's reading of what the VOSClim screen returned: the
// text right-aligned in width with "0" in front, and nothing but zeros
// ("00", "000") meaning no value: "7" -> "07", "0" -> "", "" -> "".
std::string VosClimValueForFixedData(std::string_view text, std::size_t width);
