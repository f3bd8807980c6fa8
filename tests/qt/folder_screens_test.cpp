// The folder screen, its drive list and folder tree, the new folder screen
// and the report chooser, over fake drives whose roots are temporary folders
// and a real settings file in a temporary data root.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <filesystem>
#include <functional>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/qt/LanguageEvents.h"
#include "files/qt/CCreateDir.h"
#include "files/qt/CDirectoryDrawList.h"
#include "files/qt/CDrvListBox.h"
#include "files/qt/CLogDiskSavePathDlg.h"
#include "files/qt/CTlxSelectDlg.h"
#include "files/qt/FolderPictures.h"
#include "platform/fake/FakePlatform.h"
#include "support/ScreenScript.h"
#include "support/ScriptedPresenter.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Two drives: the ship's disk with data/ (reports, sub-folders) and an empty stick.
struct Ship {
    TempDir root, program, disk, stick;
    FakePlatform platform;
    FileStartupSteps screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};
    ScriptedPresenter boxes;
    // The screens a test opens, answered as they come; one that nobody
    // expected fails the test and is closed.
    ScreenScript screensAhead;

    Ship() {
        platform.paths.root = root.path();
        platform.paths.program = program.path();
        platform.paths.current = program.path();
        platform.locale.japanese = false;
        WriteBytes(program / "zerudi.ini", "[ZERUDI]\nLANG=ENG\n");
        EXPECT_TRUE(app.ReadSettings());
        app.SetBoxPresenter(&boxes);
        platform.drives.list = {Drive{disk.path(), "/dev/sda1", "ext4", DriveKind::Fixed},
                                Drive{stick.path(), "/dev/sdb1", "vfat", DriveKind::Removable}};
        fs::create_directories(disk / "data/reports");
        fs::create_directories(disk / "data/archive/2013");
        fs::create_directories(disk / "copies");
        WriteBytes(disk / "data/13112812.tlx", "BBXX");
        WriteBytes(disk / "data/13112900.tlx", "BBXX");
    }
    std::string ini() const { return ReadBytes(root / "zerudi/zerudi.ini"); }
};

QTreeWidget* Tree(const QWidget& screen) {
    return screen.findChild<QTreeWidget*>("1762");
}
QComboBox* DriveList(const QWidget& screen) {
    return screen.findChild<QComboBox*>("1761");
}
std::string Text(const QWidget& screen, int id) {
    return screen.findChild<QLineEdit*>(QString::number(id))->text().toStdString();
}
std::string Shown(const QWidget& screen, int id) {
    QWidget* c = screen.findChild<QWidget*>(QString::number(id));
    if (auto* l = qobject_cast<QLabel*>(c)) return l->text().toStdString();
    if (auto* b = qobject_cast<QPushButton*>(c)) return b->text().toStdString();
    if (auto* g = qobject_cast<QGroupBox*>(c)) return g->title().toStdString();
    return {};
}

TEST(FolderScreen, ChoosingADriveShowsOnlyItsRootOpenedAndMakesItTheTarget) {
    Ship ship;
    CLogDiskSavePathDlg screen(ship.app, CLogDiskSavePathDlg::ReportFolderMode, "", ship.disk / "data/");
    QComboBox* drives = DriveList(screen);
    ASSERT_EQ(drives->count(), 2);
    EXPECT_EQ(drives->itemText(1).toStdString(), ship.stick.path() + " (/dev/sdb1)");
    EXPECT_EQ(drives->currentIndex(), 0);

    drives->setCurrentIndex(1);
    emit drives->activated(1);
    QTreeWidget* tree = Tree(screen);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0).toStdString(), ship.stick.path());
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(tree->currentItem(), root);
    EXPECT_EQ(screen.Target(), ship.stick.path());
    // The empty stick has no folders: its root loses the expand mark.
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_EQ(root->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicator);
}

TEST(FolderScreen, AnEntryWithoutADeviceShowsItsFileSystemType) {
    EXPECT_EQ(CDrvListBox::EntryText(Drive{"/run/ram/", "", "tmpfs", DriveKind::Ram}).toStdString(),
              "/run/ram/ (tmpfs)");
}

