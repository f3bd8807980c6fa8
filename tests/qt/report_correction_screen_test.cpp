// Correcting a saved report in the real windows: the screen that chooses it
// (dialog 238) over fake drives, and the whole road through the form: save,
// correct one value, save again.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/qt/LanguageEvents.h"
#include "files/qt/CDirectoryDrawList.h"
#include "files/qt/CQFModifyDlg.h"
#include "form/CDeruridaDlg.h"
#include "platform/fake/FakePlatform.h"
#include "support/ScreenScript.h"
#include "support/TestFormWindow.h"

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const std::string& path) {
    std::string bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
        std::fclose(f);
    }
    return bytes;
}

// The ship's disk with its report folder tlx/ (three reports, a logbook that
// is no report) and an empty folder beside it.
struct Disk {
    TempDir disk;
    FakePlatform platform;
    FileStartupSteps screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};

    Disk() {
        platform.drives.list = {Drive{disk.path(), "/dev/sda1", "ext4", DriveKind::Fixed}};
        app.settings.ReportFolder = disk / "tlx/";
        for (const char* name : {"13112900.tlx", "13112812.tlx", "13112815.tlx", "immt5.log"})
            WriteBytes(disk / "tlx/" + name, "BBXX");
        fs::create_directories(disk / "empty");
    }
};

QListWidget* FileList(const QWidget& screen) {
    return screen.findChild<QListWidget*>("1602");
}

std::vector<std::string> Names(const QListWidget* list) {
    std::vector<std::string> names;
    for (int i = 0; i < list->count(); ++i) names.push_back(list->item(i)->text().toStdString());
    return names;
}

TEST(ReportCorrectionScreen, OpensOnTheReportFolderWithItsReportsInNameOrder) {
    Disk d;
    CQFModifyDlg screen(d.app);
    EXPECT_EQ(screen.objectName(), "238");
    EXPECT_EQ(screen.findChild<QComboBox*>("1761")->currentIndex(), 0);
    EXPECT_EQ(screen.findChild<CDirectoryDrawList*>("1762")->SelectedPath(), d.disk / "tlx/");
    EXPECT_EQ(Names(FileList(screen)),
              (std::vector<std::string>{"13112812.tlx", "13112815.tlx", "13112900.tlx"}));
    EXPECT_EQ(FileList(screen)->currentRow(), 0);
    EXPECT_EQ(screen.ReportPath(), d.disk / "tlx/13112812.tlx");

    FileList(screen)->setCurrentRow(2);
    EXPECT_EQ(screen.ReportPath(), d.disk / "tlx/13112900.tlx");
    // A folder without reports: the folder alone, which the loader refuses.
    screen.OnFolderSelected(d.disk / "empty");
    EXPECT_EQ(FileList(screen)->count(), 0);
    EXPECT_EQ(screen.ReportPath(), d.disk / "empty/");
}

