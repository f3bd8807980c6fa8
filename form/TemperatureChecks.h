#pragma once
// What the temperature checks offer the rest of the form: the usual-range
// questions and the "not above" rule that the 1SnTTT, 2SnTdTdTd and 8SwTbTbTb
// decoders share with the fields, the humidity values worked out again from
// the psychrometer or the dew-point hygrometer, and the "Freeze" button.
#include <string>

class CDeruridaDlg;

enum class TemperatureKind { Air, DewPoint, WetBulb };

// A temperature given as its code figures: the value in tenths of degC and its
// sign code ("0" zero or above, "1" below). Above 40.0 or below -25.0 degC the
// officer is asked the kind's question; a sign code other than "0" or "1"
// shows the kind's sign message. True when nothing was asked or the answer was
// Yes. Silent: no question, the value passes.
bool TemperatureWarningCheck(CDeruridaDlg& form, int tenths, const std::string& sign, TemperatureKind kind);

// A wet bulb or dew point warmer than the air is a misreading. Unless silent,
// when both texts are filled and lower is above upper, and the focus is not in
// suspendingId (the officer is on the way to correct the other one), shows
// messageId, puts the focus on refocusId and returns false.
bool NotAboveCheck(CDeruridaDlg& form, const std::string& lowerText, const std::string& upperText,
                   int messageId, int refocusId, int suspendingId);

// Recomputations from the temperature fields of the form, at the pressure the
// barometer gives (1013.2 hPa assumed when no reading is entered). Each leaves
// the record as it is when an input is missing or the formula finds nothing.
// Dew point from the psychrometer: 2SnTdTdTd, then its decoder.
void RecomputeDewPointFromPsychrometer(CDeruridaDlg& form);
// Relative humidity from the psychrometer, while it is computed rather than typed.
void RecomputeHumidityFromPsychrometer(CDeruridaDlg& form);
// Relative humidity from the hygrometer's dry bulb and dew point, while computed.
void RecomputeHumidityFromDewPoint(CDeruridaDlg& form);
// Wet bulb from the hygrometer's dry bulb and dew point: 8SwTbTbTb with Sw 5 or
// 6 (computed, not read), then its decoder.
void RecomputeWetBulbFromDewPoint(CDeruridaDlg& form);
// After a change of the pressure: the dew point and humidity (psychrometer) or
// the wet bulb (dew-point hygrometer), whichever the method in use computes.
void RecomputeTemperaturesAfterPressureChange(CDeruridaDlg& form);

// The "Freeze" button (11016) clicked: a wet bulb of 0.1 degC or more cannot be
// iced, so the mark goes; otherwise the click turns the mark over. The wet-bulb
// check runs again either way. The mark turned over is the one the form last
// wrote, so a window whose button toggles itself on the click is not toggled twice.
void FreezeClicked(CDeruridaDlg& form);
