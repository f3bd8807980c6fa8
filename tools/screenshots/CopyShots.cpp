// Pictures of the boxes of the two copy commands in both languages, taken
// from a real run of each command: a logbook spread over two diskettes, a
// weather report copied over an old copy, and one copy refused.
#include <QDialog>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/qt/BoxScreens.h"
#include "files/CopyCommands.h"
#include "platform/fake/FakePlatform.h"
#include "platform/fake/FakeRemovableMedium.h"
#include "tools/screenshots/ShotRegistry.h"

namespace {

// Grabs every box as it comes, answering its left button (OK, Yes), or No
// to the overwrite question when refuse is set; a new disk goes into the drive
// when one is asked for.
class CopyBoxes : public IBoxPresenter {
  public:
    QString folder, suffix, run;
    FakeRemovableMedium* medium = nullptr;
    bool refuse = false;
    int count = 0;
    int Present(const BoxRequest& box) override {
        std::unique_ptr<QDialog> dialog(CreateBoxDialog(box, nullptr));
        SaveShot(dialog.get(), folder + QString("/copy-%1-%2").arg(run).arg(++count) + suffix);
        if (medium && (box.message.find("new floppy") != std::string::npos ||
                       box.message.find("新しいフロッピー") != std::string::npos))
            medium->InsertNext();
        const bool overwrite = box.message.find("already exists") != std::string::npos ||
                               box.message.find("既にあります") != std::string::npos;
        return refuse && overwrite ? kResultNo : kResultYes;
    }
};

struct ToFolder : ICopyScreens {
    CDeruridaApp& app;
    std::string target;
    ToFolder(CDeruridaApp& a, std::string t) : app(a), target(std::move(t)) {}
    bool CopyFolderScreen(int mode, std::string& report) override {
        (mode == 2 ? app.settings.ReportCopyFolder : app.settings.LogbookCopyFolder) = target;
        report = mode == 2 ? "13112812.tlx" : "";
        return true;
    }
};

void ShotCopyBoxes(CDeruridaApp&, const QString& folder) {
    namespace fs = std::filesystem;
    for (int language : {0, 1}) {
        QTemporaryDir tmp;
        const std::string disk = tmp.path().toStdString() + "/";
        fs::create_directories(disk + "data");
        fs::create_directories(disk + "copies");
        std::string logbook;
        for (int i = 0; i < 9000; ++i) logbook += std::string(199, static_cast<char>('0' + i % 10)) + "\r\n";
        std::ofstream(disk + "data/immt5.log", std::ios::binary) << logbook;
        std::ofstream(disk + "data/13112812.tlx", std::ios::binary) << "BBXX ABCD7 28124 99350=\r\n";
        std::ofstream(disk + "copies/13112812.tlx", std::ios::binary) << "BBXX ABCD7 OLD=\r\n";

        FakePlatform platform;
        FileStartupSteps steps(platform.clock);
        CDeruridaApp app(platform.services(), steps);
        app.settings.JapaneseSystem = true;
        app.settings.Language = language;
        app.settings.ReportFolder = disk + "data/";
        app.settings.LogbookFolder = disk + "data/";
        app.settings.FloppyRoot = "/media/floppy/";
        FakeRemovableMedium medium;
        medium.disks.resize(2);
        medium.inserted = 0;
        CopyBoxes boxes;
        boxes.folder = folder;
        boxes.suffix = language == 1 ? "-ja.png" : "-en.png";
        boxes.medium = &medium;
        app.SetBoxPresenter(&boxes);

        boxes.run = "logbook-diskettes";
        ToFolder floppy(app, "/media/floppy/");
        CopyLogbookCommand(app, floppy, medium);

        boxes.run = "report-refused";
        boxes.count = 0;
        boxes.refuse = true;
        ToFolder copies(app, disk + "copies/");
        CopyReportCommand(app, copies, medium);

        boxes.run = "report";
        boxes.count = 0;
        boxes.refuse = false;
        CopyReportCommand(app, copies, medium);
    }
}

const ShotRegistrar reg("copy boxes", &ShotCopyBoxes);

}  // namespace
