#include "platform/TextCodec.h"

#include <iconv.h>

#include <cerrno>

namespace {

// One conversion descriptor per call keeps the functions free of shared state.
// When the C library has no CP932 converter, only ASCII (which CP932 shares
// byte for byte) passes and everything else is unconvertible.
class Converter {
  public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts the whole of in, appending to out. False at the first byte
    // that is not a complete, convertible character: then consumed says how
    // many bytes were converted before it.
    bool convert(std::string_view in, std::string& out, std::size_t& consumed) {
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        char buffer[256];
        bool good = true;
        while (inLeft > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t rc = iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer, sizeof buffer - outLeft);
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
                good = false;  // EILSEQ or EINVAL: a bad or incomplete sequence
                break;
            }
        }
        consumed = in.size() - inLeft;
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
        return good;
    }

  private:
    iconv_t m_cd;
};

bool isAscii(std::string_view ch) {
    return ch.size() == 1 && static_cast<unsigned char>(ch[0]) < 0x80;
}

// Length of the valid UTF-8 sequence starting at text[pos], 0 when none does
// (stray continuation byte, overlong form, surrogate, beyond U+10FFFF, cut off).
std::size_t utf8SequenceLength(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(pos);
    if (b0 < 0x80) return 1;
    std::size_t len;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (pos + len > text.size()) return 0;
    if (byte(pos + 1) < lo || byte(pos + 1) > hi) return 0;
    for (std::size_t i = 2; i < len; ++i)
        if (byte(pos + i) < 0x80 || byte(pos + i) > 0xBF) return 0;
    return len;
}

// The CP932 form of one character as Utf8Characters splits them.
std::string cp932OfCharacter(Converter& toCp932, std::string_view ch) {
    if (isAscii(ch)) return std::string(ch);
    std::string out;
    std::size_t consumed = 0;
    if (toCp932.ok() && utf8SequenceLength(ch, 0) == ch.size() && toCp932.convert(ch, out, consumed))
        return out;
    return std::string(1, kUnconvertibleMark);
}

}  // namespace

std::vector<std::string_view> Utf8Characters(std::string_view utf8) {
    std::vector<std::string_view> chars;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        std::size_t len = utf8SequenceLength(utf8, pos);
        if (len == 0) len = 1;
        chars.push_back(utf8.substr(pos, len));
        pos += len;
    }
    return chars;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t len = utf8SequenceLength(text, pos);
        if (len == 0) return false;
        pos += len;
    }
    return true;
}

std::string Utf8FromCp932(std::string_view cp932) {
    Converter fromCp932("UTF-8", "CP932");
    std::string out;
    out.reserve(cp932.size() * 3);
    while (!cp932.empty()) {
        std::size_t consumed = 0;
        if (fromCp932.ok()) {
            if (fromCp932.convert(cp932, out, consumed)) break;
            cp932.remove_prefix(consumed);
        }
        // The byte that stopped the converter (or any byte without one).
        const unsigned char b = static_cast<unsigned char>(cp932.front());
        if (!fromCp932.ok() && b < 0x80)
            out.push_back(static_cast<char>(b));
        else
            out.push_back(kUnconvertibleMark);
        cp932.remove_prefix(1);
    }
    return out;
}

std::string Cp932FromUtf8(std::string_view utf8) {
    Converter toCp932("CP932", "UTF-8");
    std::string out;
    out.reserve(utf8.size());
    for (std::string_view ch : Utf8Characters(utf8)) out += cp932OfCharacter(toCp932, ch);
    return out;
}

namespace {

// Walks whole characters while their CP932 forms fit; returns the UTF-8 length
// of the prefix that fits and its CP932 form.
std::size_t fittingPrefix(std::string_view utf8, std::size_t maxBytes, std::string& cp932) {
    Converter toCp932("CP932", "UTF-8");
    std::size_t utf8Length = 0;
    for (std::string_view ch : Utf8Characters(utf8)) {
        const std::string bytes = cp932OfCharacter(toCp932, ch);
        if (cp932.size() + bytes.size() > maxBytes) break;
        cp932 += bytes;
        utf8Length += ch.size();
    }
    return utf8Length;
}

}  // namespace

std::string Utf8PrefixFittingCp932(std::string_view utf8, std::size_t maxCp932Bytes) {
    std::string cp932;
    return std::string(utf8.substr(0, fittingPrefix(utf8, maxCp932Bytes, cp932)));
}

std::string Cp932Fitting(std::string_view utf8, std::size_t maxCp932Bytes) {
    std::string cp932;
    fittingPrefix(utf8, maxCp932Bytes, cp932);
    return cp932;
}
