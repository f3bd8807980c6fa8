// Pictures of the observation time screen in both languages, opened with a
// full date so the picture does not change with the clock.
#include <QApplication>
#include <memory>

#include "app/CDeruridaApp.h"
#include "screens/qt/CUTCTimeDlg1.h"
#include "tools/screenshots/ShotRegistry.h"

namespace {

void ShotUtcTime(CDeruridaApp& app, const QString& folder) {
    const int kept = app.settings.Language;
    for (int language : {0, 1}) {
        app.settings.Language = language;
        const QString suffix = language == 1 ? "-ja.png" : "-en.png";
        std::unique_ptr<QDialog> screen(new CUTCTimeDlg1(app, {"2009", "03", "07", "06"}));
        SaveShot(screen.get(), folder + "/137-observation-time" + suffix);
    }
    app.settings.Language = kept;
}

const ShotRegistrar reg("observation time screen", &ShotUtcTime);

}  // namespace
