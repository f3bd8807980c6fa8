#pragma once
// Start-up steps of the Qt program: the folder screens for a missing save
// folder, the fixed data screen and the observation item screen in start-up
// mode, then the observation form as the main window.
#include "app/StartupScreens.h"

class QtStartupScreens final : public IStartupScreens {
  public:
    // The screens work on the application object that owns them.
    void SetApp(CDeruridaApp* app) { m_app = app; }
    bool SelectFolder(FolderKind kind, const std::string& startFolder, std::string& chosen) override;
    bool FixedDataScreen(const std::string& path, FixedShipData& values) override;
    bool ObservationItemsScreen(const std::string& path, bool fileExisted, ObservationItems& values) override;
    void RunMainForm(CDeruridaApp& app) override;

  private:
    CDeruridaApp* m_app = nullptr;
};
