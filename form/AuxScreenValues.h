#pragma once
// What the computing screens of the form are opened with and hand back on OK,
// as the texts of the form's fields. Temperatures go over as whole degrees and
// tenths ("-0" and "5" for -0.5), as the screens show them in two boxes.
#include <string>

// CUTCTimeDlg1: the observation date and hour.
struct TimeValues {
    std::string year, month, day, hour;
};

// CPositionDlg: degrees and minutes, Qc, the hemisphere buttons.
struct PositionValues {
    std::string latDegrees, latMinutes, lonDegrees, lonMinutes;
    std::string qc;
    bool north = true, east = true;
};

// CSeaSurfacePressureDlg: the barometer reading, whether it was read ten
// minutes or more away from the observation time (1; 0 within ten minutes,
// -1 not chosen) with its actual hour and minute (9GGgg), and the air
// temperature the reading is reduced with. The screen takes the barometer
// card from the ship's fixed data and stores it there on OK.
struct SeaLevelPressureValues {
    std::string barometer;
    int timeChoice = 0;
    std::string actualHour, actualMinute;  // empty: no actual time
    std::string airTemperature;
};

// CPresureTendencyDlg: the characteristic a and the amount ppp.
struct TendencyValues {
    std::string a, ppp;
};

// CCountDewDlg: dry and wet bulb of the psychrometer, the barometer reading
// the dew point is worked with, the "Freeze" button (wet bulb iced).
struct PsychrometerValues {
    std::string airWhole, airTenths, wetWhole, wetTenths;
    std::string barometer;
    bool freeze = false;
};

// CTemperatureAndDewDlg: dry bulb and dew point of the hygrometer, the
// barometer reading, and the wet-bulb figures the record holds (8SwTbTbTb).
struct HygrometerValues {
    std::string dryWhole, dryTenths, dewWhole, dewTenths;
    std::string barometer;
    std::string Sw, TbTbTb;
};

// CThumidityDlg: the relative humidity measured directly, in per cent.
struct HumidityValues {
    std::string whole, tenths;
};

// CLookWindDlg: the ship's course made good and speed, her heading, and the
// apparent wind the true wind is worked from.
struct ApparentWindValues {
    std::string course, shipSpeed, heading, apparentDirection, apparentSpeed;
};

// CWindDlg: the true wind speed (for the reference pictures), the wind-wave
// period and height ("< 0.25" may come back for a calm sea).
struct WindWaveValues {
    std::string ff, period, height;
};

// CSwellWaveDlg: direction, period and height of both swells.
struct SwellValues {
    std::string direction1, period1, height1, direction2, period2, height2;
};

// CTrueDirWindDlg: true wind direction and speed, entered directly.
struct TrueWindValues {
    std::string dd, ff;
};
