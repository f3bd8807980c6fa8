// The box dialogs as the officer meets them: the controls by id, and every
// way of closing a box giving its result code.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/qt/BoxScreens.h"
#include "support/ScreenScript.h"

namespace {

int RunAnd(QDialog* dialog, std::function<void(QDialog*)> act) {
    ScreenScript officer;
    officer.Then(*dialog, [dialog, act](QWidget&) { act(dialog); });
    return dialog->exec();
}

void Click(QDialog* d, const char* id) {
    d->findChild<QPushButton*>(id)->click();
}

TEST(BoxScreens, EveryWayOfClosingGivesItsResult) {
    const BoxRequest two{BoxScreen::MessageBox1, "ZERUDI for WIN", "Is it correct", {"&YES", "&NO"}};
    const BoxRequest three{BoxScreen::MessageBox2, "ZERUDI for WIN", "Save?", {"YES", "NO", "Cancel"}};
    const BoxRequest longText{BoxScreen::MessageBox3, "ZERUDI for Win", "line 1\nline 2", {"&YES", "&NO"}};
    struct Row {
        const char* name;
        const BoxRequest& box;
        std::function<void(QDialog*)> act;
        int result;
    } rows[] = {
        {"241 left", two, [](QDialog* d) { Click(d, "1"); }, kResultYes},
        {"241 right", two, [](QDialog* d) { Click(d, "2"); }, kResultNo},
        {"241 Escape", two, [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }, kResultNo},
        {"241 close box", two, [](QDialog* d) { d->close(); }, kResultNo},
        {"242 left", three, [](QDialog* d) { Click(d, "1"); }, kResultOk},
        {"242 middle", three, [](QDialog* d) { Click(d, "3"); }, kResultNo},
        {"242 right", three, [](QDialog* d) { Click(d, "2"); }, kResultCancel},
        {"242 close box", three, [](QDialog* d) { d->close(); }, kResultCancel},
        {"254 left", longText, [](QDialog* d) { Click(d, "1"); }, kResultYes},
        {"254 Escape", longText, [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }, kResultNo},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<QDialog> dialog(CreateBoxDialog(row.box, nullptr));
        EXPECT_EQ(RunAnd(dialog.get(), row.act), row.result);
    }
}

TEST(BoxScreens, ControlsKeepTheirIdsAndTexts) {
    std::unique_ptr<QDialog> two(
        CreateBoxDialog({BoxScreen::MessageBox1, "ZERUDI for WIN", "msg", {"&YES", "&NO"}}, nullptr));
    EXPECT_EQ(two->objectName(), "241");
    EXPECT_EQ(two->windowTitle(), "ZERUDI for WIN");
    EXPECT_EQ(two->findChild<QLabel*>("1765")->text(), "msg");
    EXPECT_TRUE(two->findChild<QPushButton*>("1")->isDefault());
    EXPECT_EQ(two->findChild<QPushButton*>("2")->text(), "&NO");
    EXPECT_EQ(two->findChild<QPushButton*>("2")->accessibleName(), "NO");

    std::unique_ptr<QDialog> three(
        CreateBoxDialog({BoxScreen::MessageBox2, "ZERUDI for WIN", "m", {"a", "b", "c"}}, nullptr));
    EXPECT_EQ(three->findChild<QLabel*>("1766")->text(), "m");
    EXPECT_EQ(three->findChild<QPushButton*>("3")->text(), "b");

    std::unique_ptr<QDialog> longText(
        CreateBoxDialog({BoxScreen::MessageBox3, "ZERUDI for Win", "x\ny", {"&YES", "&NO"}}, nullptr));
    auto* edit = longText->findChild<QPlainTextEdit*>("1815");
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->toPlainText(), "x\ny");
}

}  // namespace
