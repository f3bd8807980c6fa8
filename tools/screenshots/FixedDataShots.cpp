// Pictures of the fixed data screen in both languages: a first start (no card
// chosen yet, the hint in the barometer group), a ship with a card for both
// loading states, and one with a single total correction.
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include "app/CDeruridaApp.h"
#include "app/FixedDataFile.h"
#include "app/qt/CFixDataDlg.h"
#include "tests/support/TestShip.h"
#include "tools/screenshots/ShotRegistry.h"

namespace {

// The test ship with a card of one total correction, checked at Yokohama.
FixedShipData SingleValueShip() {
    FixedShipData f = testship::FixedData();
    f.CheckDate = "2012/10/15";
    f.CheckPort = "YOKOHAMA";
    f.TotalCorrection = "+01.5";
    return f;
}

void Shoot(CDeruridaApp& app, const std::string& path, const QString& file) {
    CFixDataDlg screen(app);
    screen.SetFilePath(path);
    screen.SetStartUp(false);
    QTimer::singleShot(0, &screen, [&screen, file] {
        SaveShot(&screen, file);
        screen.reject();
    });
    screen.Run();
}

void ShotFixedDataScreen(CDeruridaApp& app, const QString& folder) {
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString() + "/";
    const DateTime today{2013, 11, 28};
    WriteFixedDataFile(root + "two-states.dat", testship::EveryFixedValueFilled(), today);
    WriteFixedDataFile(root + "single.dat", SingleValueShip(), today);
    app.settings.ReportFolder = "/home/officer/zerudi/data/reports/";
    app.settings.LogbookFolder = "/home/officer/zerudi/data/logbook/";
    for (int language : {0, 1}) {
        app.settings.Language = language;
        const QString suffix = language == 1 ? "-ja.png" : "-en.png";
        Shoot(app, root + "none.dat", folder + "/136-fixed-data-first-start" + suffix);
        Shoot(app, root + "two-states.dat", folder + "/136-fixed-data-two-states" + suffix);
        Shoot(app, root + "single.dat", folder + "/136-fixed-data-single-value" + suffix);
    }
}

const ShotRegistrar reg("fixed data screen", &ShotFixedDataScreen);

}  // namespace
