#include "app/CDeruridaApp.h"

#include <filesystem>
#include <system_error>

#include "app/CAssistantClass.h"
#include "app/CIniEx.h"
#include "app/FixedDataFile.h"
#include "app/ObservationItemsFile.h"
#include "app/ReportSaver.h"
#include "app/StringTable.h"
#include "platform/AtomicFile.h"
#include "resources/MessageIds.h"

namespace fs = std::filesystem;

namespace {
bool isFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}
}  // namespace

CDeruridaApp::CDeruridaApp(PlatformServices platform, IStartupScreens& screens)
    : m_platform(platform), m_screens(screens) {}

bool CDeruridaApp::InitInstance() {
    exitInProgress = false;
    errorFlag = 0;
    messageBoxGuard = false;
    m_startupFailure.clear();
    settings.JapaneseSystem = m_platform.locale.isJapanese();
    if (!takeInstanceLock()) return false;
    if (!ReadSettings()) return false;
    DetectFloppyDrive();
    // Before anything else may write a report or a logbook line.
    RecoverInterruptedSave();
    PrepareFoldersAndData();
    m_screens.RunMainForm(*this);
    SaveSettingsAtExit();
    return false;
}

IObservationFiles& CDeruridaApp::observationFiles() {
    static SystemObservationFiles systemFiles;
    return m_files ? *m_files : systemFiles;
}

bool CDeruridaApp::takeInstanceLock() {
    const std::string folder = m_platform.paths.dataRoot() + "zerudi/";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (m_instanceLock.Acquire(folder + "zerudi.lock") != InstanceLock::Result::HeldByAnother) return true;
    // The settings are the other program's: read the language without
    // rewriting the file.
    {
        CIniEx ini(CAssistantClass(m_platform).ModuleDirectory(), folder);
        const std::string lang =
            ini.Open(kSettingsFileName, false) ? ini.GetValue(kSettingsSection, "LANG", "") : "";
        settings.Language = settings.JapaneseSystem && lang == "JPN" ? 1 : 0;
    }
    ShowErrorBox("", msg::AlreadyRunning);
    m_startupFailure = "another zerudi is already running on the data root " + m_platform.paths.dataRoot();
    return false;
}

void CDeruridaApp::RecoverInterruptedSave() {
    // Temporary files of a killed save would fill a small medium until saves fail.
    const std::string folder = settings.SystemRoot + "zerudi/";
    for (const std::string& f : {folder, folder + "file/", settings.ReportFolder, settings.LogbookFolder})
        if (!f.empty()) RemoveStaleTemporaryFiles(f);
    CompletePendingSave(*this, observationFiles());
}

bool CDeruridaApp::ReadSettings() {
    settings.SystemRoot = m_platform.paths.dataRoot();
    const std::string settingsFolder = settings.SystemRoot + "zerudi/";
    std::string lang;
    {
        CIniEx ini(CAssistantClass(m_platform).ModuleDirectory(), settingsFolder);
        if (!ini.Open(kSettingsFileName, true)) {
            m_startupFailure = "cannot open " + settingsFolder + kSettingsFileName + ", and the template " +
                               m_platform.paths.programFolder() + kSettingsFileName +
                               " cannot be copied there";
            return false;
        }
        settings.FloppyLetter.clear();
        settings.FloppyRoot.clear();
        // Linux drives have no letters: FD may name the mount point of a USB
        // stick that stands in for the diskette ("/media/officer/STICK").
        const std::string fd = ini.GetValue(kSettingsSection, "FD", "");
        if (!fd.empty() && fd[0] == '/') settings.FloppyLetter = fd;
        lang = ini.GetValue(kSettingsSection, "LANG", "");
        // Only a Japanese system may run in Japanese: elsewhere the fonts and
        // the officer's reading are not to be assumed.
        if (!settings.JapaneseSystem) lang = "ENG";
        settings.LogbookFolder = ini.GetValue(kSettingsSection, "LOG", "");
        settings.ReportFolder = ini.GetValue(kSettingsSection, "TLX", "");
        settings.LogbookCopyFolder = ini.GetValue(kSettingsSection, "LOGC", "");
        settings.ReportCopyFolder = ini.GetValue(kSettingsSection, "TLXC", "");
    }  // closing rewrites the file in its canonical form

    std::error_code ec;
    settings.FixedDataFolder = settingsFolder + "file/";
    if (!fs::is_directory(settings.FixedDataFolder, ec)) fs::create_directories(settings.FixedDataFolder, ec);
    settings.DefaultSaveFolder = settingsFolder + "data/";
    if (!fs::is_directory(settings.DefaultSaveFolder, ec))
        fs::create_directories(settings.DefaultSaveFolder, ec);

    if (lang.empty()) {
        m_startupFailure = "the key LANG of section [ZERUDI] in " + settingsFolder + kSettingsFileName +
                           " is empty or missing (it must be JPN or ENG)";
        return false;
    }
    settings.Language = lang == "JPN" ? 1 : 0;
    return true;
}

