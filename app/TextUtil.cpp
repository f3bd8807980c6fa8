#include "app/TextUtil.h"

bool TrimText(std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        text.clear();
        return true;
    }
    const auto last = text.find_last_not_of(' ');
    text = text.substr(first, last - first + 1);
    return text.find(' ') == std::string::npos;
}
