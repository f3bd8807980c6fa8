// Pictures of the three print screens in both languages, over a ship's disk
// made up in a temporary folder: the selected report shown, the folder's
// reports listed, the logbook listed.
#include <QListWidget>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "files/qt/CLogPrintDlg.h"
#include "files/qt/CPrintAllTLXDlg.h"
#include "files/qt/CQFPrintDlg.h"
#include "platform/fake/FakePlatform.h"
#include "tools/screenshots/ShotRegistry.h"

namespace {

// Writes three reports and a short logbook into one data folder, then points an app of its own at
// it and opens the three print screens in turn for each language. The app passed in is not used.
// The temporary folder is declared first, so it is removed only after the app and the screens are
// gone.
void ShotPrintScreens(CDeruridaApp&, const QString& folder) {
    QTemporaryDir tmp;
    const std::string disk = tmp.path().toStdString() + "/";
    namespace fs = std::filesystem;
    const std::string data = disk + "zerudi/data/";
    for (const char* sub : {"zerudi/data/2013", "zerudi/file", "home/officer/Documents"})
        fs::create_directories(disk + sub);
    const char* reports[][2] = {
        {"13112806.tlx",
         "BBXX ABCD7 28064 99301 11452 41697 72520 10148 20098 40130 52008 70221 85352 22235 00178 "
         "20403 33027 40804 50603 ....."},
        {"13112812.tlx",
         "BBXX ABCD7 28124 99302 11453 41697 72718 10152 20101 40123 52015 70221 85352 22235 00180 "
         "20403 330// 40804 80120 ....."},
        {"13112818.tlx",
         "BBXX ABCD7 28184 99303 11455 41698 71716 10155 20105 40118 57005 22235 00181 20302 ....."},
    };
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before a screen is built.
    for (const auto& r : reports) std::ofstream(data + r[0]) << r[1] << "\r\n";
    std::ofstream(data + "immt5.log") << "3201311281213021453069772741801525101012302215352018\r\n";

    FakePlatform platform;
    platform.drives.list = {Drive{disk, "/dev/nvme0n1p2", "ext4", DriveKind::Fixed},
                            Drive{"/media/officer/USB STICK/", "/dev/sdb1", "vfat", DriveKind::Removable}};
    FileStartupSteps screens(platform.clock);
    CDeruridaApp app(platform.services(), screens);
    app.settings.JapaneseSystem = true;
    app.settings.ReportFolder = data;
    app.settings.LogbookFolder = data;
    for (int language : {0, 1}) {
        app.settings.Language = language;
        const QString suffix = language == 1 ? "-ja.png" : "-en.png";
        CQFPrintDlg report(app);
        // The list is found by its object name, a number written as text. Row 1 is the second
        // entry, hence the count above 1; with fewer rows the picture is still taken, with nothing
        // selected by this code.
        if (auto* list = report.findChild<QListWidget*>("1655"); list && list->count() > 1)
            list->item(1)->setSelected(true);
        SaveShot(&report, folder + "/202-selected-report" + suffix);
        CPrintAllTLXDlg all(app);
        SaveShot(&all, folder + "/203-all-reports" + suffix);
        CLogPrintDlg log(app);
        // Here the first row is enough, so one entry in the list will do.
        if (auto* list = log.findChild<QListWidget*>("1667"); list && list->count() > 0)
            list->item(0)->setSelected(true);
        SaveShot(&log, folder + "/205-logbook" + suffix);
    }
}

// Constructing this object hands over the label and the function; nothing else in this namespace
// calls ShotPrintScreens.
const ShotRegistrar reg("print screens", &ShotPrintScreens);

}  // namespace
