/*
 * Runs the two copy commands, which go through the same stages with different texts. After a check
 * that there is something to copy, the folder screen sets the target in app.settings, so the paths
 * are built only once it has returned. A target that is the source itself is refused, then the
 * file is spread over diskettes or copied in one go. The copied bytes travel along to the offer to
 * delete the source, which is made only after a finished copy.
 */
#include "files/CopyCommands.h"

#include <filesystem>

#include "app/CDeruridaApp.h"
#include "app/ReportFiles.h"
#include "files/CopyPlan.h"
#include "files/CopyToFloppies.h"
#include "files/FileCopy.h"
#include "files/FindFile.h"
#include "files/FolderPaths.h"
#include "resources/MessageIds.h"

namespace fs = std::filesystem;

namespace {

constexpr int kCopyReportsMode = 2, kCopyLogbookMode = 3;

// Does not follow a symbolic link, so a link whose target is gone still counts as present and the
// officer is asked before it is copied over. The error code keeps a failed lookup from throwing.
bool present(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

void plainBox(CDeruridaApp& app, const char* title, const std::string& text) {
    app.PresentBox(BoxRequest{BoxScreen::ErrorBox, title, text, {"OK"}});
}

bool askYes(CDeruridaApp& app, const std::string& question) {
    return app.AskUser(question, AskButtons::YesNo) == kResultYes;
}

// The officer's Yes to deleting the source: only the bytes the checked copy
// holds are deleted; a source that changed since, or cannot be removed, stays.
void offerDelete(CDeruridaApp& app, int questionId, const std::string& name, const std::string& source,
                 const std::string& copied) {
    if (!askYes(app, FillIn(app.LoadText(questionId), "%s", name))) return;
    if (!DeleteCopiedSource(source, copied))
        app.ShowErrorBox(FillIn(app.LoadText(msg::CopiedSourceNotDeleted), "%s", source), 0);
}

// CopyToFloppies until it comes to an end other than "start again".
int copyToFloppies(CDeruridaApp& app, IRemovableMedium& medium, CopyKind kind, const std::string& source,
                   const std::string& destination, std::string& copied) {
    int result = kFloppyAgain;
    // The body is empty because the call sits in the condition. Each start clears copied and reads
    // the source again, so at the end it holds the last run's bytes only.
    while ((result = CopyToFloppies(app, medium, kind, source, destination, copied)) == kFloppyAgain) {
    }
    return result;
}

void reportCopied(CDeruridaApp& app, const std::string& name, const std::string& source,
                  const std::string& copied) {
    plainBox(app, kBackupSucceededTitle, FillIn(app.LoadText(msg::ReportCopySucceeded), "%s", name));
    offerDelete(app, msg::DeleteSourceReport, name, source, copied);
}

void logbookCopied(CDeruridaApp& app, const std::string& source, const std::string& copied) {
    app.ShowErrorBox("", msg::LogbookCopySucceeded);
    offerDelete(app, msg::DeleteSourceLogbook, "immt5.log", source, copied);
}

}  // namespace

void CopyReportCommand(CDeruridaApp& app, ICopyScreens& screens, IRemovableMedium& medium) {
    ProgramSettings& s = app.settings;
    // The empty folder is tested first, so List is never called without a folder.
    if (s.ReportFolder.empty() || CFindFile::List(s.ReportFolder, ".tlx", &app).empty()) {
        app.ShowErrorBox("", msg::NoReportsToCopy);
        return;
    }
    // A first copy starts from the save folder. Confirming it unchanged is caught by the
    // SameFolder test below. Cancelling the screen does not undo this assignment here.
    if (s.ReportCopyFolder.empty()) s.ReportCopyFolder = s.ReportFolder;
    std::string name;
    if (!screens.CopyFolderScreen(kCopyReportsMode, name) || name.empty()) return;

    // The folder the screen has just stored, in memory even when the settings
    // file refused it.
    const std::string source = PathInFolder(s.ReportFolder, name);
    const std::string destination = PathInFolder(s.ReportCopyFolder, name);
    // Must stay ahead of both ways of copying: deleting the source after copying a file onto
    // itself would leave no copy at all.
    if (SameFolder(s.ReportFolder, s.ReportCopyFolder) || SameFile(source, destination)) {
        app.ShowErrorBox("", msg::OtherCopyFolder);
        return;
    }

    std::string copied;
    if (OnFloppyDrive(destination, s.FloppyRoot)) {
        // An unreadable source ends in the last branch, as a failed copy. Only kFloppyWritten
        // leads to the offer to delete.
        const int result = copyToFloppies(app, medium, CopyKind::Report, source, destination, copied);
        if (result == kFloppyWritten)
            reportCopied(app, name, source, copied);
        else if (result == kFloppyCancelled)
            plainBox(app, kBackupFailedTitle, FillIn(app.LoadText(msg::ReportCopyCancelled), "%s", name));
        else if (result == kFloppySourceMissing)
            app.ShowErrorBox("", msg::NoReportsToCopy);
        else
            app.ShowErrorBox("", msg::ReportCopyFailed);
        return;
    }

    // The diskette branch has returned by now; it asks its own overwrite question for each disk.
    if (present(destination) && !askYes(app, FillIn(app.LoadText(msg::OverwriteReportCopy), "%s", name))) {
        plainBox(app, kBackupFailedTitle, FillIn(app.LoadText(msg::ReportCopyCancelled), "%s", name));
        return;
    }
    if (CopyFileWhole(source, destination, copied) != CopyOutcome::Copied) {
        app.ShowErrorBox("", msg::ReportCopyFailed);
        return;
    }
    reportCopied(app, name, source, copied);
}

// Follows the same order as CopyReportCommand, but LogbookPath gives the file its name, so nothing
// is chosen on the screen and the string it fills is ignored.
void CopyLogbookCommand(CDeruridaApp& app, ICopyScreens& screens, IRemovableMedium& medium) {
    ProgramSettings& s = app.settings;
    if (s.LogbookFolder.empty() || !present(LogbookPath(s.LogbookFolder))) {
        app.ShowErrorBox("", msg::NoLogbookToCopy);
        return;
    }
    if (s.LogbookCopyFolder.empty()) s.LogbookCopyFolder = s.LogbookFolder;
    std::string unused;
    if (!screens.CopyFolderScreen(kCopyLogbookMode, unused)) return;

    const std::string source = LogbookPath(s.LogbookFolder);
    const std::string destination = LogbookPath(s.LogbookCopyFolder);
    if (SameFolder(s.LogbookFolder, s.LogbookCopyFolder) || SameFile(source, destination)) {
        app.ShowErrorBox("", msg::OtherCopyFolder);
        return;
    }

    std::string copied;
    if (OnFloppyDrive(destination, s.FloppyRoot)) {
        const int result = copyToFloppies(app, medium, CopyKind::Logbook, source, destination, copied);
        if (result == kFloppyWritten)
            logbookCopied(app, source, copied);
        else if (result == kFloppyCancelled)
            app.ShowErrorBox("", msg::LogbookCopyCancelled);
        else if (result == kFloppySourceMissing)
            app.ShowErrorBox("", msg::NoLogbookToCopy);
        else
            app.ShowErrorBox("", msg::LogbookCopyFailed);
        return;
    }

    if (present(destination) && !askYes(app, app.LoadText(msg::OverwriteLogbookCopy))) {
        app.ShowErrorBox("", msg::LogbookCopyCancelled);
        return;
    }
    // Any outcome but Copied returns here, before the source can be offered for deletion.
    if (CopyFileWhole(source, destination, copied) != CopyOutcome::Copied) {
        app.ShowErrorBox("", msg::LogbookCopyFailed);
        return;
    }
    logbookCopied(app, source, copied);
}
