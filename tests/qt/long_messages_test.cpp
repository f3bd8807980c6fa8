// Long messages read without scrolling sideways: the position warning, the
// findings screen, the message list after a change of the observation time
// and the boxes wrap their long lines at their own width, the Japanese ones
// between any two characters.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <functional>
#include <memory>
#include <string>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/qt/BoxScreens.h"
#include "form/qt/CHour3ErrorDlg.h"
#include "form/qt/CSaveErrorInfoDlg.h"
#include "platform/fake/FakePlatform.h"

namespace {

// The position check's lines: a message without its line breaks, CR LF after it.
std::string ListLine(CDeruridaApp& app, int entry) {
    std::string line;
    for (char c : app.LoadText(entry))
        if (c != '\n') line.push_back(c);
    return line + "\r\n";
}

// A Japanese line with no blank and no punctuation to break at.
std::string UnbrokenJapanese() {
    std::string line;
    for (int i = 0; i < 40; ++i) line += "緯度経度";
    return line + "\r\n";
}

// Every line of the text box is laid out inside its width and nothing is
// left to scroll to the side; at least one line had to wrap.
void ExpectWrappedInside(QPlainTextEdit* text) {
    ASSERT_NE(text, nullptr);
    QApplication::processEvents();
    QScrollBar* sideways = text->horizontalScrollBar();
    EXPECT_EQ(sideways->maximum(), 0) << "the text scrolls sideways";
    EXPECT_FALSE(sideways->isVisible());
    const qreal width = text->viewport()->width();
    bool wrapped = false;
    for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next()) {
        QTextLayout* layout = b.layout();
        wrapped = wrapped || layout->lineCount() > 1;
        for (int i = 0; i < layout->lineCount(); ++i)
            EXPECT_LE(layout->lineAt(i).naturalTextWidth(), width) << b.text().toStdString();
    }
    EXPECT_TRUE(wrapped) << "no line was long enough to show the wrapping";
}

TEST(LongMessages, ListsWrapTheirLongLinesInBothLanguages) {
    FakePlatform platform;
    FileStartupSteps steps{platform.clock};
    CDeruridaApp app{platform.services(), steps};
    for (int language : {0, 1}) {
        app.settings.Language = language;
        const std::string position = ListLine(app, 37011) + ListLine(app, 36001) + ListLine(app, 36002);
        const std::string longest = language == 1 ? position + UnbrokenJapanese() : position;
        const struct Row {
            const char* name;
            std::function<QDialog*()> make;
            const char* textId;
        } rows[] = {
            {"position warning (254)",
             [&] {
                 return CreateBoxDialog(
                     BoxRequest{BoxScreen::MessageBox3, "ZERUDI for Win", longest, {"YES", "NO"}}, nullptr);
             },
             "1815"},
            {"findings screen (207)", [&] { return new CSaveErrorInfoDlg(app, longest, 1); }, "1742"},
            {"message list (250)", [&] { return new CHour3ErrorDlg(longest); }, "1501"},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (language == 1 ? " in Japanese" : " in English"));
            std::unique_ptr<QDialog> dialog(row.make());
            dialog->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
            ExpectWrappedInside(dialog->findChild<QPlainTextEdit*>(row.textId));
        }
    }
}

TEST(LongMessages, BoxesWrapLongJapaneseMessagesInsideTheScreen) {
    FakePlatform platform;
    FileStartupSteps steps{platform.clock};
    CDeruridaApp app{platform.services(), steps};
    app.settings.Language = 1;
    std::string message;
    for (int i = 0; i < 4; ++i) message += app.LoadText(37011);
    message += "\n" + UnbrokenJapanese();
    for (BoxScreen screen : {BoxScreen::ErrorBox, BoxScreen::MessageBox1, BoxScreen::MessageBox2}) {
        SCOPED_TRACE(static_cast<int>(screen));
        std::unique_ptr<QDialog> dialog(CreateBoxDialog(
            BoxRequest{screen, "ZERUDI for WIN", message, {"はい(&Y)", "いいえ(&N)"}}, nullptr));
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        QApplication::processEvents();
        EXPECT_TRUE(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()))
            << dialog->width() << " x " << dialog->height();
        auto* label = dialog->findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        // The whole text shows: the label is as high as its wrapped lines need.
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        EXPECT_LE(label->width(), 600);
    }
}

}  // namespace
