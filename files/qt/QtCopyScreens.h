#pragma once
// The copy commands' folder screen, as a window over the main form.
#include <QWidget>

#include "files/CopyCommands.h"
#include "platform/RemovableMedium.h"

class CDeruridaApp;

class QtCopyScreens final : public ICopyScreens {
  public:
    QtCopyScreens(CDeruridaApp& app, QWidget* parent) : m_app(app), m_parent(parent) {}
    bool CopyFolderScreen(int mode, std::string& report) override;

  private:
    CDeruridaApp& m_app;
    QWidget* m_parent;
};

// The two copy commands of the File menu with their screens and the diskette
// drive of the machine.
class QtCopyCommands {
  public:
    QtCopyCommands(CDeruridaApp& app, QWidget* parent);
    void CopyReport();
    void CopyLogbook();

  private:
    CDeruridaApp& m_app;
    QtCopyScreens m_screens;
    SystemRemovableMedium m_medium;
};
