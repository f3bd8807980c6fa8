// Pictures of the wind screens in both languages: the true wind, the apparent
// wind with its triangle, and the wind-wave screen with the sea of a light,
// a fresh and a storm wind; then the sea of every Beaufort force side by side.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <memory>

#include "app/CDeruridaApp.h"
#include "screens/qt/CLookWindDlg.h"
#include "screens/qt/CTrueDirWindDlg.h"
#include "screens/qt/CWindDlg.h"
#include "screens/qt/WindPictures.h"
#include "tools/screenshots/ShotRegistry.h"

namespace {

void ShotWindScreens(CDeruridaApp& app, const QString& folder) {
    const int kept = app.settings.Language;
    for (int language : {0, 1}) {
        app.settings.Language = language;
        const QString suffix = language == 1 ? "-ja.png" : "-en.png";
        auto shoot = [&](QDialog* screen, const char* name) {
            std::unique_ptr<QDialog> owned(screen);
            SaveShot(screen, folder + "/" + name + suffix);
        };
        shoot(new CTrueDirWindDlg(app, {"27", "18"}), "103-true-wind");
        shoot(new CTrueDirWindDlg(app, {"//", "106"}), "103-true-wind-fast");
        shoot(new CLookWindDlg(app, {"092", "14.0", "90", "250", "20.5"}), "244-apparent-wind");
        shoot(new CLookWindDlg(app, {"180", "18.5", "175", "30", "12.0"}), "244-apparent-wind-ahead");
        shoot(new CLookWindDlg(app, {"", "", "", "", ""}), "244-apparent-wind-empty");
        shoot(new CWindDlg(app, {"12", "", ""}), "196-wind-wave-12kt");
        shoot(new CWindDlg(app, {"29", "06", "3.0"}), "196-wind-wave-fresh");
        shoot(new CWindDlg(app, {"70", "12", "14.0"}), "196-wind-wave-storm");
        shoot(new CWindDlg(app, {"0", "00", "00"}), "196-wind-wave-calm");
    }
    app.settings.Language = kept;
    // Every force's sea, to compare them.
    QWidget sheet;
    auto* grid = new QGridLayout(&sheet);
    for (int force = 0; force <= 12; ++force) {
        auto* picture = new SeaStatePicture(&sheet);
        picture->SetBeaufort(force);
        picture->setFixedSize(230, 172);
        grid->addWidget(picture, (force / 5) * 2, force % 5);
        grid->addWidget(new QLabel(QString("Beaufort %1").arg(force), &sheet), (force / 5) * 2 + 1,
                        force % 5);
    }
    SaveShot(&sheet, folder + "/196-sea-states.png");
}

const ShotRegistrar reg("wind screens", &ShotWindScreens);

}  // namespace