TEST(FolderScreen, OpeningAFolderReadsItsSubFoldersAndSelectsIt) {
    Ship ship;
    CLogDiskSavePathDlg screen(ship.app, CLogDiskSavePathDlg::ReportFolderMode, "", ship.disk / "data/");
    QTreeWidget* tree = Tree(screen);
    QTreeWidgetItem* data = tree->currentItem();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(0), "data");
    EXPECT_EQ(data->data(0, Qt::AccessibleTextRole).toString(), "data");
    ASSERT_EQ(data->childCount(), 2);  // the reports are files, not folders
    EXPECT_EQ(data->child(0)->text(0), "archive");
    EXPECT_EQ(data->child(1)->text(0), "reports");
    EXPECT_EQ(screen.Target(), ship.disk / "data/");

    // A folder with sub-folders keeps its mark; one without loses it when opened.
    QTreeWidgetItem* reports = data->child(1);
    EXPECT_EQ(reports->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    reports->setExpanded(true);  // as the officer's click on the mark does
    EXPECT_EQ(reports->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicator);
    EXPECT_EQ(tree->currentItem(), reports);
    EXPECT_EQ(screen.Target(), ship.disk / "data/reports/");
    QTreeWidgetItem* archive = data->child(0);
    archive->setExpanded(true);
    EXPECT_EQ(archive->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    EXPECT_EQ(archive->childCount(), 1);
    EXPECT_EQ(screen.Target(), ship.disk / "data/archive/");
}

TEST(FolderScreen, AFolderThatDoesNotExistOpensDownToItsLastExistingFolder) {
    Ship ship;
    CLogDiskSavePathDlg screen(ship.app, CLogDiskSavePathDlg::ReportFolderMode, "",
                               ship.disk / "data/archive/missing/deeper/");
    EXPECT_EQ(Tree(screen)->currentItem()->text(0), "archive");
    EXPECT_EQ(screen.Target(), ship.disk / "data/archive/");
    EXPECT_EQ(Text(screen, 1735), ship.disk / "data/archive/");
}

TEST(FolderScreen, AFolderOnNoListedDriveSelectsNoDriveAndLeavesTheTreeEmpty) {
    Ship ship;
    TempDir elsewhere;
    CLogDiskSavePathDlg screen(ship.app, CLogDiskSavePathDlg::ReportFolderMode, "now/", elsewhere / "wx");
    EXPECT_EQ(DriveList(screen)->currentIndex(), -1);
    EXPECT_EQ(Tree(screen)->topLevelItemCount(), 0);
    EXPECT_EQ(Text(screen, 1735), elsewhere / "wx");
    // What the screen hands out is a folder, ending in "/", for folder + name.
    EXPECT_EQ(screen.Target(), elsewhere / "wx/");
    EXPECT_EQ(Text(screen, 1736), "now/");
}

TEST(FolderScreen, ANewFolderBecomesTheTarget) {
    Ship ship;
    CLogDiskSavePathDlg screen(ship.app, CLogDiskSavePathDlg::ReportFolderMode, "", ship.disk / "data/");
    ship.screensAhead.Then<CCreateDir>([](CCreateDir& create) {
        EXPECT_EQ(create.objectName(), "255");
        create.findChild<QLineEdit*>("1832")->setText("Copies");
        create.OnOk();
    });
    screen.OnCreateFolder();
    EXPECT_TRUE(fs::is_directory(ship.disk / "data/Copies"));
    EXPECT_EQ(screen.Target(), ship.disk / "data/Copies/");
    EXPECT_EQ(Tree(screen)->currentItem()->text(0), "Copies");

    // A name that exists already is taken as it is.
    ship.screensAhead.Then<CCreateDir>([](CCreateDir& create) {
        create.findChild<QLineEdit*>("1832")->setText("Copies");
        create.OnOk();
    });
    screen.OnCreateFolder();
    EXPECT_EQ(screen.Target(), ship.disk / "data/Copies/Copies/");
}

TEST(NewFolderScreen, ANameThatWouldLeaveTheParentIsRefusedAndNothingIsMade) {
    for (const std::string& name :
         std::vector<std::string>{"../outside", "a/b", "..", ".", std::string(256, 'x')}) {
        SCOPED_TRACE(name.substr(0, 20));
        Ship ship;
        ship.boxes.Expect("This folder name cannot be used.", kResultOk);
        const std::string parent = ship.disk / "data/";
        CCreateDir create(ship.app, parent);
        create.show();
        create.findChild<QLineEdit*>("1832")->setText(QString::fromStdString(name));
        create.OnOk();
        ASSERT_EQ(ship.boxes.shown.size(), 1u);
        EXPECT_NE(ship.boxes.shown[0].message.find("without \"/\""), std::string::npos);
        EXPECT_TRUE(create.isVisible());
        EXPECT_EQ(create.Folder(), parent);
        EXPECT_FALSE(fs::exists(ship.disk / "outside"));
        EXPECT_FALSE(fs::exists(ship.disk / "data/a"));
    }
}

TEST(NewFolderScreen, AnEmptyNameDoesNothingAndAFailedCreationKeepsTheParent) {
    Ship ship;
    const std::string parent = ship.disk / "data/";
    CCreateDir create(ship.app, parent);
    create.show();
    create.OnOk();
    EXPECT_TRUE(create.isVisible());
    // A file already has the name: no folder is made and the parent stays.
    create.findChild<QLineEdit*>("1832")->setText("13112812.tlx");
    create.OnOk();
    EXPECT_FALSE(create.isVisible());
    EXPECT_EQ(create.result(), QDialog::Accepted);
    EXPECT_EQ(create.Folder(), parent);
}

TEST(FolderScreen, OkStoresTheReportFolderInMemoryAndInTheSettingsFile) {
    Ship ship;
    CLogDiskSavePathDlg screen(ship.app, CLogDiskSavePathDlg::ReportFolderMode, "",
                               ship.disk / "data/reports/");
    screen.show();
    screen.OnOk();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_EQ(ship.app.settings.ReportFolder, ship.disk / "data/reports/");
    EXPECT_NE(ship.ini().find("TLX=" + ship.disk / "data/reports/" + "\n"), std::string::npos) << ship.ini();
}

TEST(FolderScreen, TheLogbookFolderStartsAtTheReportFolderWhenItHasNone) {
    Ship ship;
    ship.app.settings.ReportFolder = ship.disk / "data/reports/";
    CLogDiskSavePathDlg screen(ship.app, CLogDiskSavePathDlg::LogbookFolderMode, "", ship.disk / "copies/");
    EXPECT_EQ(screen.Target(), ship.disk / "data/reports/");
    screen.OnOk();
    EXPECT_EQ(ship.app.settings.LogbookFolder, ship.disk / "data/reports/");
    EXPECT_NE(ship.ini().find("LOG=" + ship.disk / "data/reports/" + "\n"), std::string::npos);
}

// The save folder spelled as the setting holds it and the target as the tree
// builds it: a copy onto its own source is refused however they differ.
TEST(FolderScreen, ACopyTargetThatIsTheSaveFolderIsRefused) {
    const struct {
        const char* name;
        const char* saveFolder;  // below the disk
        const char* target;      // below the disk
    } rows[] = {
        {"the same text", "data/", "data/"},
        {"the setting without its trailing slash", "data", "data/"},
        {"the setting through ..", "data/reports/../", "data/"},
        {"the target through a symbolic link", "data/", "link/"},
    };
    for (int mode : {CLogDiskSavePathDlg::CopyReportsMode, CLogDiskSavePathDlg::CopyLogbookMode}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (mode == 2 ? " (reports)" : " (logbook)"));
            Ship ship;
            fs::create_directory_symlink(ship.disk / "data", ship.disk / "link");
            std::string& save = mode == 2 ? ship.app.settings.ReportFolder : ship.app.settings.LogbookFolder;
            save = ship.disk / row.saveFolder;
            ship.boxes.Expect("Please specify another folder to copy.", kResultOk);
            CLogDiskSavePathDlg screen(ship.app, mode, save, ship.disk / row.target);
            ASSERT_EQ(screen.Target(), ship.disk / row.target);
            screen.show();
            screen.OnOk();  // the report chooser must not open
            ASSERT_EQ(ship.boxes.shown.size(), 1u);
            EXPECT_EQ(ship.boxes.shown[0].screen, BoxScreen::ErrorBox);
            EXPECT_TRUE(screen.isVisible());
            EXPECT_EQ(ship.app.settings.ReportCopyFolder, "");
            EXPECT_EQ(ship.app.settings.LogbookCopyFolder, "");
            EXPECT_EQ(ship.ini().find("TLXC="), std::string::npos);
            EXPECT_EQ(ship.ini().find("LOGC="), std::string::npos);
        }
    }
}

