// Every help entry of the form's menu and every topic a screen's Help button
// names opens a page of the help files the build places beside the program,
// in Japanese and in English.
#include <gtest/gtest.h>

#include <QAction>
#include <QTextBrowser>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/qt/HelpWindow.h"
#include "form/qt/DeruridaDlgWindow.h"
#include "platform/Paths.h"
#include "platform/fake/FakePlatform.h"
#include "support/ScriptedPresenter.h"

namespace {

// The program's own help folder: the tests run from the program's folder.
struct HelpShip {
    FakePlatform platform;
    FileStartupSteps screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};
    ScriptedPresenter presenter;
    QtHelpViewer viewer;

    explicit HelpShip(int language) {
        platform.paths.program = SystemPaths().programFolder();
        app.SetBoxPresenter(&presenter);
        app.SetHelpViewer(&viewer);
        app.settings.JapaneseSystem = true;
        app.settings.Language = language;
    }
    std::string page() const {
        return viewer.window() ? viewer.window()->browser()->toPlainText().toStdString() : std::string();
    }
};

TEST(HelpEntries, EveryHelpItemOfTheMenuOpensTheStartPageOfItsFile) {
    const int commands[] = {32800, 32801, 32803, 32804, 32805, 32813, 32802, 32815};
    for (int language : {0, 1}) {
        for (int command : commands) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", item " << command);
            HelpShip ship(language);
            DeruridaDlgWindow window(ship.app);
            QAction* item = window.menuAction(command);
            ASSERT_NE(item, nullptr);
            ASSERT_TRUE(item->isEnabled());
            item->trigger();
            ASSERT_NE(ship.viewer.window(), nullptr) << "no help window opened";
            EXPECT_GT(ship.page().size(), 200u) << ship.page();
        }
    }
}

TEST(HelpEntries, EveryTopicOfTheScreensHelpButtonsIsAPageOfTheManual) {
    const char* topics[] = {"Capter4-1", "Capter4-2", "Capter7"};
    for (int language : {0, 1}) {
        for (const char* topic : topics) {
            SCOPED_TRACE(testing::Message() << topic << " " << language);
            HelpShip ship(language);
            const std::string base(topic);
            EXPECT_TRUE(ship.app.ShowHelpTopic("Zerudi", base + "_J.htm", base + "_E.htm"));
            EXPECT_GT(ship.page().size(), 200u);
        }
        for (int n = 1; n <= 27; ++n) {
            HelpShip ship(language);
            const std::string base = "Capter11-" + std::to_string(n);
            EXPECT_TRUE(ship.app.ShowHelpTopic("Zerudi", base + "_J.htm", base + "_E.htm")) << base;
        }
    }
}

}  // namespace
