#include "app/ReportSaver.h"

#include <algorithm>

#include "app/CDeruridaApp.h"
#include "app/ReportFiles.h"
#include "core/NumberText.h"

namespace {

// More than any report; a larger file of a report's name is not put back.
constexpr std::size_t kReportFileLimit = 64 * 1024;

}  // namespace

ReportSaver::ReportSaver(CDeruridaApp& app, ISaveForm& form, IObservationFiles& files)
    : m_app(app), m_form(form), m_files(files) {}

int ReportSaver::SaveWeatherReport(int mode) {
    ProgramSettings& settings = m_app.settings;
    settings.LastReportPath.clear();
    m_replacedReport.reset();
    m_replacedExisting = false;
    const Struct_Weather& record = m_form.Record();

    const std::string name = ReportFileName(record);
    if (name == ".tlx") {
        m_app.errorFlag = 1;
        if (!m_form.Silent()) m_app.ShowErrorBox("", 33009);
        return kNotSaved;
    }
    const std::string path = PathInFolder(settings.ReportFolder, name);
    settings.LastReportPath = path;

    std::string text = record.BuildShipMessage(m_app.fixedData, m_app.fixedData.DewPointMethod == 1);
    const std::string findings = m_form.Findings();
    std::replace(text.begin(), text.end(), '&', ' ');

    if (!findings.empty()) {
        const int choice = m_form.ShowFindings(findings, mode);
        if (choice != 1) return choice;
    }

    if (m_files.Exists(path)) {
        if (m_app.AskUser(m_app.LoadText(33344), 4) == kResultNo) return kNotSaved;
        m_replacedExisting = true;
        std::string old;
        if (m_files.ReadWhole(path, kReportFileLimit, old)) m_replacedReport = std::move(old);
    }
    const ObservationDateTexts date = m_form.ObservationDate();
    if (!ObservationDateValid(date.Year, date.Month, date.Day, date.Hour)) {
        m_app.ShowErrorBox("", 33009);
        return kDateInvalid;
    }

    // OK at a diskette prompt writes again; a write that fails by itself is
    // not retried, or a full disk would hang the program with the officer
    // unable to leave it.
    int written = WriteReportFile(m_app, m_files, path, text);
    while (written == kReportRetry) {
        m_app.errorFlag = 1;
        if (!m_form.Silent()) m_app.ShowErrorBox("", 33207);
        written = WriteReportFile(m_app, m_files, path, text);
    }
    if (written == kReportWriteFailed) {
        m_app.ShowErrorBox("", 33207);
        return kSaveCancelled;
    }
    if (written != kReportWritten) return kSaveCancelled;
    m_app.errorFlag = 1;
    if (!m_form.Silent()) m_app.ShowErrorBox("", 33008);
    return kSaved;
}

int ReportSaver::SaveReportAndLogbook(int mode) {
    const std::string logPath = LogbookPath(m_app.settings.LogbookFolder);
    const int saved = SaveWeatherReport(mode);
    if (saved == kSaveCancelled) {
        m_app.ShowErrorBox("", 37032);
        return kSaveCancelled;
    }
    if (saved != kSaved) return saved;

    std::string record;
    m_form.Record().BuildLogbookRecord(m_app.fixedData, m_app.items, record);
    // The logbook leaves a figure that was not observed blank.
    std::replace(record.begin(), record.end(), '/', ' ');
    if (AppendLogbookRecord(m_app, m_files, logPath, record) == -1) {
        // A report without its logbook record would be a report the logbook
        // does not know of: the report goes back to what it was before.
        undoReport();
        return kSaveCancelled;
    }
    return kSaved;
}

void ReportSaver::undoReport() {
    const std::string& path = m_app.settings.LastReportPath;
    if (!m_replacedExisting) {
        m_files.Remove(path);
        return;
    }
    // The report this save replaced has its record in the logbook already;
    // removing the file would lose it. Should it not go back (it could not be
    // read, or the diskette is gone), the new report stays: a report is never
    // removed without another in its place.
    if (m_replacedReport) m_files.ReplaceWhole(path, *m_replacedReport);
}
