#include "NumberText.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace numtext {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string pad(std::string body, bool negative, int minWidth, bool zeroPad) {
    const std::size_t width = minWidth > 0 ? static_cast<std::size_t>(minWidth) : 0;
    const std::size_t len = body.size() + (negative ? 1 : 0);
    if (len < width) {
        if (zeroPad)
            body.insert(0, width - len, '0');
        else if (!negative)
            body.insert(0, width - len, ' ');
        else
            return std::string(width - len, ' ') + "-" + body;
    }
    return negative ? "-" + body : body;
}

}  // namespace

std::string FormatFixed(double value, int precision, int minWidth, bool zeroPad) {
    if (std::isnan(value)) return pad("nan", std::signbit(value), minWidth, false);
    if (std::isinf(value)) return pad("inf", value < 0, minWidth, false);
    const bool negative = std::signbit(value);
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed,
                             precision < 0 ? 6 : precision);
    std::string body = res.ec == std::errc() ? std::string(buf, res.ptr) : std::string("0");
    return pad(std::move(body), negative, minWidth, zeroPad);
}

std::string FormatInt(long long value, int minWidth, bool zeroPad) {
    const bool negative = value < 0;
    unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
    return pad(std::string(buf, res.ptr), negative, minWidth, zeroPad);
}

int LeadingInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long v = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        v = v * 10 + (text[i] - '0');
        if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    return static_cast<int>(v);
}

double LeadingDouble(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Take the longest prefix that reads as digits[.digits][e[sign]digits].
    std::size_t start = i, j = i;
    bool digits = false;
    while (j < text.size() && isDigit(text[j])) {
        ++j;
        digits = true;
    }
    if (j < text.size() && text[j] == '.') {
        ++j;
        while (j < text.size() && isDigit(text[j])) {
            ++j;
            digits = true;
        }
    }
    if (!digits) return negative ? -0.0 : 0.0;
    if (j < text.size() && (text[j] == 'e' || text[j] == 'E')) {
        std::size_t k = j + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
        if (k < text.size() && isDigit(text[k])) {
            while (k < text.size() && isDigit(text[k])) ++k;
            j = k;
        }
    }
    double v = 0.0;
    auto res = std::from_chars(text.data() + start, text.data() + j, v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) v = HUGE_VAL;  // as strtod would saturate
    return negative ? -v : v;
}

}  // namespace numtext
