// Pictures of the radio-button code pickers (VV, h, N, Nh both captions, Di,
// zi) and the course-and-speed picker with its compass, in both languages,
// each opened with a figure checked.
#include "app/CDeruridaApp.h"
#include "screens/qt/CDvDsDlg.h"
#include "screens/qt/RadioCodePicker.h"
#include "tools/screenshots/ShotRegistry.h"

namespace {

void ShotRadioPickers(CDeruridaApp& app, const QString& folder) {
    for (int language : {0, 1}) {
        app.settings.Language = language;
        const QString lang = language == 1 ? "ja" : "en";
        CEyeShotDlg visibility(app, VisibilityValues{3});
        SaveShot(&visibility, folder + "/148-visibility-" + lang + ".png");
        CCloudHeightDlg height(app, CloudHeightValues{5});
        SaveShot(&height, folder + "/150-cloud-height-" + lang + ".png");
        CloudAmountValues amount;
        amount.index = 6;
        CCloudAgeDlg total(app, amount);
        SaveShot(&total, folder + "/151-total-cloud-" + lang + ".png");
        CBottomLayerCloudDlg lowest(app, amount);
        SaveShot(&lowest, folder + "/154-lowest-cloud-" + lang + ".png");
        amount.noLowClouds = true;
        CBottomLayerCloudDlg middle(app, amount);
        SaveShot(&middle, folder + "/154-lowest-cloud-no-cl-" + lang + ".png");
        CICEDiDlg edge(app, IceCodeValues{2});
        SaveShot(&edge, folder + "/140-ice-edge-" + lang + ".png");
        CNewZiDlg situation(app, IceCodeValues{4});
        SaveShot(&situation, folder + "/191-ice-situation-" + lang + ".png");
        CDvDsDlg course(app, ShipMovementValues{2, 3});
        SaveShot(&course, folder + "/197-course-speed-" + lang + ".png");
    }
}

ShotRegistrar reg("radio-button code pickers", &ShotRadioPickers);

}  // namespace
