// A first start in an empty data root, through the program's own screens: the
// two folder screens, the fixed data screen with the card screens, and the
// observation item screen, each answered by the test as an officer would;
// then the form opens unlocked. The second start shows no set-up screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <filesystem>

#include "app/CDeruridaApp.h"
#include "app/FixedDataFile.h"
#include "app/ObservationItemsFile.h"
#include "app/qt/CFixDataDlg.h"
#include "app/qt/CKataInputDlg.h"
#include "app/qt/CKataSelectDlg.h"
#include "app/qt/CKeyObserveDlg.h"
#include "app/qt/QtStartupScreens.h"
#include "files/qt/CLogDiskSavePathDlg.h"
#include "form/CDeruridaDlg.h"
#include "form/qt/DeruridaDlgWindow.h"
#include "platform/fake/FakePlatform.h"
#include "support/ScreenScript.h"
#include "support/ScriptedPresenter.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

void SetEdit(QWidget* screen, int id, const char* text) {
    auto* edit = screen->findChild<QLineEdit*>(QString::number(id));
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(QString::fromUtf8(text));
}

// The officer's answers to the screens of a first start, in the order they
// must come: each waits for its screen, so a slow machine only takes longer.
struct Officer {
    ScreenScript script;
    bool formUnlocked = false, formSaveOpen = false;

    void takeTheForm() {
        script.Then("102", [this](QWidget& screen) {
            auto& form = static_cast<DeruridaDlgWindow&>(screen);
            formUnlocked = form.logic().SetupComplete();
            formSaveOpen = form.menuAction(32794)->isEnabled();
            form.done(0);
        });
    }

    void setUpTheShip() {
        // Both folder screens start at the default save folder: taken.
        for (int folder = 0; folder < 2; ++folder)
            script.Then("206", [](QWidget& screen) { static_cast<CLogDiskSavePathDlg&>(screen).OnOk(); });
        script.Then("136", [](QWidget& screen) {
            auto& fixed = static_cast<CFixDataDlg&>(screen);
            SetEdit(&fixed, 1191, "JGQH");
            fixed.OnBarometerArea();  // the card type, then the card
        });
        script.Then("256", [](QWidget& screen) {
            auto* type = screen.findChild<QRadioButton*>("1841");
            ASSERT_NE(type, nullptr);
            type->setChecked(true);
            static_cast<CKataSelectDlg&>(screen).OnOK();
        });
        script.Then("265", [](QWidget& screen) {
            SetEdit(&screen, 1193, "2013/10/01");
            SetEdit(&screen, 1194, "KOBE");
            SetEdit(&screen, 1192, "+0.4");
            static_cast<CKataInputDlg&>(screen).OnOK();
        });
        // Back on the fixed data screen with the card taken.
        script.Then("136", [](QWidget& screen) { static_cast<CFixDataDlg&>(screen).OnOK(); });
        script.Then("143", [](QWidget& screen) { static_cast<CKeyObserveDlg&>(screen).OnOK(); });
        takeTheForm();
    }
};

struct Machine {
    TempDir root, program;
    FakePlatform platform;
    QtStartupScreens screens;
    CDeruridaApp app{platform.services(), screens};
    ScriptedPresenter presenter;

    Machine(const TempDir& dataRoot) {
        platform.paths.root = dataRoot.path();
        platform.paths.program = program.path();
        platform.paths.current = program.path();
        platform.drives.list = {Drive{"/", "/dev/sda1", "ext4"}};
        WriteBytes(program / "zerudi.ini", "[ZERUDI]\nLANG=JPN\n");
        screens.SetApp(&app);
        app.SetBoxPresenter(&presenter);
    }
};

TEST(FirstStart, TheScreensLeadFromNothingToAnUnlockedFormAndTheSecondStartAsksNothing) {
    TempDir dataRoot;
    {
        Machine machine(dataRoot);
        Officer officer;
        officer.setUpTheShip();
        machine.app.InitInstance();
        EXPECT_EQ(machine.app.StartupFailure(), "");
        const std::vector<std::string> expected{"206", "206", "136", "256", "265", "136", "143", "102"};
        EXPECT_EQ(officer.script.Seen(), expected);
        EXPECT_TRUE(officer.formUnlocked);
        EXPECT_TRUE(officer.formSaveOpen);

        const fs::path zerudi = dataRoot / "zerudi";
        FixedShipData stored;
        ASSERT_EQ(ReadFixedDataFile(zerudi / "file/FIXDATA.DAT", machine.platform.clock.utc, stored),
                  FixedDataReadResult::Loaded);
        EXPECT_EQ(stored.CallSign, "JGQH");
        EXPECT_EQ(stored.CardType, 1);
        EXPECT_EQ(stored.CheckPort, "KOBE");
        EXPECT_EQ(stored.TotalCorrection, "+00.4");
        EXPECT_EQ(ReadBytes(zerudi / "file/MOKSDATA.DAT"), "000000000011");
        const std::string ini = ReadBytes(zerudi / "zerudi.ini");
        const std::string data = (zerudi / "data/").string();
        EXPECT_NE(ini.find("TLX=" + data + "\n"), std::string::npos) << ini;
        EXPECT_NE(ini.find("LOG=" + data + "\n"), std::string::npos) << ini;
    }
    {
        Machine machine(dataRoot);
        Officer officer;
        officer.takeTheForm();
        machine.app.InitInstance();
        EXPECT_EQ(officer.script.Seen(), std::vector<std::string>{"102"});
        EXPECT_TRUE(officer.formUnlocked);
        EXPECT_EQ(machine.app.fixedData.CallSign, "JGQH");
    }
}

}  // namespace
