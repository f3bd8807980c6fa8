#pragma once
// Start-up steps as the ship's files decide them, for as long as the program
// has no screens for them: the fixed data and the observation items are taken
// from their files, and a missing folder stays missing (the form reports it).
#include "app/StartupScreens.h"
#include "platform/Clock.h"

class FileStartupSteps : public IStartupScreens {
  public:
    explicit FileStartupSteps(const IClock& clock) : m_clock(clock) {}
    bool SelectFolder(FolderKind kind, const std::string& startFolder, std::string& chosen) override;
    bool FixedDataScreen(const std::string& path, FixedShipData& values) override;
    bool ObservationItemsScreen(const std::string& path, bool fileExisted, ObservationItems& values) override;

  private:
    const IClock& m_clock;
};
