#pragma once
// Humidity from the ship's psychrometer or dew-point hygrometer: saturation
// vapour pressure (Goff-Gratch in the WMO form), dew point, relative humidity
// and wet-bulb temperature. Free functions without state; temperatures in degC,
// pressures in hPa. The pressure is the sea-level pressure the form computed
// (reading plus barometer correction); none of these routines guards it.

// The humidity routines' "no result": the inputs are out of range or the
// search found no dew point or wet bulb. Callers leave the record as it is.
inline constexpr double kFormulaNoResult = -999.0;

// Saturation vapour pressure over a plane surface of water, Goff-Gratch (WMO).
double SatVapWater(double tempC);

// Saturation vapour pressure over ice, Goff-Gratch (WMO); only the iced-bulb
// psychrometer formulas use it.
double SatVapIce(double tempC);

// Vapour pressure of the air from the psychrometer: the wet bulb's saturation
// pressure less the psychrometer constant's share of the depression. The
// constant is 0.5 hPa per degC at 755 hPa for a wet bulb and 0.44 for an iced one.
double VapourPressurePsychro(double dryC, double wetC, double pressureHpa);
double VapourPressurePsychroIce(double dryC, double wetC, double pressureHpa);

// Dew point from dry and wet bulb (wet bulb not iced), or kFormulaNoResult.
// Equal readings mean saturated air: the dew point is the air temperature.
double DewPointPsychro(double dryC, double wetC, double pressureHpa);

// Dew point from dry and iced wet bulb, or kFormulaNoResult. An iced bulb at
// the air temperature means saturation over ice, so the dew point (over water)
// lies below the air temperature: there is no shortcut for equal readings.
double DewPointPsychroIce(double dryC, double wetC, double pressureHpa);

// Relative humidity in whole percent (a real number) from dry bulb and dew
// point, both within -40..50 degC and the dew point not above the dry bulb;
// otherwise kFormulaNoResult.
double RhFromDewPoint(double dryC, double dewPointC);

// Relative humidity in percent from the psychrometer, unrounded and unchecked:
// a depression too large for the wet bulb gives a negative value.
double RhPsychro(double dryC, double wetC, double pressureHpa);
double RhPsychroIce(double dryC, double wetC, double pressureHpa);

// Wet-bulb temperature a psychrometer would show for this dry bulb and dew
// point (both within -40..50 degC, dew point not above dry bulb), or
// kFormulaNoResult. Equal temperatures give that temperature.
double WetBulb(double dryC, double dewPointC, double pressureHpa);
