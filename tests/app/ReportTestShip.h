#pragma once
// A ship for the save tests: the application over fake platform services,
// the report and logbook files in memory, boxes answered from a script, and a
// main form reduced to what the save asks of it. The reports lie on the fixed
// disk unless a test moves a folder to the diskette.
#include <string>
#include <vector>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/ReportSaver.h"
#include "core/ObservationExamples.h"
#include "platform/fake/FakeObservationFiles.h"
#include "platform/fake/FakePlatform.h"
#include "support/ScriptedPresenter.h"

namespace reporttest {

struct FakeSaveForm : ISaveForm {
    Struct_Weather record = examples::ExampleObservation();
    bool silent = false;
    ObservationDateTexts date{"2013", "11", "28", "12"};
    std::string findings;
    int findingsAnswer = 1;
    std::vector<std::pair<std::string, int>> findingsShown;  // text, mode

    const Struct_Weather& Record() const override { return record; }
    bool Silent() const override { return silent; }
    ObservationDateTexts ObservationDate() const override { return date; }
    std::string Findings() override { return findings; }
    int ShowFindings(const std::string& text, int mode) override {
        findingsShown.emplace_back(text, mode);
        return findingsAnswer;
    }
};

inline const std::string kFloppyRoot = "/media/floppy/";
inline const std::string kReportFolder = "/home/officer/zerudi/tlx/";
inline const std::string kLogbookFolder = "/home/officer/zerudi/log/";
inline const std::string kReportPath = kReportFolder + "13112812.tlx";
inline const std::string kLogbookPath = kLogbookFolder + "immt5.log";

// The example observation's logbook line as it lands in immt5.log: every "/"
// of the record a blank, CR LF at the end.
inline const std::string kExampleLogbookLine =
    "32013112812130214530697727418015251010123022153520180100403300804    4"
    " ABCD7  QZ3014    0120201535           8500000000000000000000 "
    "09009214     2500200000 0000710401234567\r\n";

struct Ship {
    FakePlatform platform;
    FileStartupSteps screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};
    ScriptedPresenter presenter;
    FakeObservationFiles files;
    FakeSaveForm form;
    ReportSaver saver{app, form, files};

    Ship() {
        app.SetBoxPresenter(&presenter);
        platform.paths.current = "/home/officer/";
        platform.drives.list = {Drive{"/", "/dev/vda1", "ext4"},
                                Drive{kFloppyRoot, "/dev/fd0", "vfat", DriveKind::Removable, true}};
        app.settings.Language = 0;
        app.settings.ReportFolder = kReportFolder;
        app.settings.LogbookFolder = kLogbookFolder;
        app.fixedData = examples::ExampleShip();
        app.items = ObservationItems{};
    }

    // A diskette in the drive with this many bytes free; without one the
    // drive cannot tell its free space.
    void insertDiskette(std::uint64_t freeBytes) { platform.drives.free[kFloppyRoot] = freeBytes; }
    void removeDiskette() { platform.drives.free.erase(kFloppyRoot); }

    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const BoxRequest& box : presenter.shown) texts.push_back(box.message);
        return texts;
    }
};

}  // namespace reporttest
