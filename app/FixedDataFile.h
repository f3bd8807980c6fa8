#pragma once
// FIXDATA.DAT: the ship's fixed data in one record of exactly 155 bytes, fixed
// width, no separators and no line end, as the Windows version of the program
// and the programs ashore read it. Text fields are CP932 in the file and UTF-8
// in memory; a text too long for its field is cut at a character boundary.
//
// Dates come in as parameters (the application object takes them from the
// clock service): the writer stamps the local date, the reader fills an empty
// barometer check date with today's UTC date.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/FixedShipData.h"
#include "platform/Clock.h"

inline constexpr std::size_t kFixedDataFileSize = 155;

enum class FixedDataReadResult {
    Loaded,        // the record holds the file's values
    FileAbsent,    // no file: the record is unchanged (the screen keeps its defaults)
    WrongLength,   // not 155 bytes: the record is unchanged
    CouldNotOpen,  // the file exists but cannot be read: the record is unchanged
};

// Decodes 155 bytes into data, then applies the rules between fields
// (ApplyFixedDataDependencies). Only the date fields of todayUtc are used.
// False, with data unchanged, when bytes is not 155 bytes long. Decoding never
// fails otherwise: an unknown code character gives the value the fixed data
// screen shows when there is no file.
bool DecodeFixedData(std::string_view bytes, const DateTime& todayUtc, FixedShipData& data);

// The 155 bytes of data, stamped with localToday as yymmdd.
std::string EncodeFixedData(const FixedShipData& data, const DateTime& localToday);

FixedDataReadResult ReadFixedDataFile(const std::string& path, const DateTime& todayUtc, FixedShipData& data);

// Replaces the file as a whole (the old file survives a failed write). False
// when it cannot be written; the caller goes on silently.
bool WriteFixedDataFile(const std::string& path, const FixedShipData& data, const DateTime& localToday);

// The rules between fields that hold whenever the record is filled from the
// file or from the fixed data screen: humidity computed from dry bulb and dew
// point is always reported to 1 %; without an automatic weather station there
// is no manufacturer.
void ApplyFixedDataDependencies(FixedShipData& data);

// Radio-button indices of the fixed data screen and the units they stand for.
// An index outside the choices gives the unit of a first start (0.1 degC, 1 %).
double TemperatureUnitFromRadioIndex(int index);  // 0, 1, 2 -> 0.1, 0.5, 1.0 degC
double HumidityUnitFromRadioIndex(int index);     // 0, 1 -> 0.1, 1.0 %
int TemperatureUnitRadioIndex(double unitDegC);   // a unit not offered -> 0
int HumidityUnitRadioIndex(double unitPercent);   // a unit not offered -> 1

// What the fixed data screen hands to the application record: its values with
// the units taken from the radio indices, the SST method in use reset to the
// ship's SST method, and the rules between fields applied.
FixedShipData FixedDataFromScreen(const FixedShipData& screenValues, int temperatureUnitIndex,
                                  int humidityUnitIndex);

// At start-up the fixed data screen accepts itself unseen only when the file
// was read completely.
inline bool FixedDataScreenAcceptsUnseen(bool startUpMode, FixedDataReadResult result) {
    return startUpMode && result == FixedDataReadResult::Loaded;
}
