#pragma once
// The ship's fixed data: call sign, barometer card, methods of observation,
// units and VOSClim values. The record is plain data; FIXDATA.DAT reading and
// writing live in app/, the encoders and formulas here read the record.
#include <string>

struct FixedShipData {
    std::string CallSign = "*******";      // seven asterisks: not entered yet
    std::string CheckDate = "yyyy/mm/dd";  // last barometer check, "yyyy/mm/dd"
    std::string CheckPort;                 // port of the last barometer check (UTF-8)
    int CardType = -1;  // 0 heights + corrections per load state, 1 one total, -1 not chosen
    std::string TotalCorrection = "+0.0";       // card type 1
    std::string InstrumentCorrection = "+0.0";  // card type 0
    int LoadState = -1;                         // 0 full load, 1 in ballast, -1 not chosen
    std::string HeightFullLoad = "0";           // whole metres 0..200
    std::string CorrectionFullLoad = "+0.0";
    std::string HeightInBallast = "0";
    std::string CorrectionInBallast = "+0.0";
    int WindMethod = 1;             // 0 Beaufort estimate, 1 anemometer
    int WindInput = 1;              // 0 true wind entered, 1 apparent wind
    int SstMethod = 0;              // 0 intake, 1 bucket, 2 hull contact, 3 other
    int SstMethodInUse = 0;         // working copy the SST screen may change; the logbook uses it
    int DewPointMethod = 1;         // 0 dew-point hygrometer, 1 psychrometer
    int VosClimStatus = 1;          // 0 registered VOSClim ship, 1 unregistered
    int WaveRecorder = 1;           // 0 wave recorder fitted, 1 none
    double TemperatureUnit = 0.1;   // resolution in degC: 0.1, 0.5 or 1.0
    std::string DeckCargoHeight;    // VOSClim, two digits or empty
    std::string LoadLineDeparture;  // VOSClim, sign and two digits ("+05", "-12") or empty
    std::string ImoNumber;          // seven digits or empty
    int HumidityMethod = 1;         // 0 hygrometer, 1 computed from dry bulb and dew point
    double HumidityUnit = 1.0;      // resolution in percent: 0.1 or 1.0
    int AwsFitted = 0;              // 0 no automatic weather station, 1 fitted
    std::string AwsManufacturer;    // A-Z, 0-9, blank, "." and ","

    bool operator==(const FixedShipData&) const = default;
};
