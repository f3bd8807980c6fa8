// Checks of the temperature fields of the observation form: the psychrometer's
// air temperature and wet bulb (1SnTTT, 8SwTbTbTb, the dew point computed into
// 2SnTdTdTd), the dew-point hygrometer's dry bulb and dew point (the wet bulb
// computed into 8SwTbTbTb), the relative humidity and the sea-surface
// temperature (0SsTwTwTw).
#include "form/TemperatureChecks.h"

#include <cmath>

#include "app/CDeruridaApp.h"
#include "core/Barometer.h"
#include "core/FormulaText.h"
#include "core/Formulas.h"
#include "core/NumberText.h"
#include "form/CDeruridaDlg.h"
#include "form/FieldChecks.h"
#include "form/FieldTextRules.h"
#include "form/FormFields.h"
#include "form/PressureChecks.h"
#include "resources/MessageIds.h"

namespace {

using numtext::FormatInt;
using numtext::LeadingDouble;

bool psychrometer(CDeruridaDlg& form) {
    return form.app().fixedData.DewPointMethod == 1;
}
bool cardWithLoadingStates(CDeruridaDlg& form) {
    return form.app().fixedData.CardType == 0;
}

// A typed temperature that passed the text check, as the form shows it
// ("05.3", "-12.4") and as its group codes it (sign code, three figures in tenths).
struct TypedTemperature {
    bool negative = false;
    int tenths = 0;  // of the absolute value
    std::string display, sign, figures;
};

TypedTemperature typedTemperature(const std::string& text) {
    TypedTemperature t;
    t.tenths = static_cast<int>(std::floor(std::fabs(LeadingDouble(text)) * 10.0 + 0.5));
    // "-0.0" is zero, and zero is coded as positive.
    t.negative = !text.empty() && text[0] == '-' && t.tenths > 0;
    t.display = (t.negative ? "-" : "") + FormatInt(t.tenths / 10, 2, true) + "." + FormatInt(t.tenths % 10);
    t.sign = t.negative ? "1" : "0";
    t.figures = FormatInt(t.tenths, 3, true);
    return t;
}

// One refused pressure or temperature keeps the focus in its field; the checks
// of its neighbours stay quiet meanwhile so that the officer sees one message.
bool anotherPressureOrTemperatureFailed(const CDeruridaDlg& form, int own) {
    for (int flag : {CDeruridaDlg::FailBarometer, CDeruridaDlg::FailAirTemp, CDeruridaDlg::FailDryBulb,
                     CDeruridaDlg::FailWetBulb, CDeruridaDlg::FailDewPoint})
        if (flag != own && form.fail[flag]) return true;
    return false;
}

// The psychrometer constant depends on the pressure: the station pressure the
// barometer gives, or the standard atmosphere when it is not read yet.
double humidityPressureHpa(CDeruridaDlg& form) {
    return HumidityPressureHpa(form.app().fixedData, ReductionAirTemperature(form),
                               form.FieldText(fid::Barometer));
}

// Both readings present and well formed; the values in degC.
bool readingPair(CDeruridaDlg& form, int upperId, int lowerId, double& upper, double& lower) {
    const std::string u = form.FieldText(upperId), l = form.FieldText(lowerId);
    if (!IsTemperatureText(u) || !IsTemperatureText(l)) return false;
    upper = LeadingDouble(u);
    lower = LeadingDouble(l);
    return true;
}

bool wetBulbIced(const CDeruridaDlg& form) {
    return form.wetBulbFrozen == 0;
}

void clearDewPoint(CDeruridaDlg& form) {
    form.text[fid::DewPoint] = CDeruridaDlg::Blanks(fid::DewPoint);
    form.record.SnTd.clear();
    form.record.TdTdTd.clear();
    form.DisplayGroup(fid::G2SnTdTdTd);
}

// The group encoder leaves 8SwTbTbTb alone while the officer may be typing it,
// so an emptied wet bulb puts its placeholder there itself.
void clearWetBulb(CDeruridaDlg& form) {
    form.record.Sw.clear();
    form.record.TbTbTb.clear();
    form.text[fid::G8SwTbTbTb] = "8****";
}

void recomputeSeaLevelPressure(CDeruridaDlg& form) {
    form.writeForm();  // the pressure side reads the form
    if (form.finalCheck) return;
    RecomputeSeaLevelPressure(form);
}

// The card with a height per loading state reduces the reading through the air
// column at the air temperature, so a new air temperature can move the
// sea-level pressure out of its range: ask again.
bool seaLevelPressureStillInRange(CDeruridaDlg& form, int fieldId, int failFlag) {
    if (form.finalCheck || form.FieldText(fid::Barometer).empty() || !cardWithLoadingStates(form))
        return true;
    if (CheckSeaLevelPressure(form, LeadingDouble(form.FieldText(fid::SeaLevel)))) return true;
    form.fail[failFlag] = true;
    form.TakeFocusBack(fieldId);
    return false;
}

// The common opening of the five pressure and temperature checks.
bool runs(CDeruridaDlg& form, int fieldId, int failFlag) {
    return form.view().Enabled(fieldId) && !anotherPressureOrTemperatureFailed(form, failFlag);
}

// Validation shared by the four temperature fields: no blank inside, cut after
// the first decimal, the temperature text check. False after the refusal.
bool validTemperature(CDeruridaDlg& form, int fieldId, int messageId, int failFlag, std::string& text) {
    form.MarkModified();
    if (text.find(' ') != std::string::npos) return form.Refuse(fieldId, messageId, failFlag);
    text = CutAfterFirstDecimal(text);
    if (!IsTemperatureText(text)) return form.Refuse(fieldId, messageId, failFlag);
    return true;
}

// A usual-range question answered No: the value is not taken, the field keeps
// the focus and its neighbours stay quiet until it is entered again.
bool declined(CDeruridaDlg& form, int fieldId, int failFlag) {
    form.writeForm();
    form.fail[failFlag] = true;
    form.TakeFocusBack(fieldId);
    return false;
}

// An emptied air temperature (psychrometer box or dry bulb) leaves both air
// temperature fields blank and the sea-level pressure without its temperature.
bool emptyAirTemperature(CDeruridaDlg& form) {
    form.record.SnT.clear();
    form.record.TTT.clear();
    form.DisplayGroup(fid::G1SnTTT);
    form.text[fid::AirTemp] = CDeruridaDlg::Blanks(fid::AirTemp);
    form.text[fid::DryBulb] = CDeruridaDlg::Blanks(fid::DryBulb);
    recomputeSeaLevelPressure(form);
    form.Accepted();
    form.writeForm();
    return true;
}

// Air temperature read on the psychrometer (1075).
bool checkAirTemperature(CDeruridaDlg& form) {
    if (!runs(form, fid::AirTemp, CDeruridaDlg::FailAirTemp)) return true;
    form.readForm();
    std::string t = form.FieldText(fid::AirTemp);
    Struct_Weather& r = form.record;
    clearDewPoint(form);  // it came from the previous air temperature
    if (t.empty()) return emptyAirTemperature(form);
    if (!validTemperature(form, fid::AirTemp, msg::AirTempOutOfRange, CDeruridaDlg::FailAirTemp, t))
        return false;
    const TypedTemperature air = typedTemperature(t);
    if (!form.silent && !TemperatureWarningCheck(form, air.tenths, air.sign, TemperatureKind::Air)) {
        recomputeSeaLevelPressure(form);
        return declined(form, fid::AirTemp, CDeruridaDlg::FailAirTemp);
    }
    r.SnT = air.sign;
    r.TTT = air.figures;
    form.text[fid::AirTemp] = air.display;
    form.DisplayGroup(fid::G1SnTTT);
    form.writeForm();
    RecomputeDewPointFromPsychrometer(form);
    if (!form.finalCheck) RecomputeHumidityFromPsychrometer(form);
    bool ok = true;
    if (!form.silent) {
        form.Accepted();
        ok = NotAboveCheck(form, form.FieldText(fid::WetBulb), air.display, msg::WetBulbExceedsAirTemp,
                           fid::AirTemp, fid::WetBulb);
    }
    recomputeSeaLevelPressure(form);
    if (!seaLevelPressureStillInRange(form, fid::AirTemp, CDeruridaDlg::FailAirTemp)) ok = false;
    form.writeForm();
    return ok;
}

// Wet bulb read on the psychrometer (1080).
bool checkWetBulb(CDeruridaDlg& form) {
    if (!runs(form, fid::WetBulb, CDeruridaDlg::FailWetBulb)) return true;
    form.readForm();
    std::string t = form.FieldText(fid::WetBulb);
    Struct_Weather& r = form.record;
    clearDewPoint(form);
    clearWetBulb(form);
    if (t.empty()) {
        form.text[fid::WetBulb] = CDeruridaDlg::Blanks(fid::WetBulb);
        form.Accepted();
        form.writeForm();
        return true;
    }
    if (!validTemperature(form, fid::WetBulb, msg::WetBulbOutOfRange, CDeruridaDlg::FailWetBulb, t))
        return false;
    const TypedTemperature wet = typedTemperature(t);
    if (!form.silent && !TemperatureWarningCheck(form, wet.tenths, wet.sign, TemperatureKind::WetBulb))
        return declined(form, fid::WetBulb, CDeruridaDlg::FailWetBulb);
    // Ice cannot stay on a bulb at 1 degC or more: the mark goes before Sw is
    // chosen, so such a reading is never reported as an iced bulb (Sw 2).
    if (!wet.negative && wet.tenths >= 10) form.wetBulbFrozen = -1;
    r.Sw = wetBulbIced(form) ? "2" : wet.sign;
    r.TbTbTb = wet.figures;
    form.text[fid::WetBulb] = wet.display;
    form.DisplayGroup(fid::G8SwTbTbTb);
    form.writeForm();
    RecomputeDewPointFromPsychrometer(form);
    if (!form.silent && !form.finalCheck) RecomputeHumidityFromPsychrometer(form);
    form.Accepted();
    if (!NotAboveCheck(form, wet.display, form.FieldText(fid::AirTemp), msg::WetBulbExceedsAirTemp,
                       fid::WetBulb, fid::AirTemp)) {
        form.text[fid::G2SnTdTdTd] = "2****";
        r.SnTd.clear();
        r.TdTdTd.clear();
        form.writeForm();
        return false;
    }
    form.writeForm();
    return true;
}

// Dry bulb of the dew-point hygrometer (1058).
bool checkDryBulb(CDeruridaDlg& form) {
    if (!runs(form, fid::DryBulb, CDeruridaDlg::FailDryBulb)) return true;
    form.readForm();
    std::string t = form.FieldText(fid::DryBulb);
    Struct_Weather& r = form.record;
    clearWetBulb(form);  // it was computed from the previous dry bulb
    form.text[fid::WetBulb] = CDeruridaDlg::Blanks(fid::WetBulb);
    if (t.empty()) return emptyAirTemperature(form);
    if (!validTemperature(form, fid::DryBulb, msg::AirTempOutOfRange, CDeruridaDlg::FailDryBulb, t))
        return false;
    const TypedTemperature dry = typedTemperature(t);
    if (!TemperatureWarningCheck(form, dry.tenths, dry.sign, TemperatureKind::Air)) {
        recomputeSeaLevelPressure(form);
        return declined(form, fid::DryBulb, CDeruridaDlg::FailDryBulb);
    }
    r.SnT = dry.sign;
    r.TTT = dry.figures;
    form.text[fid::DryBulb] = dry.display;
    form.DisplayGroup(fid::G1SnTTT);
    form.writeForm();
    if (!form.finalCheck) RecomputeHumidityFromDewPoint(form);
    RecomputeWetBulbFromDewPoint(form);
    form.Accepted();
    bool ok = NotAboveCheck(form, form.FieldText(fid::DewPoint), dry.display, msg::DewPointExceedsAirTemp,
                            fid::DryBulb, fid::DewPoint);
    recomputeSeaLevelPressure(form);
    if (!seaLevelPressureStillInRange(form, fid::DryBulb, CDeruridaDlg::FailDryBulb)) ok = false;
    form.writeForm();
    return ok;
}

// Dew point of the dew-point hygrometer (1059).
bool checkDewPoint(CDeruridaDlg& form) {
    if (!runs(form, fid::DewPoint, CDeruridaDlg::FailDewPoint)) return true;
    form.readForm();
    std::string t = form.FieldText(fid::DewPoint);
    Struct_Weather& r = form.record;
    r.SnTd.clear();
    r.TdTdTd.clear();
    form.DisplayGroup(fid::G2SnTdTdTd);
    clearWetBulb(form);
    form.text[fid::WetBulb] = CDeruridaDlg::Blanks(fid::WetBulb);
    if (t.empty()) {
        form.text[fid::DewPoint] = CDeruridaDlg::Blanks(fid::DewPoint);
        form.Accepted();
        form.writeForm();
        return true;
    }
    if (!validTemperature(form, fid::DewPoint, msg::DewPointOutOfRange, CDeruridaDlg::FailDewPoint, t))
        return false;
    const TypedTemperature dew = typedTemperature(t);
    if (!TemperatureWarningCheck(form, dew.tenths, dew.sign, TemperatureKind::DewPoint))
        return declined(form, fid::DewPoint, CDeruridaDlg::FailDewPoint);
    r.SnTd = dew.sign;
    r.TdTdTd = dew.figures;
    form.text[fid::DewPoint] = dew.display;
    form.DisplayGroup(fid::G2SnTdTdTd);
    form.writeForm();
    RecomputeWetBulbFromDewPoint(form);
    if (!form.finalCheck) RecomputeHumidityFromDewPoint(form);
    form.Accepted();
    if (!NotAboveCheck(form, dew.display, form.FieldText(fid::DryBulb), msg::DewPointExceedsAirTemp,
                       fid::DewPoint, fid::DryBulb)) {
        clearWetBulb(form);
        form.writeForm();
        return false;
    }
    form.writeForm();
    return true;
}

// A typed humidity: digits with at most one point followed by one digit.
bool isHumidityText(const std::string& t) {
    if (t.empty() || t[0] < '0' || t[0] > '9') return false;
    const std::size_t point = t.find('.');
    for (std::size_t i = 0; i < t.size(); ++i)
        if (i != point && (t[i] < '0' || t[i] > '9')) return false;
    return point == std::string::npos || point + 2 == t.size();
}

// Relative humidity measured directly (39021).
bool checkHumidity(CDeruridaDlg& form) {
    form.readForm();
    std::string t = form.FieldText(fid::Humidity);
    Struct_Weather& r = form.record;
    if (t.empty()) {
        r.RelativeHumidity.clear();
        form.text[fid::Humidity] = CDeruridaDlg::Blanks(fid::Humidity);
        form.Accepted();
        form.writeForm();
        return true;
    }
    form.MarkModified();
    if (t.find(' ') != std::string::npos) return form.Refuse(fid::Humidity, msg::HumidityOutOfRange);
    t = CutAfterFirstDecimal(t);
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    if (!isHumidityText(t)) return form.Refuse(fid::Humidity, msg::HumidityOutOfRange);
    const double rh = LeadingDouble(t);
    if (rh > 100.0) return form.Refuse(fid::Humidity, msg::HumidityOutOfRange);
    HumidityFigures h;
    if (form.app().fixedData.HumidityUnit < 0.5) {
        // A hygrometer that resolves 0.1 %: the tenth is kept.
        h.display = TemperatureDisplayText(numtext::FormatFixed(rh, 1));
        const std::string padded = h.display.size() == 4 ? "0" + h.display : h.display;
        for (char c : padded)
            if (c != '.') h.record += c;
    } else {
        h = ComputedHumidityFigures(rh);  // whole percent, half up
    }
    r.RelativeHumidity = h.record;
    form.text[fid::Humidity] = h.display;
    form.Accepted();
    form.writeForm();
    return true;
}

// Ss tells how the sea temperature was taken and its sign: the even figure of
// each method's pair for zero and above, the odd one below zero.
std::string seaTemperatureIndicator(int method, bool negative) {
    const int base = method == 0 ? 0 : method == 1 ? 2 : method == 2 ? 4 : 6;
    return FormatInt(base + (negative ? 1 : 0));
}

// Sea-surface temperature (1053).
bool checkSeaTemperature(CDeruridaDlg& form) {
    form.readForm();
    std::string t = form.FieldText(fid::SeaTemp);
    Struct_Weather& r = form.record;
    if (t.empty()) {
        r.Ss.clear();
        r.TwTwTw.clear();
        form.DisplayGroup(fid::G0SsTwTwTw);
        form.text[fid::SeaTemp] = CDeruridaDlg::Blanks(fid::SeaTemp);
        form.Accepted();
        form.writeForm();
        return true;
    }
    form.MarkModified();
    if (t.find(' ') != std::string::npos) return form.Refuse(fid::SeaTemp, msg::SeaTempOutOfRange);
    t = CutAfterFirstDecimal(t);
    if (!IsTemperatureText(t)) return form.Refuse(fid::SeaTemp, msg::SeaTempOutOfRange);
    const double value = LeadingDouble(t);
    // Sea water freezes near -2 degC; above 37 degC is no open sea.
    if (value < -2.0 || value > 37.0) return form.Refuse(fid::SeaTemp, msg::SeaTempOutOfRange);
    const TypedTemperature sst = typedTemperature(t);
    r.Ss = seaTemperatureIndicator(form.app().fixedData.SstMethodInUse, sst.negative);
    r.TwTwTw = sst.figures;
    form.text[fid::SeaTemp] = sst.display;
    form.DisplayGroup(fid::G0SsTwTwTw);
    form.Accepted();
    form.writeForm();
    return true;
}

// Entering a pressure or temperature field gives it a fresh start.
template <int Flag>
void clearOwnFailFlag(CDeruridaDlg& form) {
    form.fail[Flag] = false;
}

}  // namespace

