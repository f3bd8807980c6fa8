// Pictures of the fixed data screen in both languages: a first start (no card
// chosen yet, the hint in the barometer group), a ship with a card for both
// loading states, and one with a single total correction.
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include "app/CDeruridaApp.h"
#include "app/FixedDataFile.h"
#include "app/qt/CFixDataDlg.h"
#include "tools/screenshots/ShotRegistry.h"

namespace {

FixedShipData TwoStateShip() {
    FixedShipData f;
    f.CallSign = "JGQH";
    f.ImoNumber = "9074729";
    f.AwsFitted = 1;
    f.AwsManufacturer = "MARINE SENSORS CO., LTD.";
    f.CheckDate = "2013/04/01";
    f.CheckPort = "KOBE";
    f.CardType = 0;
    f.InstrumentCorrection = "+00.3";
    f.LoadState = 0;
    f.HeightFullLoad = "18";
    f.CorrectionFullLoad = "+02.4";
    f.HeightInBallast = "24";
    f.CorrectionInBallast = "+03.1";
    f.VosClimStatus = 0;
    f.DeckCargoHeight = "07";
    f.LoadLineDeparture = "+05";
    f.HumidityMethod = 0;
    f.HumidityUnit = 0.1;
    return f;
}

FixedShipData SingleValueShip() {
    FixedShipData f;
    f.CallSign = "7JDA";
    f.CheckDate = "2012/10/15";
    f.CheckPort = "YOKOHAMA";
    f.CardType = 1;
    f.TotalCorrection = "+01.5";
    f.WindInput = 0;
    f.WindMethod = 0;
    f.SstMethod = 1;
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
    WriteFixedDataFile(root + "two-states.dat", TwoStateShip(), today);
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
