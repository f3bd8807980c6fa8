// The wind screens through their windows: the true wind's calm rules at OK,
// the apparent wind's leave checks and its live true wind, the wind-wave
// screen's reference sea and boxes; Help and the captions in both languages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/MessageBoxes.h"
#include "app/qt/LanguageEvents.h"
#include "resources/MessageIds.h"
#include "screens/qt/CLookWindDlg.h"
#include "screens/qt/CTrueDirWindDlg.h"
#include "screens/qt/CWindDlg.h"
#include "screens/qt/WindPictures.h"
#include "support/ScreenFixture.h"

namespace {

// Runs the three wind screens as a user would: a lambda handed to Run types, clicks and moves the
// focus while the screen is up, and the dialog result and values() are checked afterwards.
// Expected boxes are queued in the order the steps raise them, with the answer to give. Two kinds
// of check are told apart: those made when a field loses the focus, which need an active window,
// and those made at OK. The wind-wave tests also follow the reference sea through shownClass(),
// which changes with the wind, the height and the check boxes.
class WindScreens : public ScreenFixture {
  protected:
    // The text is loaded when the box is queued, so it is in the language in force then, not when
    // the box appears.
    void ExpectBox(int id, int answer = kResultOk) { boxes.Expect(app.LoadText(id), answer); }
    static QLineEdit* Edit(QDialog& s, int id) { return s.findChild<QLineEdit*>(QString::number(id)); }
    // If the window does not become active in time, QTRY_VERIFY returns from Activate alone and
    // the calling test goes on.
    static void Activate(QDialog& s) {
        s.activateWindow();
        QTRY_VERIFY(s.isActiveWindow());
    }
};

// --- CTrueDirWindDlg -----------------------------------------------------------

TEST_F(WindScreens, TrueWindCalmRulesKeepTheScreenOpenUntilTheyHold) {
    CTrueDirWindDlg screen(app, {"00", "05"});
    EXPECT_EQ(screen.windowTitle(), "True wind");
    // 00 is calm in both boxes and has to stand in both or neither: 00 with 05 brings the first
    // message, 18 with 00 the second. A single 0 counts as 00, so the third OK passes.
    ExpectBox(msg::CalmDirNeedsZeroSpeed);
    ExpectBox(msg::CalmSpeedNeedsZeroDir);
    const int result = Run(screen, [&] {
        Click(screen, 12007);
        EXPECT_TRUE(screen.isVisible()) << "00 with 05 closed";
        Box(screen, 1816)->setEditText("18");
        Box(screen, 1817)->setEditText("00");
        Click(screen, 12007);
        EXPECT_TRUE(screen.isVisible()) << "18 with 00 closed";
        Box(screen, 1816)->setEditText("0");
        Click(screen, 12007);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(boxes.Done());
    EXPECT_EQ(screen.values().dd, "00") << "a lone 0 is the calm's 00";
    EXPECT_EQ(screen.values().ff, "00");
}

TEST_F(WindScreens, TrueWindUnknownBoxesFollowSlashesAndGiveThemBack) {
    // Unknown is a check box on the screen and // in the values: 12003 is checked at the start for
    // the direction, and checking 12005 empties the speed box, which still comes back as //.
    CTrueDirWindDlg screen(app, {"//", "12"});
    EXPECT_TRUE(Checked(screen, 12003));
    EXPECT_FALSE(Box(screen, 1816)->isEnabled());
    EXPECT_EQ(Box(screen, 1817)->currentText(), "12");
    const int result = Run(screen, [&] {
        Click(screen, 12005);
        EXPECT_FALSE(Box(screen, 1817)->isEnabled());
        EXPECT_EQ(Box(screen, 1817)->currentText(), "");
        Click(screen, 12003);
        EXPECT_TRUE(Box(screen, 1816)->isEnabled()) << "clearing Unknown gives the list back";
        Box(screen, 1816)->setEditText("09");
        Click(screen, 12007);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(screen.values().dd, "09");
    EXPECT_EQ(screen.values().ff, "//");
}

TEST_F(WindScreens, TrueWindFromAHundredKnotsShowsWhole) {
    // Three figures must not be cut on the way in or on the way out.
    CTrueDirWindDlg screen(app, {"27", "106"});
    EXPECT_EQ(Box(screen, 1817)->currentText(), "106");
    Run(screen, [&] { Click(screen, 12007); });
    EXPECT_EQ(screen.values().ff, "106");
}

// --- CLookWindDlg --------------------------------------------------------------

TEST_F(WindScreens, ApparentWindShowsTheTrueWindAsTheOfficerTypes) {
    // Four of the five values are there; with the apparent speed missing no true wind can be
    // computed.
    CLookWindDlg screen(app, {"092", "14", "90", "250", ""});
    EXPECT_EQ(screen.windowTitle(), "Apparent wind");
    EXPECT_FALSE(screen.shownTrueWind().computed);
    auto* value = screen.findChild<QLabel*>("trueWindValue");
    EXPECT_EQ(value->text(), "");
    Run(screen, [&] {
        Activate(screen);
        QLineEdit* speed = Edit(screen, 1771);
        speed->setFocus();
        QTest::keyClicks(speed, "2");
        EXPECT_TRUE(screen.shownTrueWind().computed) << "2 kn already gives a true wind";
        QTest::keyClicks(speed, "0.5");
        // The direction counts from the bow, so 90 + 250 makes 340 degrees. Wind of 20.5 kn from
        // 340 added to the ship's own 14 kn towards 092 gives about 28.8 kn from 313 degrees,
        // shown as 29 and, in tens of degrees, 31.
        EXPECT_EQ(screen.shownTrueWind().dd, "31");
        EXPECT_EQ(screen.shownTrueWind().ff, "29");
        EXPECT_TRUE(value->text().contains("29 knots")) << value->text().toStdString();
        Click(screen, 30008);
    });
    const ApparentWindValues v = screen.values();
    EXPECT_EQ(v.course, "092");
    EXPECT_EQ(v.shipSpeed, "14.0") << "speeds come back with one decimal";
    // The heading goes back as typed, without padding, unlike the speeds, which are reformatted.
    EXPECT_EQ(v.heading, "90");
    EXPECT_EQ(v.apparentDirection, "250");
    EXPECT_EQ(v.apparentSpeed, "20.5");
    const WindDiagram* diagram = screen.findChild<WindDiagram*>("245");
    ASSERT_NE(diagram, nullptr);
    EXPECT_TRUE(diagram->vectors().trueWind && diagram->vectors().ship && diagram->vectors().apparent);
}

TEST_F(WindScreens, ApparentWindRefusesOnLeavingAndOkChecksAllFive) {
    CLookWindDlg screen(app, {"", "", "", "", ""});
    // The first two boxes come on leaving a field, 361 for the direction and 7.25 for the ship's
    // speed; the third comes at OK, for a heading of 0. North is 360 here. Course and apparent
    // speed stay empty, which OK accepts.
    ExpectBox(msg::ApparentWindDirOutOfRange);
    ExpectBox(msg::NoDigits);
    ExpectBox(msg::HeadingOutOfRange);
    const int result = Run(screen, [&] {
        Activate(screen);
        QLineEdit* dir = Edit(screen, 1770);
        dir->setFocus();
        QTRY_VERIFY(dir->hasFocus());
        QTest::keyClicks(dir, "361");
        Edit(screen, 1771)->setFocus();
        QTRY_COMPARE(boxes.shown.size(), std::size_t(1));
        EXPECT_EQ(screen.focusWidget(), dir) << "a refused direction keeps the focus";
        // Corrected before the focus moves on, or the next leave would bring the direction's
        // message again.
        dir->setText("360");
        QLineEdit* ship = Edit(screen, 1769);
        ship->setFocus();
        QTRY_VERIFY(ship->hasFocus());
        QTest::keyClicks(ship, "7.25");
        EXPECT_EQ(ship->text(), "7.25");
        Edit(screen, 1767)->setFocus();
        QTRY_COMPARE(boxes.shown.size(), std::size_t(2));
        EXPECT_EQ(screen.focusWidget(), ship);
        ship->setText("7");
        Edit(screen, 1767)->setText("0");
        Click(screen, 30008);
        EXPECT_TRUE(screen.isVisible()) << "OK over a heading of 0 closed";
        Edit(screen, 1767)->setText("360");
        Click(screen, 30008);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(boxes.Done());
    EXPECT_EQ(screen.values().shipSpeed, "7.0");
    EXPECT_EQ(screen.values().heading, "360");
    EXPECT_EQ(screen.values().apparentDirection, "360");
}

TEST_F(WindScreens, ApparentWindCancelOverAWrongTextAsksNothing) {
    CLookWindDlg screen(app, {"", "", "", "", ""});
    const int result = Run(screen, [&] {
        Activate(screen);
        QLineEdit* heading = Edit(screen, 1767);
        heading->setFocus();
        QTRY_VERIFY(heading->hasFocus());
        // A heading of 0 is refused at OK, so the field holds a wrong text as the mouse presses
        // Cancel.
        QTest::keyClicks(heading, "0");
        QTest::mouseClick(screen.findChild<QAbstractButton*>("30009"), Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(boxes.shown.empty());
}

// --- CWindDlg ------------------------------------------------------------------

TEST_F(WindScreens, WindWaveReferenceSeaFromTheWindThenFromTheHeight) {
    // Without a height the sea is taken from the wind: 12 kt gives class 218 and 1.0 m. Once a
    // height is chosen it takes over.
    CWindDlg screen(app, {"12", "", ""});
    EXPECT_EQ(screen.windowTitle(), "Wind wave");
    EXPECT_EQ(screen.shownClass(), 218) << "12 kt is force 4";
    EXPECT_EQ(Edit(screen, 1638)->text(), "1.0");
    EXPECT_EQ(screen.findChild<SeaStatePicture*>("1743")->Beaufort(), 4);
    const int result = Run(screen, [&] {
        QComboBox* height = Box(screen, 1634);
        height->setCurrentIndex(0);
        // Setting the index in code does not emit activated(), which Qt keeps for a choice by the
        // user, so the test emits it itself.
        emit height->activated(0);
        EXPECT_EQ(height->currentText(), "< 0.25");
        EXPECT_EQ(screen.shownClass(), 216) << "the sea of the 0.2 m the form will store";
        EXPECT_EQ(Edit(screen, 1638)->text(), "0.2");
        Box(screen, 1637)->setEditText("03");
        Click(screen, 9011);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(screen.values().height, "< 0.25");
    EXPECT_EQ(screen.values().period, "03");
}

TEST_F(WindScreens, WindWaveBoxesSetTheirCodes) {
    CWindDlg screen(app, {"20", "99", "2.0"});
    EXPECT_TRUE(Checked(screen, 9007)) << "period 99 is the confused sea";
    EXPECT_FALSE(Box(screen, 1637)->isEnabled());
    EXPECT_EQ(screen.shownClass(), 219) << "the height handed over wins over the wind";
    const int result = Run(screen, [&] {
        // The boxes override one another step by step: 9006 puts // and clears 9007, 9002 empties
        // period and height and leaves no sea, class -1, and 9001 clears 9002 and sets 00 in both.
        Click(screen, 9006);
        EXPECT_FALSE(Checked(screen, 9007)) << "unknown and confused exclude each other";
        EXPECT_EQ(Box(screen, 1637)->currentText(), "//");
        Click(screen, 9002);
        EXPECT_EQ(Box(screen, 1637)->currentText() + Box(screen, 1634)->currentText(), "");
        EXPECT_EQ(screen.shownClass(), -1);
        Click(screen, 9001);
        EXPECT_FALSE(Checked(screen, 9002));
        EXPECT_EQ(screen.shownClass(), 211) << "a calm sea";
        Click(screen, 9011);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(screen.values().period, "00");
    EXPECT_EQ(screen.values().height, "00");
}

TEST_F(WindScreens, AConfusedSeaShowsTheHeightUnknownAsTheFormReportsIt) {
    CWindDlg screen(app, {"12", "05", "1.5"});
    ExpectBox(msg::WindWavePeriod99NeedsSlashHeight);
    const int result = Run(screen, [&] {
        // One click sets both values: period 99 and height //, with the height box locked.
        Click(screen, 9007);
        EXPECT_EQ(Box(screen, 1637)->currentText(), "99");
        EXPECT_TRUE(Checked(screen, 9008));
        EXPECT_EQ(Box(screen, 1634)->currentText(), "//");
        EXPECT_FALSE(Box(screen, 1634)->isEnabled());
        // A height chosen again for the confused sea is not handed back.
        Click(screen, 9008);
        // Releasing 9008 by hand allows the pair 99 with 1.5, which OK refuses; checking 9008
        // again brings back // and the next OK passes.
        Box(screen, 1634)->setEditText("1.5");
        Click(screen, 9011);
        EXPECT_TRUE(screen.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), Box(screen, 1634));
        Click(screen, 9008);
        Click(screen, 9011);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(boxes.Done());
    EXPECT_EQ(screen.values().period, "99");
    EXPECT_EQ(screen.values().height, "//");
}

TEST_F(WindScreens, WindWaveHeightAndPeriodAreCheckedAtOk) {
    CWindDlg screen(app, {"", "05", "25"});
    // The first OK stops at the height of 25. The second asks about 18.0, gets Yes, then about the
    // period of 22 and gets No, so the screen stays. The third asks about 18.0 again, as the
    // earlier Yes is not kept, and 12 needs no question.
    ExpectBox(msg::WindWaveHeightOutOfRange);
    ExpectBox(msg::WindWaveHeightUnusual, kResultYes);
    ExpectBox(msg::WindWavePeriodUnusual, kResultNo);
    ExpectBox(msg::WindWaveHeightUnusual, kResultYes);
    const int result = Run(screen, [&] {
        Click(screen, 9011);
        EXPECT_TRUE(screen.isVisible());
        Box(screen, 1634)->setEditText("18.0");
        Box(screen, 1637)->setEditText("22");
        Click(screen, 9011);
        EXPECT_TRUE(screen.isVisible()) << "No to the period kept the screen open";
        Box(screen, 1637)->setEditText("12");
        Click(screen, 9011);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(boxes.Done());
    EXPECT_EQ(screen.values().height, "18.0");
}

TEST_F(WindScreens, WindWaveListsAreCheckedAsTheOfficerLeavesThemButNotOnTheWayToCancel) {
    CWindDlg screen(app, {"12", "", ""});
    // One box for the whole run: 3.0 is left quietly, 3,0 with a comma is refused, and 30 is left
    // by way of Cancel.
    ExpectBox(msg::NoDigits);
    const int result = Run(screen, [&] {
        Activate(screen);
        QComboBox* height = Box(screen, 1634);
        QComboBox* period = Box(screen, 1637);
        height->setFocus();
        QTRY_VERIFY(height->hasFocus());
        height->setEditText("3.0");
        period->setFocus();
        QTRY_VERIFY(period->hasFocus());
        EXPECT_EQ(screen.shownClass(), 220) << "a typed height shows its sea on leaving";
        EXPECT_EQ(Edit(screen, 1638)->text(), "3.0");
        height->setFocus();
        QTRY_VERIFY(height->hasFocus());
        height->setEditText("3,0");
        period->setFocus();
        QTRY_COMPARE(boxes.shown.size(), std::size_t(1));
        EXPECT_EQ(screen.focusWidget(), height) << "a refused height keeps the focus";
        // Wrong once more, since 25 is already out of range; the text stays in the box until the
        // mouse presses Cancel.
        height->setEditText("30");
        QTest::mouseClick(screen.findChild<QAbstractButton*>("9012"), Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(boxes.Done()) << "Cancel over 30 m asked nothing";
}

// --- Help and captions -----------------------------------------------------------

TEST_F(WindScreens, HelpOpensEachScreensPageInTheLanguageInForce) {
    // The screens are built before the language changes, and the same open screen gets Help twice,
    // so the page has to be chosen at the press and not when the screen is made.
    CTrueDirWindDlg trueWind(app, {"", ""});
    CLookWindDlg apparent(app, {"", "", "", "", ""});
    CWindDlg waves(app, {"", "", ""});
    struct Row {
        QDialog* screen;
        int help, cancel;
        const char* topic;
    };
    for (const Row& row :
         {Row{&trueWind, 12009, 12008, "Capter11-26"}, Row{&apparent, 30010, 30009, "Capter11-9"},
          Row{&waves, 9013, 9012, "Capter11-10"}}) {
        SCOPED_TRACE(row.topic);
        help.opened.clear();
        app.settings.Language = 0;
        Run(*row.screen, [&] {
            Click(*row.screen, row.help);
            app.settings.Language = 1;
            Click(*row.screen, row.help);
            Click(*row.screen, row.cancel);
        });
        ASSERT_EQ(help.opened.size(), std::size_t(2));
        EXPECT_NE(help.opened[0].find(std::string(row.topic) + "_E.htm"), std::string::npos)
            << help.opened[0];
        EXPECT_NE(help.opened[1].find(std::string(row.topic) + "_J.htm"), std::string::npos)
            << help.opened[1];
    }
}

TEST_F(WindScreens, CaptionsFollowALanguageSwitchWhileTheScreensAreOpen) {
    CTrueDirWindDlg trueWind(app, {"", ""});
    CLookWindDlg apparent(app, {"", "", "", "", ""});
    CWindDlg waves(app, {"", "", ""});
    auto frame = [](QDialog& s, int id) { return s.findChild<QGroupBox*>(QString::number(id))->title(); };
    auto label = [](QDialog& s, int id) { return s.findChild<QLabel*>(QString::number(id))->text(); };
    // Written out here rather than loaded by id, so these lines also hold the resource texts
    // themselves.
    EXPECT_EQ(frame(trueWind, 12002), "Wind direction (in 36 directions)");
    EXPECT_EQ(label(apparent, 30000), "degrees Heading");
    EXPECT_EQ(frame(waves, 9003), "Wind wave");
    // The second round shows that the screens still follow after having gone to Japanese and back
    // once.
    for (int round = 0; round < 2; ++round) {
        app.settings.Language = 1;
        LanguageEvents::Instance().Announce(1);
        EXPECT_EQ(trueWind.windowTitle(), QString::fromUtf8("真風向・風速"));
        EXPECT_EQ(apparent.windowTitle(), QString::fromUtf8("視風向風速入力補助画面"));
        EXPECT_EQ(waves.windowTitle(), QString::fromUtf8("風浪の観測"));
        EXPECT_EQ(label(apparent, 30000), QString::fromUtf8("度　船首方位"));
        EXPECT_EQ(frame(waves, 9009), QString::fromUtf8("参考波浪"));
        app.settings.Language = 0;
        LanguageEvents::Instance().Announce(0);
        EXPECT_EQ(trueWind.windowTitle(), "True wind");
        EXPECT_EQ(frame(waves, 9009), "Reference wave");
    }
}

}  // namespace
