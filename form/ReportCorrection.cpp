#include "form/ReportCorrection.h"

#include <map>

#include "app/CDeruridaApp.h"
#include "app/ReportFiles.h"
#include "form/CDeruridaDlg.h"
#include "form/FormFields.h"
#include "form/ReportGroups.h"
#include "form/SaveCommand.h"
#include "platform/ObservationFiles.h"
#include "resources/MessageIds.h"

namespace {

// Every edit box empty and a record with nothing but what the ship's settings
// fix: nothing of the observation on the form may stay behind in the one
// loaded, not even what the report does not carry (the apparent wind, the
// ship's heading and course kept for the logbook).
void emptyForm(CDeruridaDlg& form) {
    IFormView& view = form.view();
    for (const ElementField& f : kElementFields) view.SetText(f.id, "");
    for (const GroupField& g : kGroupFields) view.SetText(g.id, "");
    view.SetText(fid::SeaLevel, "");
    form.readForm();
    form.record = Struct_Weather(form.app().fixedData, form.app().items);
    form.SetFixedRecordElements();
    form.text[fid::GIce] = "ICE";
    form.text[fid::GTransmit] = "BBXX";
}

bool loadFailed(CDeruridaDlg& form) {
    form.ReportError(msg::LoadFileFailed);  // no box: the command loads silently
    return false;
}

}  // namespace

bool LoadSavedReport(CDeruridaDlg& form, IReportCorrectionScreen& screen) {
    std::string path;
    if (!screen.ChooseReport(path)) return false;
    const IObservationFiles& files = ObservationFilesOf(form);
    if (path.empty() || !files.Exists(path)) return loadFailed(form);
    const std::string reportText = ReadReportFile(files, path);
    if (reportText.empty()) return loadFailed(form);

    emptyForm(form);
    std::string year, month;
    ReportYearMonth(path, year, month);
    form.text[fid::Year] = year;
    form.text[fid::Month] = month;
    form.record.Year = year;
    form.record.Month = month;
    form.writeForm();

    std::map<int, std::string> groups;
    if (!SplitReportIntoGroups(reportText, groups)) {
        form.readForm();
        return loadFailed(form);
    }
    for (const auto& [id, group] : groups) form.text[id] = group;
    form.writeForm();
    form.DecodeAllGroups();
    return true;
}

void CorrectReportsCommand(CDeruridaDlg& form, SaveCommand& save, IReportCorrectionScreen& screen) {
    CDeruridaApp& app = form.app();
    form.menuCommand = true;
    if (save.formModified() &&
        app.AskUser(app.LoadText(msg::AskSaveThisReport), AskButtons::YesNo) == kResultYes) {
        const int saved = save.SaveReportOnly(1);
        // Back to the form to correct it, or a save the officer cancelled at
        // a diskette prompt: the observation is not in a report file, and
        // loading another would throw it away.
        if (saved == kDateInvalid || saved == kSaveCancelled) {
            form.menuCommand = false;
            return;
        }
    }
    form.silent = true;
    // Afterwards the flag tells whether the report loaded held errors, not
    // whether a box was shown before.
    app.errorFlag = 0;
    if (!LoadSavedReport(form, screen)) {
        // Nothing loaded: a new observation, with nothing left of the one
        // given up (its groups would be decoded into the new one).
        emptyForm(form);
        form.writeForm();
        form.NewObservation();
    }
    // The focus goes first, while the form is still silent: the check of the
    // field it leaves runs on the loaded text and would mark the form as
    // modified, and a report just loaded must not be offered for saving.
    form.view().focusField(fid::Year);
    save.clearModifiedMarks();
    form.silent = false;
    form.writeForm();
    form.menuCommand = false;
    form.dateEntered = false;
    form.correctionLoaded = true;
}
