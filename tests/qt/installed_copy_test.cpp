// The program as the officer starts it, in its own process: from the build
// folder, or -- with ZERUDI_PROGRAM_UNDER_TEST naming an unpacked or installed
// usr/bin/zerudi -- from a package. It opens the set-up's first screen on an
// empty data root and the form on a ship set up, and its data folder (beside
// it, or ../share/zerudi) answers a land check, holds the world map and opens
// the help pages.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTextBrowser>
#include <cstdlib>
#include <filesystem>

#include "app/qt/HelpWindow.h"
#include "app/qt/ProgramIcon.h"
#include "platform/Paths.h"
#include "screens/qt/CPictureStatic.h"
#include "support/ShipDataRoot.h"
#include "support/TempDir.h"
#include "tests/form/CheckedShip.h"

namespace {

std::string ProgramUnderTest() {
    if (const char* p = std::getenv("ZERUDI_PROGRAM_UNDER_TEST"); p && *p) return p;
    // The tests run from the build's bin/, where the program lies too.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zerudi").string();
}

std::string DataFolderOfProgram() {
    return ProgramDataFolder(
        WithTrailingSlash(std::filesystem::path(ProgramUnderTest()).parent_path().string()));
}

// The first window the program shows on the data root, as it reports it.
std::string FirstWindow(const std::string& root) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZERUDI_ROOT", QString::fromStdString(root));
    env.insert("ZERUDI_QUIT_WHEN_SHOWN", "1");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.start(QString::fromStdString(ProgramUnderTest()), {});
    if (!program.waitForFinished(-1) || program.exitStatus() != QProcess::NormalExit ||
        program.exitCode() != 0)
        return "did not end cleanly: " + program.readAllStandardError().toStdString();
    return program.readAllStandardOutput().trimmed().toStdString();
}

TEST(InstalledCopy, StartsAtTheSetUpOnAnEmptyDataRootAndAtTheFormOnAShipSetUp) {
    TempDir empty;
    EXPECT_EQ(FirstWindow(empty.path()), "zerudi: first window CLogDiskSavePathDlg 206");
    TempDir ship;
    WriteShipDataRoot(ship / "root");
    EXPECT_EQ(FirstWindow(ship / "root").rfind("zerudi: first window DeruridaDlgWindow", 0), 0u);
}

TEST(InstalledCopy, ItsSeaMapAnswersALandCheck) {
    CheckedShip ship;
    ship.platform.paths.program = DataFolderOfProgram();
    ship.openNewObservation();
    auto place = [&](const char* latDeg, const char* latMin, const char* lonDeg, const char* lonMin) {
        ship.form.text[fid::LatDeg] = latDeg;
        ship.form.text[fid::LatMin] = latMin;
        ship.form.text[fid::LonDeg] = lonDeg;
        ship.form.text[fid::LonMin] = lonMin;
        ship.form.latHemisphere = 0;
        ship.form.lonHemisphere = 0;
        Struct_Weather& r = ship.form.record;
        r.LaLa = latDeg;
        r.LaMinutes = latMin;
        r.LoLoLo = lonDeg;
        r.LoMinutes = lonMin;
        r.Qc = "1";
        return ship.form.LandCheck();
    };
    EXPECT_EQ(place("36", "00", "138", "30"), CDeruridaDlg::LandLand) << "Honshu, " << DataFolderOfProgram();
    EXPECT_EQ(place("30", "00", "150", "00"), CDeruridaDlg::LandSea) << "the western Pacific";
    // The position screen's world map lies beside the sea map.
    EXPECT_EQ(QImage(QString::fromStdString(WorldMapFile(DataFolderOfProgram()))).size(), QSize(579, 239));
}

TEST(InstalledCopy, ItsHelpFilesOpenAPageInBothLanguages) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        CheckedShip ship;
        ship.platform.paths.program = DataFolderOfProgram();
        QtHelpViewer viewer;
        ship.app.SetHelpViewer(&viewer);
        ship.app.settings.JapaneseSystem = true;
        ship.app.settings.Language = language;
        ASSERT_TRUE(ship.app.ShowHelpTopic("Zerudi", "Capter11-1_J.htm", "Capter11-1_E.htm"));
        ASSERT_NE(viewer.window(), nullptr);
        EXPECT_GT(viewer.window()->browser()->toPlainText().size(), 200);
    }
}

// The windows' icon is the desktop's: every size a title bar, a task bar or
// a switcher asks for comes from a drawn size, none is blank.
TEST(InstalledCopy, TheWindowIconHasADrawnPictureForEverySizeAskedFor) {
    const QIcon icon = ProgramIcon();
    for (int size : {16, 20, 32, 48, 100, 256, 512}) {
        SCOPED_TRACE(size);
        const QImage picture = icon.pixmap(size, size).toImage();
        ASSERT_EQ(picture.size(), QSize(size, size));
        // The sea at the bottom is dark blue, whatever the size.
        const QColor sea = picture.pixelColor(size / 2, size * 9 / 10);
        EXPECT_GT(sea.blue(), sea.red() + 30);
    }
}

}  // namespace