TEST(FolderScreen, CancellingTheReportChooserKeepsTheCopyFolderAndTheScreen) {
    Ship ship;
    ship.app.settings.ReportFolder = ship.disk / "data/";
    CLogDiskSavePathDlg screen(ship.app, CLogDiskSavePathDlg::CopyReportsMode, ship.disk / "data/",
                               ship.disk / "copies/");
    screen.show();
    ship.screensAhead.Then<CTlxSelectDlg>([](CTlxSelectDlg& chooser) { chooser.reject(); });
    screen.OnOk();
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(ship.app.settings.ReportCopyFolder, ship.disk / "copies/");
    EXPECT_NE(ship.ini().find("TLXC=" + ship.disk / "copies/" + "\n"), std::string::npos);
    EXPECT_EQ(screen.ChosenReport(), "");

    ship.screensAhead.Then<CTlxSelectDlg>([](CTlxSelectDlg& chooser) { chooser.OnOk(); });
    screen.OnOk();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_EQ(screen.ChosenReport(), "13112900.tlx");
}

TEST(ReportChooser, ListsOnlyReportFilesInNameOrderWithTheLastSelected) {
    Ship ship;
    WriteBytes(ship.disk / "data/13112806.tlx", "BBXX");
    fs::create_directory(ship.disk / "data/old.tlx");
    WriteBytes(ship.disk / "data/immt5.log", "x");
    CTlxSelectDlg chooser(ship.app, ship.disk / "data/");
    auto* list = chooser.findChild<QListWidget*>("1661");
    ASSERT_NE(list, nullptr);
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    EXPECT_EQ(names, (QStringList{"13112806.tlx", "13112812.tlx", "13112900.tlx"}));
    EXPECT_EQ(list->currentRow(), list->count() - 1);
    chooser.show();
    chooser.OnOk();
    EXPECT_EQ(chooser.FileName(), "13112900.tlx");
    EXPECT_EQ(chooser.result(), QDialog::Accepted);

    // An empty folder: OK has nothing to hand out.
    CTlxSelectDlg empty(ship.app, ship.stick.path());
    empty.show();
    empty.OnOk();
    EXPECT_TRUE(empty.isVisible());
    EXPECT_EQ(empty.FileName(), "");
}