bool TemperatureWarningCheck(CDeruridaDlg& form, int tenths, const std::string& sign, TemperatureKind kind) {
    struct Messages {
        int sign, above40, below25;
    };
    static const Messages kAir{msg::DryBulbSignNotZeroOrOne, msg::AirTempHighUnusual, msg::AirTempLowUnusual},
        kDewPoint{msg::DewPointSignNotZeroOrOne, msg::DewPointHighUnusual, msg::DewPointLowUnusual},
        kWetBulb{msg::WetBulbSignNotZeroOrOne, msg::WetBulbHighUnusual, msg::WetBulbLowUnusual};
    const Messages& m = kind == TemperatureKind::Air        ? kAir
                        : kind == TemperatureKind::DewPoint ? kDewPoint
                                                            : kWetBulb;
    if (sign != "0" && sign != "1") {
        form.ReportError(m.sign);
        return false;
    }
    if (sign == "0" && tenths > 400) return form.Warn(m.above40);
    if (sign == "1" && tenths > 250) return form.Warn(m.below25);
    return true;
}

bool NotAboveCheck(CDeruridaDlg& form, const std::string& lowerText, const std::string& upperText,
                   int messageId, int refocusId, int suspendingId) {
    if (form.silent) return true;
    std::string lower = lowerText, upper = upperText;
    for (std::string* s : {&lower, &upper}) {
        const std::size_t first = s->find_first_not_of(' ');
        *s = first == std::string::npos ? std::string()
                                        : s->substr(first, s->find_last_not_of(' ') - first + 1);
    }
    if (lower.empty() || upper.empty()) return true;
    if (LeadingDouble(lower) <= LeadingDouble(upper)) return true;
    if (form.view().Focus() == suspendingId) return true;
    form.ReportError(messageId);
    form.TakeFocusBack(refocusId);
    return false;
}

