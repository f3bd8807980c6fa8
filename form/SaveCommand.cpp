#include "form/SaveCommand.h"

#include "app/CDeruridaApp.h"
#include "app/ReportFiles.h"
#include "form/CDeruridaDlg.h"
#include "form/FieldChecks.h"
#include "form/FormFields.h"
#include "platform/ObservationFiles.h"
#include "resources/MessageIds.h"

namespace {

bool psychrometer(CDeruridaDlg& form) {
    return form.app().fixedData.DewPointMethod == 1;
}

// An IMMT-5 record is 172 characters and CR LF.
constexpr std::size_t kLogbookRecordBytes = 174;

// The records in the logbook, so the number of the line just added; 0 when
// the logbook cannot be looked at. Its size is enough: a logbook holds whole
// records only, and nothing reads the whole file for a count.
int logbookRecords(CDeruridaDlg& form) {
    const std::uint64_t bytes =
        ObservationFilesOf(form).SizeOf(LogbookPath(form.app().settings.LogbookFolder));
    return static_cast<int>(bytes / kLogbookRecordBytes);
}

}  // namespace

IObservationFiles& ObservationFilesOf(CDeruridaDlg& form) {
    static SystemObservationFiles systemFiles;
    return form.reportFiles ? *form.reportFiles : systemFiles;
}

SaveCommand::SaveCommand(CDeruridaDlg& form, IFindingsScreen& findingsScreen)
    : m_form(form), m_findingsScreen(findingsScreen) {}

bool SaveCommand::errorSet() const {
    return m_form.app().errorFlag != 0;
}

void SaveCommand::Save() {
    // Taking the focus runs the check of the field the officer was in, so
    // that what was typed last counts before anything is written.
    IFormView& view = m_form.view();
    const int left = view.Focus();
    view.focusField(fid::Tendency);
    // That check refused what was typed, or the officer answered No to its
    // question: the focus stands in the field again. The Save stops there, or
    // the batch of checks below would send the field's last accepted value
    // (or a value out of range) while the form shows what is to be corrected.
    if (left != 0 && left != fid::Tendency && view.Enabled(fid::Tendency) && view.Focus() == left) return;
    m_form.ClearStatus();  // what the last Save wrote is no news now
    m_form.menuCommand = true;
    // Only the final checks stop a save: a refusal in the field just left (or
    // a flag left over from the last box) must not, when a final check does
    // not run because its field is disabled.
    m_form.app().errorFlag = 0;
    if (!pressureAndTemperaturesPass() || !cloudsPass()) {
        m_form.menuCommand = false;
        return;
    }
    // Every element into the record as it stands; a refusal here is already
    // the record's business (the element keeps its value) and does not stop.
    m_form.silent = true;
    m_form.CheckAllElements();
    // Every outcome, "Correct input data" included, ends the same way: the
    // officer sees the form as saved or as to be corrected in the year field.
    const bool saved = saveReportAndLogbook(0) == kSaved;
    // The focus goes first: the check of the field it leaves marks the form
    // as modified, and a report just saved must not be offered again at exit.
    m_form.view().focusField(fid::Year);
    clearModifiedMarks();
    // The next accepted year reads the pressure of three hours earlier again.
    m_form.dateEntered = false;
    m_form.silent = false;
    m_form.menuCommand = false;
    if (saved) m_form.ShowSavedStatus(ReportFileName(m_form.record), logbookRecords(m_form));
}

bool SaveCommand::Exit() {
    m_form.menuCommand = true;
    const int result = ExitCheck();
    m_form.menuCommand = false;
    return result != kExitStay && result != kExitStayToCorrect;
}

int SaveCommand::ExitCheck() {
    CDeruridaApp& app = m_form.app();
    m_form.silent = true;
    if (!formModified()) {
        if (app.AskUser(app.LoadText(msg::AskExit), AskButtons::YesNo) == kResultNo) {
            m_form.silent = false;
            return kExitStay;
        }
        return kExitSaved;
    }
    const int answer = app.AskUser(app.LoadText(msg::AskSaveReport), AskButtons::YesNoCancel);
    if (answer == kResultCancel) {
        m_form.silent = false;
        return kExitStay;
    }
    if (answer == kResultNo) return kExitSaved;
    m_form.silent = false;
    app.errorFlag = 0;  // as in Save: only the final checks stop it
    if (!pressureAndTemperaturesPass()) return kExitStay;
    m_form.silent = true;
    const int saved = saveReportAndLogbook(1);
    if (saved == kNotSaved) return kExitNotSaved;
    if (saved == kDateInvalid) {
        m_form.silent = false;
        return kExitStayToCorrect;
    }
    clearModifiedMarks();
    return kExitSaved;
}

bool SaveCommand::pressureAndTemperaturesPass() {
    FinalCheckBarometer();
    if (errorSet()) return false;
    if (psychrometer(m_form)) {
        FinalCheckAirTemperature();
        if (errorSet()) return false;
        FinalCheckWetBulb();
    } else {
        FinalCheckDryBulb();
        if (errorSet()) return false;
        FinalCheckDewPoint();
    }
    return !errorSet();
}

bool SaveCommand::cloudsPass() {
    FinalCheckTotalCloud();
    if (errorSet()) return false;
    FinalCheckLowestCloud();
    return !errorSet();
}

