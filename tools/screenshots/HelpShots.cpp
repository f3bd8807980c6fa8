// Help over the fixed data screen, as the officer sees it after pressing the
// screen's Help button: the screen and the help window drawn where they stand.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/CDeruridaApp.h"
#include "app/qt/CFixDataDlg.h"
#include "app/qt/HelpWindow.h"
#include "platform/Paths.h"
#include "tools/screenshots/ShotRegistry.h"

namespace {

// Both windows as they overlap on the screen, on the screen's background.
void SaveOverlap(QWidget* below, QWidget* above, const QString& path) {
    const QRect area = QApplication::primaryScreen()->geometry();
    QImage picture(area.size(), QImage::Format_RGB32);
    picture.fill(QColor(90, 110, 130));
    QPainter painter(&picture);
    for (QWidget* w : {below, above}) painter.drawPixmap(w->geometry().topLeft() - area.topLeft(), w->grab());
    painter.end();
    picture.save(path);
    std::printf("%s\n", qPrintable(path));
}

void ShotHelpOverFixedData(CDeruridaApp& app, const QString& folder) {
    QTemporaryDir tmp;
    QtHelpViewer viewer;
    const std::string helpFolder = SystemPaths().programFolder() + "help/";
    for (int language : {0, 1}) {
        app.settings.Language = language;
        CFixDataDlg screen(app);
        screen.SetFilePath(tmp.path().toStdString() + "/FIXDATA.DAT");
        screen.SetStartUp(false);
        QTimer::singleShot(0, &screen, [&] {
            // The Help button's own request, shown by the program's viewer.
            viewer.Display(helpFolder + (language == 1 ? "Zerudi_J.CHM::/Capter4-1_J.htm"
                                                       : "Zerudi_E.CHM::/Capter4-1_E.htm"));
            if (HelpWindow* help = viewer.window()) {
                QApplication::processEvents();
                SaveOverlap(&screen, help,
                            folder + "/help-over-fixed-data-" + (language == 1 ? "ja" : "en") + ".png");
            }
            screen.reject();
        });
        screen.Run();
    }
}

const ShotRegistrar reg("help over the fixed data screen", &ShotHelpOverFixedData);

}  // namespace
