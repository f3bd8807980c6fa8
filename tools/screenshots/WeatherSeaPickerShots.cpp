// Pictures of the present and past weather, sea temperature and sea ice
// pickers in both languages, each opened with a value so the preset shows.
#include <QApplication>
#include <memory>

#include "app/CDeruridaApp.h"
#include "screens/qt/CICECiDlg.h"
#include "screens/qt/CICESiBiDlg.h"
#include "screens/qt/CNowWeatherDlg.h"
#include "screens/qt/CPastWeatherDlg1.h"
#include "screens/qt/CSeaIceDialog.h"
#include "screens/qt/CSea_SurfaceTemperatureDlg.h"
#include "tools/screenshots/ShotRegistry.h"

namespace {

void ShotWeatherSeaPickers(CDeruridaApp& app, const QString& folder) {
    // main() hands the same app to the next registered function without resetting Language, so the
    // value found here is put back at the end.
    const int kept = app.settings.Language;
    for (int language : {0, 1}) {
        app.settings.Language = language;
        const QString suffix = language == 1 ? "-ja.png" : "-en.png";
        auto shoot = [&](QDialog* screen, const char* name) {
            std::unique_ptr<QDialog> owned(screen);
            // With Language 1, "138-past-weather" is saved as 138-past-weather-ja.png in the
            // folder. A name used twice in one pass would overwrite the earlier picture, so a
            // second shot of the same picker needs its own ending, such as "-rain".
            SaveShot(screen, folder + "/" + name + suffix);
        };
        shoot(new CNowWeatherDlg(app, {"25"}), "192-present-weather");
        shoot(new CNowWeatherDlg(app, {"63"}), "192-present-weather-rain");
        shoot(new CPastWeatherDlg1(app, {6, 2}), "138-past-weather");
        shoot(new CSea_SurfaceTemperatureDlg(app, {"-0", "5", false, 1}), "142-sea-temperature");
        shoot(new CSeaIceDialog(app, {0, "05", 1}), "153-ice-accretion");
        shoot(new CICECiDlg(app, {7}), "141-ice-concentration");
        shoot(new CICECiDlg(app, {-1}), "141-ice-concentration-beyond");
        shoot(new CICESiBiDlg(app, {3, 10}), "139-ice-stage");
    }
    app.settings.Language = kept;
}

// Constructed during static initialization, before main() runs the list. RegisteredShots() keeps
// that list in a function-local static, so it exists whichever file registers first.
const ShotRegistrar reg("weather, sea temperature and sea ice pickers", &ShotWeatherSeaPickers);

}  // namespace
