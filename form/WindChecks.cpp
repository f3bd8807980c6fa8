// Checks of the wind fields of the observation form: the true wind (Nddff and
// 00fff), and the apparent wind with the ship's heading, speed and course that
// the true wind is worked out from and that the logbook keeps.
#include "form/WindChecks.h"

#include <cmath>

#include "app/CDeruridaApp.h"
#include "core/FormulaText.h"
#include "core/NumberText.h"
#include "form/CDeruridaDlg.h"
#include "form/FieldChecks.h"
#include "form/FieldTextRules.h"
#include "form/FormFields.h"
#include "resources/MessageIds.h"

namespace {

using numtext::FormatFixed;
using numtext::FormatInt;
using numtext::LeadingDouble;
using numtext::LeadingInt;

// Knots are reported whole, a half knot going up.
int wholeKnots(double knots) {
    return static_cast<int>(std::floor(knots + 0.5));
}

bool apparentWindEntered(CDeruridaDlg& form) {
    return form.app().fixedData.WindInput == 1;
}

void redrawWindGroups(CDeruridaDlg& form) {
    form.DisplayGroup(fid::GNddff);
}  // Nddff and 00fff together

// The end of an empty check: blanks in the field, the error flag cleared unless silent.
bool acceptEmpty(CDeruridaDlg& form, int fieldId) {
    form.text[fieldId] = CDeruridaDlg::Blanks(fieldId);
    form.Accepted();
    form.writeForm();
    return true;
}

// True wind direction dd (1051): tens of degrees, "00" calm, "99" variable,
// "//" not determined.
bool checkTrueDirection(CDeruridaDlg& form) {
    form.readForm();
    const std::string t = form.FieldText(fid::TrueDir);
    Struct_Weather& r = form.record;
    if (t.empty()) {
        r.dd.clear();
        redrawWindGroups(form);
        return acceptEmpty(form, fid::TrueDir);
    }
    form.MarkModified();
    if ((t == "0" || t == "00") && form.FieldText(fid::TrueSpeed).empty()) {
        // Calm: the officer need not type a speed of nothing.
        form.text[fid::TrueDir] = "00";
        form.text[fid::TrueSpeed] = "0.0";
        r.dd = "00";
        r.ff = "00";
        r.fff.clear();  // a calm has no 00fff group
    } else if (t == "//" || t == "99") {
        r.dd = t;
        form.text[fid::TrueDir] = t;
    } else if (AllDigits(t) && LeadingInt(t) <= 36) {
        r.dd = FormatInt(LeadingInt(t), 2, true);
        form.text[fid::TrueDir] = r.dd;
    } else {
        return form.Refuse(fid::TrueDir, msg::TrueDirOutOfRange);
    }
    redrawWindGroups(form);
    form.Accepted();
    form.writeForm();
    return true;
}

// dd "00" is a calm and only a calm has no direction: a direction with no wind,
// or a wind with no direction, would contradict itself in Nddff. The speed is
// stored all the same; the officer is sent to it unless already at the wind.
bool ddAndSpeedAgree(CDeruridaDlg& form, double knots) {
    const std::string& dd = form.record.dd;
    int message = 0;
    if (dd == "00" && knots >= 0.5)
        message = msg::CalmDirNeedsZeroSpeed;
    else if (dd != "00" && dd != "//" && !dd.empty() && knots == 0.0)
        message = msg::CalmSpeedNeedsZeroDir;
    else if (dd != "00" && dd != "//" && !dd.empty() && knots > 0.0 && knots < 0.5)
        message = msg::LightWindNeedsCalmDir;
    if (message == 0) return true;
    form.ReportError(message);
    const int focus = form.view().Focus();
    if (focus != fid::TrueDir && focus != fid::TrueSpeed && focus != fid::GNddff)
        form.view().focusField(fid::TrueSpeed);
    return false;
}

// True wind speed (1052), in knots.
bool checkTrueSpeed(CDeruridaDlg& form) {
    form.readForm();
    std::string t = form.FieldText(fid::TrueSpeed);
    Struct_Weather& r = form.record;
    if (t.empty()) {
        r.ff.clear();
        r.fff.clear();
        redrawWindGroups(form);
        return acceptEmpty(form, fid::TrueSpeed);
    }
    form.MarkModified();
    if (t == "//") {
        r.ff = "//";
        r.fff.clear();
        form.text[fid::TrueSpeed] = t;
        redrawWindGroups(form);
        form.Accepted();
        form.writeForm();
        return true;
    }
    t = CutAfterFirstDecimal(t);
    if (!IsReadingText(t)) return form.Refuse(fid::TrueSpeed, msg::NoDigits);
    double knots = LeadingDouble(t);
    if (!form.silent) {
        if (knots >= 1000.0) return form.Refuse(fid::TrueSpeed, msg::TrueWindSpeedOutOfRange);
        if (knots > 80.0 && !form.Warn(msg::WindSpeedUnusual)) {
            form.view().focusField(fid::TrueSpeed);
            form.Accepted();
            return false;
        }
    }
    const bool agree = ddAndSpeedAgree(form, knots);
    if (knots >= 1000.0) knots = 999.0;
    form.text[fid::TrueSpeed] = FormatFixed(knots, 1, 5, true);
    const int whole = wholeKnots(knots);
    if (whole < 99) {
        r.ff = FormatInt(whole, 2, true);
        r.fff.clear();
    } else {
        // Too fast for ff: ff is coded 99 and the speed follows in 00fff.
        r.ff = "99";
        r.fff = FormatInt(whole > 999 ? 999 : whole, 3, true);
    }
    redrawWindGroups(form);
    if (agree) form.Accepted();
    form.writeForm();
    return agree;
}

// An apparent wind or ship's movement emptied: the true wind worked out from
// it no longer holds. A corrected report keeps the true wind it was sent with.
void apparentInputEmptied(CDeruridaDlg& form, bool recompute) {
    if (!apparentWindEntered(form) || form.correctionLoaded || form.silent) return;
    form.text[fid::TrueDir].clear();
    form.text[fid::TrueSpeed].clear();
    form.writeForm();
    if (recompute) RecomputeTrueWind(form);
    form.CheckField(fid::TrueDir);
    form.CheckField(fid::TrueSpeed);
}

// The five inputs of the true wind share one pattern: run only while enabled;
// empty: the record's element emptied; accepted: stored, then the true wind.
struct ApparentInput {
    int fieldId;
    int messageId;
    bool marksForm;             // the others mark it through the true wind checks
    bool recomputeWhenEmptied;  // not for the ship's speed
    std::string Struct_Weather::*element;
};

// Whole degrees within [lowest, 360], stored as typed.
bool checkDegrees(CDeruridaDlg& form, const ApparentInput& in, int lowest) {
    if (!form.view().Enabled(in.fieldId)) return true;
    form.readForm();
    const std::string t = form.FieldText(in.fieldId);
    if (t.empty()) {
        (form.record.*in.element).clear();
        acceptEmpty(form, in.fieldId);
        apparentInputEmptied(form, in.recomputeWhenEmptied);
        return true;
    }
    if (in.marksForm) form.MarkModified();
    if (!AllDigits(t) || LeadingInt(t) < lowest || LeadingInt(t) > 360)
        return form.Refuse(in.fieldId, in.messageId);
    form.record.*in.element = t;
    form.Accepted();
    form.writeForm();
    RecomputeTrueWind(form);
    return true;
}

// Knots in the reading's format up to highest, shown with one decimal, stored whole.
bool checkKnots(CDeruridaDlg& form, const ApparentInput& in, double highest) {
    if (!form.view().Enabled(in.fieldId)) return true;
    form.readForm();
    std::string t = form.FieldText(in.fieldId);
    if (t.empty()) {
        (form.record.*in.element).clear();
        acceptEmpty(form, in.fieldId);
        apparentInputEmptied(form, in.recomputeWhenEmptied);
        return true;
    }
    if (in.marksForm) form.MarkModified();
    t = CutAfterFirstDecimal(t);
    if (!IsReadingText(t) || LeadingDouble(t) > highest) return form.Refuse(in.fieldId, in.messageId);
    const double knots = LeadingDouble(t);
    form.text[in.fieldId] = FormatFixed(knots, 1);
    form.record.*in.element = FormatInt(wholeKnots(knots));
    form.Accepted();
    form.writeForm();
    RecomputeTrueWind(form);
    return true;
}

const ApparentInput kApparentDir{fid::ApparentDir, msg::ApparentWindDirOutOfRange, false, true,
                                 &Struct_Weather::ApparentWindDir};
const ApparentInput kApparentSpeed{fid::ApparentSpeed, msg::ApparentWindSpeedOutOfRange, false, true,
                                   &Struct_Weather::ApparentWindSpeed};
const ApparentInput kHeading{fid::Heading, msg::HeadingOutOfRange, true, true, &Struct_Weather::ShipHeading};
const ApparentInput kShipSpeed{fid::ShipSpeed, msg::ShipSpeedOutOfRange, false, false,
                               &Struct_Weather::ShipSpeed};
const ApparentInput kCourse{fid::Course, msg::ShipCourseOutOfRange, true, true, &Struct_Weather::ShipCourse};

bool checkApparentDirection(CDeruridaDlg& form) {
    return checkDegrees(form, kApparentDir, 0);
}
bool checkApparentSpeed(CDeruridaDlg& form) {
    return checkKnots(form, kApparentSpeed, 999.9);
}
// A heading due north is written 360, never 0.
bool checkHeading(CDeruridaDlg& form) {
    return checkDegrees(form, kHeading, 1);
}
bool checkShipSpeed(CDeruridaDlg& form) {
    return checkKnots(form, kShipSpeed, 99.9);
}
bool checkCourse(CDeruridaDlg& form) {
    return checkDegrees(form, kCourse, 0);
}

}  // namespace

