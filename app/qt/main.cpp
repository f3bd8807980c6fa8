// The program: the application object over the Linux platform services and
// the Qt screens.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/CDeruridaApp.h"
#include "app/qt/BoxScreens.h"
#include "app/qt/HelpWindow.h"
#include "app/qt/QtStartupScreens.h"
#include "platform/qt/QtLocale.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QApplication::setApplicationName("zerudi");

    SystemPaths paths;
    SystemDrives drives;
    QtLocale locale;
    SystemClock clock;
    QtStartupScreens screens;
    CDeruridaApp app(PlatformServices{paths, drives, locale, clock}, screens);
    screens.SetApp(&app);
    QtBoxPresenter boxes;
    app.SetBoxPresenter(&boxes);
    QtHelpViewer help;
    app.SetHelpViewer(&help);
    app.InitInstance();
    if (!app.StartupFailure().empty()) {
        std::fprintf(stderr, "zerudi: cannot start: %s\n", app.StartupFailure().c_str());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
