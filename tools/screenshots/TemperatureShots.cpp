// Pictures of the temperature and humidity screens in both languages, each
// opened with readings so the preset shows.
#include <QApplication>
#include <memory>

#include "app/CDeruridaApp.h"
#include "screens/qt/CCountDewDlg.h"
#include "screens/qt/CTemperatureAndDewDlg.h"
#include "screens/qt/CThumidityDlg.h"
#include "tools/screenshots/ShotRegistry.h"

namespace {

// Called from main() through the registry. The shared app.settings.Language is switched before a
// pass builds its screens, so each dialog is constructed under the language that its file suffix
// names.
void ShotTemperatureScreens(CDeruridaApp& app, const QString& folder) {
    const int kept = app.settings.Language;
    for (int language : {0, 1}) {
        app.settings.Language = language;
        const QString suffix = language == 1 ? "-ja.png" : "-en.png";
        auto shoot = [&](QDialog* screen, const char* name) {
            // Takes over the bare new from the call, so the dialog is deleted as soon as its
            // picture is saved.
            std::unique_ptr<QDialog> owned(screen);
            SaveShot(screen, folder + "/" + name + suffix);
        };
        // The readings are text, which lets "-0" keep its sign; as an int it would become plain 0.
        shoot(new CCountDewDlg(app, {"-0", "5", "-1", "2", "1012.5", true}), "195-psychrometer");
        shoot(new CCountDewDlg(app, {"24", "6", "21", "3", "1012.5", false}), "195-psychrometer-warm");
        shoot(new CTemperatureAndDewDlg(app, {"18", "4", "-0", "5", "1012.5", "", ""}), "145-dew-point");
        shoot(new CThumidityDlg(app, {"85", "5"}), "39027-humidity");
    }
    app.settings.Language = kept;
}

const ShotRegistrar reg("temperature and humidity screens", &ShotTemperatureScreens);

}  // namespace
