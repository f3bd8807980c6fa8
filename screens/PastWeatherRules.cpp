/*
 * Turns W1 and W2 into check boxes and back, and keeps figures 0 to 2 exclusive as boxes change.
 */
#include "screens/PastWeatherRules.h"

PastWeatherChecks PastWeatherChecksFromValues(const PastWeatherValues& values) {
    PastWeatherChecks checks;
    for (int v : {values.W1, values.W2}) {
        if (v >= 0 && v <= 9) checks.code[v] = true;
        if (v == 10) checks.unknown = true;
    }
    return checks;
}

void SetPastWeatherCheck(PastWeatherChecks& checks, int code, bool on) {
    if (code == 10) {
        checks.unknown = on;
        return;
    }
    if (code < 0 || code > 9) return;
    checks.code[code] = on;
    if (on && code <= 2)
        for (int other = 0; other <= 2; ++other)
            if (other != code) checks.code[other] = false;
}

PastWeatherValues PastWeatherValuesFromChecks(const PastWeatherChecks& checks) {
    PastWeatherValues out;
    // Counting down puts the highest figure in W1; with 8, 6 and 2 checked, 2 is dropped.
    for (int code = 9; code >= 0; --code) {
        if (!checks.code[code]) continue;
        if (out.W1 < 0)
            out.W1 = code;
        else if (out.W2 < 0)
            out.W2 = code;
    }
    if (out.W1 < 0) {
        if (checks.unknown) out.W1 = out.W2 = 10;
    } else if (out.W2 < 0) {
        // A single figure fills both places: 6 alone gives 6 and 6, with "not observed" 6 and 10.
        out.W2 = checks.unknown ? 10 : out.W1;
    }
    return out;
}
