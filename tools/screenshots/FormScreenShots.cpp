// The observation form as it stands on the smallest screen of a ship's PC,
// 1024 x 768 less the window manager's title bar, in both languages, with
// every field open.
#include <QApplication>
#include <QTemporaryDir>

#include "app/CDeruridaApp.h"
#include "form/qt/DeruridaDlgWindow.h"
#include "tests/support/TestShipSettings.h"
#include "tools/screenshots/ShotRegistry.h"

namespace {

constexpr int kScreenWidth = 1024, kScreenHeight = 768, kTitleBarHeight = 30;

void ShotFormOnSmallScreen(CDeruridaApp& app, const QString& folder) {
    QTemporaryDir root;
    testship::Place(app, root.path().toStdString() + "/");
    testship::OpenEveryField(app);
    testship::WriteFiles(app, DateTime{2013, 11, 28});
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
