#include "app/VosClimRules.h"

namespace {
bool allFigures(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return !text.empty();
}
}  // namespace

bool NormaliseDeckCargoHeight(std::string_view text, std::string& out) {
    if (text.empty()) {
        out.clear();
        return true;
    }
    if (!allFigures(text)) return false;
    out = text.size() == 1 ? "0" + std::string(text) : std::string(text);
    return true;
}

bool NormaliseLoadLineDeparture(std::string_view text, std::string& out) {
    if (text.empty()) {
        out.clear();
        return true;
    }
    char sign = '+';
    if (text[0] == '+' || text[0] == '-') {
        sign = text[0];
        text.remove_prefix(1);
    }
    if (!allFigures(text)) return false;
    std::string figures(text);
    // The field takes three characters: three figures are a departure of
    // whole metres typed without a sign, of which the first two are kept.
    if (figures.size() >= 3) figures = figures.substr(0, 2);
    if (figures.size() == 1) figures.insert(figures.begin(), '0');
    out = std::string(1, sign) + figures;
    return true;
}

std::string VosClimValueForFixedData(std::string_view text, std::size_t width) {
    std::string s(text);
    if (s.size() < width) s.insert(0, width - s.size(), '0');
    if (s.find_first_not_of('0') == std::string::npos) return std::string();
    return s;
}
