#include "Formulas.h"

#include <cmath>

namespace {

// Triple point of water and the zero of the Celsius scale, in kelvin.
constexpr double kTriplePointK = 273.16;
constexpr double kCelsiusZeroK = 273.15;

// The dew point and wet bulb searches bracket the temperatures a ship meets.
constexpr double kSearchLowC = -40.0;
constexpr double kSearchHighC = 50.0;
// Close enough in vapour pressure (hPa) to stop the search.
constexpr double kSearchToleranceHpa = 1e-5;

// Saturated air: dew point and wet bulb are the air temperature itself. The
// bracketing searches below can overshoot when a trial temperature hits the
// answer exactly (at -17.5 degC the dew point came out -6.25), and they approach
// zero from below, which printed as "-0.0". Zero is returned without a minus
// sign so that the groups never carry Sn 1 for 0.0 degC.
double saturated(double tempC) {
    return tempC == 0.0 ? 0.0 : tempC;
}

// Dew point d with e_w(d) = e: the bracket walks upwards while both ends lie on
// the same side of the answer and halves its upper end otherwise.
double searchDewPoint(double vapourPressureHpa) {
    if (vapourPressureHpa < 0.0) return kFormulaNoResult;  // depression beyond saturation: misread bulbs
    double lo = kSearchLowC;
    double hi = kSearchHighC;
    double result = kSearchLowC;
    int passes = 0;
    for (;;) {
        ++passes;
        if (passes >= 100) return kFormulaNoResult;
        const double flo = SatVapWater(lo) - vapourPressureHpa;
        const double fhi = SatVapWater(hi) - vapourPressureHpa;
        if (flo * fhi >= 0.0) {
            const double step = hi - lo;
            lo = hi;
            result = hi;
            hi = hi + step / 2.0;
        } else {
            hi = hi - (hi - lo) / 2.0;
        }
        if (std::fabs(flo) <= kSearchToleranceHpa) break;
    }
    // Already at -40 on the first pass: the air is drier than the search can tell.
    if (passes == 1) return kFormulaNoResult;
    return result;
}

bool inSearchRange(double tempC) {
    return tempC >= kSearchLowC && tempC <= kSearchHighC;
}

}  // namespace

double SatVapWater(double tempC) {
    const double t = tempC + kCelsiusZeroK;
    const double t1 = kTriplePointK;
    const double log10e = 10.79574 * (1.0 - t1 / t) - 5.028 * std::log10(t / t1) +
                          0.000150475 * (1.0 - std::pow(10.0, -8.2969 * (t / t1 - 1.0))) +
                          0.00042873 * (std::pow(10.0, 4.76955 * (1.0 - t1 / t)) - 1.0) + 0.78614;
    return std::pow(10.0, log10e);
}

double SatVapIce(double tempC) {
    const double t = tempC + kCelsiusZeroK;
    const double t1 = kTriplePointK;
    const double log10e =
        -9.09685 * (t1 / t - 1.0) - 3.56654 * std::log10(t1 / t) + 0.87682 * (1.0 - t / t1) + 0.78614;
    return std::pow(10.0, log10e);
}

double VapourPressurePsychro(double dryC, double wetC, double pressureHpa) {
    return SatVapWater(wetC) - (dryC - wetC) * 0.5 * pressureHpa / 755.0;
}

double VapourPressurePsychroIce(double dryC, double wetC, double pressureHpa) {
    return SatVapIce(wetC) - (dryC - wetC) * 0.44 * pressureHpa / 755.0;
}

double DewPointPsychro(double dryC, double wetC, double pressureHpa) {
    if (dryC == wetC) return saturated(dryC);
    return searchDewPoint(VapourPressurePsychro(dryC, wetC, pressureHpa));
}

double DewPointPsychroIce(double dryC, double wetC, double pressureHpa) {
    return searchDewPoint(VapourPressurePsychroIce(dryC, wetC, pressureHpa));
}

double RhFromDewPoint(double dryC, double dewPointC) {
    if (!inSearchRange(dryC) || !inSearchRange(dewPointC) || dewPointC > dryC) return kFormulaNoResult;
    return static_cast<double>(static_cast<int>(SatVapWater(dewPointC) / SatVapWater(dryC) * 100.0 + 0.5));
}

double RhPsychro(double dryC, double wetC, double pressureHpa) {
    return VapourPressurePsychro(dryC, wetC, pressureHpa) / SatVapWater(dryC) * 100.0;
}

double RhPsychroIce(double dryC, double wetC, double pressureHpa) {
    return VapourPressurePsychroIce(dryC, wetC, pressureHpa) / SatVapWater(dryC) * 100.0;
}

double WetBulb(double dryC, double dewPointC, double pressureHpa) {
    // A dew point above the dry bulb is a misreading: no wet bulb exists.
    if (!inSearchRange(dryC) || !inSearchRange(dewPointC) || dewPointC > dryC) return kFormulaNoResult;
    if (dryC == dewPointC) return saturated(dryC);
    const double e = SatVapWater(dewPointC);
    // The wet bulb x is where the psychrometer formula gives back the air's vapour pressure.
    auto g = [&](double x) { return SatVapWater(x) - (dryC - x) * 0.5 * pressureHpa / 755.0 - e; };
    double lo = kSearchLowC;
    double hi = kSearchHighC;
    double result = kSearchLowC;
    for (int pass = 1; pass <= 99; ++pass) {
        const double glo = g(lo);
        const double ghi = g(hi);
        if (glo * ghi >= 0.0) {
            const double newLo = hi;
            hi = hi + (hi - lo) / 2.0;
            lo = newLo;
            result = lo;
        } else {
            hi = hi - (hi - lo) / 2.0;
        }
        if (std::fabs(glo) <= kSearchToleranceHpa) return result;
    }
    return kFormulaNoResult;
}
