#pragma once
#include "app/FileStartupSteps.h"

// Start-up steps of the Qt program; the main window is the observation form.
class QtStartupScreens final : public FileStartupSteps {
  public:
    using FileStartupSteps::FileStartupSteps;
    void RunMainForm(CDeruridaApp& app) override;
};