void SaveCommand::finalFieldCheck(int fieldId, int failFlag, bool keepOwnFailFlag) {
    IFormView& view = m_form.view();
    if (!view.Enabled(fieldId)) return;
    const auto check = FieldChecks().onLeave.find(fieldId);
    if (check == FieldChecks().onLeave.end()) return;
    // The field check skips itself while a neighbour's reading is refused;
    // before a save every reading is looked at again.
    bool failBefore[CDeruridaDlg::FailCount];
    for (int i = 0; i < CDeruridaDlg::FailCount; ++i) {
        failBefore[i] = m_form.fail[i];
        m_form.fail[i] = false;
    }
    const bool yearMarked = view.Modified(fid::Year);  // where the form keeps its modified state
    m_form.finalCheck = true;
    const bool passed = check->second(m_form);
    m_form.finalCheck = false;
    for (int i = 0; i < CDeruridaDlg::FailCount; ++i) m_form.fail[i] = failBefore[i];
    view.SetModified(fid::Year, yearMarked);
    if (passed) return;
    // A usual-range question answered No stops the save as a refusal does.
    m_form.app().errorFlag = 1;
    if (!keepOwnFailFlag) m_form.fail[failFlag] = true;
}

void SaveCommand::FinalCheckBarometer() {
    finalFieldCheck(fid::Barometer, CDeruridaDlg::FailBarometer, false);
}
void SaveCommand::FinalCheckAirTemperature() {
    finalFieldCheck(fid::AirTemp, CDeruridaDlg::FailAirTemp, false);
}
void SaveCommand::FinalCheckWetBulb() {
    finalFieldCheck(fid::WetBulb, CDeruridaDlg::FailWetBulb, true);
}
void SaveCommand::FinalCheckDryBulb() {
    finalFieldCheck(fid::DryBulb, CDeruridaDlg::FailDryBulb, false);
}
void SaveCommand::FinalCheckDewPoint() {
    finalFieldCheck(fid::DewPoint, CDeruridaDlg::FailDewPoint, true);
}

// Cloud types all "0" (no cloud of any level) with a total cloud cover: N is
// wrong or the types were not entered. A "/" is a type other than "0" here.
void SaveCommand::FinalCheckTotalCloud() {
    m_form.readForm();
    const std::string ch = m_form.FieldText(fid::CH), cm = m_form.FieldText(fid::CM),
                      cl = m_form.FieldText(fid::CL), n = m_form.FieldText(fid::TotalCloud),
                      nh = m_form.FieldText(fid::LowestCloud);
    if (ch.empty() || cm.empty() || cl.empty() || nh.empty()) {
        m_form.Accepted();
        m_form.writeForm();
        return;
    }
    if (n == "0" || ch != "0" || cm != "0" || cl != "0") return;
    m_form.ReportError(msg::CloudTypesZeroUnderCloud);
    m_form.writeForm();
    m_form.view().focusField(fid::TotalCloud);
    m_form.app().errorFlag = 1;
}

// Nh is the amount of the CL cloud, or of the CM cloud when there is no CL:
// it is 0 exactly when both types are 0.
void SaveCommand::FinalCheckLowestCloud() {
    m_form.readForm();
    const std::string nh = m_form.FieldText(fid::LowestCloud), cm = m_form.FieldText(fid::CM),
                      cl = m_form.FieldText(fid::CL);
    if (cm.empty() || cl.empty() || nh.empty()) {
        m_form.Accepted();
        m_form.writeForm();
        return;
    }
    int messageId = 0, focusId = 0;
    if (nh == "0" && (cm != "0" || cl != "0")) {
        messageId = msg::NoLowestCloudNeedsZeroTypes;
        focusId = fid::CM;
    } else if (cm == "0" && cl == "0" && nh != "0") {
        messageId = msg::ZeroTypesNeedNoLowestCloud;
        focusId = fid::LowestCloud;
    } else {
        return;
    }
    m_form.ReportError(messageId);
    m_form.writeForm();
    m_form.view().focusField(focusId);
    m_form.app().errorFlag = 1;
}

int SaveCommand::saveReportAndLogbook(int mode) {
    ReportSaver saver(m_form.app(), *this, ObservationFilesOf(m_form));
    return saver.SaveReportAndLogbook(mode);
}

int SaveCommand::SaveReportOnly(int mode) {
    ReportSaver saver(m_form.app(), *this, ObservationFilesOf(m_form));
    return saver.SaveWeatherReport(mode);
}

bool SaveCommand::formModified() const {
    for (const ElementField& f : kElementFields)
        if (m_form.view().Modified(f.id)) return true;
    for (const GroupField& g : kGroupFields)
        if (m_form.view().Modified(g.id)) return true;
    return false;
}

void SaveCommand::clearModifiedMarks() {
    for (const ElementField& f : kElementFields) m_form.view().SetModified(f.id, false);
    for (const GroupField& g : kGroupFields) m_form.view().SetModified(g.id, false);
}

const Struct_Weather& SaveCommand::Record() const {
    return m_form.record;
}

bool SaveCommand::Silent() const {
    return m_form.silent;
}

ObservationDateTexts SaveCommand::ObservationDate() const {
    return {m_form.FieldText(fid::Year), m_form.FieldText(fid::Month), m_form.FieldText(fid::Day),
            m_form.FieldText(fid::Hour)};
}

std::string SaveCommand::Findings() {
    CDeruridaApp& app = m_form.app();
    return m_form.record.CheckObservation(app.fixedData, [&app](int id) { return app.LoadText(id); });
}

int SaveCommand::ShowFindings(const std::string& findings, int mode) {
    return m_findingsScreen.ShowFindings(findings, mode);
}
