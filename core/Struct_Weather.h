#pragma once
// The one surface marine observation the officer is entering. Every element is
// kept as the text of its code figures, exactly as the FM 13 SHIP report writes
// it ("152" for TTT 15.2 degC); an empty text means "not entered" and "/" figures
// are real code figures (not observed, not determined). The record checks
// nothing itself: the form validates and normalises a value before storing it.
//
// The record never looks up the ship's settings: the fixed ship data and the
// observation item switches are handed to the operations that need them.
#include <cstddef>
#include <string>

#include "core/ConsistencyChecks.h"
#include "core/FixedShipData.h"
#include "core/ObservationItems.h"

struct Struct_Weather {
    // IMMT-5 logbook records are fixed-width: every one has this many characters.
    static constexpr std::size_t kLogbookRecordLength = 172;

    // Identification and position (section 1).
    std::string Year;       // four digits, UTC
    std::string Month;      // "01".."12"
    std::string YY;         // day of the month
    std::string GG;         // hour of observation, UTC
    std::string iw;         // wind speed indicator: "3" estimated, "4" anemometer (knots)
    std::string Qc;         // quadrant: "1" NE, "3" SE, "5" SW, "7" NW
    std::string LoLoLo;     // longitude, whole degrees
    std::string LaLa;       // latitude, whole degrees
    std::string LaMinutes;  // latitude minutes "00".."59"
    std::string LoMinutes;  // longitude minutes "00".."59"
    // Set only by the form's hemisphere buttons, which compare old and new to
    // notice a change of hemisphere; the report and the logbook use Qc alone.
    int LatHemisphere = 0;  // 0 north, 1 south
    int LonHemisphere = 0;  // 0 east, 1 west

    // Cloud base, visibility, indicators, wind.
    std::string h;
    std::string VV;
    std::string iR;  // always "4": the precipitation group is never sent
    std::string iX;  // "1" weather groups included, "3" not observed
    std::string N;
    std::string dd;
    std::string ff;   // "99" when the speed is 99 knots or more
    std::string fff;  // the speed itself when ff is "99", else empty

    // Temperatures and pressure.
    std::string SnT;
    std::string TTT;
    std::string SnTd;
    std::string TdTdTd;
    std::string PPPP;  // tenths of hPa without the thousands: "0123" is 1012.3 hPa
    std::string a;
    std::string ppp;

    // Weather and clouds.
    std::string ww;
    std::string W1;
    std::string W2;
    std::string Nh;
    std::string CL;
    std::string CM;
    std::string CH;

    // Actual time of observation (9GGgg), when the barometer was read ten
    // minutes or more away from the standard hour.
    std::string Exactgg;
    std::string ExactGG;

    // Section 2: ship's movement, sea temperature, waves, swell, ice, wet bulb.
    std::string Ds;
    std::string Vs;
    std::string Ss;  // sign and method of the sea temperature; odd figures are negative
    std::string TwTwTw;
    std::string PaPa;  // waves measured by instrument
    std::string HaHa;
    std::string PwPw;  // wind waves
    std::string HwHw;
    std::string dw1dw1;
    std::string dw2dw2;
    std::string Pw1Pw1;
    std::string Hw1Hw1;
    std::string Pw2Pw2;
    std::string Hw2Hw2;
    std::string Is;
    std::string EsEs;
    std::string Rs;
    std::string Sw;  // "0"/"1" measured, "2" iced bulb, "5"/"6" computed
    std::string TbTbTb;

    // Sea ice, sent in plain language after "ICE".
    std::string ci;
    std::string Si;
    std::string bi;
    std::string Di;
    std::string zi;

    // Kept only for the logbook: the apparent wind and the ship's movement the
    // officer entered, and the relative humidity.
    std::string ApparentWindDir;    // degrees "000".."360"
    std::string ApparentWindSpeed;  // knots as entered, may hold a decimal part
    std::string ShipHeading;        // degrees
    std::string ShipSpeed;          // whole knots, no leading zeros
    std::string ShipCourse;         // degrees, may hold a decimal part
    std::string RelativeHumidity;   // tenths of a percent: "0853" is 85.3 %

    // A record as the form creates it for the default ship settings.
    Struct_Weather();
    // A record as the form creates it: iw, iR and iX from the settings, the rest empty.
    Struct_Weather(const FixedShipData& fixed, const ObservationItems& items);

    // Sets iw, iR and iX again after the fixed data or the observation items changed.
    void RefreshFromSettings(const FixedShipData& fixed, const ObservationItems& items);

    void SetDateTime(std::string year, std::string month, std::string day, std::string hour);

    bool HasDateTime() const;
    bool HasLatitude() const;
    bool HasLongitude() const;
    bool HasActualTime() const;
    bool HasWetBulb() const;

    // Position in tenths of degrees (minutes div 6) and the quadrant as numbers;
    // text without digits counts as 0.
    void PositionInTenths(int& longitude, int& latitude, int& quadrant) const;

    static std::string CallSignForReport(const FixedShipData& fixed);
    static std::string CallSignPadded(const FixedShipData& fixed);
    static std::string ImoNumberPadded(const FixedShipData& fixed);

    // Group encoders: the five figures of one group from the record, "*" for
    // every figure whose element is not entered. The group panel shows these.
    std::string EncodeYYGGiw() const;
    std::string Encode99LaLaLa() const;
    std::string EncodeQcLoLoLoLo() const;
    std::string EncodeiRiXhVV() const;
    std::string EncodeNddff() const;
    std::string Encode00fff() const;
    std::string Encode1SnTTT() const;
    std::string Encode2SnTdTdTd() const;
    std::string Encode4PPPP() const;
    std::string Encode5appp() const;
    std::string Encode7wwW1W2() const;
    std::string Encode8NhCLCMCH() const;
    std::string Encode9GGgg() const;
    std::string Encode222DsVs() const;
    std::string Encode0SsTwTwTw() const;
    std::string Encode1PaPaHaHa() const;
    std::string Encode2PwPwHwHw() const;
    std::string Encode3dw1dw1dw2dw2() const;
    std::string Encode4Pw1Pw1Hw1Hw1() const;
    std::string Encode5Pw2Pw2Hw2Hw2() const;
    std::string Encode6IsEsEsRs() const;
    std::string Encode8SwTbTbTb() const;
    std::string EncodeIce() const;  // ciSibiDizi

    // The FM 13 SHIP report as one line: "BBXX", the call sign, the groups and
    // " .....". includeWetBulbGroup is true when the dew point is computed from
    // the psychrometer (DewPointMethod 1), so 8SwTbTbTb is reported.
    std::string BuildShipMessage(const FixedShipData& fixed, bool includeWetBulbGroup) const;

    // The IMMT-5 logbook record (kLogbookRecordLength characters, no line end),
    // "/" for missing figures; the logbook writer turns those into blanks.
    bool BuildLogbookRecord(const FixedShipData& fixed, const ObservationItems& items,
                            std::string& out) const;

    // The cross-check run before a report is saved: one line per finding, each
    // the text of its string-table entry (through text) followed by "\r\n", in
    // the order of the checks; empty when the observation is consistent. Only
    // reads the record and never fails.
    std::string CheckObservation(const FixedShipData& fixed, const TextLookup& text) const;

    // A ship registered for VOSClim must also send its deck cargo height, load
    // line departure, heading, course, speed and apparent wind: true when one
    // of them is missing. Always false for a ship not registered.
    bool VosClimDataMissing(const FixedShipData& fixed) const;

    bool operator==(const Struct_Weather&) const = default;
};
