// A first start in an empty data root, through the program's own screens: the
// two folder screens, the fixed data screen with the card screens, and the
// observation item screen, each answered by the test as an officer would;
// then the form opens unlocked. The second start shows no set-up screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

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
#include "form/qt/CDeruridaDlgWindow.h"
#include "platform/fake/FakePlatform.h"
#include "support/ScriptedPresenter.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

void SetEdit(QWidget* screen, int id, const char* text) {
    auto* edit = screen->findChild<QLineEdit*>(QString::number(id));
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(QString::fromUtf8(text));
}

// Answers every modal screen that comes up, by its dialog id, and records
// the order in which they came. Each answer is posted, so that a screen that
// opens another one does not hold up the answers to that one.
class Officer : public QObject {
  public:
    std::vector<std::string> seen;
    bool formUnlocked = false, formSaveOpen = false;

    Officer() {
        connect(&m_poll, &QTimer::timeout, this, [this] { look(); });
        m_poll.start(5);
    }

  private:
    void look() {
        QWidget* modal = QApplication::activeModalWidget();
        // The form is shown before its loop starts, so it is no modal window.
        if (!modal)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "102" && w->isVisible()) modal = w;
        if (!modal || modal == m_last) return;
        m_last = modal;
        const std::string id = modal->objectName().toStdString();
        seen.push_back(id);
        if (std::getenv("FIRST_START_TRACE")) std::fprintf(stderr, "screen %s\n", id.c_str());
        QPointer<QWidget> screen(modal);
        QTimer::singleShot(0, this, [this, screen, id] {
            if (screen) answer(screen, id);
        });
    }

    void answer(QWidget* screen, const std::string& id) {
        if (id == "206") {
            // The folder screen starts at the default save folder: taken.
            static_cast<CLogDiskSavePathDlg*>(screen)->OnOk();
        } else if (id == "136") {
            auto* fixed = static_cast<CFixDataDlg*>(screen);
            if (m_fixedVisits++ == 0) {
                SetEdit(fixed, 1191, "JGQH");
                fixed->OnBarometerArea();  // card type, then the card
                m_last = nullptr;          // back on this screen: answer it again
            } else {
                fixed->OnOK();
            }
        } else if (id == "256") {
            auto* type = screen->findChild<QRadioButton*>("1841");
            ASSERT_NE(type, nullptr);
            type->setChecked(true);
            static_cast<CKataSelectDlg*>(screen)->OnOK();
        } else if (id == "265") {
            SetEdit(screen, 1193, "2013/10/01");
            SetEdit(screen, 1194, "KOBE");
            SetEdit(screen, 1192, "+0.4");
            static_cast<CKataInputDlg*>(screen)->OnOK();
        } else if (id == "143") {
            static_cast<CKeyObserveDlg*>(screen)->OnOK();
        } else if (id == "102") {
            auto* form = static_cast<CDeruridaDlgWindow*>(screen);
            formUnlocked = form->logic().SetupComplete();
            formSaveOpen = form->menuAction(32794)->isEnabled();
            form->done(0);
        } else {
            ADD_FAILURE() << "unexpected screen " << id;
            static_cast<QDialog*>(screen)->reject();
        }
    }

    QTimer m_poll;
    QPointer<QWidget> m_last;
    int m_fixedVisits = 0;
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
        machine.app.InitInstance();
        EXPECT_EQ(machine.app.StartupFailure(), "");
        const std::vector<std::string> expected{"206", "206", "136", "256", "265", "136", "143", "102"};
        EXPECT_EQ(officer.seen, expected);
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
        machine.app.InitInstance();
        EXPECT_EQ(officer.seen, std::vector<std::string>{"102"});
        EXPECT_TRUE(officer.formUnlocked);
        EXPECT_EQ(machine.app.fixedData.CallSign, "JGQH");
    }
}

}  // namespace
