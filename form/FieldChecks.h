#pragma once
// The checks of the element fields, run when a field loses focus, by "Check
// all elements", and by the auxiliary screens after they wrote a field. Each
// concern of the form registers its checks by field id in its own file.
#include <map>

class CDeruridaDlg;

// A field check: true when the text was accepted (or the check did not run),
// false when it refused the text or the officer answered No (the focus is then
// back on the field).
using FieldCheck = bool (*)(CDeruridaDlg& form);
// Run when a field gains focus (e.g. clearing its fail flag).
using FieldEnter = void (*)(CDeruridaDlg& form);

struct CheckTable {
    std::map<int, FieldCheck> onLeave;
    std::map<int, FieldEnter> onEnter;
};

// The whole table, made once from the registrations below.
const CheckTable& FieldChecks();

// One registration per concern (form/<Concern>Checks.cpp).
void RegisterTimePositionChecks(CheckTable& table);  // year..hour, position, hemispheres, Ds, Vs
void RegisterPressureChecks(CheckTable& table);      // loading state, barometer, a, ppp
void RegisterTemperatureChecks(
    CheckTable& table);                      // air, wet bulb, freeze, dry bulb, dew point, humidity, SST
void RegisterWindChecks(CheckTable& table);  // true and apparent wind, heading, speed, course
void RegisterWaveChecks(CheckTable& table);  // wind waves, swells, wave recorder
void RegisterWeatherCloudIceChecks(CheckTable& table);  // visibility, weather, clouds, ice