void RecomputeDewPointFromPsychrometer(CDeruridaDlg& form) {
    double air = 0, wet = 0;
    if (!readingPair(form, fid::AirTemp, fid::WetBulb, air, wet) || wet > air) return;
    const TemperatureFigures f =
        PsychrometerDewPointFigures(air, wet, wetBulbIced(form), humidityPressureHpa(form));
    if (f.figures.empty()) return;
    form.record.SnTd = f.sign;
    form.record.TdTdTd = f.figures;
    form.DisplayGroup(fid::G2SnTdTdTd);
    form.writeForm();  // the decoder reads the group from the form
    form.DecodeGroup(fid::G2SnTdTdTd);
}

// A humidity that could not be worked out is emptied, never left from the
// previous readings.
void RecomputeHumidityFromPsychrometer(CDeruridaDlg& form) {
    if (form.view().Enabled(fid::Humidity)) return;
    form.record.RelativeHumidity.clear();
    form.text[fid::Humidity].clear();
    double air = 0, wet = 0;
    if (!readingPair(form, fid::AirTemp, fid::WetBulb, air, wet) || wet > air) return;
    const HumidityFigures h =
        PsychrometerHumidityFigures(air, wet, wetBulbIced(form), humidityPressureHpa(form));
    if (h.record.empty()) return;
    form.record.RelativeHumidity = h.record;
    form.text[fid::Humidity] = h.display;
}

