// The relative humidity screen through its window: the value it opens with
// and hands back, the leading zero, the 100.0 % limit at OK, "not observed".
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
#include "screens/qt/CThumidityDlg.h"
#include "support/RecordingHelp.h"
#include "support/ScreenFixture.h"
#include "support/ScreenScript.h"
#include "support/ScriptedPresenter.h"

namespace {

// Adds nothing to the fixture; the class gives these tests a suite name of their own.
class HumidityScreenTest : public ScreenFixture {};

TEST_F(HumidityScreenTest, AHundredPerCentPassesAndAHundredAndAHalfIsRefusedWhateverTheAnswer) {
    // The value travels as two texts, whole and tenths: "100" and "5" stand for 100.5, half a per
    // cent over the limit.
    CThumidityDlg screen(app, {"100", "5"});
    EXPECT_EQ(screen.windowTitle(), "Relative Humidity");
    // The answers are set up before the screen runs, one for each of the first two clicks on OK.
    // The third click has none, because 100.0 must pass without a question.
    boxes.Expect("0<=Relative Humidity(%)<=100", kResultYes);
    boxes.Expect("0<=Relative Humidity(%)<=100", kResultNo);
    const int result = Run(screen, [&] {
        Click(screen, 12104);
        EXPECT_TRUE(screen.isVisible()) << "Yes to the refusal closed the screen";
        Click(screen, 12104);
        EXPECT_TRUE(screen.isVisible());
        // Changing the tenths alone brings 100.5 down to 100.0, the highest value that passes.
        Box(screen, 12108)->setEditText("0");
        Click(screen, 12104);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(screen.values().whole + "." + screen.values().tenths, "100.0");
}

TEST_F(HumidityScreenTest, OneFigureGetsALeadingZeroAsTheOfficerLeavesTheBox) {
    CThumidityDlg screen(app, {"", ""});
    const int result = Run(screen, [&] {
        screen.activateWindow();
        // Focus moves between the boxes only in an active window, and activation may arrive late,
        // so the test waits for it.
        QTRY_VERIFY(screen.isActiveWindow());
        QComboBox* whole = Box(screen, 12107);
        whole->setFocus();
        QTRY_VERIFY(whole->hasFocus());
        whole->setEditText("7");
        // Moving the focus away is what completes the figure: "7" becomes "07" before OK is
        // pressed.
        Box(screen, 12108)->setFocus();
        QTRY_COMPARE(whole->currentText(), QString("07"));
        Click(screen, 12104);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(screen.values().whole, "07");
    // The tenths were left empty and come back as "0" once a whole figure is given.
    EXPECT_EQ(screen.values().tenths, "0");
}

TEST_F(HumidityScreenTest, NotObservedHandsBackNothingAndHelpOpensItsPage) {
    CThumidityDlg screen(app, {"85", "2"});
    EXPECT_EQ(Box(screen, 12107)->currentText(), "85");
    const int result = Run(screen, [&] {
        Click(screen, 12106);
        Click(screen, 12103);
        EXPECT_FALSE(Box(screen, 12107)->isEnabled());
        Click(screen, 12104);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    // The joined text is empty only if both parts are, so neither 85 nor 2 is left over.
    EXPECT_EQ(screen.values().whole + screen.values().tenths, "");
    ASSERT_EQ(help.opened.size(), std::size_t(1));
    EXPECT_NE(help.opened[0].find("Capter11-27_E.htm"), std::string::npos);
}

}  // namespace
