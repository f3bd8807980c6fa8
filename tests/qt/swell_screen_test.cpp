// The swell screen through its window: the mode it opens in, the modes and
// unknown boxes, the period worked from the wave length and the length from
// the period without one rewriting the other, the rose, the refusals and
// questions of each box, and what OK hands back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

#include "app/MessageBoxes.h"
#include "screens/qt/CSwellWaveDlg.h"
#include "screens/qt/CWaveDirStatic.h"
#include "support/ScreenFixture.h"

namespace {

// The tests build the screen from six texts: direction, period and height of the first swell, then
// the same of the second. Their lists are 1167, 1168 and 1169 for the first swell, and 1174, 1123
// and 1124 for the second. The helpers here drive those lists the way a mouse or keyboard would.
class SwellScreenTest : public ScreenFixture {
  protected:
    static QLineEdit* WaveLength(QDialog& s) { return s.findChild<QLineEdit*>("1745"); }
    // The officer picks entry text from list id, as with the mouse.
    static void Choose(QDialog& s, int id, const QString& text) {
        QComboBox* box = Box(s, id);
        const int entry = box->findText(text);
        // findText() gives -1 for a text that is not in the list. The assertion leaves only this
        // helper, so the calling test still runs on after the failure.
        ASSERT_GE(entry, 0) << text.toStdString();
        box->setCurrentIndex(entry);
        // Qt emits activated only when a user picks an entry, not on setCurrentIndex(), so it is
        // emitted by hand for whatever the screen has connected to it.
        emit box->activated(entry);
    }
    // Focus into box id, type text over what it holds, then press Tab.
    static void TypeAndLeave(QDialog& s, int id, const QString& text) {
        QComboBox* box = Box(s, id);
        box->setFocus(Qt::MouseFocusReason);
        // With everything selected, the first key typed replaces the old text instead of adding to
        // it.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), text);
        // Tab moves the focus on, and that is when the screen judges the text.
        QTest::keyClick(box, Qt::Key_Tab);
    }
    static void Activate(QDialog& s) {
        s.activateWindow();
        // Keyboard focus reaches a widget only in the active window, and activation may arrive
        // later through the event loop, so this waits for it. Tests that depend on focus call it
        // first.
        QTRY_VERIFY(s.isActiveWindow());
    }
    // The focus of an editable list may sit in a child such as its line edit, so the walk climbs
    // to the combo box, whose object name is the id. The result is empty when nothing has the
    // focus.
    static QString Focused(QDialog& s) {
        QWidget* w = s.focusWidget();
        while (w && w->parentWidget() != nullptr && qobject_cast<QComboBox*>(w->parentWidget()))
            w = w->parentWidget();
        return w ? w->objectName() : QString();
    }
};

// A first direction of 99 overrides the second swell passed in: its 12, 06 and 1.0 are dropped,
// the direction list shows slashes and the other two lists are blank.
TEST_F(SwellScreenTest, ADirectionUnknownOpensOnOneSwellWithTheSecondClosed) {
    CSwellWaveDlg screen(app, {"99", "08", "2.0", "12", "06", "1.0"});
    EXPECT_TRUE(Checked(screen, 11302)) << "One swell wave";
    EXPECT_TRUE(Checked(screen, 11309)) << "Direction is unknown";
    EXPECT_EQ(Box(screen, 1167)->currentText(), "99");
    EXPECT_EQ(Box(screen, 1174)->currentText(), "//");
    for (int id : {1174, 1123, 1124}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Box(screen, id)->isEnabled());
    }
    EXPECT_EQ(Box(screen, 1123)->currentText(), "");
    EXPECT_FALSE(screen.control(11317)->isEnabled());
    EXPECT_TRUE(Box(screen, 1168)->isEnabled());
    EXPECT_EQ(Run(screen, [&] { Click(screen, 11321); }), QDialog::Accepted);
    const SwellValues v = screen.values();
    // The three texts are joined to check them at once: "99", "08" and "2.0" give "99082.0".
    EXPECT_EQ(v.direction1 + v.period1 + v.height1, "99082.0");
    // The closed direction list shows slashes, yet the value handed back is empty, so what is
    // shown and what is returned differ in this mode.
    EXPECT_EQ(v.direction2 + v.period2 + v.height2, "") << "one swell hands back no second";
}

