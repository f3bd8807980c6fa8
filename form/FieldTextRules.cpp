#include "form/FieldTextRules.h"

std::string CutAfterFirstDecimal(const std::string& text) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos || point + 2 >= text.size()) return text;
    return text.substr(0, point + 2);
}

bool IsReadingText(const std::string& text) {
    if (text.empty()) return false;
    std::size_t point = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            if (point != std::string::npos) return false;
            point = i;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    if (point == std::string::npos) return text.size() <= 5;
    return point != 0 && point + 2 == text.size();
}

bool AllDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}
