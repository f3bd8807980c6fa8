// Pictures of the swell screen in both languages: two swells with the first
// one's direction marked on the rose and its wave length worked out, a
// confused first swell, and no swell.
#include <QApplication>
#include <QComboBox>
#include <memory>

#include "app/CDeruridaApp.h"
#include "screens/qt/CSwellWaveDlg.h"
#include "screens/qt/CWaveDirStatic.h"
#include "tools/screenshots/ShotRegistry.h"

namespace {

void ShotSwellScreen(CDeruridaApp& app, const QString& folder) {
    const int kept = app.settings.Language;
    for (int language : {0, 1}) {
        app.settings.Language = language;
        const QString suffix = language == 1 ? "-ja.png" : "-en.png";
        auto shoot = [&](CSwellWaveDlg* screen, const char* name) {
            std::unique_ptr<QDialog> owned(screen);
            SaveShot(screen, folder + "/" + name + suffix);
        };
        auto* two = new CSwellWaveDlg(app, {"12", "08", "1.5", "27", "06", "0.2"});
        // The period chosen from the list writes its wave length.
        auto* period = static_cast<QComboBox*>(two->control(1168));
        period->setCurrentIndex(period->findText("08"));
        emit period->activated(period->currentIndex());
        static_cast<CWaveDirStatic*>(two->control(1744))->setDirection(12);
        shoot(two, "131-swell");
        shoot(new CSwellWaveDlg(app, {"99", "//", "2.0", "", "", ""}), "131-swell-confused");
        shoot(new CSwellWaveDlg(app, {"00", "", "", "00", "", ""}), "131-swell-none");
    }
    app.settings.Language = kept;
}

const ShotRegistrar reg("swell screen", &ShotSwellScreen);

}  // namespace
