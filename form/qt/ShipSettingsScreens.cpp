#include "form/qt/ShipSettingsScreens.h"

#include <QDialog>

#include "app/CDeruridaApp.h"
#include "app/FixedDataFile.h"
#include "app/qt/CFixDataDlg.h"
#include "app/qt/CKeyObserveDlg.h"
#include "app/qt/CVosClimDlg.h"
#include "files/qt/CLogDiskSavePathDlg.h"

bool SelectSaveFolder(CDeruridaApp& app, FolderKind kind, const std::string& current,
                      const std::string& start, QWidget* parent, std::string* chosen) {
    const int mode = kind == FolderKind::Report ? CLogDiskSavePathDlg::ReportFolderMode
                                                : CLogDiskSavePathDlg::LogbookFolderMode;
    CLogDiskSavePathDlg screen(app, mode, current, start, parent);
    if (screen.exec() != QDialog::Accepted) return false;
    if (chosen) *chosen = screen.Target();
    return true;
}

bool RunFixedDataScreen(CDeruridaApp& app, bool startUpFileExisted, FixedShipData& values, QWidget* parent) {
    // A file read whole at start-up is taken unseen: the screen, a hundred
    // controls, is then not built at all.
    if (startUpFileExisted) {
        FixedShipData read;
        read.DeckCargoHeight = values.DeckCargoHeight;
        read.LoadLineDeparture = values.LoadLineDeparture;
        const FixedDataReadResult result =
            ReadFixedDataFile(app.settings.FixedDataPath, app.platform().clock.utcNow(), read);
        if (FixedDataScreenAcceptsUnseen(true, result)) {
            values = FixedDataFromScreen(read, TemperatureUnitRadioIndex(read.TemperatureUnit),
                                         HumidityUnitRadioIndex(read.HumidityUnit));
            return true;
        }
    }
    CFixDataDlg screen(app, parent);
    screen.SetFilePath(app.settings.FixedDataPath);
    screen.SetStartUp(startUpFileExisted);
    screen.SetVosClimValues(values.DeckCargoHeight, values.LoadLineDeparture);
    screen.SetFolderSelector([&app](FolderKind kind, const std::string& start, QWidget* owner) {
        const std::string& current =
            kind == FolderKind::Report ? app.settings.ReportFolder : app.settings.LogbookFolder;
        return SelectSaveFolder(app, kind, current, start, owner);
    });
    const bool ok = screen.Run() == QDialog::Accepted;
    // At start-up the screen's values are taken whatever its end; from the
    // menu only after OK (the caller decides).
    values = screen.Values();
    return ok;
}

bool QtShipSettingsScreens::FixedDataScreen(FixedShipData& values) {
    FixedShipData screenValues = values;
    if (!RunFixedDataScreen(m_app, false, screenValues, m_parent)) return false;
    values = screenValues;
    return true;
}

bool QtShipSettingsScreens::ObservationItemsScreen(ObservationItems& values) {
    CKeyObserveDlg screen(m_app, m_app.settings.ItemsPath, false, m_parent);
    if (screen.Run() != QDialog::Accepted) return false;
    values = screen.Items();
    return true;
}

bool QtShipSettingsScreens::VosClimScreen(std::string& deckCargoHeight, std::string& loadLineDeparture) {
    CVosClimDlg screen(m_app, deckCargoHeight, loadLineDeparture, m_parent);
    if (screen.exec() != QDialog::Accepted) return false;
    deckCargoHeight = screen.DeckCargoHeight();
    loadLineDeparture = screen.LoadLineDeparture();
    return true;
}