bool CDeruridaApp::IsFloppyDrive(const Drive& drive) const {
    return drive.kind == DriveKind::Removable && drive.floppy;
}

bool CDeruridaApp::DetectFloppyDrive() {
    if (!settings.FloppyLetter.empty() && !settings.FloppyRoot.empty()) return true;
    if (!settings.FloppyLetter.empty() && settings.FloppyLetter[0] == '/') {
        settings.FloppyRoot =
            settings.FloppyLetter.back() == '/' ? settings.FloppyLetter : settings.FloppyLetter + "/";
        return true;
    }
    for (const Drive& d : m_platform.drives.drives()) {
        if (!IsFloppyDrive(d)) continue;
        // Linux has no drive letters; the first diskette drive is "A", as it was aboard.
        settings.FloppyLetter = "A";
        settings.FloppyRoot = d.root;
        return true;
    }
    return false;
}

bool CDeruridaApp::onFloppy(const std::string& path) const {
    return !settings.FloppyRoot.empty() && path.rfind(settings.FloppyRoot, 0) == 0;
}

void CDeruridaApp::checkFolder(std::string& folder, FolderKind kind, const char* key) {
    if (isFolder(folder)) return;
    // A folder on the diskette is kept: the diskette may simply not be inserted.
    if (!folder.empty() && onFloppy(folder)) return;
    folder.clear();
    std::string chosen;
    if (m_screens.SelectFolder(kind, settings.DefaultSaveFolder, chosen) && !chosen.empty()) {
        folder = chosen;
        StoreSetting(key, chosen);
    }
}

void CDeruridaApp::PrepareFoldersAndData() {
    settings.StartMedium = CAssistantClass(m_platform).StartMediumKind();
    settings.FixedDataPath = settings.FixedDataFolder + "FIXDATA.DAT";
    settings.ItemsPath = settings.FixedDataFolder + "MOKSDATA.DAT";
    checkFolder(settings.ReportFolder, FolderKind::Report, "TLX");
    checkFolder(settings.LogbookFolder, FolderKind::Logbook, "LOG");

    std::error_code ec;
    const bool fixedExisted = fs::exists(settings.FixedDataPath, ec);
    const bool fixedWrongLength =
        fixedExisted && fs::file_size(settings.FixedDataPath, ec) != kFixedDataFileSize;
    FixedShipData values;
    const bool fixedOk = m_screens.FixedDataScreen(settings.FixedDataPath, values);
    SetFixedData(values);
    // A damaged file (wrong length) is replaced by what the officer has just
    // entered, or it would ask for the same data at every start.
    if (fixedOk && (!fixedExisted || fixedWrongLength)) WriteFixedData();

    // A damaged MOKSDATA.DAT is not repaired here: the screen shows the
    // defaults, and only the officer's OK there writes the file.
    const bool itemsExisted = fs::exists(settings.ItemsPath, ec);
    ObservationItems switches;
    m_screens.ObservationItemsScreen(settings.ItemsPath, itemsExisted, switches);
    items = switches;
}

void CDeruridaApp::SetFixedData(const FixedShipData& values) {
    fixedData = values;
    fixedData.SstMethodInUse = values.SstMethod;
}

bool CDeruridaApp::WriteFixedData() {
    if (WriteFixedDataFile(settings.FixedDataPath, fixedData, m_platform.clock.localNow())) return true;
    ShowErrorBox("", msg::FixedDataNotWritten);
    return false;
}

bool CDeruridaApp::StoreSetting(const std::string& key, const std::string& value) {
    CIniEx ini(CAssistantClass(m_platform).ModuleDirectory(), settings.SystemRoot + "zerudi/");
    if (!ini.Open(kSettingsFileName, false)) return false;
    ini.SetValue(kSettingsSection, key, value);
    return ini.WriteFile(false);
}

std::string CDeruridaApp::LoadText(int id) const {
    return StringTable::Builtin().Text(id, settings.Language);
}

bool CDeruridaApp::ShowHelpTopic(const std::string& base, const std::string& topicJ,
                                 const std::string& topicE) {
    if (base.empty() || !m_help) return false;
    const bool jp = settings.Language == 1;
    std::string file = base + (jp ? "_J.CHM" : "_E.CHM");
    const std::string& topic = jp ? topicJ : topicE;
    if (!topic.empty()) file += "::/" + topic;
    return m_help->Display(m_platform.paths.programFolder() + "help/" + file);
}

void CDeruridaApp::SaveSettingsAtExit() {
    CIniEx ini(CAssistantClass(m_platform).ModuleDirectory(), settings.SystemRoot + "zerudi/");
    if (!ini.Open(kSettingsFileName, false)) {
        ShowErrorBox("", msg::LanguageSettingNotWritten);
        return;
    }
    ini.SetValue(kSettingsSection, "FD", settings.FloppyLetter);
    ini.SetValue(kSettingsSection, "LANG", settings.Language == 1 ? "JPN" : "ENG");
    if (!ini.WriteFile(false)) ShowErrorBox("", msg::LanguageSettingNotWritten);
}
