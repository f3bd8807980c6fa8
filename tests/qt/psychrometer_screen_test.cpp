// The psychrometer screen through its window: the readings it opens with and
// hands back, the iced wet bulb, the range questions and the order check of
// OK, "not observed", and Cancel over a wrong text.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/MessageBoxes.h"
#include "app/qt/LanguageEvents.h"
#include "platform/fake/FakePlatform.h"
#include "screens/qt/CCountDewDlg.h"
#include "support/RecordingHelp.h"
#include "support/ScreenFixture.h"
#include "support/ScreenScript.h"
#include "support/ScriptedPresenter.h"

namespace {

// Drives the psychrometer dialog through its numbered controls. Each test builds it from six
// values in a fixed order: air degrees, air tenths, wet-bulb degrees, wet-bulb tenths, barometer
// and iced flag. The texts sit in editable boxes, 1127 and 1126 for the dry bulb, 1123 and 1122
// for the wet bulb, and most tests act on them inside Run, then check the result code and values()
// once the window has closed. Message boxes are announced with boxes.Expect before Run, in the
// order the questions come up, each with the answer to give.
class PsychrometerScreenTest : public ScreenFixture {};

TEST_F(PsychrometerScreenTest, OpensOnTheTrimmedReadingsAndOkHandsThemBack) {
    // The blanks around the degrees must go, but the sign of -0 must stay: it is the only thing
    // that tells -0.5 from 0.5, so the degrees are compared as text and not as a number.
    CCountDewDlg screen(app, {" -0", "5", "-1 ", "", "1012.5", true});
    EXPECT_EQ(Box(screen, 1127)->currentText(), "-0");
    EXPECT_EQ(Box(screen, 1126)->currentText(), "5");
    EXPECT_EQ(Box(screen, 1123)->currentText(), "-1");
    EXPECT_TRUE(Checked(screen, 7008)) << "the form's Freeze button opens the screen on an iced wet bulb";
    EXPECT_EQ(screen.windowTitle(), "Dry-bulb temperature (air temperature) and wet-bulb temperature");
    const int result = Run(screen, [&] { Click(screen, 7012); });
    EXPECT_EQ(result, QDialog::Accepted);
    const PsychrometerValues v = screen.values();
    EXPECT_EQ(v.airWhole, "-0");
    EXPECT_EQ(v.airTenths, "5");
    EXPECT_EQ(v.wetWhole, "-1");
    EXPECT_EQ(v.wetTenths, "0") << "a reading without tenths gets 0";
    EXPECT_EQ(v.barometer, "1012.5");
    EXPECT_TRUE(v.freeze);
}

TEST_F(PsychrometerScreenTest, AWetBulbAboveOneTenthCannotBeMarkedIced) {
    // The wet bulb opens at 0.2, just over the limit for ice, so the first press on 7008 brings up
    // the box. Changing the tenths to 1 gives exactly 0.1, and the second press passes without
    // another expected box.
    CCountDewDlg screen(app, {"5", "0", "0", "2", "", false});
    boxes.Expect("Wet bulb temp > 0.1", kResultOk);
    const int result = Run(screen, [&] {
        Click(screen, 7008);
        EXPECT_TRUE(Checked(screen, 7007)) << "a refused iced state went back to not frozen";
        Box(screen, 1122)->setEditText("1");
        Click(screen, 7008);
        EXPECT_TRUE(Checked(screen, 7008)) << "0.1 may be iced";
        Click(screen, 7012);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(screen.values().freeze);
    EXPECT_EQ(screen.wetBulbState(), WetBulbState::Frozen);
}

TEST_F(PsychrometerScreenTest, IcedTenthsAboveOneTenthAreRefusedOnLeavingTheWetBulbNotOnTheWayToItsDegrees) {
    // Opens iced at 0.1, the highest reading that may be iced, so whatever is refused later comes
    // from the edits below.
    CCountDewDlg screen(app, {"5", "0", "0", "1", "", true});
    boxes.Expect("Wet bulb temp > 0.1", kResultOk);
    const int result = Run(screen, [&] {
        // Focus changes reach the boxes only in an active window, and activation may need a few
        // turns of the event loop, hence the waiting check before the first setFocus.
        screen.activateWindow();
        QTRY_VERIFY(screen.isActiveWindow());
        QComboBox* whole = Box(screen, 1123);
        QComboBox* tenths = Box(screen, 1122);
        tenths->setFocus();
        QTRY_VERIFY(tenths->hasFocus());
        // The reading is now an iced 0.5, which is over the limit, but the focus stays within the
        // wet-bulb pair on the next move, so the officer can still correct the degrees.
        tenths->setEditText("5");
        whole->setFocus();
        QTRY_VERIFY(whole->hasFocus());
        EXPECT_TRUE(boxes.shown.empty()) << "moving from tenths to degrees was refused";
        // With -0 the reading is -0.5, below the limit, so going back to the tenths raises nothing
        // either; the count of one box further down covers this move too.
        whole->setEditText("-0");
        tenths->setFocus();
        QTRY_VERIFY(tenths->hasFocus());
        // The degrees change while the focus is in the tenths. The pair reads 0.5 again, and this
        // time the focus goes to the dry bulb, which is what triggers the check.
        whole->setEditText("0");
        Box(screen, 1127)->setFocus();
        QTRY_COMPARE(boxes.shown.size(), std::size_t(1));
        EXPECT_EQ(screen.focusWidget(), whole) << "an iced 0.5 sends the officer back to the degrees";
        // Back to -0.5, so that OK finds an acceptable iced reading and needs no further box.
        whole->setEditText("-0");
        Click(screen, 7012);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(screen.values().wetWhole + "." + screen.values().wetTenths, "-0.5");
    EXPECT_TRUE(screen.values().freeze);
}

TEST_F(PsychrometerScreenTest, OkAsksAnUnusualTemperatureAndRefusesAWetBulbAboveTheDryBulb) {
    // Three presses on OK use up the three expected boxes. 40.1 is over 40 and gets a question
    // answered No; 30.0 against a wet bulb of 31.0 is in range but in the wrong order; 40.1 with
    // 30.0 asks again and is answered Yes.
    CCountDewDlg screen(app, {"40", "1", "30", "0", "", false});
    boxes.Expect("Air temp<=40", kResultNo);
    boxes.Expect("higher than air temperature", kResultOk);
    boxes.Expect("Air temp<=40", kResultYes);
    const int result = Run(screen, [&] {
        Click(screen, 7012);
        EXPECT_TRUE(screen.isVisible()) << "No to the question keeps the screen open";
        Box(screen, 1127)->setEditText("30");
        Box(screen, 1126)->setEditText("0");
        Box(screen, 1123)->setEditText("31");
        Click(screen, 7012);
        EXPECT_TRUE(screen.isVisible()) << "a wet bulb above the dry bulb closed the screen";
        EXPECT_EQ(screen.focusWidget(), Box(screen, 1123));
        Box(screen, 1127)->setEditText("40");
        Box(screen, 1126)->setEditText("1");
        Box(screen, 1123)->setEditText("30");
        Click(screen, 7012);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(screen.values().airWhole, "40");
    EXPECT_EQ(screen.values().airTenths, "1") << "Yes keeps the unusual reading";
}

TEST_F(PsychrometerScreenTest, NotObservedEmptiesTheBoxesAndBothEmptyCloseAtOnce) {
    CCountDewDlg screen(app, {"12", "3", "10", "1", "", false});
    const int result = Run(screen, [&] {
        Click(screen, 7003);
        EXPECT_FALSE(Box(screen, 1127)->isEnabled());
        EXPECT_EQ(Box(screen, 1127)->currentText(), "");
        // 7009 does for the wet bulb what 7003 did for the dry bulb. With both pairs empty OK has
        // nothing to ask, so no box is expected in this test.
        Click(screen, 7009);
        EXPECT_FALSE(Box(screen, 1123)->isEnabled());
        EXPECT_EQ(Box(screen, 1122)->currentText(), "");
        Click(screen, 7012);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    const PsychrometerValues v = screen.values();
    // Joining the four texts checks them all at once. The tenths must stay empty here, unlike a
    // reading with degrees, whose missing tenths become 0.
    EXPECT_EQ(v.airWhole + v.airTenths + v.wetWhole + v.wetTenths, "");
    EXPECT_EQ(screen.wetBulbState(), WetBulbState::NotObserved);
}

TEST_F(PsychrometerScreenTest, LeavingABoxWithAWrongTextRefusesItButCancelStillCloses) {
    CCountDewDlg screen(app, {"12", "3", "10", "1", "", false});
    boxes.Expect("-25<=Wet bulb temp<=40", kResultOk);
    const int result = Run(screen, [&] {
        screen.activateWindow();
        QTRY_VERIFY(screen.isActiveWindow());
        QComboBox* wet = Box(screen, 1123);
        wet->setFocus();
        QTRY_VERIFY(wet->hasFocus());
        // Text that is no number gets the same range message as a number out of range.
        wet->setEditText("1-");
        Box(screen, 1122)->setFocus();
        QTRY_COMPARE(boxes.shown.size(), std::size_t(1));
        EXPECT_EQ(screen.focusWidget(), wet) << "a refused reading keeps the focus";
        // A mouse press can take the focus away from the box, the very path on which the check on
        // leaving could fire a second time.
        QTest::mouseClick(screen.findChild<QAbstractButton*>("7013"), Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(boxes.shown.size(), std::size_t(1)) << "Cancel over a wrong text asked nothing";
    EXPECT_EQ(screen.values().wetWhole, "10") << "Cancel kept what the screen opened with";
}

TEST_F(PsychrometerScreenTest, HelpOpensThePsychrometerPageInTheLanguageInForce) {
    CCountDewDlg screen(app, {"", "", "", "", "", false});
    Run(screen, [&] {
        Click(screen, 7014);
        // Only the setting changes, with no announcement, so the page must be chosen at the moment
        // Help is pressed.
        app.settings.Language = 1;
        Click(screen, 7014);
        Click(screen, 7013);
    });
    ASSERT_EQ(help.opened.size(), std::size_t(2));
    EXPECT_NE(help.opened[0].find("Capter11-6_E.htm"), std::string::npos);
    EXPECT_NE(help.opened[1].find("Capter11-6_J.htm"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(PsychrometerScreenTest, CaptionsFollowALanguageSwitchWhileTheScreenIsOpen) {
    CCountDewDlg screen(app, {"", "", "", "", "", false});
    // Controls carry their id as object name. The title is read afresh on each call, so the same
    // helper serves before and after the switch.
    auto frame = [&screen](int id) { return screen.findChild<QGroupBox*>(QString::number(id))->title(); };
    EXPECT_EQ(frame(7000), "Dry-bulb");
    // The setting is changed first, so that whatever reads it during the announcement already
    // finds the new language.
    app.settings.Language = 1;
    LanguageEvents::Instance().Announce(1);
    EXPECT_EQ(frame(7000), QString::fromUtf8("乾球"));
    EXPECT_EQ(screen.windowTitle(), QString::fromUtf8("気温・湿球温度"));
    EXPECT_EQ(screen.findChild<QAbstractButton*>("7008")->text(), QString::fromUtf8("湿球は氷結している"));
}

}  // namespace