// OK closed the screen having stored nothing when the settings file could not
// be written; the officer's choice was lost without a word.
TEST(FolderScreen, ASettingsFileThatCannotBeWrittenKeepsTheFolderForThisRun) {
    for (int mode : {0, 1, 2, 3}) {
        SCOPED_TRACE(mode);
        Ship ship;
        ship.app.settings.ReportFolder = ship.disk / "data/";
        ship.app.settings.LogbookFolder = ship.disk / "data/";
        fs::remove(ship.root / "zerudi/zerudi.ini");
        fs::create_directory(ship.root / "zerudi/zerudi.ini");  // stands in the file's way
        ship.boxes.Expect("The settings file (zerudi.ini) could not be written.", kResultOk);
        CLogDiskSavePathDlg screen(ship.app, mode, "", ship.disk / "copies/");
        screen.show();
        if (mode == 2) ship.screensAhead.Then<CTlxSelectDlg>([](CTlxSelectDlg& chooser) { chooser.OnOk(); });
        screen.OnOk();
        ASSERT_EQ(ship.boxes.shown.size(), 1u);
        EXPECT_NE(ship.boxes.shown.at(0).message.find("The folder you chose is used until the program ends."),
                  std::string::npos);
        EXPECT_EQ(screen.result(), QDialog::Accepted);
        const std::string* kept[] = {&ship.app.settings.ReportFolder, &ship.app.settings.LogbookFolder,
                                     &ship.app.settings.ReportCopyFolder,
                                     &ship.app.settings.LogbookCopyFolder};
        EXPECT_EQ(*kept[mode], ship.disk / "copies/");
    }
}

TEST(FolderScreen, TheTextsFollowTheModeTheLanguageAndTheSystem) {
    Ship ship;
    ship.app.settings.ReportFolder = ship.disk / "data/";
    ship.app.settings.JapaneseSystem = true;
    CLogDiskSavePathDlg screen(ship.app, CLogDiskSavePathDlg::CopyReportsMode, "", ship.disk / "data/");
    EXPECT_EQ(screen.windowTitle().toStdString(), "Copy weather reports");
    EXPECT_EQ(Shown(screen, 1891), "Current folder to save weather reports");
    EXPECT_EQ(Shown(screen, 2202), "Please specify the folder to copy weather reports.");
    EXPECT_EQ(Shown(screen, 2200), "Specify the drive and the folder to copy");
    EXPECT_EQ(Shown(screen, 2207), "Cancel");
    EXPECT_EQ(Shown(screen, 1896), "↓");

    ship.app.settings.Language = 1;
    LanguageEvents::Instance().Announce(1);
    EXPECT_EQ(screen.windowTitle().toStdString(), "船舶気象報のコピー");
    EXPECT_EQ(Shown(screen, 2202), "船舶気象報のコピー先フォルダを指定してください。");
    EXPECT_EQ(Shown(screen, 2200), "コピー先ドライブ・フォルダ指定");
    EXPECT_EQ(Shown(screen, 2204), "新規フォルダの作成");
    EXPECT_EQ(Shown(screen, 2207), "ｷｬﾝｾﾙ");
    EXPECT_EQ(screen.findChild<QWidget*>("2207")->accessibleName().toStdString(), "ｷｬﾝｾﾙ");
    EXPECT_EQ(screen.findChild<QWidget*>("1736")->accessibleName().toStdString(),
              "現在の船舶気象報保存フォルダ");

    // Without a Japanese system the buttons stay English and the arrow is drawn in letters.
    ship.app.settings.JapaneseSystem = false;
    screen.SetTexts();
    EXPECT_EQ(Shown(screen, 2204), "Create folder");
    EXPECT_EQ(Shown(screen, 2207), "Cancel");
    EXPECT_EQ(Shown(screen, 1896), "|\nV");
    EXPECT_EQ(Shown(screen, 2206), "OK");
    ship.app.settings.Language = 0;
    LanguageEvents::Instance().Announce(0);
    EXPECT_EQ(screen.windowTitle().toStdString(), "Copy weather reports");
}

