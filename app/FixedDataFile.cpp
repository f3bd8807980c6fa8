#include "app/FixedDataFile.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "app/BarometerCard.h"
#include "platform/AtomicFile.h"
#include "platform/TextCodec.h"

namespace {

// Field positions in the record, in file order.
struct Field {
    std::size_t offset, width;
};
constexpr Field kWritten{0, 6};  // local date the file was written, yymmdd
constexpr Field kCallSign{6, 7};
constexpr Field kCheckDate{13, 8};  // yyyymmdd
constexpr Field kCheckYear{13, 4}, kCheckMonth{17, 2}, kCheckDay{19, 2};
constexpr Field kCheckPort{21, 24};
constexpr Field kCardType{45, 1};
constexpr Field kTotalCorrection{46, 5};
constexpr Field kInstrumentCorrection{51, 5};
constexpr Field kLoadState{56, 1};
constexpr Field kHeightFullLoad{57, 3};
constexpr Field kCorrectionFullLoad{60, 5};
constexpr Field kHeightInBallast{65, 3};
constexpr Field kCorrectionInBallast{68, 5};
constexpr Field kWindInput{73, 1};
constexpr Field kWindMethod{74, 1};
constexpr Field kSstMethod{75, 1};
constexpr Field kDewPointMethod{76, 1};
constexpr Field kWaveRecorder{77, 1};
constexpr Field kVosClimStatus{78, 1};
constexpr Field kTemperatureUnit{79, 1};
constexpr Field kDeckCargoHeight{80, 2};
constexpr Field kLoadLineDeparture{82, 3};
constexpr Field kImoNumber{85, 7};
constexpr Field kHumidityMethod{92, 1};
constexpr Field kHumidityUnit{93, 1};
constexpr Field kAwsFitted{94, 1};
constexpr Field kAwsManufacturer{95, 60};
static_assert(kCallSign.offset == kWritten.offset + kWritten.width);  // the stamp is not read back
static_assert(kAwsManufacturer.offset + kAwsManufacturer.width == kFixedDataFileSize);

constexpr char kBlank = ' ';
constexpr char kManufacturerPad = '_';  // the manufacturer field is padded with underscores

// A one-character code field: the figure of each value, the figure written for
// a value that is not one of the choices, and the value read for a figure
// that is not one of the choices. The value read is always the one the fixed
// data screen shows without a file: a damaged byte must not make up a choice
// the officer never made (a VOSClim registration, a wave recorder, an
// out-of-range method that the logbook would carry on).
template <typename T, std::size_t N>
struct CodeTable {
    std::array<std::pair<char, T>, N> figures;
    char figureOfOther;
    T valueOfOther;
};

bool sameValue(int a, int b) {
    return a == b;
}
bool sameValue(double a, double b) {
    return std::fabs(a - b) < 1e-9;
}

template <typename T, std::size_t N>
char figureOf(const CodeTable<T, N>& table, T value) {
    for (const auto& [figure, v] : table.figures)
        if (sameValue(v, value)) return figure;
    return table.figureOfOther;
}

template <typename T, std::size_t N>
T valueOf(const CodeTable<T, N>& table, char figure) {
    for (const auto& [f, value] : table.figures)
        if (f == figure) return value;
    return table.valueOfOther;
}

// CardType -1 (not chosen) is written "0", as the Windows version writes it.
constexpr CodeTable<int, 2> kCardTypeCodes{{{{'0', 0}, {'1', 1}}}, '0', -1};
// The loading state is written only for a type 0 card; blank when not chosen.
constexpr CodeTable<int, 2> kLoadStateCodes{{{{'0', 0}, {'1', 1}}}, kBlank, -1};
constexpr CodeTable<int, 2> kWindInputCodes{{{{'0', 0}, {'1', 1}}}, '1', 1};
// The knot figures of the wind indicator iw: 3 estimated, 4 measured.
constexpr CodeTable<int, 2> kWindMethodCodes{{{{'3', 0}, {'4', 1}}}, '4', 1};
// The positive-sign figures of code table 3850 (ss): intake, bucket, hull contact, other.
constexpr CodeTable<int, 4> kSstMethodCodes{{{{'0', 0}, {'2', 1}, {'4', 2}, {'6', 3}}}, '0', 0};
constexpr CodeTable<int, 2> kDewPointMethodCodes{{{{'0', 0}, {'1', 1}}}, '1', 1};
// In the file "1" means fitted and registered, the reverse of the record's 0.
constexpr CodeTable<int, 2> kWaveRecorderCodes{{{{'1', 0}, {'0', 1}}}, '0', 1};
constexpr CodeTable<int, 2> kVosClimStatusCodes{{{{'1', 0}, {'0', 1}}}, '0', 1};
// The program's own figures; a unit not offered is written "0" and read as 0.1 degC.
constexpr CodeTable<double, 3> kTemperatureUnitCodes{{{{'3', 0.1}, {'4', 0.5}, {'5', 1.0}}}, '0', 0.1};
constexpr CodeTable<int, 2> kHumidityMethodCodes{{{{'0', 0}, {'1', 1}}}, '1', 1};
constexpr CodeTable<double, 2> kHumidityUnitCodes{{{{'0', 0.1}, {'1', 1.0}}}, '0', 1.0};
constexpr CodeTable<int, 2> kAwsFittedCodes{{{{'0', 0}, {'1', 1}}}, '0', 0};

std::string without(std::string text, char unwanted) {
    std::erase(text, unwanted);
    return text;
}

// Writing ------------------------------------------------------------------

void appendText(std::string& out, std::string_view utf8, std::size_t width, char pad = kBlank) {
    const std::string bytes = Cp932Fitting(utf8, width);
    out += bytes;
    out.append(width - bytes.size(), pad);
}

void appendTwoDigits(std::string& out, int value) {
    value = ((value % 100) + 100) % 100;  // keeps the stamp six figures whatever the clock says
    out.push_back(static_cast<char>('0' + value / 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

// Reading ------------------------------------------------------------------

std::string fieldText(std::string_view bytes, Field field) {
    return Utf8FromCp932(bytes.substr(field.offset, field.width));
}

std::string nonBlank(std::string_view bytes, Field field) {
    return without(fieldText(bytes, field), kBlank);
}

char figureAt(std::string_view bytes, Field field) {
    return bytes[field.offset];
}

// The Windows version writes a zero correction as "+00.0"; the screens show "+0.0".
std::string correctionText(std::string_view bytes, Field field) {
    std::string text = nonBlank(bytes, field);
    return text == "+00.0" ? std::string("+0.0") : text;
}

std::string checkDateText(std::string_view bytes, const DateTime& todayUtc) {
    if (nonBlank(bytes, kCheckDate).empty())
        return std::to_string(todayUtc.year) + "/" + std::to_string(todayUtc.month) + "/" +
               std::to_string(todayUtc.day);
    return fieldText(bytes, kCheckYear) + "/" + nonBlank(bytes, kCheckMonth) + "/" +
           nonBlank(bytes, kCheckDay);
}

// The sign was stored as a figure: "0" for "+", "1" for "-".
std::string loadLineDepartureText(std::string_view bytes) {
    const std::string stored = nonBlank(bytes, kLoadLineDeparture);
    const std::vector<std::string_view> chars = Utf8Characters(stored);
    if (chars.empty()) return std::string();
    std::string text = chars.front() == "0" ? "+" : "-";
    for (std::size_t i = chars.size() >= 2 ? chars.size() - 2 : 0; i < chars.size(); ++i) text += chars[i];
    return text;
}

}  // namespace

void ApplyFixedDataDependencies(FixedShipData& data) {
    if (data.HumidityMethod == 1) data.HumidityUnit = 1.0;
    if (data.AwsFitted != 1) data.AwsManufacturer.clear();
}

bool DecodeFixedData(std::string_view bytes, const DateTime& todayUtc, FixedShipData& data) {
    if (bytes.size() != kFixedDataFileSize) return false;
    FixedShipData d;
    d.CallSign = nonBlank(bytes, kCallSign);
    d.CheckDate = checkDateText(bytes, todayUtc);
    d.CheckPort = nonBlank(bytes, kCheckPort);
    d.CardType = valueOf(kCardTypeCodes, figureAt(bytes, kCardType));
    d.TotalCorrection = correctionText(bytes, kTotalCorrection);
    d.InstrumentCorrection = correctionText(bytes, kInstrumentCorrection);
    d.LoadState = valueOf(kLoadStateCodes, figureAt(bytes, kLoadState));
    d.HeightFullLoad = nonBlank(bytes, kHeightFullLoad);
    d.CorrectionFullLoad = correctionText(bytes, kCorrectionFullLoad);
    d.HeightInBallast = nonBlank(bytes, kHeightInBallast);
    d.CorrectionInBallast = correctionText(bytes, kCorrectionInBallast);
    d.WindInput = valueOf(kWindInputCodes, figureAt(bytes, kWindInput));
    d.WindMethod = valueOf(kWindMethodCodes, figureAt(bytes, kWindMethod));
    d.SstMethod = valueOf(kSstMethodCodes, figureAt(bytes, kSstMethod));
    d.SstMethodInUse = d.SstMethod;  // not in the file: the SST screen's copy starts from the ship's method
    d.DewPointMethod = valueOf(kDewPointMethodCodes, figureAt(bytes, kDewPointMethod));
    d.WaveRecorder = valueOf(kWaveRecorderCodes, figureAt(bytes, kWaveRecorder));
    d.VosClimStatus = valueOf(kVosClimStatusCodes, figureAt(bytes, kVosClimStatus));
    d.TemperatureUnit = valueOf(kTemperatureUnitCodes, figureAt(bytes, kTemperatureUnit));
    d.DeckCargoHeight = nonBlank(bytes, kDeckCargoHeight);
    d.LoadLineDeparture = loadLineDepartureText(bytes);
    d.ImoNumber = nonBlank(bytes, kImoNumber);
    d.HumidityMethod = valueOf(kHumidityMethodCodes, figureAt(bytes, kHumidityMethod));
    d.HumidityUnit = valueOf(kHumidityUnitCodes, figureAt(bytes, kHumidityUnit));
    d.AwsFitted = valueOf(kAwsFittedCodes, figureAt(bytes, kAwsFitted));
    // Decoded before the underscores go: in CP932 "_" is also the second byte
    // of some Japanese characters.
    d.AwsManufacturer = without(fieldText(bytes, kAwsManufacturer), kManufacturerPad);
    ApplyFixedDataDependencies(d);
    data = std::move(d);
    return true;
}

std::string EncodeFixedData(const FixedShipData& d, const DateTime& localToday) {
    std::string out;
    out.reserve(kFixedDataFileSize);
    appendTwoDigits(out, localToday.year);
    appendTwoDigits(out, localToday.month);
    appendTwoDigits(out, localToday.day);
    appendText(out, d.CallSign, kCallSign.width);
    // A date read without zero padding ("2009/3/7", today's date for a blank
    // field) is written with it: the reader splits the eight figures at fixed
    // places, so "200937" would come back as another date.
    appendText(out, without(PadCheckDate(d.CheckDate), '/'), kCheckDate.width);
    appendText(out, d.CheckPort, kCheckPort.width);
    out.push_back(figureOf(kCardTypeCodes, d.CardType));
    appendText(out, d.TotalCorrection, kTotalCorrection.width);
    appendText(out, d.InstrumentCorrection, kInstrumentCorrection.width);
    out.push_back(d.CardType == 0 ? figureOf(kLoadStateCodes, d.LoadState) : kBlank);
    appendText(out, d.HeightFullLoad, kHeightFullLoad.width);
    appendText(out, d.CorrectionFullLoad, kCorrectionFullLoad.width);
    appendText(out, d.HeightInBallast, kHeightInBallast.width);
    appendText(out, d.CorrectionInBallast, kCorrectionInBallast.width);
    out.push_back(figureOf(kWindInputCodes, d.WindInput));
    out.push_back(figureOf(kWindMethodCodes, d.WindMethod));
    out.push_back(figureOf(kSstMethodCodes, d.SstMethod));
    out.push_back(figureOf(kDewPointMethodCodes, d.DewPointMethod));
    out.push_back(figureOf(kWaveRecorderCodes, d.WaveRecorder));
    out.push_back(figureOf(kVosClimStatusCodes, d.VosClimStatus));
    out.push_back(figureOf(kTemperatureUnitCodes, d.TemperatureUnit));
    appendText(out, d.DeckCargoHeight, kDeckCargoHeight.width);
    std::string departure = d.LoadLineDeparture;  // the sign becomes a figure: "+" 0, "-" 1
    for (char& c : departure) {
        if (c == '+')
            c = '0';
        else if (c == '-')
            c = '1';
    }
    appendText(out, departure, kLoadLineDeparture.width);
    appendText(out, d.ImoNumber, kImoNumber.width);
    out.push_back(figureOf(kHumidityMethodCodes, d.HumidityMethod));
    out.push_back(figureOf(kHumidityUnitCodes, d.HumidityUnit));
    out.push_back(figureOf(kAwsFittedCodes, d.AwsFitted));
    appendText(out, d.AwsManufacturer, kAwsManufacturer.width, kManufacturerPad);
    return out;
}

FixedDataReadResult ReadFixedDataFile(const std::string& path, const DateTime& todayUtc,
                                      FixedShipData& data) {
    std::string bytes;
    switch (ReadSmallFile(path, kFixedDataFileSize, bytes)) {
        case FileReadStatus::Absent:
            return FixedDataReadResult::FileAbsent;
        case FileReadStatus::Unreadable:
            return FixedDataReadResult::CouldNotOpen;
        case FileReadStatus::TooLarge:
            return FixedDataReadResult::WrongLength;
        case FileReadStatus::Read:
            break;
    }
    return DecodeFixedData(bytes, todayUtc, data) ? FixedDataReadResult::Loaded
                                                  : FixedDataReadResult::WrongLength;
}

bool WriteFixedDataFile(const std::string& path, const FixedShipData& data, const DateTime& localToday) {
    return WriteFileAtomically(path, EncodeFixedData(data, localToday));
}

double TemperatureUnitFromRadioIndex(int index) {
    switch (index) {
        case 1:
            return 0.5;
        case 2:
            return 1.0;
        default:
            return 0.1;
    }
}

double HumidityUnitFromRadioIndex(int index) {
    return index == 0 ? 0.1 : 1.0;
}

int TemperatureUnitRadioIndex(double unitDegC) {
    if (sameValue(unitDegC, 0.5)) return 1;
    if (sameValue(unitDegC, 1.0)) return 2;
    return 0;
}

int HumidityUnitRadioIndex(double unitPercent) {
    return sameValue(unitPercent, 0.1) ? 0 : 1;
}

FixedShipData FixedDataFromScreen(const FixedShipData& screenValues, int temperatureUnitIndex,
                                  int humidityUnitIndex) {
    FixedShipData d = screenValues;
    d.TemperatureUnit = TemperatureUnitFromRadioIndex(temperatureUnitIndex);
    d.HumidityUnit = HumidityUnitFromRadioIndex(humidityUnitIndex);
    d.SstMethodInUse = d.SstMethod;
    ApplyFixedDataDependencies(d);
    return d;
}
