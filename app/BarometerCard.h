#pragma once
// The barometer correction card as the card screens and the fixed data screen
// exchange it, and the text rules for its values that both screens apply.
#include <string>
#include <string_view>

#include "core/FixedShipData.h"
#include "platform/Clock.h"

class CDeruridaApp;

struct BarometerCard {
    int cardType = -1;  // 0 pairs per loading state, 1 one total correction, -1 not chosen
    std::string checkDate = "yyyy/mm/dd";
    std::string checkPort;
    std::string totalCorrection = "+0.0";
    std::string instrumentCorrection = "+0.0";
    int loadState = -1;  // 0 full load, 1 in ballast, -1 not chosen
    std::string heightFullLoad = "0";
    std::string heightInBallast = "0";
    std::string correctionFullLoad = "+0.0";
    std::string correctionInBallast = "+0.0";
    bool operator==(const BarometerCard&) const = default;
};

BarometerCard CardFromFixedData(const FixedShipData& data);
void CardToFixedData(const BarometerCard& card, FixedShipData& data);

// Blanks and ideographic spaces (U+3000) taken out.
std::string RemoveBlanks(std::string_view text);

// Every character a digit, except an optional sign first and any number of
// "." after the first position. The empty text passes.
bool IsSignedDecimal(std::string_view text);
// An optional sign first, then digits only, at least one of them.
bool IsSignedInteger(std::string_view text);
// Height of the barometer: the integer value (leading sign allowed) in 0..200.
bool HeightInRange(std::string_view text);
// A lone sign, a point in the first position, or a non-digit just before the
// point: shapes that no correction may have.
bool BadCorrectionShape(std::string_view text);
// Range rule for corrections, high 80 (total corrections) or 50 (instrument
// correction): an unsigned text longer than 4 characters fails; otherwise the
// value lies in -50..high and the text is an optional sign, digits and at most
// one "." that is not first.
bool CorrectionInRange(std::string_view text, int high);

// Fixed data screen: sign added, ".0" or "0" completed, then a "0" after the
// sign while shorter than 5: 1 -> +01.0, -0.5 -> -00.5, 3. -> +03.0.
std::string NormaliseCorrectionFixedData(std::string_view text);
// Card screen: sign added; ".0" or "0" completed, each followed by one "0"
// after the sign when shorter than 5; a point inside stays unpadded: 1.5 -> +1.5.
std::string NormaliseCorrectionCard(std::string_view text);

enum class TrimResult { Ok, OutOfRange, TooManyDecimals };
// The card screen's OK for a correction: leading zeros of the integer part
// dropped ("+012.3" and "0012.3" both give "+12.3"); more than two significant
// figures before the point is OutOfRange (the caller shows its range message);
// more than one decimal (or a text without a point longer than one figure) is
// TooManyDecimals (msg::OneDecimalPlace). On Ok text holds at most 5 characters.
TrimResult TrimCorrection(std::string& text);

// Check date "yyyy/mm/dd": exactly 10 characters, "/" at 4 and 7 and nowhere
// else, digits elsewhere, 2000/01/01 up to localToday, month 1..12, day 1..31.
bool CheckDateValid(std::string_view text, const DateTime& localToday);
// today as yyyy/mm/dd, for message msg::CheckDateOutOfRange.
std::string CheckDateToday(const DateTime& localToday);
// Card screen, leaving the date: a one-figure month or day gets its "0" (2005/1/5 -> 2005/01/05).
std::string PadCheckDate(std::string_view text);

// The whole metres or hectopascals of a height or correction text, by its
// leading figures with the sign ("+1.8" and "+1.2" are both 1, "-0.5" is 0);
// the full-load and in-ballast values are compared this way.
long IntegerPart(std::string_view text);

// The box captioned "Checkdate Input Error" with message msg::CheckDateOutOfRange and today's
// local date in it, through the application's presenter like every box.
void ShowCheckDateError(CDeruridaApp& app);
