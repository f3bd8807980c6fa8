#pragma once
// Computed humidity values turned into the texts the form shows and the record
// stores. Locale-free: a German locale must not turn "05.3" into "05,3".
// Each takes a formula's result; a failed result (kFormulaNoResult, or a
// negative humidity) gives empty texts, and the caller then leaves the record
// as it is.
#include <string>

// A temperature as the form shows it and as its group codes it.
struct TemperatureFigures {
    std::string display;  // temperature display form: "05.3", "-05.3", "12.4"
    std::string sign;     // SnTd or Sw
    std::string figures;  // TdTdTd or TbTbTb: three figures in tenths of degC
};

// The temperature display form: at least two integer figures, the sign kept
// ("5.3" -> "05.3", "-5.3" -> "-05.3"). Takes a text such as "%2.1f" writes.
std::string TemperatureDisplayText(const std::string& temperatureText);

// The true wind worked out from the apparent wind and the ship's movement as
// the officer reads them: texts of whole degrees (the apparent direction from
// the bow) and of knots. An empty course takes the heading and an empty
// heading the course; the speeds go in as whole knots, a half knot going up.
struct TrueWindFigures {
    bool computed = false;  // false: an input is missing, nothing to show
    int directionDeg = 0;   // where the true wind blows from; 0 when calm
    int speedKt = 0;        // whole knots, 999 at most
    std::string dd;         // tens of degrees as the form takes them: "0" calm, "1" to "36"
    std::string ff;         // whole knots: "0" to "999"
};
TrueWindFigures TrueWindFromReadings(const std::string& course, const std::string& heading,
                                     const std::string& shipSpeed, const std::string& apparentDirection,
                                     const std::string& apparentSpeed);

// dd in tens of degrees: 355 up to 5 degrees is north, 36; 5 up to 15 is 1.
int TrueWindDirectionTens(int degrees);

// Dew point for 2SnTdTdTd, written "%2.1f": SnTd "1" below zero, else "0".
TemperatureFigures DewPointFigures(double dewPointC);

// Computed wet bulb for 8SwTbTbTb, written "%3.1f": Sw "6" below zero, else "5"
// (the codes of a wet bulb computed rather than read).
TemperatureFigures ComputedWetBulbFigures(double wetBulbC);

// Relative humidity as the form shows it and as the record keeps it.
struct HumidityFigures {
    std::string display;  // whole percent with one decimal: "07.0", "71.0", "100.0"
    std::string record;   // four figures in tenths of a percent: "0070", "0710", "1000"
};

// A computed relative humidity, written "%3.1f" and then rounded half up to a
// whole percent, as the humidity resolution of computed values is 1 %.
HumidityFigures ComputedHumidityFigures(double rhPercent);

// The dew point and the relative humidity a psychrometer's dry and wet bulb
// give (iced: the wet bulb is iced) at pressureHpa; empty texts when there is
// no result. The form's figures and the ones its screen shows beside the
// readings both come from here.
TemperatureFigures PsychrometerDewPointFigures(double dryC, double wetC, bool iced, double pressureHpa);
HumidityFigures PsychrometerHumidityFigures(double dryC, double wetC, bool iced, double pressureHpa);

// The relative humidity from a dew-point hygrometer's dry bulb and dew point.
HumidityFigures HygrometerHumidityFigures(double dryC, double dewPointC);
