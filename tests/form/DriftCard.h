#pragma once
// The barometer card of the drift the officers met: the 4PPPP decoder worked
// the reading back at the hygrometer's dry bulb, also under the psychrometer,
// so the pressure moved by 0.1 hPa. Instrument +0.6 hPa; 18 m and +2.8 hPa
// at full load, 24 m and +3.5 hPa in ballast (type 0); or one total
// correction of +2.8 hPa (type 1). Every card, loading state and method of
// the thermometers the drift depended on.
#include "core/FixedShipData.h"

namespace drift {

struct CardCase {
    const char* name;
    int cardType, loadState, dewPointMethod;
};

inline constexpr CardCase kCardCases[] = {
    {"psychrometer, two-row card at full load", 0, 0, 1}, {"psychrometer, two-row card in ballast", 0, 1, 1},
    {"hygrometer, two-row card at full load", 0, 0, 0},   {"hygrometer, two-row card in ballast", 0, 1, 0},
    {"psychrometer, one total correction", 1, -1, 1},     {"hygrometer, one total correction", 1, -1, 0},
};

// The card of the case, its loading state and its method of the thermometers.
inline void SetCard(FixedShipData& ship, const CardCase& c) {
    ship.CardType = c.cardType;
    ship.TotalCorrection = "+2.8";
    ship.InstrumentCorrection = "+0.6";
    ship.HeightFullLoad = "18";
    ship.CorrectionFullLoad = "+2.8";
    ship.HeightInBallast = "24";
    ship.CorrectionInBallast = "+3.5";
    ship.LoadState = c.cardType == 0 ? c.loadState : -1;
    ship.DewPointMethod = c.dewPointMethod;
}

}  // namespace drift
