// The help window on the offscreen platform: pages, pictures and links come
// from the CHM fixture tests/data/help/Sample_E.CHM (source beside it).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/qt/HelpWindow.h"
#include "platform/Paths.h"
#include "platform/fake/FakePlatform.h"

namespace {

const std::string kSample = std::string(ZERUDI_TEST_DATA) + "/help/Sample_E.CHM";

std::string Text(const QtHelpViewer& viewer) {
    return viewer.window()->browser()->toPlainText().toStdString();
}
bool Shows(const QtHelpViewer& viewer, const std::string& part) {
    return Text(viewer).find(part) != std::string::npos;
}

bool AnyHelpWindowVisible() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<HelpWindow*>(widget) && widget->isVisible()) return true;
    return false;
}

// Clicks the link whose text is caption, as the officer does.
void ClickLink(HelpBrowser* browser, const QString& caption) {
    const QTextCursor found = browser->document()->find(caption);
    ASSERT_FALSE(found.isNull()) << caption.toStdString();
    QTextCursor middle(browser->document());
    middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    browser->ensureCursorVisible();
    browser->setTextCursor(middle);
    browser->ensureCursorVisible();
    const QPoint at = browser->cursorRect(middle).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
}

TEST(HelpWindow, OpensATopicAndShowsItsText) {
    QtHelpViewer viewer;
    ASSERT_TRUE(viewer.Display(kSample + "::/Wind.htm"));
    ASSERT_NE(viewer.window(), nullptr);
    EXPECT_TRUE(viewer.window()->isVisible());
    EXPECT_TRUE(Shows(viewer, "Wind direction is reported in tens of degrees"));
    EXPECT_EQ(viewer.window()->browser()->source().toString(), "chm:/Wind.htm");
    // The window title is the page's <title>.
    EXPECT_EQ(viewer.window()->windowTitle(), "Wind");
}

TEST(HelpWindow, TopicNamesIgnoreCase) {
    QtHelpViewer viewer;
    ASSERT_TRUE(viewer.Display(kSample + "::/wind.HTM"));
    EXPECT_TRUE(Shows(viewer, "tens of degrees"));
}

TEST(HelpWindow, WithoutATopicTheDefaultTopicOpens) {
    QtHelpViewer viewer;
    ASSERT_TRUE(viewer.Display(kSample));
    EXPECT_TRUE(Shows(viewer, "A help file for the tests of the help viewer"));
    EXPECT_EQ(viewer.window()->windowTitle(), "Sample contents");
}

