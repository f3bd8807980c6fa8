#include "core/PreviousReport.h"

#include <algorithm>

namespace {

constexpr std::size_t kGroupWidth = 5;

std::string StarredFigures(std::string_view group) {
    std::string figures(group);
    std::replace(figures.begin(), figures.end(), '/', '*');
    return figures;
}

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// PPPP drops the thousands of hPa: 0123 is 1012.3 and 9876 is 987.6. Sea-level
// pressure lies between about 870 and 1070 hPa, so a PPPP whose first three
// figures are at most 100 stands for 1000 hPa and more, any other for less.
std::string PressureFromPPPP(std::string_view pppp) {
    if (pppp.size() != 4 || !AllDigits(pppp)) return {};
    const int tens = (pppp[0] - '0') * 100 + (pppp[1] - '0') * 10 + (pppp[2] - '0');
    std::string hpa = tens <= 100 ? "1" : "0";
    hpa.append(pppp.substr(0, 3));
    hpa += '.';
    hpa += pppp[3];
    return hpa;
}

}  // namespace

PreviousReport ParsePreviousReport(std::string_view text) {
    PreviousReport previous;
    // "BBXX" and its blank, then the call sign up to its blank.
    if (text.size() < 5) return previous;
    text.remove_prefix(5);
    const std::size_t callSignEnd = text.find(' ');
    if (callSignEnd == std::string_view::npos) return previous;
    text.remove_prefix(callSignEnd + 1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);

    // Group 1 is YYGGiw, 2 and 3 the position, 4 iRiXhVV and 5 Nddff. From the
    // sixth on come 00fff, 1SnTTT and 2SnTdTdTd (or groups left as "/"), then
    // 4PPPP when the pressure was reported; any other group means it was not.
    for (int number = 1; text.size() >= kGroupWidth; ++number) {
        const std::string_view group = text.substr(0, kGroupWidth);
        text.remove_prefix(std::min(text.size(), kGroupWidth + 1));
        if (number == 2) previous.Group99LaLaLa = StarredFigures(group);
        if (number == 3) previous.GroupQcLoLoLoLo = StarredFigures(group);
        if (number < 6) continue;
        const char indicator = group.front();
        if (indicator == '0' || indicator == '1' || indicator == '2' || indicator == '/') continue;
        if (indicator == '4') previous.PressureHpa = PressureFromPPPP(group.substr(1));
        break;
    }
    return previous;
}
