#include "app/FixedDataRules.h"

#include "app/BarometerCard.h"
#include "core/NumberText.h"
#include "resources/MessageIds.h"

namespace {

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";  // U+3000
constexpr std::string_view kNotEnteredCallSign = "*******";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

// The ASCII character of a full-width form U+FF01..U+FF5E at text[i], or 0.
// All of them are EF BC xx or EF BD xx in UTF-8.
char fullWidthAscii(std::string_view text, std::size_t i) {
    if (i + 3 > text.size()) return 0;
    const auto b0 = static_cast<unsigned char>(text[i]);
    const auto b1 = static_cast<unsigned char>(text[i + 1]);
    const auto b2 = static_cast<unsigned char>(text[i + 2]);
    if (b0 != 0xEF || (b1 != 0xBC && b1 != 0xBD) || b2 < 0x80 || b2 > 0xBF) return 0;
    const unsigned codePoint = 0xFF00u + (b1 == 0xBD ? 0x40u : 0u) + (b2 - 0x80u);
    if (codePoint < 0xFF01u || codePoint > 0xFF5Eu) return 0;
    return static_cast<char>(codePoint - 0xFEE0u);
}

bool convertedForIdentity(char c) {
    return c == '*' || isDigit(c) || isCapital(c);
}
bool convertedForMaker(char c) {
    return c == '.' || c == ',' || isDigit(c) || isCapital(c);
}

// Full-width characters that accept() takes become ASCII; an ideographic
// space becomes spaceAs (nothing when 0); everything else stays as typed.
template <typename Accept>
std::string convertFullWidth(std::string_view text, Accept accept, char spaceAs) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, kIdeographicSpace.size()) == kIdeographicSpace) {
            if (spaceAs) out += spaceAs;
            i += kIdeographicSpace.size();
            continue;
        }
        const char ascii = fullWidthAscii(text, i);
        if (ascii && accept(ascii)) {
            out += ascii;
            i += 3;
            continue;
        }
        out += text[i++];
    }
    return out;
}

FixedDataRefusal refuse(int message, int control, bool select) {
    return FixedDataRefusal{message, control, select, false};
}

// Shared steps of a correction at OK: empty, shape, range, then the
// normalised text is kept.
FixedDataRefusal checkCorrection(std::string& text, int control, int emptyMessage, int notNumericMessage,
                                 int rangeMessage, int high) {
    if (text.empty()) return refuse(emptyMessage, control, false);
    text = RemoveBlanks(text);
    if (!IsSignedDecimal(text)) return refuse(notNumericMessage, control, true);
    if (BadCorrectionShape(text) || !CorrectionInRange(text, high))
        return refuse(rangeMessage, control, true);
    text = NormaliseCorrectionFixedData(text);
    return {};
}

FixedDataRefusal checkHeight(std::string& text, int control, int emptyMessage) {
    if (text.empty()) return refuse(emptyMessage, control, false);
    text = RemoveBlanks(text);
    if (!IsSignedInteger(text)) return refuse(msg::BarometerHeightNotInteger, control, true);
    if (!HeightInRange(text)) return refuse(msg::BarometerHeightOutOfRange, control, true);
    return {};
}

}  // namespace

std::string CleanCallSign(std::string_view text) {
    std::string out = convertFullWidth(text, convertedForIdentity, 0);
    std::erase(out, ' ');
    return out;
}

bool CallSignValid(std::string_view cleaned) {
    if (cleaned == kNotEnteredCallSign) return true;
    if (cleaned.size() > 7) return false;
    for (char c : cleaned)
        if (!isCapital(c) && !isDigit(c)) return false;
    return true;
}

bool ImoNumberValid(std::string_view cleaned) {
    if (cleaned.empty()) return true;
    if (cleaned.size() != 7) return false;
    for (char c : cleaned)
        if (!isDigit(c)) return false;
    return true;
}

std::string CleanManufacturer(std::string_view text) {
    std::string out = convertFullWidth(text, convertedForMaker, ' ');
    std::erase(out, '_');
    const auto first = out.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = out.find_last_not_of(' ');
    return out.substr(first, last - first + 1);
}

bool ManufacturerValid(std::string_view cleaned) {
    if (cleaned.size() > 60) return false;
    for (char c : cleaned)
        if (!isCapital(c) && !isDigit(c) && c != ' ' && c != '.' && c != ',') return false;
    return true;
}

FixedDataRefusal CheckCallSignOnLeave(std::string& text) {
    text = CleanCallSign(text);
    return CallSignValid(text) ? FixedDataRefusal{} : refuse(msg::CallSignMalformed, kCallSignEdit, true);
}

