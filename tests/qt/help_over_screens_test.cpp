// Help opened while a modal screen is open: the officer reads the help of the
// screen before finishing it, so the help window must take the mouse (links,
// scroll bar) while the screen waits, and lie inside the screen's free area.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/qt/CFixDataDlg.h"
#include "app/qt/HelpWindow.h"
#include "platform/Paths.h"
#include "platform/fake/FakePlatform.h"
#include "support/ScriptedPresenter.h"
#include "support/TempDir.h"

namespace {

const std::string kSample = std::string(ZERUDI_TEST_DATA) + "/help/Sample_E.CHM";

// Runs body inside dialog's own event loop (as the officer meets it, the
// dialog modal over everything else), then closes the dialog; run opens it
// (exec() unless the screen has its own way).
void WhileModal(QDialog& dialog, const std::function<void()>& body, const std::function<void()>& run = {}) {
    bool ran = false;
    QTimer::singleShot(0, &dialog, [&] {
        body();
        ran = true;
        dialog.reject();
    });
    if (run)
        run();
    else
        dialog.exec();
    EXPECT_TRUE(ran);
}

// A click as the window system delivers it: through the widget's window, so
// that a window blocked by a modal one drops it as it drops the officer's.
void Click(QWidget* widget, QPoint pos) {
    QWindow* window = widget->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window, Qt::LeftButton, {}, window->mapFromGlobal(widget->mapToGlobal(pos)));
}

// Clicks the link whose text is caption.
void ClickLink(HelpBrowser* browser, const QString& caption) {
    const QTextCursor found = browser->document()->find(caption);
    ASSERT_FALSE(found.isNull()) << caption.toStdString();
    QTextCursor middle(browser->document());
    middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    browser->setTextCursor(middle);
    browser->ensureCursorVisible();
    Click(browser->viewport(), browser->cursorRect(middle).center());
}

// The help window answers the mouse: a link leads to its page.
void ExpectLinksWork(HelpWindow* help) {
    HelpBrowser* browser = help->browser();
    help->findChild<QAction*>("helpContents")->trigger();
    ASSERT_EQ(browser->source().toString().toStdString(), "chm:/Index.htm");
    ClickLink(browser, "Wind");
    EXPECT_EQ(browser->source().toString().toStdString(), "chm:/Wind.htm")
        << "the click on the link did not arrive";
}

void ExpectInsideAvailableArea(const QWidget* help) {
    const QRect available = help->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(help->frameGeometry()))
        << "help at " << help->frameGeometry().x() << "," << help->frameGeometry().y() << " "
        << help->frameGeometry().width() << "x" << help->frameGeometry().height() << ", screen area "
        << available.width() << "x" << available.height();
}

TEST(HelpOverScreens, HelpFromAModalScreenTakesTheMouseAndFitsTheScreen) {
    QtHelpViewer viewer;
    QDialog screen;
    // A screen in the lower right corner: help centred over it would run off the screen.
    screen.setGeometry(
        QRect(QGuiApplication::primaryScreen()->availableGeometry().bottomRight() - QPoint(300, 200),
              QSize(280, 180)));
    WhileModal(screen, [&] {
        ASSERT_EQ(QApplication::activeModalWidget(), &screen);
        ASSERT_TRUE(viewer.Display(kSample + "::/Index.htm"));
        HelpWindow* help = viewer.window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
        ExpectInsideAvailableArea(help);
        ExpectLinksWork(help);
    });
}

TEST(HelpOverScreens, AScreenOpenedOverTheHelpDoesNotBlockIt) {
    // Help opened from the form, then a screen of the form opened over it:
    // the help the officer was reading stays usable.
    QtHelpViewer viewer;
    QDialog form;
    WhileModal(form, [&] {
        ASSERT_TRUE(viewer.Display(kSample + "::/Index.htm"));
        QDialog screen(&form);
        WhileModal(screen, [&] {
            HelpWindow* help = viewer.window();
            QTRY_COMPARE(QApplication::activeModalWidget(), &screen);
            ExpectLinksWork(help);
        });
    });
}

TEST(HelpOverScreens, HelpOpenedFromAScreenStaysUsableOverTheFormWhenTheScreenCloses) {
    // The screens are made for one use and destroyed after it: the help the
    // officer opened from one goes on taking input over the form.
    QtHelpViewer viewer;
    QDialog form;
    WhileModal(form, [&] {
        {
            auto screen = std::make_unique<QDialog>(&form);
            WhileModal(*screen, [&] { ASSERT_TRUE(viewer.Display(kSample + "::/Wind.htm")); });
        }
        QTRY_COMPARE(QApplication::activeModalWidget(), &form);
        // Help stands above the form once the screen has gone.
        QTRY_VERIFY(viewer.window()->windowHandle()->transientParent() == form.windowHandle());
        ExpectLinksWork(viewer.window());
    });
}

TEST(HelpOverScreens, HelpOutlivesTheScreenItWasOpenedFrom) {
    QtHelpViewer viewer;
    {
        auto screen = std::make_unique<QDialog>();
        WhileModal(*screen, [&] { ASSERT_TRUE(viewer.Display(kSample + "::/Wind.htm")); });
    }
    HelpWindow* help = viewer.window();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    ExpectLinksWork(help);
    // Asked again with nothing modal open, the window comes back where it is allowed to be.
    help->move(5000, 5000);
    ASSERT_TRUE(viewer.Display(kSample + "::/Index.htm"));
    ExpectInsideAvailableArea(help);
}

struct NoMainForm : FileStartupSteps {
    using FileStartupSteps::FileStartupSteps;
    void RunMainForm(CDeruridaApp&) override {}
};

TEST(HelpOverScreens, TheFixedDataScreensHelpButtonOpensAHelpThatScrolls) {
    // The manual beside the program, opened by the screen's own Help button.
    TempDir root;
    FakePlatform platform;
    platform.paths.program = SystemPaths().programFolder();
    NoMainForm steps{platform.clock};
    CDeruridaApp app{platform.services(), steps};
    ScriptedPresenter boxes;
    app.SetBoxPresenter(&boxes);
    QtHelpViewer viewer;
    app.SetHelpViewer(&viewer);
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "Japanese" : "English");
        app.settings.Language = language;
        CFixDataDlg screen(app);
        screen.SetFilePath(root / "FIXDATA.DAT");
        screen.SetStartUp(false);
        WhileModal(
            screen,
            [&] {
                auto* helpButton = screen.findChild<QPushButton*>("11532");
                ASSERT_NE(helpButton, nullptr);
                QTest::mouseClick(helpButton, Qt::LeftButton);
                HelpWindow* help = viewer.window();
                ASSERT_NE(help, nullptr) << "the Help button opened no help";
                ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
                ExpectInsideAvailableArea(help);
                // A click below the scroll bar's handle pages down.
                QScrollBar* bar = help->browser()->verticalScrollBar();
                ASSERT_GT(bar->maximum(), 0) << "the page needs no scrolling";
                const int before = bar->value();
                Click(bar, QPoint(bar->width() / 2, bar->height() - 20));
                EXPECT_GT(bar->value(), before) << "the click on the scroll bar did not arrive";
            },
            [&] { screen.Run(); });
    }
}

}  // namespace
