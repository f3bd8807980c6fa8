#pragma once
// The application object: program-wide state from start to exit (settings,
// fixed ship data, observation items and the run-time flags) and the start-up
// and exit sequences around the main form.
#include <string>

#include "app/ProgramSettings.h"
#include "app/StartupScreens.h"
#include "core/FixedShipData.h"
#include "core/ObservationItems.h"
#include "platform/PlatformServices.h"

class CDeruridaApp {
  public:
    CDeruridaApp(PlatformServices platform, IStartupScreens& screens);

    // Runs the program: start-up, the main form, the exit step. Always false,
    // as the program ends when the main form closes; see StartupFailure().
    bool InitInstance();
    bool ReadSettings();
    bool DetectFloppyDrive();
    bool IsFloppyDrive(const Drive& drive) const;
    void PrepareFoldersAndData();
    void SaveSettingsAtExit();

    // FIXDATA.DAT from the record in memory; a file that cannot be written is skipped.
    void WriteFixedData();
    // The fixed data screen hands over all its values at once.
    void SetFixedData(const FixedShipData& values);
    // Writes one key of the settings file at once (folders chosen, copy folders).
    bool StoreSetting(const std::string& key, const std::string& value);

    // Why start-up ended the program, empty when it did not.
    const std::string& StartupFailure() const { return m_startupFailure; }

    ProgramSettings settings;
    FixedShipData fixedData;
    ObservationItems items;
    bool exitInProgress = false;
    int errorFlag = 0;
    bool messageBoxGuard = false;

    const PlatformServices& platform() const { return m_platform; }

  private:
    void checkFolder(std::string& folder, FolderKind kind, const char* key);
    bool onFloppy(const std::string& path) const;

    PlatformServices m_platform;
    IStartupScreens& m_screens;
    std::string m_startupFailure;
};
