// The observation form as it stands on the smallest screen of a ship's PC,
// 1024 x 768 less the window manager's title bar, in both languages, with
// every field open.
#include <QApplication>
#include <QTemporaryDir>

#include "app/CDeruridaApp.h"
#include "app/FixedDataFile.h"
#include "app/ObservationItemsFile.h"
#include "form/qt/DeruridaDlgWindow.h"
#include "tools/screenshots/ShotRegistry.h"

namespace {

constexpr int kScreenWidth = 1024, kScreenHeight = 768, kTitleBarHeight = 30;

void ShotFormOnSmallScreen(CDeruridaApp& app, const QString& folder) {
    QTemporaryDir root;
    const std::string r = root.path().toStdString();
    app.settings.FixedDataPath = r + "/FIXDATA.DAT";
    app.settings.ItemsPath = r + "/MOKSDATA.DAT";
    app.settings.ReportFolder = r + "/tlx/";
    app.settings.LogbookFolder = r + "/log/";
    FixedShipData& f = app.fixedData;
    f = FixedShipData{};
    f.CallSign = "JGQH";
    f.CardType = 0;
    f.InstrumentCorrection = "+00.3";
    f.HeightFullLoad = "18";
    f.CorrectionFullLoad = "+02.4";
    f.HeightInBallast = "24";
    f.CorrectionInBallast = "+03.1";
    f.WindInput = 0;
    f.VosClimStatus = 0;
    f.WaveRecorder = 0;
    f.HumidityMethod = 0;
    for (auto& s : app.items.switches) s = 0;
    WriteFixedDataFile(app.settings.FixedDataPath, f, DateTime{2013, 11, 28});
    WriteObservationItemsFile(app.settings.ItemsPath, app.items);
    for (int language : {0, 1}) {
        app.settings.Language = language;
        DeruridaDlgWindow window(app);
        window.resize(kScreenWidth, kScreenHeight - kTitleBarHeight);
        window.show();
        window.openNewObservation();
        QApplication::processEvents();
        SaveShot(&window, folder + "/102-form-1024x768-" + (language == 1 ? "ja" : "en") + ".png");
        window.done(0);
    }
}

const ShotRegistrar reg("the form on a 1024 x 768 screen", &ShotFormOnSmallScreen);

}  // namespace
