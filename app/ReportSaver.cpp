#include "app/ReportSaver.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <system_error>

#include "app/CDeruridaApp.h"
#include "app/ReportFiles.h"
#include "core/NumberText.h"
#include "platform/AtomicFile.h"
#include "resources/MessageIds.h"

namespace {

// More than any report; a larger file of a report's name is not put back.
constexpr std::size_t kReportFileLimit = 64 * 1024;

// prepareReport found nothing against writing the report.
constexpr int kWriteIt = 100;

constexpr const char* kPendingHeader = "ZERUDI pending save";

// Reads "key value\n" at pos; false when the next line is not key.
bool takeLine(std::string_view bytes, std::size_t& pos, std::string_view key, std::string& value) {
    const std::size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) return false;
    const std::string_view lineText = bytes.substr(pos, end - pos);
    if (lineText.size() < key.size() + 1 || lineText.substr(0, key.size()) != key ||
        lineText[key.size()] != ' ')
        return false;
    value = std::string(lineText.substr(key.size() + 1));
    pos = end + 1;
    return true;
}

// FNV-1a over the note, in hexadecimal: tells a whole note from a mixed one.
std::string checkFigures(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char figures[17];
    std::snprintf(figures, sizeof figures, "%016llx", static_cast<unsigned long long>(hash));
    return figures;
}

}  // namespace

std::string EncodePendingSave(const PendingSave& save) {
    const std::string body = std::string(kPendingHeader) + "\nreport " + save.reportPath + "\ntext " +
                             save.reportText + "\nlogbook " + save.logbookPath + "\nsize " +
                             std::to_string(save.logbookSizeBefore) + "\nrecord " + save.record + "\nend\n";
    return body + "check " + checkFigures(body) + "\n";
}

bool DecodePendingSave(std::string_view bytes, PendingSave& save) {
    std::size_t pos = 0;
    const std::string header = std::string(kPendingHeader) + "\n";
    if (bytes.substr(0, header.size()) != header) return false;
    pos = header.size();
    std::string size;
    if (!takeLine(bytes, pos, "report", save.reportPath) || !takeLine(bytes, pos, "text", save.reportText) ||
        !takeLine(bytes, pos, "logbook", save.logbookPath) || !takeLine(bytes, pos, "size", size) ||
        !takeLine(bytes, pos, "record", save.record) || bytes.substr(pos, 4) != "end\n")
        return false;
    // The note is written over the last one in place: a power cut in the
    // middle can leave the first part of the new note before the rest of the
    // old one, which must not be taken for a note.
    pos += 4;
    const std::size_t bodyEnd = pos;
    std::string check;
    if (!takeLine(bytes, pos, "check", check) || pos != bytes.size() ||
        check != checkFigures(bytes.substr(0, bodyEnd)))
        return false;
    if (save.reportPath.empty() || save.logbookPath.empty() || save.record.empty()) return false;
    const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), save.logbookSizeBefore);
    return error == std::errc() && end == size.data() + size.size() && !size.empty();
}

std::string PendingSavePath(const ProgramSettings& settings) {
    if (settings.SystemRoot.empty()) return {};
    return settings.SystemRoot + "zerudi/save.pending";
}

int CompletePendingSave(CDeruridaApp& app, IObservationFiles& files) {
    const std::string note = PendingSavePath(app.settings);
    std::string bytes;
    PendingSave save;
    // An empty note: the last save completed. A note that does not decode
    // was cut short by a power cut while it was written, before the report
    // or the logbook was touched.
    if (note.empty() || !files.ReadWhole(note, kReportFileLimit, bytes) || !DecodePendingSave(bytes, save))
        return 0;
    std::string report;
    bool done = (files.ReadWhole(save.reportPath, kReportFileLimit, report) && report == save.reportText) ||
                files.ReplaceWhole(save.reportPath, save.reportText) == FileWriteStatus::Written;
    done = done && files.CompleteAppend(save.logbookPath, save.record + "\r\n", save.logbookSizeBefore) ==
                       FileWriteStatus::Written;
    if (done) {
        files.ClearNote(note);
        return 1;
    }
    // Kept, so that the next start tries again (until the next save writes
    // a note of its own); the officer learns now which report is without its
    // logbook line.
    std::string text = app.LoadText(msg::SaveInterruptedNoLogbookLine);
    if (const std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, save.reportPath);
    app.ShowErrorBox(text, 0);
    return 0;
}

ReportSaver::ReportSaver(CDeruridaApp& app, ISaveForm& form, IObservationFiles& files)
    : m_app(app), m_form(form), m_files(files) {}