FixedDataRefusal CheckImoNumberOnLeave(std::string& text) {
    text = CleanCallSign(text);
    return ImoNumberValid(text) ? FixedDataRefusal{} : refuse(msg::ImoNumberMalformed, kImoNumberEdit, true);
}

FixedDataRefusal CheckManufacturerOnLeave(std::string& text) {
    text = CleanManufacturer(text);
    return ManufacturerValid(text) ? FixedDataRefusal{}
                                   : refuse(msg::ManufacturerMalformed, kManufacturerEdit, true);
}

FixedDataRefusal CheckFixedDataForOk(FixedShipData& v, const DateTime& localToday) {
    if (auto r = CheckCallSignOnLeave(v.CallSign)) return r;
    if (auto r = CheckImoNumberOnLeave(v.ImoNumber)) return r;
    if (auto r = CheckManufacturerOnLeave(v.AwsManufacturer)) return r;

    v.CallSign = RemoveBlanks(v.CallSign);
    if (v.CallSign.empty() || v.CallSign == kNotEnteredCallSign)
        return refuse(msg::CallSignMissing, kCallSignEdit, false);

    if (v.CardType != 0 && v.CardType != 1) return refuse(msg::CardTypeNotChosen, 0, false);

    if (v.CheckDate.empty()) return refuse(msg::CheckDateMissing, kCheckDateEdit, false);
    v.CheckDate = RemoveBlanks(v.CheckDate);
    if (!CheckDateValid(v.CheckDate, localToday))
        return FixedDataRefusal{msg::CheckDateOutOfRange, kCheckDateEdit, true, true};

    if (v.CheckPort.empty()) return refuse(msg::CheckPortMissing, kCheckPortEdit, false);

    if (v.CardType == 0) {
        if (auto r = checkCorrection(v.InstrumentCorrection, kInstrumentCorrectionEdit,
                                     msg::InstrumentCorrectionMissing, msg::InstrumentCorrectionNotNumeric,
                                     msg::InstrumentCorrectionOutOfRange, 50))
            return r;
        if (v.LoadState != 0 && v.LoadState != 1) return refuse(msg::LoadStateNotChosen, 0, false);
        if (auto r = checkHeight(v.HeightFullLoad, kHeightFullLoadEdit, msg::HeightFullLoadMissing)) return r;
        if (v.CorrectionFullLoad.empty())
            return refuse(msg::CorrectionFullLoadMissing, kCorrectionFullLoadEdit, false);
        {
            std::string& text = v.CorrectionFullLoad;
            text = RemoveBlanks(text);
            if (!IsSignedDecimal(text))
                return refuse(msg::TotalCorrectionNotNumeric, kCorrectionFullLoadEdit, true);
            if (BadCorrectionShape(text) || !CorrectionInRange(text, 80))
                return refuse(msg::TotalCorrectionOutOfRange, kCorrectionFullLoadEdit, true);
            // The total correction grows with the height of the barometer, so a
            // full-load value above the in-ballast one is a misreading of the card.
            // Compared by whole hectopascals: +1.9 at full load with +1.0 in ballast passes.
            if (!v.CorrectionInBallast.empty() &&
                numtext::LeadingInt(text) > numtext::LeadingInt(RemoveBlanks(v.CorrectionInBallast)))
                return refuse(msg::TotalCorrectionOutOfRange, kCorrectionFullLoadEdit, true);
            text = NormaliseCorrectionFixedData(text);
        }
        if (auto r = checkHeight(v.HeightInBallast, kHeightInBallastEdit, msg::HeightInBallastMissing))
            return r;
        if (auto r = checkCorrection(v.CorrectionInBallast, kCorrectionInBallastEdit,
                                     msg::CorrectionInBallastMissing, msg::TotalCorrectionNotNumeric,
                                     msg::TotalCorrectionOutOfRange, 80))
            return r;
        if (numtext::LeadingInt(v.HeightFullLoad) > numtext::LeadingInt(v.HeightInBallast))
            return refuse(msg::BarometerHeightOutOfRange, kHeightFullLoadEdit, true);
    } else {
        if (auto r = checkCorrection(v.TotalCorrection, kTotalCorrectionEdit, msg::TotalCorrectionMissing,
                                     msg::TotalCorrectionNotNumeric, msg::TotalCorrectionOutOfRange, 80))
            return r;
    }

    // Apparent wind is converted to true wind from measured speeds: an
    // estimate by the Beaufort scale has no apparent wind to convert.
    if (v.WindInput == 1 && v.WindMethod == 0) return refuse(msg::ApparentWindWithBeaufort, 0, false);
    return {};
}
