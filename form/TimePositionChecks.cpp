// Checks of the observation time (YYGGiw), the ship's position (99LaLaLa,
// QcLoLoLoLo) and the ship's movement over the past three hours (222DsVs).
#include <algorithm>
#include <string>

#include "app/CDeruridaApp.h"
#include "app/ReportFiles.h"
#include "core/NumberText.h"
#include "form/CDeruridaDlg.h"
#include "form/FieldChecks.h"
#include "form/FieldTextRules.h"
#include "form/FormFields.h"
#include "form/PressureChecks.h"
#include "resources/MessageIds.h"

namespace {

bool isMovementCode(const std::string& text) {
    return text.size() == 1 && (text == "/" || (text[0] >= '0' && text[0] <= '9'));
}

std::string twoFigures(int value) {
    return numtext::FormatInt(value, 2, true);
}

// The message's "%d" placeholders take the numbers in turn.
std::string withNumbers(std::string message, std::initializer_list<int> numbers) {
    for (int n : numbers) {
        const std::size_t at = message.find("%d");
        if (at == std::string::npos) break;
        message.replace(at, 2, numtext::FormatInt(n));
    }
    return message;
}

bool refuseWithNumbers(CDeruridaDlg& form, int fieldId, int messageId, std::initializer_list<int> numbers) {
    form.app().errorFlag = 1;
    if (!form.silent) form.app().ShowErrorBox(withNumbers(form.app().LoadText(messageId), numbers), 0);
    form.writeForm();
    form.TakeFocusBack(fieldId);
    return false;
}

// The day of the month as the date fields make it: 31 while the year or the
// month is missing, so that the day can be typed first.
int daysOfFieldMonth(CDeruridaDlg& form) {
    const std::string year = form.FieldText(fid::Year);
    const std::string month = form.FieldText(fid::Month);
    if (!AllDigits(year) || !AllDigits(month)) return 31;
    const int m = numtext::LeadingInt(month);
    if (m < 1 || m > 12) return 31;
    return DaysInMonth(numtext::LeadingInt(year), m);
}

// A new observation time makes the course and speed made good (Ds, Vs) and
// the report of three hours earlier stale: the re-check finds them again
// before the new value counts. What the officer typed in Ds and Vs stays.
void storeTimeElement(CDeruridaDlg& form, std::string Struct_Weather::*element, const std::string& value) {
    Struct_Weather& r = form.record;
    if (r.*element != value) {
        r.Ds.clear();
        form.RecheckAfterTimeChange();
        r.*element = value;
        const std::string ds = form.FieldText(fid::Ds);
        const std::string vs = form.FieldText(fid::Vs);
        r.Ds = isMovementCode(ds) ? ds : std::string();
        r.Vs = isMovementCode(vs) ? vs : std::string();
    }
    form.DisplayGroup(fid::GYYGGiw);
}

// An empty element of the time or position: blanks in the field, the group redrawn.
void emptyElement(CDeruridaDlg& form, int fieldId, std::string& element, int groupId) {
    element.clear();
    form.text[fieldId] = CDeruridaDlg::Blanks(fieldId);
    form.DisplayGroup(groupId);
    form.Accepted();
    form.writeForm();
}

bool checkYear(CDeruridaDlg& form) {
    form.readForm();
    const std::string year = form.FieldText(fid::Year);
    if (year.empty()) {
        emptyElement(form, fid::Year, form.record.Year, fid::GYYGGiw);
        return true;
    }
    const int y = numtext::LeadingInt(year);
    // This year, or last year for an observation of New Year's Eve entered
    // after midnight UTC; this year is also the one the clock has reached
    // since the form was opened.
    const int thisYear = std::max(form.currentYear, form.ObservationYearNow());
    if (year.size() != 4 || !AllDigits(year) || (y != thisYear && y != thisYear - 1))
        return refuseWithNumbers(form, fid::Year, msg::YearOutOfRange, {thisYear - 2, thisYear});
    form.text[fid::Year] = year;
    storeTimeElement(form, &Struct_Weather::Year, year);
    form.writeForm();
    if (!form.dateEntered) {
        form.dateEntered = true;
        LoadPreviousReport(form);
    }
    form.Accepted();
    return true;
}

bool checkMonth(CDeruridaDlg& form) {
    form.readForm();
    const std::string month = form.FieldText(fid::Month);
    if (month.empty()) {
        emptyElement(form, fid::Month, form.record.Month, fid::GYYGGiw);
        return true;
    }
    const int m = numtext::LeadingInt(month);
    if (!AllDigits(month) || m < 1 || m > 12) return form.Refuse(fid::Month, msg::MonthOutOfRange);
    // The officer changing 31 January to 28 February types the month first:
    // while the focus has gone on to the day, the day is still to be corrected.
    const std::string year = form.FieldText(fid::Year);
    const std::string day = form.FieldText(fid::Day);
    if (!form.silent && form.view().Focus() != fid::Day && AllDigits(year) && AllDigits(day) &&
        numtext::LeadingInt(day) > DaysInMonth(numtext::LeadingInt(year), m))
        return form.Refuse(fid::Month, msg::InvalidDate);
    form.text[fid::Month] = twoFigures(m);
    storeTimeElement(form, &Struct_Weather::Month, form.text[fid::Month]);
    form.Accepted();
    form.writeForm();
    return true;
}

bool checkDay(CDeruridaDlg& form) {
    form.readForm();
    const std::string day = form.FieldText(fid::Day);
    if (day.empty()) {
        emptyElement(form, fid::Day, form.record.YY, fid::GYYGGiw);
        return true;
    }
    const int days = daysOfFieldMonth(form);
    const int d = numtext::LeadingInt(day);
    if (!AllDigits(day) || d < 1 || d > 31)
        return refuseWithNumbers(form, fid::Day, msg::DayOutOfRange, {days});
    // A day beyond this month waits while the officer has gone to the month to change it.
    if (d > days && form.view().Focus() != fid::Month)
        return refuseWithNumbers(form, fid::Day, msg::DayOutOfRange, {days});
    form.text[fid::Day] = twoFigures(d);
    storeTimeElement(form, &Struct_Weather::YY, form.text[fid::Day]);
    form.Accepted();
    form.writeForm();
    return true;
}

bool checkHour(CDeruridaDlg& form) {
    if (!form.view().Enabled(fid::Hour)) return true;
    form.readForm();
    const std::string hour = form.FieldText(fid::Hour);
    if (hour.empty()) {
        emptyElement(form, fid::Hour, form.record.GG, fid::GYYGGiw);
        return true;
    }
    const int h = numtext::LeadingInt(hour);
    if (!AllDigits(hour) || h > 23) return form.Refuse(fid::Hour, msg::HourOutOfRange);
    form.text[fid::Hour] = twoFigures(h);
    storeTimeElement(form, &Struct_Weather::GG, form.text[fid::Hour]);
    form.Accepted();
    form.writeForm();
    return true;
}

// Qc from the hemisphere buttons, once latitude and longitude are there to place.
void recomputeQuadrant(CDeruridaDlg& form) {
    Struct_Weather& r = form.record;
    IFormView& view = form.view();
    const std::string lonDeg = form.FieldText(fid::LonDeg);
    const int lon = numtext::LeadingInt(lonDeg);
    const bool latChosen = view.Checked(fid::LatN) || view.Checked(fid::LatS);
    const bool lonChosen = view.Checked(fid::LonE) || view.Checked(fid::LonW);
    r.Qc.clear();
    if (form.FieldText(fid::LatDeg).empty() || lonDeg.empty() || !r.HasLatitude() || !latChosen ||
        !lonChosen || lon < 0 || lon > 180)
        return;
    const bool south = form.latHemisphere == 1, west = form.lonHemisphere == 1;
    r.Qc = south ? (west ? "5" : "3") : (west ? "7" : "1");
}

void storePositionElement(CDeruridaDlg& form, std::string& element, const std::string& value) {
    if (element != value) form.record.Ds.clear();
    element = value;
}

// After a position value: Qc, both position groups, then the sea-map and
// three-hour plausibility check unless a batch is running.
bool finishPosition(CDeruridaDlg& form, int fieldId) {
    recomputeQuadrant(form);
    form.DisplayGroup(fid::G99LaLaLa);
    form.Accepted();
    form.writeForm();
    if (!form.silent && form.CheckPositionOnLeave() == 0) {
        form.TakeFocusBack(fieldId);
        return false;
    }
    return true;
}

bool emptyPosition(CDeruridaDlg& form, int fieldId, std::string& element) {
    storePositionElement(form, element, "");
    form.text[fieldId] = CDeruridaDlg::Blanks(fieldId);
    recomputeQuadrant(form);
    form.DisplayGroup(fid::G99LaLaLa);
    form.Accepted();
    form.writeForm();
    return true;
}

// Degrees of latitude (limit 90) or longitude (limit 180); at the pole or on
// the 180th meridian the minutes can only be 00.
bool checkDegrees(CDeruridaDlg& form, int fieldId, int minutesId, int limit, int width, int message,
                  std::string Struct_Weather::*degrees, std::string Struct_Weather::*minutes) {
    form.readForm();
    const std::string text = form.FieldText(fieldId);
    if (text.empty()) return emptyPosition(form, fieldId, form.record.*degrees);
    form.MarkModified();
    const int value = numtext::LeadingInt(text);
    if (!AllDigits(text) || value > limit) return form.Refuse(fieldId, message);
    form.text[fieldId] = numtext::FormatInt(value, width, true);
    storePositionElement(form, form.record.*degrees, form.text[fieldId]);
    if (value == limit) {
        form.text[minutesId] = "00";
        storePositionElement(form, form.record.*minutes, "00");
    }
    return finishPosition(form, fieldId);
}

bool checkMinutes(CDeruridaDlg& form, int fieldId, int degreesId, int limit, int message,
                  std::string Struct_Weather::*minutes) {
    form.readForm();
    std::string text = form.FieldText(fieldId);
    if (numtext::LeadingInt(form.FieldText(degreesId)) == limit && AllDigits(form.FieldText(degreesId)))
        text = "00";
    if (text.empty()) return emptyPosition(form, fieldId, form.record.*minutes);
    form.MarkModified();
    const int value = numtext::LeadingInt(text);
    if (!AllDigits(text) || value > 59) return form.Refuse(fieldId, message);
    form.text[fieldId] = twoFigures(value);
    storePositionElement(form, form.record.*minutes, form.text[fieldId]);
    return finishPosition(form, fieldId);
}

bool checkLatitudeDegrees(CDeruridaDlg& form) {
    return checkDegrees(form, fid::LatDeg, fid::LatMin, 90, 2, msg::LatitudeDegreesOutOfRange,
                        &Struct_Weather::LaLa, &Struct_Weather::LaMinutes);
}
bool checkLongitudeDegrees(CDeruridaDlg& form) {
    return checkDegrees(form, fid::LonDeg, fid::LonMin, 180, 3, msg::LongitudeDegreesOutOfRange,
                        &Struct_Weather::LoLoLo, &Struct_Weather::LoMinutes);
}
bool checkLatitudeMinutes(CDeruridaDlg& form) {
    return checkMinutes(form, fid::LatMin, fid::LatDeg, 90, msg::LatitudeMinutesOutOfRange,
                        &Struct_Weather::LaMinutes);
}
bool checkLongitudeMinutes(CDeruridaDlg& form) {
    return checkMinutes(form, fid::LonMin, fid::LonDeg, 180, msg::LongitudeMinutesOutOfRange,
                        &Struct_Weather::LoMinutes);
}

// A hemisphere button clicked or left. The button reports itself on losing
// focus too, which a batch of checks must not answer.
bool checkHemisphere(CDeruridaDlg& form, bool latitude) {
    if (form.silent) return true;
    form.readForm();
    Struct_Weather& r = form.record;
    const int chosen = latitude ? form.latHemisphere : form.lonHemisphere;
    int& stored = latitude ? r.LatHemisphere : r.LonHemisphere;
    if (chosen != stored) r.Ds.clear();
    stored = chosen;
    recomputeQuadrant(form);
    form.DisplayGroup(fid::G99LaLaLa);
    form.app().errorFlag = 0;
    form.writeForm();
    if (form.CheckPositionOnLeave() == 0) {
        form.TakeFocusBack(latitude ? fid::LatDeg : fid::LonDeg);
        return false;
    }
    return true;
}
bool checkLatitudeHemisphere(CDeruridaDlg& form) {
    return checkHemisphere(form, true);
}
bool checkLongitudeHemisphere(CDeruridaDlg& form) {
    return checkHemisphere(form, false);
}

// Ds and Vs: one code figure each, "/" when not determined.
bool checkMovement(CDeruridaDlg& form, int fieldId, int message, std::string Struct_Weather::*element) {
    form.readForm();
    const std::string text = form.FieldText(fieldId);
    if (text.empty()) {
        emptyElement(form, fieldId, form.record.*element, fid::G222DsVs);
        return true;
    }
    form.MarkModified();
    if (!isMovementCode(text)) return form.Refuse(fieldId, message);
    form.text[fieldId] = text;
    form.record.*element = text;
    form.DisplayGroup(fid::G222DsVs);
    form.Accepted();
    form.writeForm();
    return true;
}

bool checkDs(CDeruridaDlg& form) {
    if (!form.view().Enabled(fid::Ds)) return true;
    return checkMovement(form, fid::Ds, msg::ShipDirectionOutOfRange, &Struct_Weather::Ds);
}
bool checkVs(CDeruridaDlg& form) {
    return checkMovement(form, fid::Vs, msg::ShipSpeedCodeOutOfRange, &Struct_Weather::Vs);
}

}  // namespace

void RegisterTimePositionChecks(CheckTable& table) {
    table.onLeave[fid::Year] = checkYear;
    table.onLeave[fid::Month] = checkMonth;
    table.onLeave[fid::Day] = checkDay;
    table.onLeave[fid::Hour] = checkHour;
    table.onLeave[fid::LatDeg] = checkLatitudeDegrees;
    table.onLeave[fid::LatMin] = checkLatitudeMinutes;
    table.onLeave[fid::LonDeg] = checkLongitudeDegrees;
    table.onLeave[fid::LonMin] = checkLongitudeMinutes;
    table.onLeave[fid::LatN] = checkLatitudeHemisphere;
    table.onLeave[fid::LatS] = checkLatitudeHemisphere;
    table.onLeave[fid::LonE] = checkLongitudeHemisphere;
    table.onLeave[fid::LonW] = checkLongitudeHemisphere;
    table.onLeave[fid::Ds] = checkDs;
    table.onLeave[fid::Vs] = checkVs;
}