int ReportSaver::prepareReport(int mode, std::string& path, std::string& text) {
    ProgramSettings& settings = m_app.settings;
    settings.LastReportPath.clear();
    m_replacedReport.reset();
    m_replacedExisting = false;
    const Struct_Weather& record = m_form.Record();

    const std::string name = ReportFileName(record);
    if (name == ".tlx") {
        m_app.errorFlag = 1;
        if (!m_form.Silent()) m_app.ShowErrorBox("", msg::SaveNeedsDate);
        return kNotSaved;
    }
    path = PathInFolder(settings.ReportFolder, name);
    settings.LastReportPath = path;

    text = record.BuildShipMessage(m_app.fixedData, m_app.fixedData.DewPointMethod == 1);
    const std::string findings = m_form.Findings();
    std::replace(text.begin(), text.end(), '&', ' ');

    if (!findings.empty()) {
        const int choice = m_form.ShowFindings(findings, mode);
        if (choice != 1) return choice;
    }

    if (m_files.Exists(path)) {
        if (m_app.AskUser(m_app.LoadText(msg::ReplaceReportFile), AskButtons::YesNo) == kResultNo)
            return kNotSaved;
        m_replacedExisting = true;
        std::string old;
        if (m_files.ReadWhole(path, kReportFileLimit, old)) m_replacedReport = std::move(old);
    }
    const ObservationDateTexts date = m_form.ObservationDate();
    if (!ObservationDateValid(date.Year, date.Month, date.Day, date.Hour)) {
        m_app.ShowErrorBox("", msg::SaveNeedsDate);
        return kDateInvalid;
    }
    // Temporary files of a program killed during an earlier save would fill
    // a small medium until saves fail.
    RemoveStaleTemporaryFiles(PathInFolder(settings.ReportFolder, ""));
    return kWriteIt;
}

int ReportSaver::writeReport(const std::string& path, const std::string& text, bool noted) {
    // OK at a diskette prompt writes again; a write that fails by itself is
    // not retried without the officer's word, or a full disk would hang the
    // program with the officer unable to leave it.
    int written = WriteReportFile(m_app, m_files, path, text, !noted);
    for (;;) {
        if (written == kReportRetry) {
            m_app.errorFlag = 1;
            if (!m_form.Silent()) m_app.ShowErrorBox("", msg::SetFdMount);
        } else if (written == kReportWriteFailed) {
            if (OnRemovableDrive(m_app, path)) {
                m_app.ShowErrorBox("", msg::SetFdMount);
                return kSaveCancelled;
            }
            // Not a diskette to exchange: the officer learns why (no room,
            // write protection, the folder gone) and may try again.
            m_app.errorFlag = 1;
            if (m_app.AskUser(FailedWriteText(m_app, path, m_files.LastError()), AskButtons::OkCancel) !=
                kResultOk)
                return kSaveCancelled;
        } else {
            break;
        }
        written = WriteReportFile(m_app, m_files, path, text, !noted);
    }
    if (written != kReportWritten) return kSaveCancelled;
    m_app.errorFlag = 1;
    if (!m_form.Silent()) m_app.ShowErrorBox("", msg::SaveSucceeded);
    return kSaved;
}

int ReportSaver::SaveWeatherReport(int mode) {
    std::string path, text;
    const int prepared = prepareReport(mode, path, text);
    if (prepared != kWriteIt) return prepared;
    return writeReport(path, text, false);
}

int ReportSaver::SaveReportAndLogbook(int mode) {
    const std::string logPath = LogbookPath(m_app.settings.LogbookFolder);
    std::string path, text;
    const int prepared = prepareReport(mode, path, text);
    if (prepared != kWriteIt) return prepared;

    PendingSave pending;
    pending.reportPath = path;
    pending.reportText = text;
    pending.logbookPath = logPath;
    m_form.Record().BuildLogbookRecord(m_app.fixedData, m_app.items, pending.record);
    // The logbook leaves a figure that was not observed blank.
    std::replace(pending.record.begin(), pending.record.end(), '/', ' ');
    RemoveStaleTemporaryFiles(PathInFolder(m_app.settings.LogbookFolder, ""));

    // Before either file is touched, a note of the whole save goes to the
    // program's own folder, synced: a kill or a power cut after this point
    // leaves the note, and the next start completes the report and the
    // logbook line from it, so the officer never finds one without the other.
    // The note carries the logbook's size, so that the next start can tell a
    // record that reached the logbook from one that did not.
    const std::string notePath = PendingSavePath(m_app.settings);
    pending.logbookSizeBefore = m_files.SizeOf(logPath);
    // The note is one line per value: a value with a line break in it (a
    // folder named so) cannot be noted, and the save goes on without a note.
    const auto oneLine = [](const std::string& value) { return value.find('\n') == std::string::npos; };
    const bool noted = !notePath.empty() && oneLine(text) && oneLine(path) && oneLine(logPath) &&
                       m_files.WriteNote(notePath, EncodePendingSave(pending)) == FileWriteStatus::Written;
    const auto forget = [&] {
        if (noted) m_files.ClearNote(notePath);
    };

    if (writeReport(path, text, noted) != kSaved) {
        forget();
        m_app.ShowErrorBox("", msg::SaveCancelled);
        return kSaveCancelled;
    }
    if (AppendLogbookRecord(m_app, m_files, logPath, pending.record) == -1) {
        // A report without its logbook record would be a report the logbook
        // does not know of: the report goes back to what it was before.
        undoReport();
        forget();
        return kSaveCancelled;
    }
    forget();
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
