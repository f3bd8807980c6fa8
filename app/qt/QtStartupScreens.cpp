#include "app/qt/QtStartupScreens.h"

#include <QTimer>
#include <cstdlib>

#include "form/qt/CDeruridaDlgWindow.h"

void QtStartupScreens::RunMainForm(CDeruridaApp& app) {
    CDeruridaDlgWindow window(app);
    // Shown before the set-up check, so that a box saying what is missing
    // stands over the locked form.
    window.show();
    window.Open();
    // For the start-up benchmark: close as soon as the first window is up.
    if (std::getenv("ZERUDI_QUIT_WHEN_SHOWN")) QTimer::singleShot(0, &window, &QDialog::accept);
    window.exec();
}
