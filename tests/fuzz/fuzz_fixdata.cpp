// Fuzzes the FIXDATA.DAT decoder and encoder. The first 155 bytes are a file;
// whatever follows fills the text fields of a record with texts of any length
// and any bytes, as a screen bug might hand them to the writer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/FixedDataFile.h"
#include "platform/TextCodec.h"

namespace {

const DateTime kToday{2009, 3, 7, 12, 0, 0};

void check(bool condition) {
    if (!condition) std::abort();
}

bool oneOf(double value, std::initializer_list<double> choices) {
    for (double c : choices)
        if (value == c) return true;
    return false;
}

// What every decoded record must satisfy, whatever the bytes were.
void checkRecord(const FixedShipData& d) {
    for (const std::string* text :
         {&d.CallSign, &d.CheckDate, &d.CheckPort, &d.TotalCorrection, &d.InstrumentCorrection,
          &d.HeightFullLoad, &d.CorrectionFullLoad, &d.HeightInBallast, &d.CorrectionInBallast,
          &d.DeckCargoHeight, &d.LoadLineDeparture, &d.ImoNumber, &d.AwsManufacturer})
        check(IsValidUtf8(*text));
    check(d.CallSign.find(' ') == std::string::npos && d.CheckPort.find(' ') == std::string::npos);
    check(d.AwsManufacturer.find('_') == std::string::npos);
    check(oneOf(d.CardType, {-1, 0, 1}) && oneOf(d.LoadState, {-1, 0, 1}));
    check(oneOf(d.WindInput, {0, 1}) && oneOf(d.WindMethod, {0, 1}));
    check(oneOf(d.SstMethod, {0, 1, 2, 3}) && d.SstMethodInUse == d.SstMethod);
    check(oneOf(d.DewPointMethod, {0, 1}) && oneOf(d.WaveRecorder, {0, 1}) && oneOf(d.VosClimStatus, {0, 1}));
    check(oneOf(d.TemperatureUnit, {0.1, 0.5, 1.0}) && oneOf(d.HumidityUnit, {0.1, 1.0}));
    check(oneOf(d.HumidityMethod, {0, 1}) && oneOf(d.AwsFitted, {0, 1}));
    check(d.HumidityMethod != 1 || d.HumidityUnit == 1.0);
    check(d.AwsFitted == 1 || d.AwsManufacturer.empty());
}

// Writing and reading again keeps every code (the card type aside: a card
// not chosen is written as type 0).
void checkRewrite(const FixedShipData& d) {
    const std::string bytes = EncodeFixedData(d, kToday);
    check(bytes.size() == kFixedDataFileSize);
    FixedShipData again;
    check(DecodeFixedData(bytes, kToday, again));
    checkRecord(again);
    check(again.WindInput == d.WindInput && again.WindMethod == d.WindMethod &&
          again.SstMethod == d.SstMethod);
    check(again.DewPointMethod == d.DewPointMethod && again.WaveRecorder == d.WaveRecorder);
    check(again.VosClimStatus == d.VosClimStatus && again.TemperatureUnit == d.TemperatureUnit);
    check(again.HumidityMethod == d.HumidityMethod && again.HumidityUnit == d.HumidityUnit);
    check(again.AwsFitted == d.AwsFitted);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    FixedShipData whole;
    check(DecodeFixedData(input, kToday, whole) == (size == kFixedDataFileSize));
    if (size < kFixedDataFileSize) return 0;

    FixedShipData d;
    check(DecodeFixedData(input.substr(0, kFixedDataFileSize), kToday, d));
    checkRecord(d);
    checkRewrite(d);

    // The rest, split at NUL bytes, replaces the text fields.
    std::string_view rest = input.substr(kFixedDataFileSize);
    if (rest.empty()) return 0;
    std::vector<std::string> texts;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\0');
        texts.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    std::string* fields[] = {&d.CallSign,
                             &d.CheckDate,
                             &d.CheckPort,
                             &d.TotalCorrection,
                             &d.HeightFullLoad,
                             &d.CorrectionFullLoad,
                             &d.HeightInBallast,
                             &d.CorrectionInBallast,
                             &d.DeckCargoHeight,
                             &d.LoadLineDeparture,
                             &d.ImoNumber,
                             &d.AwsManufacturer,
                             &d.InstrumentCorrection};
    for (std::size_t i = 0; i < texts.size(); ++i) *fields[i % std::size(fields)] = texts[i];
    checkRewrite(d);
    return 0;
}
