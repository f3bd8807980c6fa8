// Pictures of the position screen in both languages: a ship in Tokyo Bay
// (north and east) and one off Buenos Aires (south and west), the dot on the
// world map that the build placed beside the program.
#include <QApplication>
#include <memory>

#include "app/CDeruridaApp.h"
#include "platform/Paths.h"
#include "platform/fake/FakePlatform.h"
#include "screens/qt/CPositionDlg.h"
#include "tools/screenshots/ShotRegistry.h"

namespace {

void ShotPosition(CDeruridaApp& app, const QString& folder) {
    // The screen reads the map and the tiles from the program folder: the
    // tool's own folder, where the build placed them.
    auto* paths = dynamic_cast<FakePaths*>(&app.platform().paths);
    const std::string keptFolder = paths ? paths->program : std::string();
    if (paths) paths->program = SystemPaths().programFolder();
    const int kept = app.settings.Language;
    for (int language : {0, 1}) {
        app.settings.Language = language;
        const QString suffix = language == 1 ? "-ja.png" : "-en.png";
        std::unique_ptr<QDialog> tokyo(new CPositionDlg(app, {"35", "30", "139", "45", "1", true, true}));
        SaveShot(tokyo.get(), folder + "/132-position-tokyo" + suffix);
        std::unique_ptr<QDialog> plate(new CPositionDlg(app, {"34", "36", "058", "22", "5", false, false}));
        SaveShot(plate.get(), folder + "/132-position-river-plate" + suffix);
    }
    app.settings.Language = kept;
    if (paths) paths->program = keptFolder;
}

const ShotRegistrar reg("position screen", &ShotPosition);

}  // namespace
