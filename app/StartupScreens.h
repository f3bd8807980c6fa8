#pragma once
// The screens that start-up opens. The application object asks for them
// through this interface so that start-up runs in tests without a display.
#include <string>

#include "core/FixedShipData.h"
#include "core/ObservationItems.h"

class CDeruridaApp;

enum class FolderKind { Report, Logbook };

class IStartupScreens {
  public:
    virtual ~IStartupScreens() = default;
    // Folder selection starting at startFolder; true and the chosen folder
    // (ending in "/") on OK, false on Cancel.
    virtual bool SelectFolder(FolderKind kind, const std::string& startFolder, std::string& chosen) = 0;
    // The fixed data screen in start-up mode: it reads the file at path into
    // values and accepts itself at once when the file is complete. True on OK.
    virtual bool FixedDataScreen(const std::string& path, FixedShipData& values) = 0;
    // The observation item screen in start-up mode: reads the file at path and
    // accepts itself at once when the file existed. True on OK.
    virtual bool ObservationItemsScreen(const std::string& path, bool fileExisted,
                                        ObservationItems& values) = 0;
    // The main form, shown modally until the officer leaves the program.
    virtual void RunMainForm(CDeruridaApp& app) = 0;
};
