// Pictures of the folder screen in its four modes, the new folder screen and
// the report chooser, in both languages, over a ship's disk made up in a
// temporary folder and the other kinds of drive beside it.
#include <QAbstractItemView>
#include <QComboBox>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "files/qt/CCreateDir.h"
#include "files/qt/CLogDiskSavePathDlg.h"
#include "files/qt/CTlxSelectDlg.h"
#include "platform/fake/FakePlatform.h"
#include "tools/screenshots/ShotRegistry.h"

namespace {

void ShotFolderScreens(CDeruridaApp& shown, const QString& folder) {
    QTemporaryDir tmp;
    const std::string disk = tmp.path().toStdString() + "/";
    namespace fs = std::filesystem;
    for (const char* sub : {"zerudi/data/2013", "zerudi/data/copies", "zerudi/file", "home/officer/Documents",
                            "home/officer/Desktop", "media", "mnt"})
        fs::create_directories(disk + sub);
    for (const char* name : {"13112800.tlx", "13112806.tlx", "13112812.tlx", "immt5.log"})
        std::ofstream(disk + "zerudi/data/" + name) << "BBXX\n";

    FakePlatform platform;
    platform.drives.list = {
        Drive{disk, "/dev/nvme0n1p2", "ext4", DriveKind::Fixed},
        Drive{"/media/officer/USB STICK/", "/dev/sdb1", "vfat", DriveKind::Removable},
        Drive{"/media/officer/CDROM/", "/dev/sr0", "iso9660", DriveKind::CdRom},
        Drive{"/mnt/bridge/", "", "nfs4", DriveKind::Network},
        Drive{"/run/user/1000/", "", "tmpfs", DriveKind::Ram},
    };
    FileStartupSteps screens(platform.clock);
    CDeruridaApp app(platform.services(), screens);
    app.settings.JapaneseSystem = true;
    app.settings.ReportFolder = disk + "zerudi/data/";
    app.settings.LogbookFolder = disk + "zerudi/data/";

    for (int language : {0, 1}) {
        app.settings.Language = language;
        const QString suffix = language == 1 ? "-ja.png" : "-en.png";
        for (int mode = 0; mode < 4; ++mode) {
            CLogDiskSavePathDlg screen(app, mode, disk + "zerudi/data/",
                                       mode < 2 ? disk + "zerudi/data/" : disk + "zerudi/data/copies/");
            SaveShot(&screen, folder + QString("/206-folder-mode%1").arg(mode) + suffix);
        }
        CLogDiskSavePathDlg drives(app, 0, "", disk + "zerudi/data/");
        auto* list = drives.findChild<QComboBox*>("1761");
        list->showPopup();
        SaveShot(list->view()->window(), folder + "/206-drive-list" + suffix);
        list->hidePopup();

        CCreateDir create(app, disk + "zerudi/data/");
        SaveShot(&create, folder + "/255-new-folder" + suffix);
        CTlxSelectDlg chooser(app, disk + "zerudi/data/");
        SaveShot(&chooser, folder + "/267-report-chooser" + suffix);
    }
    app.settings.JapaneseSystem = false;
    app.settings.Language = 0;
    CLogDiskSavePathDlg plain(app, 0, disk + "zerudi/data/", disk + "zerudi/data/");
    SaveShot(&plain, folder + "/206-folder-english-system-en.png");
    (void)shown;
}

const ShotRegistrar reg("folder screens", &ShotFolderScreens);

}  // namespace
