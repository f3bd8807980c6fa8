// Checks of the pressure fields of the observation form: the loading state,
// the barometer reading with the sea-level pressure it gives (4PPPP), and the
// characteristic and amount of the three-hour tendency (5appp).
#include "form/PressureChecks.h"

#include <cmath>
#include <cstdlib>

#include "app/CDeruridaApp.h"
#include "app/ReportFiles.h"
#include "core/Barometer.h"
#include "core/NumberText.h"
#include "core/PreviousReport.h"
#include "form/CDeruridaDlg.h"
#include "form/FieldChecks.h"
#include "form/FieldTextRules.h"
#include "form/FormFields.h"
#include "form/TemperatureChecks.h"
#include "platform/ObservationFiles.h"
#include "resources/MessageIds.h"

namespace {

bool hasBlankInside(const std::string& trimmed) {
    return trimmed.find(' ') != std::string::npos;
}

// Sea-level pressure in tenths of hPa, as the sea-level field shows it.
long long seaLevelTenths(CDeruridaDlg& form, double readingHpa) {
    const double hpa =
        readingHpa + BarometerCorrection(form.app().fixedData, ReductionAirTemperature(form), readingHpa);
    return std::llround(hpa * 10.0);
}

std::string tenthsText(long long tenths, int width) {
    return numtext::FormatFixed(static_cast<double>(tenths) / 10.0, 1, width, true);
}

// PPPP drops the thousands of hPa: the shown pressure without its point, its
// last four figures (1013.2 gives 0132, 0998.4 gives 9984).
std::string ppppFigures(const std::string& seaLevelText) {
    std::string figures;
    for (char c : seaLevelText)
        if (c != '.') figures += c;
    if (figures.size() > 4) figures.erase(0, figures.size() - 4);
    return std::string(4 - figures.size(), '0') + figures;
}

void emptySeaLevelPressure(CDeruridaDlg& form) {
    form.text[fid::SeaLevel].clear();
    form.record.PPPP.clear();
    form.DisplayGroup(fid::G4PPPP);
}

// The accepted path of a reading: the sea-level field, PPPP and 4PPPP. A new
// PPPP empties a, so that the tendency fill works it out again for it. Where
// the fill does not run (a menu command, no report of three hours earlier),
// a stays as the a field shows it: an emptied a would go out as "5/ppp" and
// as a blank in the logbook while the form still shows the characteristic.
void storeSeaLevelPressure(CDeruridaDlg& form, long long tenths) {
    form.text[fid::SeaLevel] = tenthsText(tenths, 6);
    const std::string pppp = ppppFigures(form.text[fid::SeaLevel]);
    const bool tendencyFilled = !form.menuCommand && !form.pressure3hEarlier.empty();
    if (pppp != form.record.PPPP && tendencyFilled) form.record.a.clear();
    form.record.PPPP = pppp;
    form.DisplayGroup(fid::G4PPPP);
}

// ppp as it is shown ("01.3") and as the record keeps it ("013").
std::string pppShown(double hpa) {
    return numtext::FormatFixed(hpa, 1, 4, true);
}
std::string pppRecord(const std::string& shown) {
    std::string figures;
    for (char c : shown)
        if (c != '.') figures += c;
    return figures;
}

// A ppp text the officer may type: the reading's format, 0 to 99.0 hPa.
bool isTendencyAmountText(const std::string& cut) {
    return IsReadingText(cut) && numtext::LeadingDouble(cut) <= 99.0;
}

// Characteristic 4 is "steady": its amount can only be 000. Not asked while
// the officer is still in a or ppp, where the other half is being typed.
bool tendencyTypeAgreesWithAmount(CDeruridaDlg& form, const std::string& a, const std::string& pppFigures) {
    const int focus = form.view().Focus();
    if (focus == fid::Tendency || focus == fid::TendencyAmount) return true;
    if (pppFigures.empty() || a != "4") return true;
    return numtext::LeadingInt(pppFigures) == 0;
}

bool otherPressureOrTemperatureFailed(const CDeruridaDlg& form) {
    return form.fail[CDeruridaDlg::FailAirTemp] || form.fail[CDeruridaDlg::FailDryBulb] ||
           form.fail[CDeruridaDlg::FailWetBulb] || form.fail[CDeruridaDlg::FailDewPoint];
}

bool checkBarometer(CDeruridaDlg& form) {
    if (otherPressureOrTemperatureFailed(form)) return true;
    form.readForm();
    std::string reading = form.FieldText(fid::Barometer);
    if (reading.empty()) {
        form.text[fid::Barometer] = CDeruridaDlg::Blanks(fid::Barometer);
        emptySeaLevelPressure(form);
        form.Accepted();
        form.writeForm();
        return true;
    }
    form.MarkModified();
    reading = CutAfterFirstDecimal(reading);
    if (hasBlankInside(reading) || !IsReadingText(reading))
        return form.Refuse(fid::Barometer, msg::PressureReadingOutOfRange, CDeruridaDlg::FailBarometer);
    const double readingHpa = numtext::LeadingDouble(reading);
    const long long tenths = seaLevelTenths(form, readingHpa);
    if (!CheckSeaLevelPressure(form, static_cast<double>(tenths) / 10.0)) {
        form.writeForm();
        form.fail[CDeruridaDlg::FailBarometer] = true;
        form.TakeFocusBack(fid::Barometer);
        return false;
    }
    form.text[fid::Barometer] = numtext::FormatFixed(readingHpa, 1, 6, true);
    storeSeaLevelPressure(form, tenths);
    form.writeForm();
    // The psychrometer's dew point and the hygrometer's wet bulb both depend
    // on the pressure the thermometers stood at.
    RecomputeTemperaturesAfterPressureChange(form);
    FillTendency(form);
    form.Accepted();
    return true;
}

void enterBarometer(CDeruridaDlg& form) {
    form.fail[CDeruridaDlg::FailBarometer] = false;
}

bool checkTendencyType(CDeruridaDlg& form) {
    form.readForm();
    const std::string a = form.FieldText(fid::Tendency);
    if (a.empty()) {
        form.text[fid::Tendency] = CDeruridaDlg::Blanks(fid::Tendency);
        form.record.a.clear();
        form.DisplayGroup(fid::G5appp);
        form.Accepted();
        form.writeForm();
        return true;
    }
    form.MarkModified();
    const bool code = a == "/" || (a.size() == 1 && a[0] >= '0' && a[0] <= '8');
    if (!code) {
        form.ReportError(msg::TendencyTypeOutOfRange);
        form.writeForm();
        // The focus coming back leaves the field the officer went to: its
        // check must not answer this refusal with a box of its own.
        const bool wasSilent = form.silent;
        form.silent = true;
        form.TakeFocusBack(fid::Tendency);
        form.silent = wasSilent;
        return false;
    }
    if (!form.silent && a == "4") {
        form.record.ppp = "000";
        form.text[fid::TendencyAmount] = "00.0";
    }
    if (!tendencyTypeAgreesWithAmount(form, a, form.record.ppp))
        return form.Refuse(fid::Tendency, msg::SteadyTendencyNeedsZeroChange);
    form.record.a = a;
    form.DisplayGroup(fid::G5appp);
    form.Accepted();
    form.writeForm();
    return true;
}

bool checkTendencyAmount(CDeruridaDlg& form) {
    if (!form.view().Enabled(fid::TendencyAmount)) return true;
    form.readForm();
    std::string ppp = form.FieldText(fid::TendencyAmount);
    if (ppp.empty()) {
        form.text[fid::TendencyAmount] = CDeruridaDlg::Blanks(fid::TendencyAmount);
        form.record.ppp.clear();
        form.DisplayGroup(fid::G5appp);
        form.Accepted();
        form.writeForm();
        return true;
    }
    form.MarkModified();
    ppp = CutAfterFirstDecimal(ppp);
    if (hasBlankInside(ppp) || !isTendencyAmountText(ppp))
        return form.Refuse(fid::TendencyAmount, msg::TendencyAmountOutOfRange);
    const std::string shown = pppShown(numtext::LeadingDouble(ppp));
    form.text[fid::TendencyAmount] = shown;
    if (!form.silent && !tendencyTypeAgreesWithAmount(form, form.record.a, pppRecord(shown)))
        return form.Refuse(fid::TendencyAmount, msg::SteadyTendencyNeedsZeroChange);
    form.record.ppp = pppRecord(shown);
    form.DisplayGroup(fid::G5appp);
    form.writeForm();
    if (!form.silent && !CheckTendencyAmount(form, numtext::LeadingInt(form.record.ppp))) {
        form.TakeFocusBack(fid::TendencyAmount);
        return false;
    }
    form.Accepted();
    return true;
}

// The loading state chooses the barometer height of the card: a change is
// the ship's, not this observation's, so it goes into FIXDATA.DAT.
bool changeLoadingState(CDeruridaDlg& form) {
    form.readForm();
    FixedShipData& fixed = form.app().fixedData;
    if (form.loadingState == fixed.LoadState || form.loadingState < 0) return true;
    if (!form.Warn(msg::ChangeLoadState)) {
        form.loadingState = fixed.LoadState;
        form.writeForm();
        return true;
    }
    fixed.LoadState = form.loadingState;
    form.app().WriteFixedData();
    RecomputeSeaLevelPressure(form);
    return true;
}

IObservationFiles& reportFiles(CDeruridaDlg& form) {
    static SystemObservationFiles systemFiles;
    return form.reportFiles ? *form.reportFiles : systemFiles;
}

}  // namespace

