#include "app/qt/QtStartupScreens.h"

#include <QTimer>
#include <cstdlib>

#include "app/qt/StatusWindow.h"

void QtStartupScreens::RunMainForm(CDeruridaApp& app) {
    StatusWindow window(app);
    // For the start-up benchmark: close as soon as the first window is up.
    if (std::getenv("ZERUDI_QUIT_WHEN_SHOWN")) QTimer::singleShot(0, &window, &QDialog::accept);
    window.exec();
}
