#include "app/qt/QtStartupScreens.h"

#include <filesystem>
#include <system_error>

#include "app/CDeruridaApp.h"
#include "app/ObservationItemsFile.h"
#include "app/qt/CKeyObserveDlg.h"
#include "form/qt/DeruridaDlgWindow.h"
#include "form/qt/ShipSettingsScreens.h"

bool QtStartupScreens::SelectFolder(FolderKind kind, const std::string& startFolder, std::string& chosen) {
    if (!m_app) return false;
    // The folder was found missing and emptied: nothing is current yet.
    return SelectSaveFolder(*m_app, kind, "", startFolder, nullptr, &chosen);
}

bool QtStartupScreens::FixedDataScreen(const std::string& path, FixedShipData& values) {
    if (!m_app) return false;
    std::error_code ec;
    const bool existed = std::filesystem::exists(path, ec);
    return RunFixedDataScreen(*m_app, existed, values, nullptr);
}

bool QtStartupScreens::ObservationItemsScreen(const std::string& path, bool fileExisted,
                                              ObservationItems& values) {
    if (!m_app) return false;
    // Switches read whole at start-up are taken unseen, without building the screen.
    if (fileExisted) {
        ObservationItems read;
        if (ObservationItemsScreenAcceptsUnseen(true, ReadObservationItemsFile(path, read))) {
            values = read;
            return true;
        }
    }
    CKeyObserveDlg screen(*m_app, path, fileExisted, nullptr);
    const bool ok = screen.Run() == QDialog::Accepted;
    values = screen.Items();
    return ok;
}

void QtStartupScreens::RunMainForm(CDeruridaApp& app) {
    DeruridaDlgWindow window(app);
    // Shown before the set-up check, so that a box saying what is missing
    // stands over the locked form.
    window.show();
    window.openNewObservation();
    window.exec();
}
