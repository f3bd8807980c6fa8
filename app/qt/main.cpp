// The program: the application object over the Linux platform services and
// the Qt screens.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "app/CDeruridaApp.h"
#include "app/qt/BoxScreens.h"
#include "app/qt/HelpWindow.h"
#include "app/qt/ProgramIcon.h"
#include "app/qt/QtStartupScreens.h"
#include "platform/qt/QtLocale.h"

namespace {

// ZERUDI_QUIT_WHEN_SHOWN: the program says which window it showed first and
// ends there, for the start-up benchmark and the check of an installed copy.
class FirstWindowReporter : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!m_seen && event->type() == QEvent::Show && widget && widget->isWindow()) {
            m_seen = true;
            std::printf("zerudi: first window %s %s\n", widget->metaObject()->className(),
                        qPrintable(widget->objectName()));
            std::fflush(stdout);
            // Closed as the bare window of the start-up benchmark closes: at
            // the first turn of the event loop, before its first paint.
            QPointer<QWidget> shown(widget);
            QTimer::singleShot(0, [shown] {
                if (shown) shown->hide();
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

  private:
    bool m_seen = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QApplication::setApplicationName("zerudi");
    QGuiApplication::setDesktopFileName("zerudi");
    QApplication::setWindowIcon(ProgramIcon());
    FirstWindowReporter reporter;
    if (std::getenv("ZERUDI_QUIT_WHEN_SHOWN")) qt.installEventFilter(&reporter);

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
