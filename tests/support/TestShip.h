#pragma once
// The ship that tests, benchmarks, fuzz targets and tools start from: its
// call sign and fixed data. Its settings and files are in TestShipSettings.h.
// A test that needs another value changes its own copy of the fixed data.
#include "core/FixedShipData.h"

namespace testship {

inline constexpr const char* kCallSign = "ABCD7";

// A psychrometer ship with an anemometer, reporting the apparent wind; SST
// from the engine intake, relative humidity computed to whole percent, no
// automatic station, not a VOSClim ship. Its barometer card has one total
// correction, +0.0: the form opens unlocked, and the sea-level pressure is
// the reading reduced to sea level with nothing added.
inline FixedShipData FixedData() {
    FixedShipData fixed;
    fixed.CallSign = kCallSign;
    fixed.ImoNumber = "1234567";
    fixed.CardType = 1;
    fixed.TotalCorrection = "+0.0";
    fixed.WindMethod = 1;
    fixed.WindInput = 1;
    fixed.DewPointMethod = 1;
    fixed.SstMethod = 0;
    fixed.SstMethodInUse = 0;
    fixed.TemperatureUnit = 0.1;
    fixed.HumidityMethod = 1;
    fixed.HumidityUnit = 1.0;
    fixed.AwsFitted = 0;
    fixed.VosClimStatus = 1;
    fixed.WaveRecorder = 1;
    return fixed;
}

// The test ship with every field of the form open: a card for both loading
// states (instrument +0.3 hPa; 18 m and +2.4 hPa at full load, 24 m and
// +3.1 hPa in ballast), a VOSClim ship entering the true wind, so the
// apparent wind is open too, a wave recorder, the humidity measured.
inline FixedShipData EveryFieldOpen() {
    FixedShipData fixed = FixedData();
    fixed.CardType = 0;
    fixed.InstrumentCorrection = "+00.3";
    fixed.HeightFullLoad = "18";
    fixed.CorrectionFullLoad = "+02.4";
    fixed.HeightInBallast = "24";
    fixed.CorrectionInBallast = "+03.1";
    fixed.WindInput = 0;
    fixed.VosClimStatus = 0;
    fixed.WaveRecorder = 0;
    fixed.HumidityMethod = 0;
    return fixed;
}

// The test ship as the fixed data screen shows it with every value filled:
// an automatic station and its maker, the last barometer check, the deck
// cargo and load line, SST by bucket, readings in half degrees and the
// humidity in tenths of a per cent, in ballast.
inline FixedShipData EveryFixedValueFilled() {
    FixedShipData fixed = EveryFieldOpen();
    fixed.AwsFitted = 1;
    fixed.AwsManufacturer = "MARINE SENSORS CO.";
    fixed.CheckDate = "2013/04/01";
    fixed.CheckPort = "KOBE";
    fixed.LoadState = 1;
    fixed.SstMethod = 2;
    fixed.SstMethodInUse = 2;
    fixed.DeckCargoHeight = "07";
    fixed.LoadLineDeparture = "+05";
    fixed.HumidityUnit = 0.1;
    fixed.TemperatureUnit = 0.5;
    return fixed;
}

}  // namespace testship
