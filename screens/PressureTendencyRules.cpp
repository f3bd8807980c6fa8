/*
 * Links the characteristic a and the amount ppp with a two-step choice, the comparison and then an
 * item of its type list. PreselectTendency turns the form's texts into a choice, and TendencyCode
 * and BarographPicture turn a choice into the code and the picture. They share the strings of
 * TendencyTypeCodes, where a character's position is the type number. The amount has its own path:
 * its shape, then its limits against a, then the text shown.
 */
#include "screens/PressureTendencyRules.h"

#include <cctype>

#include "core/NumberText.h"
#include "resources/MessageIds.h"

namespace {

// Pictures by comparison and type item; row 3 (unknown) is the blank chart.
constexpr int kPictures[3][4] = {{236, 228, 229, 230}, {227, 231, 233, 0}, {232, 234, 235, 226}};
constexpr int kBlankPicture = 249;

}  // namespace

std::string WithoutBlanks(const std::string& text) {
    static const std::string ideographicSpace = "\xE3\x80\x80";
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') continue;
        // The ideographic space is three bytes in UTF-8. The index moves on by two and the loop
        // adds the third, so no part of the character is copied.
        if (text.compare(i, ideographicSpace.size(), ideographicSpace) == 0) {
            i += ideographicSpace.size() - 1;
            continue;
        }
        out += text[i];
    }
    return out;
}

// The position in the string is the type number and also the column of kPictures, so both must
// change together. Code 5 stands in two lists, which is why a code alone does not settle the
// comparison.
std::string TendencyTypeCodes(int comparison) {
    switch (comparison) {
        case kRisen:
            return "0123";
        case kSame:
            return "045";
        case kDescended:
            return "5678";
        default:
            return "";
    }
}

int TendencyTypeCount(int comparison) {
    return static_cast<int>(TendencyTypeCodes(comparison).size());
}

TendencyChoice PreselectTendency(const std::string& aText, const std::string& ppp) {
    TendencyChoice choice;
    const std::string a = WithoutBlanks(aText);
    if (a.empty()) return choice;
    if (a == "/") {
        choice.comparison = kUnknown;
        return choice;
    }
    if (ppp.empty()) return choice;
    const int code = numtext::LeadingInt(a);
    // An amount of blanks alone leaves the decision to the code, whereas a wholly empty one has
    // already returned without a choice. Code 5 counts as the same here, although it is also in
    // the descended list.
    if (WithoutBlanks(ppp).empty()) {
        choice.comparison = (code == 0 || code == 4 || code == 5) ? kSame : code > 3 ? kDescended : kRisen;
    } else {
        const int wholeHpa = numtext::LeadingInt(ppp);
        // The sign of the whole hectopascals comes first, and the code decides just for a positive
        // amount. With a = 7 and ppp = 2.0 the comparison is descended and the type is item 2 of
        // "5678".
        choice.comparison = wholeHpa < 0    ? kDescended
                            : wholeHpa == 0 ? kSame
                            : code > 3      ? kDescended
                                            : kRisen;
    }
    if (a.size() == 1) {
        // A code that is not in the chosen list, such as 2 under the same, leaves the type at -1
        // while the comparison stays selected.
        const auto item = TendencyTypeCodes(choice.comparison).find(a[0]);
        if (item != std::string::npos) choice.type = static_cast<int>(item);
    }
    return choice;
}

std::string TendencyCode(const TendencyChoice& choice, const std::string& previous) {
    if (choice.comparison == kUnknown) return "/";
    const std::string codes = TendencyTypeCodes(choice.comparison);
    if (choice.type < 0 || choice.type >= static_cast<int>(codes.size())) return previous;
    return std::string(1, codes[static_cast<std::size_t>(choice.type)]);
}

int BarographPicture(const TendencyChoice& choice) {
    if (choice.comparison == kUnknown) return kBlankPicture;
    if (choice.comparison < 0 || choice.comparison > 2) return 0;
    // The count also keeps out the filler 0 at the end of the three-item row.
    if (choice.type < 0 || choice.type >= TendencyTypeCount(choice.comparison)) return 0;
    return kPictures[choice.comparison][choice.type];
}

bool TendencyAmountShapeValid(const std::string& ppp) {
    if (ppp.empty()) return true;
    if (!std::isdigit(static_cast<unsigned char>(ppp.front())) || ppp.back() == '.') return false;
    for (unsigned char c : ppp)
        if (!std::isdigit(c) && c != '.' && c != '-') return false;
    return true;
}

TendencyAmountVerdict CheckTendencyAmountOnScreen(const std::string& a, const std::string& ppp) {
    TendencyAmountVerdict verdict;
    if (ppp.empty()) return verdict;
    // Tenths of a hectopascal, cut; the hair added keeps 2.3 from reading 22.
    const double value = numtext::LeadingDouble(ppp);
    // The hair has the sign of the value because the cast cuts towards zero. 15.0 becomes 150 and
    // passes, 15.1 becomes 151 and asks, 25.1 becomes 251 and is refused.
    const long long tenths = static_cast<long long>(value * 10.0 + (value < 0 ? -1e-6 : 1e-6));
    if (WithoutBlanks(a) == "4" && tenths != 0)
        verdict.error = msg::SteadyTendencyNeedsZeroChange;
    else if (tenths > 250)
        verdict.error = msg::TendencyAmountOutOfRange;
    else if (tenths > 150)
        verdict.question = msg::TendencyAmountUnusual;
    return verdict;
}

std::string TendencyAmountShown(const std::string& ppp) {
    std::string text = numtext::FormatFixed(numtext::LeadingDouble(ppp), 1, 4);
    for (char& c : text)
        if (c == ' ') c = '0';
    return text;
}