void RecomputeTrueWind(CDeruridaDlg& form) {
    if (!apparentWindEntered(form)) return;
    const Struct_Weather& r = form.record;
    const TrueWindFigures wind = TrueWindFromReadings(r.ShipCourse, r.ShipHeading, r.ShipSpeed,
                                                      r.ApparentWindDir, r.ApparentWindSpeed);
    if (!wind.computed) {
        form.text[fid::TrueDir].clear();
        form.text[fid::TrueSpeed].clear();
        form.writeForm();
        form.CheckField(fid::TrueDir);
        form.CheckField(fid::TrueSpeed);
        return;
    }
    form.text[fid::TrueDir] = wind.dd;
    form.text[fid::TrueSpeed] = wind.ff;
    form.writeForm();
    // The officer did not type these: no question about them.
    const bool wasSilent = form.silent;
    form.silent = true;
    form.CheckField(fid::TrueDir);
    form.CheckField(fid::TrueSpeed);
    form.silent = wasSilent;
}

void RegisterWindChecks(CheckTable& table) {
    table.onLeave[fid::TrueDir] = checkTrueDirection;
    table.onLeave[fid::TrueSpeed] = checkTrueSpeed;
    table.onLeave[fid::ApparentDir] = checkApparentDirection;
    table.onLeave[fid::ApparentSpeed] = checkApparentSpeed;
    table.onLeave[fid::Heading] = checkHeading;
    table.onLeave[fid::ShipSpeed] = checkShipSpeed;
    table.onLeave[fid::Course] = checkCourse;
}
