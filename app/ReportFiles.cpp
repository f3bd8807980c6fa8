#include "app/ReportFiles.h"

#include <cerrno>

#include "app/CAssistantClass.h"
#include "app/CDeruridaApp.h"
#include "app/TextUtil.h"
#include "core/NumberText.h"
#include "resources/MessageIds.h"

namespace {

// A report line is far shorter; a longer first line is not a report.
constexpr std::size_t kReportLineLimit = 1023;

// Room a write asks for beyond its own bytes.
constexpr unsigned long long kSpareBytes = 10;

std::string TwoFigures(int value) {
    return numtext::FormatInt(value, 2, true);
}

std::string FullPath(const CDeruridaApp& app, const std::string& path) {
    return path.empty() || path.front() == '/' ? path : app.platform().paths.currentFolder() + path;
}

// Free bytes of the drive that holds path: a fixed disk reports 1 KB, which
// is room enough for any report or record; a removable one reports what it
// has, and 0 when no diskette is in the drive.
unsigned long long FreeBytesFor(const CDeruridaApp& app, const std::string& path) {
    const std::string full = FullPath(app, path);
    const auto drive = DriveOfPath(app.platform().drives, full);
    return CAssistantClass(app.platform()).FreeSpaceKB(drive ? drive->root : full) * 1024;
}

// The diskette prompt for a write that needs bytes: 0 when the write may go
// ahead, else the message to ask.
int DiskettePrompt(const CDeruridaApp& app, const std::string& path, std::size_t bytes) {
    const unsigned long long free = FreeBytesFor(app, path);
    if (free == 0) return msg::InsertDiskette;
    if (free < bytes + kSpareBytes) return msg::DisketteFull;
    return 0;
}

bool OfficerPressesOk(CDeruridaApp& app, int id) {
    return app.AskUser(app.LoadText(id), AskButtons::OkCancel) == kResultOk;
}

}  // namespace

std::string ReportFileName(const Struct_Weather& record) {
    const std::string& year = record.Year;
    const std::string century = year.size() > 2 ? year.substr(year.size() - 2) : year;
    return century + record.Month + record.YY + record.GG + ".tlx";
}

std::string PathInFolder(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string LogbookPath(const std::string& folder) {
    return PathInFolder(folder, "immt5.log");
}

int DaysInMonth(int year, int month) {
    switch (month) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        case 2: {
            // 1900 and 2100 have no 29 February; 2000 had one.
            const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
            return leap ? 29 : 28;
        }
        default:
            return 30;
    }
}

std::string PreviousReportPath(const std::string& folder, int year, int month, int day, int hour) {
    hour -= 3;
    if (hour < 0) {
        hour += 24;
        if (--day == 0) {
            if (--month == 0) {
                --year;
                month = 12;
            }
            day = DaysInMonth(year, month);
        }
    }
    // Two figures of the year with a leading zero, as the report names of
    // 2000-2009 have them ("05" for 2005).
    const int century = ((year % 100) + 100) % 100;
    return PathInFolder(
        folder, TwoFigures(century) + TwoFigures(month) + TwoFigures(day) + TwoFigures(hour) + ".tlx");
}

bool ObservationDateValid(std::string year, std::string month, std::string day, std::string hour) {
    for (std::string* text : {&year, &month, &day, &hour}) {
        TrimText(*text);
        if (text->empty()) return false;
    }
    const int y = numtext::LeadingInt(year);
    const int m = numtext::LeadingInt(month);
    const int d = numtext::LeadingInt(day);
    const int h = numtext::LeadingInt(hour);
    return m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m) && h >= 0 && h <= 23;
}

bool OnRemovableDrive(const CDeruridaApp& app, const std::string& path) {
    const auto drive = DriveOfPath(app.platform().drives, FullPath(app, path));
    return drive && drive->kind == DriveKind::Removable;
}

std::string FailedWriteText(const CDeruridaApp& app, const std::string& path, int error) {
    int reason = msg::FileNotWritten;
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            reason = msg::FileNotWrittenDiskFull;
            break;
        case EACCES:
        case EPERM:
        case EROFS:
            reason = msg::FileNotWrittenWriteProtected;
            break;
        case ENOENT:
        case ENOTDIR:
            reason = msg::FileNotWrittenFolderGone;
            break;
        default:
            break;
    }
    std::string text = app.LoadText(reason);
    if (const std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, path);
    return app.LoadText(msg::SetFdMount) + "\n" + text + "\n" + app.LoadText(msg::FailedWriteRetryOrStop);
}

int WriteReportFile(CDeruridaApp& app, IObservationFiles& files, const std::string& path,
                    const std::string& text, bool syncFolder) {
    if (path.empty()) return kReportRetry;
    // The diskette prompts belong to a diskette: on any other drive a failed
    // write says what went wrong (the caller asks with FailedWriteText).
    const bool removable = OnRemovableDrive(app, path);
    int prompt = DiskettePrompt(app, path, text.size());
    if (prompt == 0) {
        switch (files.ReplaceWhole(path, text, syncFolder)) {
            case FileWriteStatus::Written:
                return kReportWritten;
            case FileWriteStatus::WriteFailed:
                return kReportWriteFailed;
            case FileWriteStatus::OpenFailed:
                if (!removable) return kReportWriteFailed;
                prompt = msg::DisketteFileNotOpened;
                break;
        }
    }
    return OfficerPressesOk(app, prompt) ? kReportRetry : kReportCancelled;
}

int AppendLogbookRecord(CDeruridaApp& app, IObservationFiles& files, const std::string& path,
                        const std::string& record) {
    if (path.empty()) return 0;
    const std::string line = record + "\r\n";
    for (;;) {
        int prompt = DiskettePrompt(app, path, record.size());
        // A failed write was cut back to the logbook as it stood; the officer
        // may exchange the diskette, make room or lift the write protection,
        // and try again.
        bool ok = false;
        if (prompt == 0) {
            if (files.AppendLine(path, line) == FileWriteStatus::Written) return 0;
            if (OnRemovableDrive(app, path))
                prompt = msg::DisketteFileNotOpened;
            else
                ok = app.AskUser(FailedWriteText(app, path, files.LastError()), AskButtons::OkCancel) ==
                     kResultOk;
        }
        if (prompt != 0) ok = OfficerPressesOk(app, prompt);
        if (!ok) {
            app.ShowErrorBox("", msg::SaveCancelled);
            return -1;
        }
    }
}

std::string ReadReportFile(const IObservationFiles& files, const std::string& path) {
    std::string line;
    if (path.empty() || !files.ReadFirstLine(path, kReportLineLimit, line)) return {};
    return line;
}

PreviousReport ReadPreviousReport(const IObservationFiles& files, const std::string& folder, int year,
                                  int month, int day, int hour) {
    const std::string path = PreviousReportPath(folder, year, month, day, hour);
    if (path.empty() || !files.Exists(path)) return {};
    const std::string text = ReadReportFile(files, path);
    return text.empty() ? PreviousReport{} : ParsePreviousReport(text);
}
