#pragma once
// The ship-settings screens as the form's menu commands and start-up open
// them: the fixed data screen (with its folder and card screens), the
// observation item screen, the VOSClim screen, and the folder screen for a
// save folder.
#include <string>

#include "app/StartupScreens.h"
#include "form/MenuCommands.h"

class CDeruridaApp;
class QWidget;

// The folder screen for the report or logbook folder, showing current and
// starting at start. On OK the screen has stored the folder in the settings
// (and the settings file); chosen then holds it. True on OK.
bool SelectSaveFolder(CDeruridaApp& app, FolderKind kind, const std::string& current,
                      const std::string& start, QWidget* parent, std::string* chosen = nullptr);

// The fixed data screen, opening on path; startUpFileExisted in start-up mode
// when FIXDATA.DAT existed (a complete file then accepts the screen unseen).
// values give the VOSClim texts and take the screen's record on OK.
bool RunFixedDataScreen(CDeruridaApp& app, bool startUpFileExisted, FixedShipData& values, QWidget* parent);

class QtShipSettingsScreens final : public IShipSettingsScreens {
  public:
    QtShipSettingsScreens(CDeruridaApp& app, QWidget* parent) : m_app(app), m_parent(parent) {}
    bool FixedDataScreen(FixedShipData& values) override;
    bool ObservationItemsScreen(ObservationItems& values) override;
    bool VosClimScreen(std::string& deckCargoHeight, std::string& loadLineDeparture) override;

  private:
    CDeruridaApp& m_app;
    QWidget* m_parent;
};