const std::string& ReductionAirTemperature(CDeruridaDlg& form) {
    return form.text[form.app().fixedData.DewPointMethod == 1 ? fid::AirTemp : fid::DryBulb];
}

double ReadingForSeaLevel(CDeruridaDlg& form, double seaLevelHpa) {
    const double correction =
        BarometerCorrectionFromSeaLevel(form.app().fixedData, ReductionAirTemperature(form), seaLevelHpa);
    const long long wanted = std::llround(seaLevelHpa * 10.0);
    const long long inverse = std::llround((seaLevelHpa - correction) * 10.0);
    // The reduction stretches the scale a little (by the air column's factor):
    // now and then the inverse lands a tenth beside the reading that gives
    // this pressure, or no reading gives it at all.
    for (long long tenths : {inverse, inverse - 1, inverse + 1})
        if (seaLevelTenths(form, static_cast<double>(tenths) / 10.0) == wanted)
            return static_cast<double>(tenths) / 10.0;
    return static_cast<double>(inverse) / 10.0;
}

bool CheckSeaLevelPressure(CDeruridaDlg& form, double seaLevelHpa) {
    // Compared in tenths, as the pressure is shown and coded.
    const long long tenths = std::llround(seaLevelHpa * 10.0);
    if (tenths < 8700 || tenths >= 10700) {
        form.ReportError(msg::SeaLevelPressureOutOfRange);
        return false;
    }
    if (tenths < 9300 || tenths > 10500) return form.Warn(msg::SeaLevelPressureUnusual);
    return true;
}

