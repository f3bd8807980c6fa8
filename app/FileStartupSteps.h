#pragma once
// Start-up without screens, for tests and developer tools: the fixed data and
// the observation items are taken from their files, a missing folder stays
// missing (the form reports it), and no main form is run.
#include "app/StartupScreens.h"
#include "platform/Clock.h"

class FileStartupSteps : public IStartupScreens {
  public:
    explicit FileStartupSteps(const IClock& clock) : m_clock(clock) {}
    bool SelectFolder(FolderKind kind, const std::string& startFolder, std::string& chosen) override;
    bool FixedDataScreen(const std::string& path, FixedShipData& values) override;
    bool ObservationItemsScreen(const std::string& path, bool fileExisted, ObservationItems& values) override;
    void RunMainForm(CDeruridaApp&) override {}

  private:
    const IClock& m_clock;
};
