// Pictures of the three cloud type pickers in both languages, each opened
// with a figure checked, and every cloud picture alone at twice its size so
// that its drawing can be judged.
#include <QLabel>
#include <QPixmap>
#include <memory>

#include "app/CDeruridaApp.h"
#include "screens/qt/CCloudTypeDlg.h"
#include "screens/qt/CloudPictures.h"
#include "tools/screenshots/ShotRegistry.h"

namespace {

void ShotCloudTypeScreens(CDeruridaApp& app, const QString& folder) {
    struct Screen {
        CloudLayer layer;
        const char* name;
        const char* code;
    } screens[] = {
        {CloudLayer::Low, "149-low-cloud-type", "5"},
        {CloudLayer::Middle, "152-middle-cloud-type", "/"},
        {CloudLayer::High, "146-high-cloud-type", "9"},
    };
    for (int language : {0, 1}) {
        app.settings.Language = language;
        const QString suffix = language == 1 ? "-ja.png" : "-en.png";
        for (const Screen& s : screens) {
            CCloudTypeDlg screen(app, s.layer, CloudTypeValues{s.code});
            SaveShot(&screen, folder + "/" + s.name + suffix);
        }
    }
    const QSize twice = CloudPictureSize() * 2;
    for (const QString& alias : CloudPictureAliases()) {
        QLabel picture;
        picture.setPixmap(CloudPicture(alias, twice));
        picture.setFixedSize(twice);
        SaveShot(&picture, folder + "/cloud-picture-" + alias + ".png");
    }
}

const ShotRegistrar reg("cloud type screens", &ShotCloudTypeScreens);

}  // namespace
