#pragma once
// The pressure tendency screen: the characteristic a picked in two steps, the
// comparison with three hours before and then the shape of the barograph
// trace, and the amount ppp typed beside it.
#include <string>

// The comparison list: 0 risen, 1 the same, 2 descended, 3 unknown ("/").
enum TendencyComparison { kRisen = 0, kSame = 1, kDescended = 2, kUnknown = 3 };

struct TendencyChoice {
    int comparison = -1;  // -1: none
    int type = -1;        // item of the type list, -1: none
};

// Lines of the type list under a comparison: 4, 3, 4, none.
int TendencyTypeCount(int comparison);
// The code figures of the type list under a comparison, in order ("0123",
// "045", "5678", "").
std::string TendencyTypeCodes(int comparison);

// The choice the screen opens with for the form's a and ppp.
TendencyChoice PreselectTendency(const std::string& a, const std::string& ppp);

// a on OK: the code of the choice; "/" for unknown; without a comparison, or
// without a type under one, a stays as it was.
std::string TendencyCode(const TendencyChoice& choice, const std::string& previous);

// The barograph picture of a choice (226-236, 249 the blank one for unknown),
// 0 for none.
int BarographPicture(const TendencyChoice& choice);

// The shape of an amount: empty, or a figure first, no "." last, and only
// figures, "." and "-".
bool TendencyAmountShapeValid(const std::string& ppp);

// The amount against a: empty passes; a steady tendency (a = 4) has no
// amount (msg::SteadyTendencyNeedsZeroChange); above 25.0 hPa is refused
// (msg::TendencyAmountOutOfRange); above 15.0 hPa asks
// msg::TendencyAmountUnusual.
struct TendencyAmountVerdict {
    int error = 0;     // refusal, 0 for none
    int question = 0;  // question to answer Yes to, 0 for none
};
TendencyAmountVerdict CheckTendencyAmountOnScreen(const std::string& a, const std::string& ppp);

// The amount as the field shows it after leaving: "%4.1f" with zeros for the
// blanks, 1.5 giving "01.5".
std::string TendencyAmountShown(const std::string& ppp);

// Blanks and ideographic spaces taken out.
std::string WithoutBlanks(const std::string& text);