TEST(FolderScreen, EveryControlHasItsIdAndAnAccessibleName) {
    Ship ship;
    CLogDiskSavePathDlg screen(ship.app, CLogDiskSavePathDlg::ReportFolderMode, "", ship.disk / "data/");
    for (int id : {1827, 1736, 1735, 1889, 1761, 1762, 1891, 2202, 2200, 1896, 2204, 2206, 2207}) {
        SCOPED_TRACE(id);
        QWidget* c = screen.control(id);
        ASSERT_NE(c, nullptr);
        EXPECT_FALSE(c->accessibleName().isEmpty());
    }
    EXPECT_EQ(Text(screen, 1827), "0");
    CTlxSelectDlg chooser(ship.app, ship.disk / "data/");
    for (int id : {1661, 1885, 1886}) EXPECT_FALSE(chooser.control(id)->accessibleName().isEmpty()) << id;
    CCreateDir create(ship.app, ship.disk / "data/");
    for (int id : {1829, 1830, 1831, 1832})
        EXPECT_FALSE(create.control(id)->accessibleName().isEmpty()) << id;
}

}  // namespace

namespace {

TEST(FolderScreen, TheSmallScreensRelabelThemselvesOnALanguageSwitch) {
    Ship ship;
    CTlxSelectDlg chooser(ship.app, ship.disk / "data/");
    CCreateDir create(ship.app, ship.disk / "data/");
    EXPECT_EQ(chooser.windowTitle().toStdString(), "Please select a Tlx file");
    EXPECT_EQ(Shown(chooser, 1885), "Cancel");
    EXPECT_EQ(create.windowTitle().toStdString(), "New folder name");
    EXPECT_EQ(Shown(create, 1830), "Cancel");
    ship.app.settings.Language = 1;
    LanguageEvents::Instance().Announce(1);
    EXPECT_EQ(chooser.windowTitle().toStdString(), "ファイルを選択してください。");
    EXPECT_EQ(Shown(chooser, 1885), "ｷｬﾝｾﾙ");
    EXPECT_EQ(create.windowTitle().toStdString(), "新しいフォルダ名");
    EXPECT_EQ(Shown(create, 1830), "ｷｬﾝｾﾙ");
    EXPECT_EQ(create.control(1832)->accessibleName().toStdString(), "新しいフォルダ名");
    ship.app.settings.Language = 0;
    LanguageEvents::Instance().Announce(0);
    EXPECT_EQ(Shown(create, 1830), "Cancel");
}

// Every picture of the tree and the drive list is drawn, and no two kinds look alike.
TEST(FolderPictures, EachKindHasADrawingOfItsOwn) {
    const FolderPicture all[] = {FolderPicture::Folder,     FolderPicture::OpenFolder,
                                 FolderPicture::FixedDrive, FolderPicture::NetworkDrive,
                                 FolderPicture::CdRom,      FolderPicture::Removable,
                                 FolderPicture::Ram};
    std::vector<QImage> drawn;
    for (FolderPicture p : all) {
        const QImage image = DrawFolderPicture(p, 16).toImage();
        ASSERT_EQ(image.size(), QSize(16, 16));
        int inked = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) inked += qAlpha(image.pixel(x, y)) > 0;
        EXPECT_GT(inked, 40) << static_cast<int>(p);
        for (const QImage& other : drawn) EXPECT_NE(image, other) << static_cast<int>(p);
        drawn.push_back(image);
    }
}

}  // namespace
