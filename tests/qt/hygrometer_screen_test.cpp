// The dew-point hygrometer screen through its window: the readings it opens
// with and hands back, the range questions and the order check of OK, "not
// observed", and a wrong text refused as the officer leaves its box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <functional>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/MessageBoxes.h"
#include "app/qt/LanguageEvents.h"
#include "platform/fake/FakePlatform.h"
#include "screens/qt/CTemperatureAndDewDlg.h"
#include "support/RecordingHelp.h"
#include "support/ScreenFixture.h"
#include "support/ScreenScript.h"
#include "support/ScriptedPresenter.h"

namespace {

// Adds nothing to the fixture; the class gives these tests a suite name of their own.
class HygrometerScreenTest : public ScreenFixture {};

TEST_F(HygrometerScreenTest, OpensOnTheReadingsAndOkHandsThemBackWithTheRecordsWetBulb) {
    // The texts are the whole and tenths of the air, the same for the dew point, then barometer,
    // Sw and TbTbTb. "-0" with "5" is -0.5, a sign that a whole number could not carry.
    CTemperatureAndDewDlg screen(app, {"0", "5", "-0", "5", "1012.5", "1", "012"});
    EXPECT_EQ(Box(screen, 1292)->currentText(), "0");
    EXPECT_EQ(Box(screen, 1118)->currentText(), "5");
    EXPECT_EQ(screen.windowTitle(), "Air temperature and dew-point temperature");
    EXPECT_EQ(Run(screen, [&] { Click(screen, 10710); }), QDialog::Accepted);
    const HygrometerValues v = screen.values();
    EXPECT_EQ(v.dryWhole + "/" + v.dryTenths + "/" + v.dewWhole + "/" + v.dewTenths, "0/5/-0/5");
    // The three texts joined, "1012.5", "1" and "012", show that the values after the four
    // readings come back unchanged.
    EXPECT_EQ(v.barometer + v.Sw + v.TbTbTb, "1012.51012");
}

TEST_F(HygrometerScreenTest, OkAsksAnUnusualDewPointAndRefusesADewPointAboveTheAir) {
    // The air is -0.5 and the dew point 0.5. If the sign of "-0" were lost, both would be 0.5 and
    // the order check would let them pass.
    CTemperatureAndDewDlg screen(app, {"-0", "5", "0", "5", "", "", ""});
    // The boxes are listed in the order of the three clicks on OK: the refusal of the order, then
    // the range question answered No, then the same question answered Yes.
    boxes.Expect("smaller or equal", kResultOk);
    boxes.Expect("-25<=Dew point temp", kResultNo);
    boxes.Expect("-25<=Dew point temp", kResultYes);
    const int result = Run(screen, [&] {
        Click(screen, 10710);
        EXPECT_TRUE(screen.isVisible()) << "a dew point above the air closed the screen";
        // After the refusal the focus stands in the whole figure of the dew point, ready to be
        // corrected.
        EXPECT_EQ(screen.focusWidget(), Box(screen, 1122));
        // The tenths stay at "5", so the dew point is now -25.5: below the air, but outside the
        // range that starts at -25.
        Box(screen, 1122)->setEditText("-25");
        Box(screen, 1118)->setEditText("1");
        Click(screen, 10710);
        EXPECT_TRUE(screen.isVisible()) << "No keeps the screen open";
        // Nothing has changed since the last click but the answer: Yes accepts the unusual value,
        // unlike a dew point above the air, which keeps the screen open.
        Click(screen, 10710);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(screen.values().dewWhole, "-25");
}

TEST_F(HygrometerScreenTest, NotObservedEmptiesItsReadingAndAWrongTextIsRefusedOnLeaving) {
    CTemperatureAndDewDlg screen(app, {"12", "3", "10", "1", "", "", ""});
    boxes.Expect("-25<=Dew point temp<=40", kResultOk);
    const int result = Run(screen, [&] {
        screen.activateWindow();
        // The text is checked as the box loses the focus, which needs an active window, so the
        // test waits for activation first.
        QTRY_VERIFY(screen.isActiveWindow());
        QComboBox* dew = Box(screen, 1122);
        dew->setFocus();
        QTRY_VERIFY(dew->hasFocus());
        dew->setEditText("x");
        Box(screen, 1118)->setFocus();
        QTRY_COMPARE(boxes.shown.size(), std::size_t(1));
        // The focus is back in the box with the wrong text, although the test had moved it to
        // another one.
        EXPECT_EQ(screen.focusWidget(), dew);
        // The wrong "x" is still in the box; not observed clears it, and no second refusal is
        // scripted.
        Click(screen, 10707);
        EXPECT_FALSE(dew->isEnabled());
        EXPECT_EQ(dew->currentText(), "");
        Click(screen, 10710);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(screen.values().dewWhole + screen.values().dewTenths, "");
    // The air temperature keeps its value: not observed empties the dew point alone.
    EXPECT_EQ(screen.values().dryWhole, "12");
}

TEST_F(HygrometerScreenTest, HelpOpensItsPageInTheLanguageInForce) {
    CTemperatureAndDewDlg screen(app, {});
    Click(screen, 10712);
    // The language changes while the screen exists, so the second click shows that the page is
    // chosen when Help is pressed and not when the screen is built.
    app.settings.Language = 1;
    Click(screen, 10712);
    ASSERT_EQ(help.opened.size(), std::size_t(2));
    EXPECT_NE(help.opened[0].find("Capter11-7_E.htm"), std::string::npos);
    EXPECT_NE(help.opened[1].find("Capter11-7_J.htm"), std::string::npos);
}

}  // namespace
