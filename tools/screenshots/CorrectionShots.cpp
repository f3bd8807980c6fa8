// Pictures of the screen that chooses the weather report to correct, in both
// languages, over a ship's disk made up in a temporary folder.
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "files/qt/CQFModifyDlg.h"
#include "platform/fake/FakePlatform.h"
#include "tools/screenshots/ShotRegistry.h"

namespace {

// Leaves the app it is handed alone and builds its own, whose drives and report folder point into
// the temporary disk. That one app serves both languages; only the screen is made anew for each.
void ShotCorrectionScreen(CDeruridaApp& shown, const QString& folder) {
    QTemporaryDir tmp;
    // QTemporaryDir gives its path without a closing slash, and the paths below are joined by
    // plain concatenation.
    const std::string disk = tmp.path().toStdString() + "/";
    namespace fs = std::filesystem;
    for (const char* sub : {"zerudi/data/2013", "zerudi/file", "home/officer/Documents"})
        fs::create_directories(disk + sub);
    // The folders have to exist by now: an ofstream creates the file but no missing folder, and a
    // failed write would pass unnoticed here.
    for (const char* name : {"13112800.tlx", "13112806.tlx", "13112812.tlx", "13112818.tlx", "immt5.log"})
        std::ofstream(disk + "zerudi/data/" + name) << "BBXX\n";

    FakePlatform platform;
    platform.drives.list = {
        Drive{disk, "/dev/nvme0n1p2", "ext4", DriveKind::Fixed},
        Drive{"/media/officer/USB STICK/", "/dev/sdb1", "vfat", DriveKind::Removable},
    };
    FileStartupSteps screens(platform.clock);
    CDeruridaApp app(platform.services(), screens);
    app.settings.JapaneseSystem = true;
    app.settings.ReportFolder = disk + "zerudi/data/";
    for (int language : {0, 1}) {
        app.settings.Language = language;
        // Built after Language is set, so each picture starts from a fresh screen.
        CQFModifyDlg screen(app);
        SaveShot(&screen, folder + "/238-correct-report" + (language == 1 ? "-ja.png" : "-en.png"));
    }
    (void)shown;
}

const ShotRegistrar reg("report correction screen", &ShotCorrectionScreen);

}  // namespace
