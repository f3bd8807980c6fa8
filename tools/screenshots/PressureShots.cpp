// Pictures of the pressure screens in both languages: the sea-level pressure
// screen over a card for both loading states, the tendency screen opened on
// a trace, on the blank chart and with no type, and a sheet of every
// barograph picture.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "app/CDeruridaApp.h"
#include "screens/PressureTendencyRules.h"
#include "screens/qt/CDynamicPicture.h"
#include "screens/qt/CPresureTendencyDlg.h"
#include "screens/qt/CSeaSurfacePressureDlg.h"
#include "tools/screenshots/ShotRegistry.h"

namespace {

// The twelve pictures in the order of the comparison and type lists.
void SaveBarographSheet(const QString& path) {
    const int pictures[] = {236, 228, 229, 230, 227, 231, 233, 232, 234, 235, 226, 249};
    QImage sheet(4 * 146 + 8, 3 * 120 + 8, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int i = 0; i < 12; ++i)
        p.drawImage(QPoint(8 + (i % 4) * 146, 8 + (i / 4) * 120), CDynamicPicture::Render(pictures[i]));
    p.end();
    sheet.save(path);
}

void ShotPressureScreens(CDeruridaApp& app, const QString& folder) {
    const int kept = app.settings.Language;
    const FixedShipData keptCard = app.fixedData;
    app.fixedData.CardType = 0;
    app.fixedData.LoadState = 0;
    app.fixedData.CheckDate = "2012/10/04";
    app.fixedData.CheckPort = "YOKOHAMA";
    app.fixedData.InstrumentCorrection = "+0.3";
    app.fixedData.HeightFullLoad = "20";
    app.fixedData.CorrectionFullLoad = "+02.4";
    for (int language : {0, 1}) {
        app.settings.Language = language;
        const QString suffix = language == 1 ? "-ja.png" : "-en.png";
        auto shoot = [&](QDialog* screen, const char* name) {
            std::unique_ptr<QDialog> owned(screen);
            SaveShot(screen, folder + "/" + name + suffix);
        };
        shoot(new CSeaSurfacePressureDlg(app, {"1010.0", 0, "", "", "15.0"}), "189-sea-level-pressure");
        shoot(new CSeaSurfacePressureDlg(app, {"998.7", 1, "11", "45", ""}), "189-sea-level-pressure-later");
        shoot(new CPresureTendencyDlg(app, {"2", "01.5"}), "144-tendency");
        shoot(new CPresureTendencyDlg(app, {"/", ""}), "144-tendency-unknown");
        shoot(new CPresureTendencyDlg(app, {"7", "00.5"}), "144-tendency-no-type");
    }
    SaveBarographSheet(folder + "/144-barograph-pictures.png");
    app.fixedData = keptCard;
    app.settings.Language = kept;
}

const ShotRegistrar reg("pressure screens", &ShotPressureScreens);

}  // namespace
