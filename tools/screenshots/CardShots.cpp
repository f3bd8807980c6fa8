// Pictures of the barometer card screens (card type, both kinds of card, the
// loading-state question), the VOSClim screen and the observation item
// screen, in both languages.
#include <QTemporaryDir>

#include "app/CDeruridaApp.h"
#include "app/qt/CFullEmptySelect.h"
#include "app/qt/CKataInputDlg.h"
#include "app/qt/CKataSelectDlg.h"
#include "app/qt/CKeyObserveDlg.h"
#include "app/qt/CVosClimDlg.h"
#include "tools/screenshots/ShotRegistry.h"

namespace {

void ShotCardScreens(CDeruridaApp& app, const QString& folder) {
    QTemporaryDir tmp;
    BarometerCard twoStates;
    twoStates.cardType = 0;
    twoStates.checkDate = "2013/06/14";
    twoStates.checkPort = "YOKOHAMA";
    twoStates.instrumentCorrection = "+0.6";
    twoStates.loadState = 0;
    twoStates.heightFullLoad = "18";
    twoStates.heightInBallast = "24";
    twoStates.correctionFullLoad = "+2.8";
    twoStates.correctionInBallast = "+3.5";
    BarometerCard single;
    single.cardType = 1;
    single.checkDate = "2013/06/14";
    single.checkPort = "KOBE";
    single.totalCorrection = "+2.6";

    for (int language : {0, 1}) {
        app.settings.Language = language;
        const QString lang = language == 1 ? "ja" : "en";
        CKataSelectDlg select(app, 0);
        SaveShot(&select, folder + "/256-card-type-" + lang + ".png");
        CKataInputDlg card0(app, twoStates);
        SaveShot(&card0, folder + "/265-card-two-states-" + lang + ".png");
        CKataInputDlg card1(app, single);
        SaveShot(&card1, folder + "/265-card-single-value-" + lang + ".png");
        BarometerCard fresh;
        fresh.cardType = 0;
        CKataInputDlg card2(app, fresh);
        SaveShot(&card2, folder + "/265-card-new-" + lang + ".png");
        CFullEmptySelect question(app, -1);
        SaveShot(&question, folder + "/266-loading-state-" + lang + ".png");
        CVosClimDlg vosclim(app, "07", "-03");
        SaveShot(&vosclim, folder + "/130-vosclim-" + lang + ".png");
        CKeyObserveDlg items(app, tmp.path().toStdString() + "/MOKSDATA.DAT", false);
        SaveShot(&items, folder + "/143-observation-items-" + lang + ".png");
    }
}

ShotRegistrar reg("card screens", &ShotCardScreens);

}  // namespace
