#pragma once
// The two copy commands of the File menu: "Copy a weather report" and "Copy
// the marine meteorological logbook". Each asks for the target folder on the
// folder screen, copies the file there (or onto diskettes when the folder is
// on the diskette drive), tells the officer where it went and offers to
// delete the source.
#include <string>

#include "platform/RemovableMedium.h"

class CDeruridaApp;

class ICopyScreens {
  public:
    virtual ~ICopyScreens() = default;
    // The folder screen in mode 2 (reports; the report chooser is part of its
    // OK) or 3 (logbook), opened on the save folder. True on OK: the target
    // is then in ReportCopyFolder / LogbookCopyFolder, and report holds the
    // report chosen (mode 2).
    virtual bool CopyFolderScreen(int mode, std::string& report) = 0;
};

inline constexpr int kCopyReportsCommand = 32821;
inline constexpr int kCopyLogbookCommand = 32822;

// The captions of the two plain boxes of the report copy, English in both languages.
inline constexpr const char* kBackupSucceededTitle = "BackUp Success";
inline constexpr const char* kBackupFailedTitle = "BACKUP FAILED";

void CopyReportCommand(CDeruridaApp& app, ICopyScreens& screens, IRemovableMedium& medium);
void CopyLogbookCommand(CDeruridaApp& app, ICopyScreens& screens, IRemovableMedium& medium);