// The mode follows from the values: a second swell present gives 11301, an empty second swell
// 11302, and 00 in both directions 11303.
TEST_F(SwellScreenTest, TheScreenOpensInTheModeOfItsValues) {
    struct Row {
        const char* name;
        SwellValues in;
        int mode;
        bool secondEnabled;
    } rows[] = {
        {"two swells", {"12", "08", "1.5", "27", "06", "0.2"}, 11301, true},
        {"one swell", {"12", "08", "1.5", "", "", ""}, 11302, false},
        {"no swell", {"00", "", "", "00", "", ""}, 11303, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CSwellWaveDlg screen(app, r.in);
        EXPECT_TRUE(Checked(screen, r.mode));
        EXPECT_EQ(Box(screen, 1123)->isEnabled(), r.secondEnabled);
    }
    // Slashes among the incoming values tick the matching unknown boxes, 11317 for the second
    // period and 11318 for the second height, while the direction 27 keeps the second swell in
    // use.
    CSwellWaveDlg low(app, {"12", "08", "0.2", "27", "//", "//"});
    EXPECT_EQ(Box(low, 1169)->currentText(), "<0.25") << "a stored 0.2 is the first entry";
    EXPECT_TRUE(Checked(low, 11317));
    EXPECT_TRUE(Checked(low, 11318));
    EXPECT_FALSE(Box(low, 1123)->isEnabled()) << "an unknown period closes its list";
}

// Each row starts from two full swells, so an empty result shows that the mode cleared them. With
// two swells the screen is already in 11301, and clicking that mode again still empties the lists.
TEST_F(SwellScreenTest, EachModeHandsBackItsOwnValues) {
    struct Row {
        const char* name;
        int mode;
        SwellValues out;
    } rows[] = {
        {"no swell: 00 and 00", 11303, {"00", "", "", "00", "", ""}},
        {"not observed: nothing", 11304, {}},
        {"two or more: all emptied", 11301, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CSwellWaveDlg screen(app, {"12", "08", "1.5", "27", "06", "1.0"});
        ASSERT_EQ(Run(screen,
                      [&] {
                          Click(screen, r.mode);
                          // Only the modes without a swell to enter must close all six lists, so
                          // 11301 is left out of this check.
                          if (r.mode != 11301) {
                              for (int id : {1167, 1168, 1169, 1174, 1123, 1124})
                                  EXPECT_FALSE(Box(screen, id)->isEnabled()) << id;
                          }
                          Click(screen, 11321);
                      }),
                  QDialog::Accepted);
        const SwellValues v = screen.values();
        EXPECT_EQ(v.direction1, r.out.direction1);
        // No row expects a period or a height, so one joined text proves all four empty.
        EXPECT_EQ(v.period1 + v.height1 + v.period2 + v.height2, "");
        EXPECT_EQ(v.direction2, r.out.direction2);
    }
    CSwellWaveDlg one(app, {"12", "08", "1.5", "27", "06", "1.0"});
    ASSERT_EQ(Run(one,
                  [&] {
                      Click(one, 11302);
                      EXPECT_FALSE(Box(one, 1174)->isEnabled());
                      Choose(one, 1167, "21");
                      Choose(one, 1169, "<0.25");
                      Click(one, 11321);
                  }),
              QDialog::Accepted);
    EXPECT_EQ(one.values().direction1, "21");
    EXPECT_EQ(one.values().height1, "0.2") << "the first height entry goes back as 0.2";
    // The 27 given at opening does not come back, because one swell was chosen.
    EXPECT_EQ(one.values().direction2, "");
}

// The figures fit period = 0.8 x the square root of the length, and length = (period / 0.8)
// squared. A period of 8 gives 10 x 10 = 100.0 m, and a period of 9 gives 11.25 x 11.25 =
// 126.5625, written as 126.6. Each box writes into the other, so the test also checks that such a
// write does not come back and change the box it started from.
TEST_F(SwellScreenTest, PeriodEightIsAHundredMetresAndAHundredMetresIsPeriodEight) {
    CSwellWaveDlg screen(app, {"", "", "", "", "", ""});
    const int result = Run(screen, [&] {
        Activate(screen);
        Box(screen, 1168)->setFocus(Qt::MouseFocusReason);
        Choose(screen, 1168, "08");
        EXPECT_EQ(WaveLength(screen)->text(), "100.0");
        EXPECT_EQ(Box(screen, 1168)->currentText(), "08") << "the length written came back as a period";

        // The second swell's period box had the focus last: the worked
        // period goes there, and the officer's own figures stay as typed.
        Box(screen, 1123)->setFocus(Qt::MouseFocusReason);
        // The period box that last had the focus receives the worked period, so the focus must
        // really have arrived before the length is typed.
        QTRY_VERIFY(Box(screen, 1123)->hasFocus());
        WaveLength(screen)->setFocus(Qt::MouseFocusReason);
        WaveLength(screen)->clear();
        // The keys arrive one at a time, so the length passes through 1 and 10 before 100. The
        // period is read with the focus still in the length box, so it has to follow the text as
        // it is typed.
        QTest::keyClicks(WaveLength(screen), "100");
        EXPECT_EQ(Box(screen, 1123)->currentText(), "08");
        EXPECT_EQ(WaveLength(screen)->text(), "100") << "the period put in its list rewrote the length";
        EXPECT_EQ(Box(screen, 1168)->currentText(), "08");
        WaveLength(screen)->clear();
        QTest::keyClicks(WaveLength(screen), "64");
        EXPECT_EQ(Box(screen, 1123)->currentText(), "06") << "0.8 x 8 = 6.4 s: whole seconds";

        // The length written for the first swell's period is no length the
        // officer typed: it puts no period into the second swell's box,
        // which had the focus last.
        Box(screen, 1123)->setEditText("");
        // Choose changes the entry without moving the focus, so the second swell's period box
        // remains the one last focused.
        Choose(screen, 1168, "09");
        EXPECT_EQ(WaveLength(screen)->text(), "126.6");
        EXPECT_EQ(Box(screen, 1123)->currentText(), "");
        Click(screen, 11321);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(screen.values().period1, "09");
    EXPECT_EQ(screen.values().period2, "");
    EXPECT_TRUE(boxes.shown.empty());
}

// Widget y grows downwards, so the point 40 above the centre is north and the point 40 to its
// right is east. Directions are in tens of degrees: east, 090, is "09", and north is "36" because
// "00" means no swell.
TEST_F(SwellScreenTest, AClickOnTheRoseGoesToTheDirectionBoxLastFocused) {
    CSwellWaveDlg screen(app, {"", "", "", "", "", ""});
    const int result = Run(screen, [&] {
        Activate(screen);
        auto* rose = static_cast<CWaveDirStatic*>(screen.control(1744));
        const QPoint centre(rose->width() / 2, rose->height() / 2);
        QTest::mouseClick(rose, Qt::LeftButton, {}, centre + QPoint(0, -40));
        EXPECT_EQ(Box(screen, 1167)->currentText(), "36") << "the first swell's box before any focus";
        Box(screen, 1174)->setFocus(Qt::MouseFocusReason);
        // The rose picks its box by the last focus, so the click has to wait until the focus has
        // moved.
        QTRY_VERIFY(Box(screen, 1174)->hasFocus());
        QTest::mouseClick(rose, Qt::LeftButton, {}, centre + QPoint(40, 0));
        EXPECT_EQ(Box(screen, 1174)->currentText(), "09");
        EXPECT_EQ(rose->direction(), 9);
        QTest::mouseClick(rose, Qt::LeftButton, {}, centre);
        EXPECT_EQ(Box(screen, 1174)->currentText(), "09") << "the centre chooses nothing";
        // Equal steps left and down point to exactly 225 degrees, halfway between 22 and 23; the
        // lower one is expected.
        QTest::mouseClick(rose, Qt::LeftButton, {}, centre + QPoint(-30, 30));
        EXPECT_EQ(Box(screen, 1174)->currentText(), "22") << "south-west lies on a border: 220";
        EXPECT_EQ(Box(screen, 1167)->currentText(), "36");
        Click(screen, 11321);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(screen.values().direction1, "36");
    EXPECT_EQ(screen.values().direction2, "22");
}

// Some limits come in two steps: a period of 27 or a height of 20 only asks, while a period of 30
// or a height of 25 is refused. A refusal, or a No, keeps the focus and the typed text; a Yes lets
// the officer go on. The first direction may be 99 but the second may not, and a single figure
// gets a leading zero, 7 becoming 07.
TEST_F(SwellScreenTest, EachBoxRefusesOrAsksAsTheOfficerLeavesIt) {
    struct Row {
        const char* name;
        int id;
        const char* typed;
        const char* box;  // the box shown, "" for none
        int answer;
        bool kept;  // the focus stays in the box
        const char* after;
    } rows[] = {
        {"direction 37", 1167, "37", "01<=Swell dir<=36,99,//,00", kResultOk, true, "37"},
        {"second direction 99", 1174, "99", "01<=Swell dir<=36,//,00", kResultOk, true, "99"},
        {"letters in a direction", 1167, "a", "No digital string", kResultOk, true, "a"},
        {"one figure", 1167, "7", "", 0, false, "07"},
        {"period 27 kept on Yes", 1168, "27", "Swell period<25", kResultYes, false, "27"},
        {"period 27 taken back on No", 1168, "27", "Swell period<25", kResultNo, true, "27"},
        {"period 30", 1123, "30", "Swell period<30,//", kResultOk, true, "30"},
        {"period 99 passes without a question", 1168, "99", "", 0, false, "99"},
        {"height 20 asks", 1169, "20", "Swell height<17.5", kResultYes, false, "20"},
        {"height 25", 1124, "25", "Swell height<25,//", kResultOk, true, "25"},
        {"height with two points", 1169, "1.5.", "No digital string", kResultOk, true, "1.5."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CSwellWaveDlg screen(app, {"", "", "", "", "", ""});
        // The answer is set before the screen runs, since the box comes up while Tab is being
        // handled. Rows with an empty text expect no box.
        if (*r.box) boxes.Expect(r.box, r.answer);
        Run(screen, [&] {
            Activate(screen);
            TypeAndLeave(screen, r.id, r.typed);
            EXPECT_EQ(Box(screen, r.id)->currentText(), r.after);
            if (r.kept) {
                EXPECT_EQ(Focused(screen), QString::number(r.id));
            } else {
                EXPECT_NE(Focused(screen), QString::number(r.id));
            }
            // Ends the run without OK, as several rows leave a text in the box that the screen has
            // refused.
            screen.reject();
        });
        EXPECT_TRUE(boxes.Done());
        // The screen is new for each row but the message boxes belong to the fixture, so their
        // list is emptied to keep one row's messages out of the next.
        boxes.shown.clear();
    }
}

// The rule joins two boxes, so it is checked at OK. The first click brings the one expected
// message and leaves the screen open; the second, with slashes in place, closes it.
TEST_F(SwellScreenTest, AFirstDirectionOfNinetyNineNeedsSlashesForTheSecond) {
    CSwellWaveDlg screen(app, {"", "", "", "", "", ""});
    boxes.Expect("Shell 2 Dir = //", kResultOk);
    const int result = Run(screen, [&] {
        // Typed into the lists without leaving them, as a paste would.
        Box(screen, 1174)->setEditText("12");
        Box(screen, 1167)->setEditText("99");
        Click(screen, 11321);
        EXPECT_TRUE(screen.isVisible());
        Box(screen, 1174)->setEditText("//");
        Click(screen, 11321);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(screen.values().direction1, "99");
    EXPECT_EQ(screen.values().direction2, "//");
}

// 00 as the second direction means no second swell. Choosing a real direction afterwards opens the
// period again and moves the focus to it, but the earlier 06 does not return.
TEST_F(SwellScreenTest, NoSecondSwellClosesItsPeriodAndHeight) {
    CSwellWaveDlg screen(app, {"12", "08", "1.5", "27", "06", "1.0"});
    const int result = Run(screen, [&] {
        Activate(screen);
        Choose(screen, 1174, "00");
        EXPECT_FALSE(Box(screen, 1123)->isEnabled());
        EXPECT_EQ(Box(screen, 1123)->currentText(), "");
        EXPECT_EQ(Focused(screen), "11321") << "the focus goes to OK";
        Choose(screen, 1174, "18");
        EXPECT_TRUE(Box(screen, 1123)->isEnabled());
        EXPECT_EQ(Focused(screen), "1123");
        Click(screen, 11321);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    // The bar separates the two texts, so "18|" shows that the period is empty.
    EXPECT_EQ(screen.values().direction2 + "|" + screen.values().period2, "18|");
}

// Ticking an unknown box writes slashes and closes its list. The unknown direction does more: it
// writes 99, switches to one swell and puts slashes in the second direction.
TEST_F(SwellScreenTest, TheUnknownBoxesWriteSlashes) {
    CSwellWaveDlg screen(app, {"12", "08", "1.5", "27", "06", "1.0"});
    const int result = Run(screen, [&] {
        Click(screen, 11310);
        EXPECT_EQ(Box(screen, 1168)->currentText(), "//");
        EXPECT_FALSE(Box(screen, 1168)->isEnabled());
        // Two clicks tick the box and clear it again. The height of 1.0 from the opening is not
        // restored.
        Click(screen, 11318);
        Click(screen, 11318);
        EXPECT_EQ(Box(screen, 1124)->currentText(), "") << "cleared: empty and open again";
        EXPECT_TRUE(Box(screen, 1124)->isEnabled());
        Click(screen, 11309);
        EXPECT_TRUE(Checked(screen, 11302));
        EXPECT_EQ(Box(screen, 1174)->currentText(), "//");
        Click(screen, 11321);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(screen.values().direction1 + screen.values().period1, "99//");
}

TEST_F(SwellScreenTest, CancelOverAWrongTextSaysNothingAndChangesNothing) {
    CSwellWaveDlg screen(app, {"12", "", "", "", "", ""});
    const int result = Run(screen, [&] {
        Activate(screen);
        Box(screen, 1167)->setFocus(Qt::MouseFocusReason);
        Box(screen, 1167)->lineEdit()->selectAll();
        QTest::keyClicks(Box(screen, 1167)->lineEdit(), "37");
        // A mouse press can take the focus out of the list before the button acts. Leaving 37
        // there by Tab brings a message, as the row "direction 37" above shows, but on the way to
        // Cancel none may appear.
        QTest::mouseClick(static_cast<QWidget*>(screen.control(11322)), Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(boxes.shown.empty());
    // The values still hold what was passed in, not the 37 standing in the list.
    EXPECT_EQ(screen.values().direction1, "12");
}

TEST_F(SwellScreenTest, CaptionsInBothLanguagesAndHelpOpensItsPage) {
    CSwellWaveDlg screen(app, {"", "", "", "", "", ""});
    EXPECT_EQ(screen.windowTitle(), "Swell wave");
    EXPECT_EQ(static_cast<QAbstractButton*>(screen.control(11301))->text(), "Two or more swell");
    EXPECT_EQ(screen.findChild<QGroupBox*>("11319")->title(), "Period is calculated from wave length");
    app.settings.Language = 1;
    // Changing the setting does not by itself tell an open screen; the announcement makes it load
    // its captions again.
    LanguageEvents::Instance().Announce(1);
    EXPECT_EQ(screen.windowTitle().toStdString(), "うねり");
    EXPECT_EQ(static_cast<QAbstractButton*>(screen.control(11303))->text().toStdString(), "うねりなし");
    EXPECT_EQ(Box(screen, 1174)->accessibleName().toStdString(), "第2うねり 方向");
    Run(screen, [&] {
        Click(screen, 11323);
        // Help leaves the screen open, so the run has to be ended here.
        screen.reject();
    });
    // An assertion, because the next line reads the first entry and must not do so on an empty
    // list.
    ASSERT_EQ(help.opened.size(), std::size_t(1));
    EXPECT_NE(help.opened[0].find("Capter11-11_J.htm"), std::string::npos);
    app.settings.Language = 0;
    // The announcer is one instance shared by the whole process, so the language is set back and
    // announced again, which also checks the switch in the other direction.
    LanguageEvents::Instance().Announce(0);
    EXPECT_EQ(screen.windowTitle(), "Swell wave");
}

}  // namespace
