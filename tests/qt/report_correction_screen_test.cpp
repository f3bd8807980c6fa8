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
#include "support/FormRoad.h"
#include "support/ScreenScript.h"
#include "support/TempDir.h"
#include "support/TestFormWindow.h"

namespace fs = std::filesystem;

namespace {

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

// The whole road on one fixed disk: the observation typed and saved, the
// report chosen on its screen and loaded, one value corrected, saved again.
TEST(ReportCorrectionRoad, ASavedReportCorrectedAndSavedAgainReplacesItsFile) {
    formroad::Road r;
    r.platform.drives.list = {Drive{"/", "/dev/sda1", "ext4", DriveKind::Fixed}};
    ASSERT_NO_FATAL_FAILURE(formroad::Walk(r));
    formroad::SaveRegardless(r);
    const std::string reportPath = r.app.settings.ReportFolder + "13112812.tlx";
    const std::string logbookPath = r.app.settings.LogbookFolder + "immt5.log";
    const std::string firstReport = ReadBytes(reportPath);
    const std::string firstLine = formroad::LogbookLine(r);
    ASSERT_EQ(firstReport, formroad::kExpectedReport);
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
    auto* seaTemp = qobject_cast<QLineEdit*>(r.window->control(fid::SeaTemp));
    seaTemp->setFocus(Qt::MouseFocusReason);
    seaTemp->selectAll();
    QTest::keyClicks(seaTemp, QStringLiteral("19.0"));
    QTest::keyClick(seaTemp, Qt::Key_Tab);
    r.presenter.Expect(r.app.LoadText(33344), kResultYes);  // "Weather report file exist. Replace it? "
    // The loaded "222//" gives Ds and Vs as not determined ("/"), which the
    // consistency checks accept: no findings this time.
    ScreenScript noFindings;
    r.window->menuAction(32794)->trigger();
    EXPECT_TRUE(noFindings.Done());
    std::string corrected = firstReport;
    corrected.replace(corrected.find(" 00180 "), 7, " 00190 ");
    EXPECT_EQ(ReadBytes(reportPath), corrected);
    // The Save command adds the corrected observation's record, as it does for every save.
    EXPECT_EQ(ReadBytes(logbookPath), firstLine + formroad::LogbookLine(r));
    EXPECT_NE(formroad::LogbookLine(r), firstLine);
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
