#include "app/BarometerCard.h"

#include <cstddef>
#include <cstdio>

#include "app/CDeruridaApp.h"
#include "resources/MessageIds.h"

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isSign(char c) {
    return c == '+' || c == '-';
}

// The value of a signed decimal text, read digit by digit so that a locale
// with a decimal comma cannot change it. Texts are checked for shape first;
// anything after the figures is ignored. A text without figures counts as 0.
double decimalValue(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && isSign(text[i])) negative = text[i++] == '-';
    double value = 0.0;
    while (i < text.size() && isDigit(text[i])) value = value * 10.0 + (text[i++] - '0');
    if (i < text.size() && text[i] == '.') {
        ++i;
        double scale = 0.1;
        while (i < text.size() && isDigit(text[i])) {
            value += (text[i++] - '0') * scale;
            scale /= 10.0;
        }
    }
    return negative ? -value : value;
}

// The integer part by its leading figures, held well away from overflow: a
// height of a thousand metres or of a hundred digits is refused alike.
long integerValue(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && isSign(text[i])) negative = text[i++] == '-';
    long value = 0;
    while (i < text.size() && isDigit(text[i])) {
        if (value < 1000000) value = value * 10 + (text[i] - '0');
        ++i;
    }
    return negative ? -value : value;
}

int figuresAt(std::string_view text, std::size_t pos, std::size_t count) {
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

std::string twoFigures(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

std::string withSign(std::string_view text) {
    std::string s(text);
    if (s.empty() || !isSign(s[0])) s.insert(s.begin(), '+');
    return s;
}

}  // namespace

BarometerCard CardFromFixedData(const FixedShipData& data) {
    BarometerCard card;
    card.cardType = data.CardType;
    card.checkDate = data.CheckDate;
    card.checkPort = data.CheckPort;
    card.totalCorrection = data.TotalCorrection;
    card.instrumentCorrection = data.InstrumentCorrection;
    card.loadState = data.LoadState;
    card.heightFullLoad = data.HeightFullLoad;
    card.heightInBallast = data.HeightInBallast;
    card.correctionFullLoad = data.CorrectionFullLoad;
    card.correctionInBallast = data.CorrectionInBallast;
    return card;
}

void CardToFixedData(const BarometerCard& card, FixedShipData& data) {
    data.CardType = card.cardType;
    data.CheckDate = card.checkDate;
    data.CheckPort = card.checkPort;
    data.TotalCorrection = card.totalCorrection;
    data.InstrumentCorrection = card.instrumentCorrection;
    data.LoadState = card.loadState;
    data.HeightFullLoad = card.heightFullLoad;
    data.HeightInBallast = card.heightInBallast;
    data.CorrectionFullLoad = card.correctionFullLoad;
    data.CorrectionInBallast = card.correctionInBallast;
}

std::string RemoveBlanks(std::string_view text) {
    static constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
        } else if (text.substr(i, kIdeographicSpace.size()) == kIdeographicSpace) {
            i += kIdeographicSpace.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

bool IsSignedDecimal(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) continue;
        if (i == 0 && isSign(c)) continue;
        if (i > 0 && c == '.') continue;
        return false;
    }
    return true;
}

bool IsSignedInteger(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && isSign(text[i])) ++i;
    if (i == text.size()) return false;  // empty, or a sign with no figure after it
    for (; i < text.size(); ++i)
        if (!isDigit(text[i])) return false;
    return true;
}

bool HeightInRange(std::string_view text) {
    const long metres = integerValue(text);
    return metres >= 0 && metres <= 200;
}

bool BadCorrectionShape(std::string_view text) {
    if (text.size() == 1 && isSign(text[0])) return true;
    if (!text.empty() && text[0] == '.') return true;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (text[i] == '.' && !isDigit(text[i - 1])) return true;
    return false;
}

bool CorrectionInRange(std::string_view text, int high) {
    if (text.empty()) return false;
    if (!isSign(text[0]) && text.size() > 4) return false;
    std::size_t i = isSign(text[0]) ? 1 : 0;
    if (i < text.size() && text[i] == '.') return false;
    int points = 0;
    for (; i < text.size(); ++i) {
        if (text[i] == '.') {
            if (++points > 1) return false;
        } else if (!isDigit(text[i])) {
            return false;
        }
    }
    const double hPa = decimalValue(text);
    return hPa >= -50.0 && hPa <= high;
}