TEST(HelpWindow, MissingTopicOrFileOpensNothing) {
    struct Row {
        const char* name;
        std::string location;
    } rows[] = {
        {"topic the file does not hold", kSample + "::/Capter11-2_E.htm"},
        {"missing file", std::string(ZERUDI_TEST_DATA) + "/help/Zerudi_E.CHM::/Capter11-2_E.htm"},
        {"missing file without a topic", std::string(ZERUDI_TEST_DATA) + "/help/Zerudi_E.CHM"},
        {"a folder, not a file", std::string(ZERUDI_TEST_DATA) + "/help/Sample_E::/Wind.htm"},
        {"a page that is not compiled", std::string(ZERUDI_TEST_DATA) + "/help/Sample_E/Wind.htm"},
        {"a folder inside the file", kSample + "::/img/"},
        {"empty", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QtHelpViewer viewer;
        EXPECT_FALSE(viewer.Display(row.location));
        EXPECT_EQ(viewer.window(), nullptr);
        EXPECT_FALSE(AnyHelpWindowVisible());
    }
}

TEST(HelpWindow, AFailedRequestLeavesTheOpenWindowAsItWas) {
    QtHelpViewer viewer;
    ASSERT_TRUE(viewer.Display(kSample + "::/Wind.htm"));
    EXPECT_FALSE(viewer.Display(kSample + "::/Missing.htm"));
    EXPECT_TRUE(viewer.window()->isVisible());
    EXPECT_TRUE(Shows(viewer, "tens of degrees"));
}

TEST(HelpWindow, OneWindowServesEveryRequest) {
    QtHelpViewer viewer;
    ASSERT_TRUE(viewer.Display(kSample + "::/Wind.htm"));
    HelpWindow* first = viewer.window();
    first->close();
    ASSERT_TRUE(viewer.Display(kSample + "::/sub/Deep.htm"));
    EXPECT_EQ(viewer.window(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(Shows(viewer, "A page in a folder of the help file"));
    // Back leads to the page of the earlier request in the same file.
    EXPECT_TRUE(first->browser()->isBackwardAvailable());
}

TEST(HelpWindow, ClickingALinkOpensThePageItNames) {
    QtHelpViewer viewer;
    ASSERT_TRUE(viewer.Display(kSample));
    HelpBrowser* browser = viewer.window()->browser();
    ClickLink(browser, "Wind");
    EXPECT_EQ(browser->source().toString(), "chm:/Wind.htm");
    EXPECT_TRUE(Shows(viewer, "tens of degrees"));
    EXPECT_EQ(viewer.window()->windowTitle(), "Wind");

    // "INDEX.HTM": a link in other case finds the page as stored.
    ClickLink(browser, "Back to the contents");
    EXPECT_EQ(browser->source().toString(), "chm:/Index.htm");

    // Into a folder and up again: relative links resolve against the page.
    ClickLink(browser, "Deep page");
    EXPECT_EQ(browser->source().toString(), "chm:/sub/Deep.htm");
    ClickLink(browser, "Wind, one folder up");
    EXPECT_EQ(browser->source().toString(), "chm:/Wind.htm");

    // A link with an anchor keeps the anchor.
    ClickLink(browser, "The second part of the deep page");
    EXPECT_EQ(browser->source().toString(), "chm:/sub/Deep.htm#second");

    // Back and Forward of the tool bar walk the pages seen.
    QAction* back = viewer.window()->findChild<QAction*>("helpBack");
    QAction* forward = viewer.window()->findChild<QAction*>("helpForward");
    ASSERT_TRUE(back && forward);
    ASSERT_TRUE(back->isEnabled());
    back->trigger();
    EXPECT_EQ(browser->source().toString(), "chm:/Wind.htm");
    ASSERT_TRUE(forward->isEnabled());
    forward->trigger();
    EXPECT_EQ(browser->source().toString(), "chm:/sub/Deep.htm#second");

    // Contents goes to the default topic of the file.
    viewer.window()->findChild<QAction*>("helpContents")->trigger();
    EXPECT_EQ(browser->source().toString(), "chm:/Index.htm");
}

TEST(HelpWindow, PicturesComeFromTheFileAndStyleSheetsAreNotApplied) {
    QtHelpViewer viewer;
    ASSERT_TRUE(viewer.Display(kSample + "::/sub/Deep.htm"));
    HelpBrowser* browser = viewer.window()->browser();
    // "../img/Dot.png" of the page in sub/.
    const QVariant picture = browser->loadResource(QTextDocument::ImageResource, QUrl("../img/Dot.png"));
    QImage image;
    ASSERT_TRUE(image.loadFromData(picture.toByteArray()));
    EXPECT_EQ(image.size(), QSize(8, 8));
    EXPECT_FALSE(browser->loadResource(QTextDocument::ImageResource, QUrl("../img/Missing.png")).isValid());
    EXPECT_FALSE(browser->loadResource(QTextDocument::StyleSheetResource, QUrl("../style.css")).isValid());
    // Nothing outside the file: not the disk, not another scheme.
    EXPECT_FALSE(
        browser
            ->loadResource(QTextDocument::ImageResource,
                           QUrl::fromLocalFile(QString(ZERUDI_TEST_DATA) + "/help/Sample_E/img/Dot.png"))
            .isValid());

    // Laying out a page loads its picture: the document then holds it decoded.
    ASSERT_TRUE(viewer.Display(kSample + "::/Index.htm"));
    const auto shownPicture = [browser] {
        return browser->document()->resource(QTextDocument::ImageResource, QUrl("img/Dot.png"));
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownPicture().userType() == QMetaType::QPixmap; }));
    const QVariant shown = shownPicture();
    ASSERT_EQ(shown.userType(), QMetaType::QPixmap) << shown.typeName();
    EXPECT_EQ(shown.value<QPixmap>().size(), QSize(8, 8));
}

TEST(HelpWindow, JapanesePagesReadAsWritten) {
    QtHelpViewer viewer;
    ASSERT_TRUE(viewer.Display(kSample + "::/Japanese.htm"));
    EXPECT_TRUE(Shows(viewer, "風向は10度単位で通報します。"));
    EXPECT_EQ(viewer.window()->windowTitle().toStdString(), "風向と風速");
    // Help written on Windows in Shift_JIS, with its charset in the meta tag.
    ASSERT_TRUE(viewer.Display(kSample + "::/ShiftJis.htm"));
    EXPECT_TRUE(Shows(viewer, "海面水温はバケツで測ります。"));
}

TEST(HelpWindow, AnotherFileStartsAFreshHistory) {
    QtHelpViewer viewer;
    ASSERT_TRUE(viewer.Display(kSample + "::/Wind.htm"));
    ASSERT_TRUE(viewer.Display(kSample + "::/Index.htm"));
    ASSERT_TRUE(viewer.Display(std::string(ZERUDI_TEST_DATA) + "/help/NoDefault_E.CHM"));
    EXPECT_TRUE(Shows(viewer, "The First page."));
    EXPECT_FALSE(viewer.window()->browser()->isBackwardAvailable());
}

struct NoMainForm : FileStartupSteps {
    using FileStartupSteps::FileStartupSteps;
    void RunMainForm(CDeruridaApp&) override {}
};

TEST(HelpWindow, TheManualBesideTheProgramOpensAtEveryHelpButtonTopic) {
    // The build places help/ beside every program of bin/, this test program too.
    FakePlatform platform;
    platform.paths.program = SystemPaths().programFolder();
    NoMainForm screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};
    QtHelpViewer viewer;
    app.SetHelpViewer(&viewer);
    std::vector<std::string> numbers = {"4-1", "4-2", "7"};
    for (int n = 1; n <= 27; ++n) numbers.push_back("11-" + std::to_string(n));
    for (int language : {0, 1}) {
        app.settings.Language = language;
        ASSERT_TRUE(app.ShowHelpTopic("Zerudi", "", ""))
            << "no manual in " << platform.paths.program << "help/";
        EXPECT_EQ(viewer.window()->browser()->source().path().toStdString(),
                  language == 1 ? "/Index_J.htm" : "/Index_E.htm");
        for (const std::string& number : numbers) {
            const std::string topicJ = "Capter" + number + "_J.htm", topicE = "Capter" + number + "_E.htm";
            SCOPED_TRACE(language == 1 ? topicJ : topicE);
            ASSERT_TRUE(app.ShowHelpTopic("Zerudi", topicJ, topicE));
            EXPECT_EQ(viewer.window()->browser()->source().path().toStdString(),
                      "/" + (language == 1 ? topicJ : topicE));
            EXPECT_FALSE(viewer.window()->windowTitle().isEmpty());
            EXPECT_GT(viewer.window()->browser()->toPlainText().size(), 200);
        }
    }
}

}  // namespace