bool CheckSeaLevelPressurePPPP(CDeruridaDlg& form, const std::string& pppp) {
    const int n = numtext::LeadingInt(pppp);
    if (n >= 701 && n <= 8699) {
        form.ReportError(msg::SeaLevelPressureOutOfRange);
        return false;
    }
    if ((n >= 501 && n <= 700) || (n >= 8700 && n <= 9299)) return form.Warn(msg::SeaLevelPressureUnusual);
    return true;
}

bool CheckTendencyAmount(CDeruridaDlg& form, int pppTenths) {
    if (pppTenths > 250) {
        form.ReportError(msg::TendencyAmountOutOfRange);
        return false;
    }
    if (pppTenths >= 151) return form.Warn(msg::TendencyAmountUnusual);
    return true;
}

void RecomputeSeaLevelPressure(CDeruridaDlg& form) {
    const std::string reading = CutAfterFirstDecimal(form.FieldText(fid::Barometer));
    if (reading.empty()) {
        emptySeaLevelPressure(form);
        form.writeForm();
        return;
    }
    // A reading the officer has not yet got past its check gives no pressure
    // to report: PPPP stays as the last accepted reading left it.
    if (!IsReadingText(reading)) return;
    storeSeaLevelPressure(form, seaLevelTenths(form, numtext::LeadingDouble(reading)));
    form.writeForm();
    RecomputeTemperaturesAfterPressureChange(form);
    FillTendency(form);
}

void FillTendency(CDeruridaDlg& form) {
    if (form.menuCommand) return;
    const std::string seaLevel = form.FieldText(fid::SeaLevel);
    if (seaLevel.empty() || !form.record.a.empty() || form.pressure3hEarlier.empty()) return;
    const long long now = std::llround(numtext::LeadingDouble(seaLevel) * 10.0);
    const long long earlier = std::llround(numtext::LeadingDouble(form.pressure3hEarlier) * 10.0);
    const long long d = now - earlier;
    form.text[fid::Tendency] = d > 0 ? "2" : d == 0 ? "4" : "7";
    if (std::llabs(d) < 250)
        form.text[fid::TendencyAmount] = pppShown(static_cast<double>(std::llabs(d)) / 10.0);
    form.record.a = form.text[fid::Tendency];
    // An amount of 25.0 hPa or more is left as the officer typed it; the
    // record takes it only as a valid ppp.
    const std::string ppp = CutAfterFirstDecimal(form.FieldText(fid::TendencyAmount));
    form.record.ppp =
        isTendencyAmountText(ppp) ? pppRecord(pppShown(numtext::LeadingDouble(ppp))) : std::string();
    form.DisplayGroup(fid::G5appp);
    form.writeForm();
}

void LoadPreviousReport(CDeruridaDlg& form) {
    const PreviousReport previous = ReadPreviousReport(
        reportFiles(form), form.app().settings.ReportFolder, numtext::LeadingInt(form.FieldText(fid::Year)),
        numtext::LeadingInt(form.FieldText(fid::Month)), numtext::LeadingInt(form.FieldText(fid::Day)),
        numtext::LeadingInt(form.FieldText(fid::Hour)));
    form.pressure3hEarlier = previous.PressureHpa;
    form.previous99LaLaLa = previous.Group99LaLaLa;
    form.previousQcLoLoLoLo = previous.GroupQcLoLoLoLo;
}

void RegisterPressureChecks(CheckTable& table) {
    table.onLeave[fid::FullLoad] = changeLoadingState;
    table.onLeave[fid::InBallast] = changeLoadingState;
    table.onLeave[fid::Barometer] = checkBarometer;
    table.onEnter[fid::Barometer] = enterBarometer;
    table.onLeave[fid::Tendency] = checkTendencyType;
    table.onLeave[fid::TendencyAmount] = checkTendencyAmount;
}
