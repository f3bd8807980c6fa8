#include "files/qt/QtCopyScreens.h"

#include "app/CDeruridaApp.h"
#include "files/qt/CLogDiskSavePathDlg.h"

bool QtCopyScreens::CopyFolderScreen(int mode, std::string& report) {
    // The screen starts at the save folder, not at the last copy target.
    const std::string& folder = mode == CLogDiskSavePathDlg::CopyReportsMode ? m_app.settings.ReportFolder
                                                                             : m_app.settings.LogbookFolder;
    CLogDiskSavePathDlg screen(m_app, mode, folder, folder, m_parent);
    if (screen.exec() != QDialog::Accepted) return false;
    report = screen.ChosenReport();
    return true;
}

QtCopyCommands::QtCopyCommands(CDeruridaApp& app, QWidget* parent)
    : m_app(app), m_screens(app, parent), m_medium(app.platform().drives) {}

void QtCopyCommands::CopyReport() {
    CopyReportCommand(m_app, m_screens, m_medium);
}

void QtCopyCommands::CopyLogbook() {
    CopyLogbookCommand(m_app, m_screens, m_medium);
}