TEST(ReportCorrectionScreen, OkHandsOutThePathAndCancelNothing) {
    for (const int button : {2502, 2503}) {
        SCOPED_TRACE(button);
        Disk d;
        CQFModifyDlg screen(d.app);
        ScreenScript officer;
        officer.Then(screen, [button](QWidget& s) {
            FileList(s)->setCurrentRow(1);
            s.findChild<QPushButton*>(QString::number(button))->click();
        });
        EXPECT_EQ(screen.exec(), button == 2502 ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(screen.ReportPath(), d.disk / "tlx/13112815.tlx");
    }
}

TEST(ReportCorrectionScreen, CaptionsInTheLanguageInForce) {
    struct Row {
        int language;
        const char* title;
        const char* frame;
        const char* cancel;
    } rows[] = {
        {0, "Correcting of ships' weather reports", "Correcting of ships' weather reports", "Cancel"},
        {1, "船舶気象報の訂正", "船舶気象報の訂正", "ｷｬﾝｾﾙ"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        Disk d;
        d.app.settings.Language = row.language;
        CQFModifyDlg screen(d.app);
        EXPECT_EQ(screen.windowTitle().toStdString(), row.title);
        EXPECT_EQ(screen.findChild<QGroupBox*>("2500")->title().toStdString(), row.frame);
        EXPECT_EQ(screen.findChild<QPushButton*>("2502")->text().toStdString(), "OK");
        EXPECT_EQ(screen.findChild<QPushButton*>("2503")->text().toStdString(), row.cancel);
        EXPECT_FALSE(FileList(screen)->accessibleName().isEmpty());
    }
}

// The test ship on one fixed disk, its report and logbook folders made.
struct Road : TestFormWindow {
    Road()
        : TestFormWindow(0, true, [](CDeruridaApp& app) {
              fs::create_directories(app.settings.ReportFolder);
              fs::create_directories(app.settings.LogbookFolder);
          }) {
        platform.drives.list = {Drive{"/", "/dev/sda1", "ext4", DriveKind::Fixed}};
        Open(true);
    }

    void Type(int id, const char* text) {
        auto* edit = qobject_cast<QLineEdit*>(window->control(id));
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    // The Save command. findings: the findings screen lists the course and
    // speed made good, which no report of three hours earlier gives, and the
    // officer saves regardless.
    void Save(bool findings) {
        ScreenScript officer;
        if (findings)
            officer.Then("207", [](QWidget& screen) { screen.findChild<QAbstractButton*>("2301")->click(); });
        window->menuAction(32794)->trigger();
        EXPECT_TRUE(officer.Done());
    }

    std::string LogbookLine() const {
        std::string line;
        EXPECT_TRUE(window->logic().record.BuildLogbookRecord(app.fixedData, app.items, line));
        std::replace(line.begin(), line.end(), '/', ' ');
        return line + "\r\n";
    }
};

TEST(ReportCorrectionRoad, ASavedReportCorrectedAndSavedAgainReplacesItsFile) {
    Road r;
    const std::pair<int, const char*> observation[] = {
        {fid::Year, "2013"},
        {fid::Month, "11"},
        {fid::Day, "28"},
        {fid::Hour, "12"},
        {fid::LatDeg, "30"},
        {fid::LatMin, "15"},
        {fid::LonDeg, "145"},
        {fid::LonMin, "20"},
        {fid::Barometer, "1012.3"},
        {fid::Tendency, "2"},
        {fid::TendencyAmount, "1.5"},
        {fid::AirTemp, "15.2"},
        {fid::WetBulb, "12.0"},
        {fid::SeaTemp, "18.0"},
        {fid::ApparentDir, "250"},
        {fid::ApparentSpeed, "20.5"},
        {fid::Heading, "90"},
        {fid::ShipSpeed, "14"},
        {fid::Course, "092.5"},
        {fid::WavePeriod, "4"},
        {fid::WaveHeight, "1.5"},
        {fid::Swell1Dir, "30"},
        {fid::Swell1Period, "8"},
        {fid::Swell1Height, "2.0"},
        {fid::Visibility, "10000"},
        {fid::PresentWeather, "02"},
        {fid::W1, "2"},
        {fid::W2, "2"},
        {fid::TotalCloud, "7"},
        {fid::LowestCloud, "5"},
        {fid::CH, "2"},
        {fid::CM, "5"},
        {fid::CL, "3"},
        {fid::CloudHeight, "1000"},
    };
    for (auto [id, text] : observation) r.Type(id, text);
    ASSERT_TRUE(r.presenter.shown.empty()) << r.presenter.shown.front().message;
    r.Save(true);
    const std::string reportPath = r.app.settings.ReportFolder + "13112812.tlx";
    const std::string logbookPath = r.app.settings.LogbookFolder + "immt5.log";
    const std::string firstReport = ReadBytes(reportPath);
    const std::string firstLine = r.LogbookLine();
    ASSERT_EQ(firstReport,
              "BBXX ABCD7 28124 99302 11453 41697 73129 10152 20095 40123 52015 70222 85352 "
              "222// 00180 20403 330// 40804 80120 .....");
    ASSERT_EQ(ReadBytes(logbookPath), firstLine);

    // "Correct weather reports": nothing to save first, the report chosen
    // on its screen comes back into the form.
    ScreenScript officer;
    officer.Then("238", [](QWidget& screen) {
        auto* files = FileList(screen);
        const auto found = files->findItems(QStringLiteral("13112812.tlx"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        files->setCurrentItem(found.front());
        screen.findChild<QPushButton*>("2502")->click();
    });
    r.window->menuAction(32790)->trigger();
    EXPECT_TRUE(officer.Done());
    EXPECT_TRUE(r.presenter.shown.empty());
    EXPECT_EQ(r.focusId(), fid::Year);
    EXPECT_EQ(qobject_cast<QLineEdit*>(r.window->control(fid::SeaTemp))->text(), "18.0");
    EXPECT_TRUE(r.window->logic().correctionLoaded);

    // One value corrected, and saved again over the report of its time.
    r.Type(fid::SeaTemp, "19.0");
    r.presenter.Expect(r.app.LoadText(33344), kResultYes);  // "Weather report file exist. Replace it? "
    // The loaded "222//" gives Ds and Vs as not determined ("/"), which the
    // consistency checks accept: no findings this time.
    r.Save(false);
    std::string corrected = firstReport;
    corrected.replace(corrected.find(" 00180 "), 7, " 00190 ");
    EXPECT_EQ(ReadBytes(reportPath), corrected);
    // The Save command adds the corrected observation's record, as it does for every save.
    EXPECT_EQ(ReadBytes(logbookPath), firstLine + r.LogbookLine());
    EXPECT_NE(r.LogbookLine(), firstLine);
}

}  // namespace

namespace {

TEST(ReportCorrectionScreen, ALanguageSwitchWhileOpenChangesEveryCaption) {
    Disk d;
    d.app.settings.Language = 0;
    CQFModifyDlg screen(d.app);
    const QString english = screen.windowTitle();
    for (int language : {1, 0}) {
        d.app.settings.Language = language;
        LanguageEvents::Instance().Announce(language);
        EXPECT_EQ(screen.windowTitle() == english, language == 0);
        EXPECT_EQ(screen.findChild<QPushButton*>("2503")->text().toStdString(),
                  language == 1 ? "ｷｬﾝｾﾙ" : "Cancel");
        EXPECT_EQ(screen.findChild<QLabel*>("2501")->text().toStdString(),
                  language == 1 ? "訂正する船舶気象報を選択してください。"
                                : "Please select the weather report to correct.");
    }
}

}  // namespace
