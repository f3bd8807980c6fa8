#pragma once
// Program-wide settings held by the application object for the whole run.
// Folders end in "/" (the Linux form of the drive-and-backslash paths).
#include <string>

struct ProgramSettings {
    bool JapaneseSystem = false;    // the user's default locale is Japanese
    int Language = 0;               // 1 Japanese, 0 English
    std::string SystemRoot;         // the folder that holds "zerudi/"
    std::string FixedDataFolder;    // SystemRoot + "zerudi/file/": FIXDATA.DAT, MOKSDATA.DAT
    std::string DefaultSaveFolder;  // SystemRoot + "zerudi/data/": where folder selection starts
    std::string FixedDataPath;      // FixedDataFolder + "FIXDATA.DAT"
    std::string ItemsPath;          // FixedDataFolder + "MOKSDATA.DAT"
    std::string ReportFolder;       // key TLX
    std::string LogbookFolder;      // key LOG
    std::string ReportCopyFolder;   // key TLXC
    std::string LogbookCopyFolder;  // key LOGC
    std::string
        FloppyLetter;  // "A" for the first diskette drive found, or the mount point FD names; empty when none
    std::string FloppyRoot;      // its mount point, empty when none
    int StartMedium = 0;         // 2 removable disk, 1 CD-ROM, 0 anything else
    std::string LastReportPath;  // report written by the last save
};

// The settings file, its one section and its keys.
inline constexpr const char* kSettingsFileName = "zerudi.ini";
inline constexpr const char* kSettingsSection = "ZERUDI";