void RecomputeHumidityFromDewPoint(CDeruridaDlg& form) {
    if (form.view().Enabled(fid::Humidity)) return;
    form.record.RelativeHumidity.clear();
    form.text[fid::Humidity].clear();
    double dry = 0, dew = 0;
    if (!readingPair(form, fid::DryBulb, fid::DewPoint, dry, dew) || dew > dry) return;
    const HumidityFigures h = HygrometerHumidityFigures(dry, dew);
    if (h.record.empty()) return;
    form.record.RelativeHumidity = h.record;
    form.text[fid::Humidity] = h.display;
}

void RecomputeWetBulbFromDewPoint(CDeruridaDlg& form) {
    double dry = 0, dew = 0;
    if (!readingPair(form, fid::DryBulb, fid::DewPoint, dry, dew) || dew > dry) return;
    const TemperatureFigures f = ComputedWetBulbFigures(WetBulb(dry, dew, humidityPressureHpa(form)));
    if (f.figures.empty()) return;
    form.record.Sw = f.sign;
    form.record.TbTbTb = f.figures;
    form.DisplayGroup(fid::G8SwTbTbTb);
    form.writeForm();
    form.DecodeGroup(fid::G8SwTbTbTb);
}

void RecomputeTemperaturesAfterPressureChange(CDeruridaDlg& form) {
    if (psychrometer(form)) {
        RecomputeDewPointFromPsychrometer(form);
        // The psychrometer's humidity goes with the pressure as its dew point does.
        if (!form.finalCheck) {
            RecomputeHumidityFromPsychrometer(form);
            form.writeForm();
        }
    } else {
        RecomputeWetBulbFromDewPoint(form);
    }
}

