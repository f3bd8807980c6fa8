// Pictures of the logbook check screen in both languages, over a logbook made
// up in a temporary folder: a week of records, some with findings (a wind too
// strong, a dew point above the air temperature, a day past the month's end,
// a position jump, a sky obscured written with blanks) and a torn line.
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "files/qt/CLogCheckDlg.h"
#include "platform/fake/FakePlatform.h"
#include "tools/screenshots/ShotRegistry.h"

namespace {

const std::string kRecord =
    "32013112812130214530697727418015251010123022153520180100403300804    4 ABCD7  QZ3014    0120201535     "
    "      8500000000000000000000 09009214     2500200000 0000710401234567";

std::string With(std::string r, int column, const std::string& text) {
    return r.replace(static_cast<std::size_t>(column - 1), text.size(), text);
}

std::string Logbook() {
    std::string out;
    for (int i = 0; i < 16; ++i) {
        // Every three hours, 0.3 degree further east.
        std::string r = With(kRecord, 8, (i / 8 + 28 < 30 ? std::to_string(28 + i / 8) : "30"));
        const int hour = (i % 8) * 3;
        r = With(r, 10, (hour < 10 ? "0" : "") + std::to_string(hour));
        r = With(r, 16, std::to_string(1453 + i * 3));
        if (i == 3) r = With(r, 28, "85");
        if (i == 5) r = With(r, 35, "160");
        if (i == 7) r = With(r, 24, "9"), r = With(r, 46, "9   ");
        if (i == 9) r = With(r, 13, "352");
        if (i == 12) r = With(r, 38, "8650");
        out += r + "\r\n";
    }
    out += With(kRecord, 8, "31") + "\r\n";
    out += kRecord.substr(0, 96) + "\r\n";
    return out;
}

void ShotLogbookCheck(CDeruridaApp& shown, const QString& folder) {
    QTemporaryDir tmp;
    const std::string disk = tmp.path().toStdString() + "/";
    std::filesystem::create_directories(disk + "zerudi/log");
    std::ofstream(disk + "zerudi/log/immt5.log", std::ios::binary) << Logbook();

    FakePlatform platform;
    platform.drives.list = {Drive{disk, "/dev/nvme0n1p2", "ext4", DriveKind::Fixed}};
    platform.clock.utc = DateTime{2027, 1, 3, 10, 20, 0};
    FileStartupSteps screens(platform.clock);
    CDeruridaApp app(platform.services(), screens);
    app.settings.JapaneseSystem = true;
    app.settings.LogbookFolder = disk + "zerudi/log/";
    for (int language : {0, 1}) {
        app.settings.Language = language;
        const QString suffix = language == 1 ? "-ja.png" : "-en.png";
        CLogCheckDlg screen(app);
        SaveShot(&screen, folder + "/34470-logbook-check-open" + suffix);
        screen.OnCheck();
        screen.resize(screen.sizeHint().width() + 200, screen.sizeHint().height() + 120);
        SaveShot(&screen, folder + "/34470-logbook-check-findings" + suffix);
    }
    (void)shown;
}

const ShotRegistrar reg("logbook check", &ShotLogbookCheck);

}  // namespace