std::string NormaliseCorrectionFixedData(std::string_view text) {
    std::string s = withSign(text);
    const auto point = s.find('.');
    if (point == std::string::npos)
        s += ".0";
    else if (point + 1 == s.size())
        s += '0';
    if (s.size() < 5) s.insert(1, "0");
    return s;
}

std::string NormaliseCorrectionCard(std::string_view text) {
    std::string s = withSign(text);
    const auto point = s.find('.');
    if (point == std::string::npos) {
        s += ".0";
        if (s.size() < 5) s.insert(1, "0");
    } else if (point + 1 == s.size()) {
        s += '0';
        if (s.size() < 5) s.insert(1, "0");
    }
    return s;
}

TrimResult TrimCorrection(std::string& text) {
    const auto point = text.find('.');
    if (point == std::string::npos) {
        // Without a point the whole text counts as the decimals: one figure
        // passes and is completed to a tenth by the normalisation after.
        return text.size() > 1 ? TrimResult::TooManyDecimals : TrimResult::Ok;
    }
    const bool signedText = !text.empty() && isSign(text[0]);
    const std::string sign = signedText ? text.substr(0, 1) : std::string("+");
    std::string whole = text.substr(signedText ? 1 : 0, point - (signedText ? 1 : 0));
    const std::string decimals = text.substr(point + 1);
    // Only the zeros in front go. Cutting to the last two figures made
    // +123.4 a correction of +23.4 hPa, which then passed the range check.
    const auto firstFigure = whole.find_first_not_of('0');
    whole = firstFigure == std::string::npos ? std::string("0") : whole.substr(firstFigure);
    if (whole.size() > 2) return TrimResult::OutOfRange;
    if (decimals.size() > 1) return TrimResult::TooManyDecimals;
    text = sign + whole + "." + decimals;
    return TrimResult::Ok;
}

bool CheckDateValid(std::string_view text, const DateTime& localToday) {
    if (text.size() != 10) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool slashPlace = i == 4 || i == 7;
        if (slashPlace ? text[i] != '/' : !isDigit(text[i])) return false;
    }
    const int year = figuresAt(text, 0, 4), month = figuresAt(text, 5, 2), day = figuresAt(text, 8, 2);
    if (year < 2000 || year > localToday.year) return false;
    if (month < 1 || month > 12 || day < 1 || day > 31) return false;
    const long date = year * 10000L + month * 100L + day;
    const long today = localToday.year * 10000L + localToday.month * 100L + localToday.day;
    return date >= 20000101L && date <= today;
}

std::string CheckDateToday(const DateTime& localToday) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d/%s/%s", localToday.year, twoFigures(localToday.month).c_str(),
                  twoFigures(localToday.day).c_str());
    return buffer;
}

std::string PadCheckDate(std::string_view text) {
    std::string s(text);
    std::size_t slashes = 0;
    for (char c : s) slashes += c == '/';
    if (slashes != 2 || s.size() < 8 || s[4] != '/') return s;
    const auto second = s.find('/', 5);
    const auto month = s.substr(5, second - 5);
    const auto day = s.substr(second + 1);
    const auto oneFigure = [](const std::string& part) {
        return part.size() == 1 && part[0] >= '1' && part[0] <= '9';
    };
    std::string out =
        s.substr(0, 5) + (oneFigure(month) ? "0" + month : month) + "/" + (oneFigure(day) ? "0" + day : day);
    return out;
}

long IntegerPart(std::string_view text) {
    return integerValue(text);
}

void ShowCheckDateError(CDeruridaApp& app) {
    if (app.messageBoxGuard) return;
    std::string message = app.LoadText(msg::CheckDateOutOfRange);
    if (const auto at = message.find("%s"); at != std::string::npos)
        message.replace(at, 2, CheckDateToday(app.platform().clock.localNow()));
    app.messageBoxGuard = true;
    app.errorFlag = 1;
    app.PresentBox(BoxRequest{BoxScreen::ErrorBox, "Checkdate Input Error", std::move(message), {"OK"}});
    app.messageBoxGuard = false;
}