void FreezeClicked(CDeruridaDlg& form) {
    const int markBefore = form.wetBulbFrozen;
    form.readForm();
    if (LeadingDouble(form.FieldText(fid::WetBulb)) >= 0.1)
        form.wetBulbFrozen = -1;
    else
        form.wetBulbFrozen = markBefore == 0 ? -1 : 0;
    form.writeForm();
    form.CheckField(fid::WetBulb);
}

void RegisterTemperatureChecks(CheckTable& table) {
    table.onLeave[fid::AirTemp] = checkAirTemperature;
    table.onLeave[fid::WetBulb] = checkWetBulb;
    table.onLeave[fid::DryBulb] = checkDryBulb;
    table.onLeave[fid::DewPoint] = checkDewPoint;
    table.onLeave[fid::Humidity] = checkHumidity;
    table.onLeave[fid::SeaTemp] = checkSeaTemperature;
    table.onEnter[fid::AirTemp] = clearOwnFailFlag<CDeruridaDlg::FailAirTemp>;
    table.onEnter[fid::WetBulb] = clearOwnFailFlag<CDeruridaDlg::FailWetBulb>;
    table.onEnter[fid::DryBulb] = clearOwnFailFlag<CDeruridaDlg::FailDryBulb>;
    table.onEnter[fid::DewPoint] = clearOwnFailFlag<CDeruridaDlg::FailDewPoint>;
}
