// The findings screen and the message list screen: their controls by id,
// the text they are given, and what each way of closing them gives.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "form/qt/CHour3ErrorDlg.h"
#include "form/qt/CSaveErrorInfoDlg.h"
#include "platform/fake/FakePlatform.h"
#include "support/ScreenScript.h"

namespace {

struct Program {
    FakePlatform platform;
    FileStartupSteps screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};
};

const char kFindings[] =
    "Latitude and longitude must be entered.( 99LLL, QLLLL)\r\nShip's average speed must be "
    "entered.(222Dv)\r\n";

int RunAnd(QDialog& dialog, std::function<void(QDialog&)> act) {
    ScreenScript officer;
    officer.Then(dialog, [&dialog, act](QWidget&) { act(dialog); });
    return dialog.exec();
}

QPushButton* Button(const QDialog& d, int id) {
    return d.findChild<QPushButton*>(QString::number(id));
}

// Each caption fits its button in both languages, and the buttons stay
// apart and inside the screen, whatever the font makes of their widths.
TEST(FindingsScreen, EveryCaptionFitsItsButton) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "Japanese" : "English");
        Program p;
        p.app.settings.Language = language;
        CSaveErrorInfoDlg screen(p.app, kFindings, 1);
        QRect previous;
        for (int id : {2301, 2300, 2302}) {
            QPushButton* b = Button(screen, id);
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            EXPECT_TRUE(screen.rect().contains(b->geometry())) << b->text().toStdString();
            EXPECT_FALSE(previous.intersects(b->geometry())) << b->text().toStdString();
            previous = b->geometry();
        }
    }
}

TEST(FindingsScreen, EachAnswerGivesItsResult) {
    struct Row {
        const char* name;
        int mode;
        std::function<void(QDialog&)> act;
        int result;
    } rows[] = {
        {"Save as goes on with the save", 0, [](QDialog& d) { Button(d, 2301)->click(); }, 1},
        {"Correct input data goes back to the form", 0, [](QDialog& d) { Button(d, 2302)->click(); }, 2},
        {"No Save at exit leaves without writing", 1, [](QDialog& d) { Button(d, 2300)->click(); }, 0},
        {"Enter presses the default button Save as", 1,
         [](QDialog& d) { QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Return); }, 1},
        {"Escape chooses no save: back to the form", 1,
         [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Program p;
        p.app.settings.Language = 0;
        CSaveErrorInfoDlg screen(p.app, kFindings, row.mode);
        EXPECT_EQ(RunAnd(screen, row.act), row.result);
    }
}

TEST(FindingsScreen, ShowsTheFindingsInTheLanguageInForce) {
    struct Row {
        const char* name;
        int language;
        int mode;
        const char* title;
        const char* saveAs;
        const char* noSave;
        const char* correct;
    } rows[] = {
        {"English, Save command: no No Save", 0, 0, "Error message", "Save as", "No Save",
         "Correct input data"},
        {"Japanese, at exit: No Save offered", 1, 1, "エラーメッセージ", "このまま保存", "保存しない",
         "入力データの修正"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Program p;
        p.app.settings.Language = row.language;
        CSaveErrorInfoDlg screen(p.app, kFindings, row.mode);
        screen.show();
        EXPECT_EQ(screen.objectName(), "207");
        EXPECT_EQ(screen.windowTitle(), QString::fromUtf8(row.title));
        const auto* text = screen.findChild<QPlainTextEdit*>("1742");
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->isReadOnly());
        // The CR LF line ends show as lines, not as stray characters.
        EXPECT_EQ(text->toPlainText(),
                  "Latitude and longitude must be entered.( 99LLL, QLLLL)\n"
                  "Ship's average speed must be entered.(222Dv)\n");
        EXPECT_EQ(Button(screen, 2301)->text(), QString::fromUtf8(row.saveAs));
        EXPECT_EQ(Button(screen, 2300)->text(), QString::fromUtf8(row.noSave));
        EXPECT_EQ(Button(screen, 2302)->text(), QString::fromUtf8(row.correct));
        EXPECT_TRUE(Button(screen, 2301)->isDefault());
        EXPECT_EQ(Button(screen, 2300)->isVisible(), row.mode == 1);
        EXPECT_TRUE(Button(screen, 2301)->isVisible());
        EXPECT_TRUE(Button(screen, 2302)->isVisible());
    }
}

TEST(MessageListScreen, ShowsItsListAndClosesWithOk) {
    CHour3ErrorDlg screen("First finding\r\nSecond finding\r\n");
    EXPECT_EQ(screen.objectName(), "250");
    EXPECT_EQ(screen.windowTitle(), QString::fromUtf8("ﾀﾞｲｱﾛｸﾞ"));
    const auto* list = screen.findChild<QPlainTextEdit*>("1501");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isReadOnly());
    EXPECT_EQ(list->toPlainText(), "First finding\nSecond finding\n");
    EXPECT_EQ(RunAnd(screen, [](QDialog& d) { Button(d, 1)->click(); }), QDialog::Accepted);
}

}  // namespace
