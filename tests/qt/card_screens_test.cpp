// The barometer card screens: the card type, the card itself with its checks
// on leaving a field and at OK, and the loading-state question; and the
// VOSClim screen. Boxes are answered by the scripted presenter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/qt/CFullEmptySelect.h"
#include "app/qt/CKataInputDlg.h"
#include "app/qt/CKataSelectDlg.h"
#include "app/qt/CVosClimDlg.h"
#include "app/qt/LanguageEvents.h"
#include "platform/fake/FakePlatform.h"
#include "support/RecordingHelp.h"
#include "support/ScreenScript.h"
#include "support/ScriptedPresenter.h"

namespace {

class CardScreens : public ::testing::Test {
  protected:
    CardScreens() {
        app.settings.Language = 0;
        app.SetBoxPresenter(&boxes);
        app.SetHelpViewer(&help);
        platform.paths.program = "/opt/zerudi/";
        platform.clock.local = {2013, 11, 28, 21, 5, 0};
    }

    // A two-state card that passes every check at OK.
    static BarometerCard ValidTwoStateCard() {
        BarometerCard card;
        card.cardType = 0;
        card.checkDate = "2013/06/14";
        card.checkPort = "KOBE";
        card.instrumentCorrection = "+0.6";
        card.loadState = 0;
        card.heightFullLoad = "18";
        card.heightInBallast = "24";
        card.correctionFullLoad = "+2.2";
        card.correctionInBallast = "+2.9";
        return card;
    }
    static BarometerCard ValidSingleValueCard() {
        BarometerCard card;
        card.cardType = 1;
        card.checkDate = "2013/06/14";
        card.checkPort = "KOBE";
        card.totalCorrection = "+1.5";
        return card;
    }

    static QLineEdit* Edit(const QDialog& d, int id) { return d.findChild<QLineEdit*>(QString::number(id)); }
    static QPushButton* Button(const QDialog& d, int id) {
        return d.findChild<QPushButton*>(QString::number(id));
    }
    static void ShowActive(QDialog& d) {
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    }
    FakePlatform platform;
    FileStartupSteps screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};
    ScriptedPresenter boxes;
    RecordingHelp help;
    ScreenScript screensAhead;  // the screens a card screen opens, answered as they come
};

TEST_F(CardScreens, TypeScreenNeedsAChoice) {
    CKataSelectDlg none(app, -1);
    boxes.Expect(app.LoadText(33410), kResultOk);
    none.OnOK();
    EXPECT_NE(none.result(), QDialog::Accepted);
    static_cast<QRadioButton*>(none.control(1841))->setChecked(true);
    none.OnOK();
    EXPECT_EQ(none.result(), QDialog::Accepted);
    EXPECT_EQ(none.CardType(), 1);

    CKataSelectDlg preset(app, 0);
    EXPECT_TRUE(static_cast<QRadioButton*>(preset.control(1840))->isChecked());
    preset.OnOK();
    EXPECT_EQ(preset.CardType(), 0);
    static_cast<QPushButton*>(preset.control(1874))->click();
    ASSERT_EQ(help.opened.size(), 1u);
    EXPECT_EQ(help.opened[0], "/opt/zerudi/help/Zerudi_E.CHM::/Capter4-1_E.htm");
}

TEST_F(CardScreens, LeavingAFieldNormalisesOrRefuses) {
    struct Row {
        const char* name;
        int id;
        const char* typed;
        const char* shown;  // after leaving
        int message;        // 0: no box
    } rows[] = {
        {"one-figure month and day", 1193, "2005/1/5", "2005/01/05", 0},
        {"date with blanks", 1193, "2005 / 1/5", "2005/01/05", 0},
        {"full-load correction 1", 1842, "1", "+01.0", 0},
        {"full-load correction 1.5", 1842, "1.5", "+1.5", 0},
        {"in-ballast correction with blanks", 1843, " -0.5", "-0.5", 0},
        {"full-load correction letters", 1842, "1a", "1a", 33420},
        {"full-load correction out of range", 1842, "+123.4", "+123.4", 33422},
        {"unsigned correction too long", 1842, "0012.3", "0012.3", 33422},
        {"in-ballast correction lone sign", 1843, "+", "+", 33423},
        {"height with a sign", 1844, "+20", "20", 0},
        {"height with a point", 1844, "2.5", "2.5", 33419},
        {"height out of range", 1845, "201", "201", 33412},
        {"negative height", 1845, "-1", "-1", 33412},
        {"instrument correction 50.1", 1846, "50.1", "50.1", 33346},
        {"instrument correction -50", 1846, "-50", "-50.0", 0},
        {"instrument correction letters", 1846, "x", "x", 33421},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CKataInputDlg screen(app, ValidTwoStateCard());
        Edit(screen, row.id)->setText(QString::fromUtf8(row.typed));
        if (row.message) boxes.Expect(app.LoadText(row.message), kResultOk);
        EXPECT_EQ(screen.CheckOnLeave(row.id), row.message == 0);
        EXPECT_EQ(Edit(screen, row.id)->text().toStdString(), row.shown);
        EXPECT_TRUE(boxes.Done());
    }
    CKataInputDlg single(app, ValidSingleValueCard());
    Edit(single, 1192)->setText("81");
    boxes.Expect(app.LoadText(33237), kResultOk);
    EXPECT_FALSE(single.CheckOnLeave(1192));
}

TEST_F(CardScreens, OkChecksTheCardInOrder) {
    struct Row {
        const char* name;
        std::function<void(BarometerCard&)> change;
        int message;
        int focus;  // the field that gets the focus, 0 for none
    } rows[] = {
        {"date empty", [](BarometerCard& c) { c.checkDate = ""; }, 33233, 1193},
        {"date placeholder", [](BarometerCard& c) { c.checkDate = "yyyy/mm/dd"; }, 33233, 1193},
        {"port empty", [](BarometerCard& c) { c.checkPort = ""; }, 33234, 1194},
        {"no card type", [](BarometerCard& c) { c.cardType = -1; }, 33410, 0},
        {"instrument correction empty", [](BarometerCard& c) { c.instrumentCorrection = ""; }, 33415, 1846},
        {"instrument correction two decimals", [](BarometerCard& c) { c.instrumentCorrection = "1.25"; },
         35176, 1846},
        {"full-load height empty", [](BarometerCard& c) { c.heightFullLoad = ""; }, 33413, 1844},
        {"in-ballast height empty", [](BarometerCard& c) { c.heightInBallast = ""; }, 33414, 1845},
        {"full-load correction empty", [](BarometerCard& c) { c.correctionFullLoad = ""; }, 33416, 1842},
        {"in-ballast correction empty", [](BarometerCard& c) { c.correctionInBallast = ""; }, 33417, 1843},
        {"in-ballast correction two decimals", [](BarometerCard& c) { c.correctionInBallast = "+2.95"; },
         35176, 1843},
        // Trimmed to the last two figures these once passed as +23.4 and -00.5.
        {"full-load correction +123.4", [](BarometerCard& c) { c.correctionFullLoad = "+123.4"; }, 33422,
         1842},
        {"in-ballast correction -100.5", [](BarometerCard& c) { c.correctionInBallast = "-100.5"; }, 33423,
         1843},
        {"instrument correction +123.4", [](BarometerCard& c) { c.instrumentCorrection = "+123.4"; }, 33346,
         1846},
        {"heights 10 and 8",
         [](BarometerCard& c) {
             c.heightFullLoad = "10";
             c.heightInBallast = "8";
         },
         33412, 1844},
        {"corrections +2.0 and +1.5",
         [](BarometerCard& c) {
             c.correctionFullLoad = "+2.0";
             c.correctionInBallast = "+1.5";
         },
         33422, 1842},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BarometerCard card = ValidTwoStateCard();
        row.change(card);
        CKataInputDlg screen(app, card);
        ShowActive(screen);
        boxes.Expect(app.LoadText(row.message), kResultOk);
        screen.OnOK();
        EXPECT_TRUE(boxes.Done());
        EXPECT_NE(screen.result(), QDialog::Accepted);
        if (row.focus) {
            EXPECT_EQ(screen.focusWidget(), screen.control(row.focus));
        }
    }
}

// A card never checked holds the date "yyyy/mm/dd": the field shows it
// greyed, as its placeholder, so the officer's first key starts the date.
// Shown as text, the pattern stayed in front of what was typed
// ("yyyy/mm/dd2013/06/14") and only OK refused it.
TEST_F(CardScreens, TheDatePatternIsAPlaceholderThatTheFirstKeyReplaces) {
    BarometerCard card = ValidSingleValueCard();
    card.checkDate = "yyyy/mm/dd";
    CKataInputDlg screen(app, card);
    ShowActive(screen);
    QLineEdit* date = Edit(screen, 1193);
    EXPECT_EQ(date->text(), "");
    EXPECT_EQ(date->placeholderText(), "yyyy/mm/dd");

    // Nothing typed: the card keeps its date not entered, also through
    // another card type, and OK asks for the date.
    screensAhead.Then("256", [](QWidget& select) {
        static_cast<QRadioButton*>(select.findChild<QWidget*>("1840"))->setChecked(true);
        select.findChild<QPushButton*>("1869")->click();
    });
    screen.OnSelectType();
    EXPECT_EQ(screen.Card().checkDate, "yyyy/mm/dd");
    EXPECT_EQ(date->text(), "");
    boxes.Expect(app.LoadText(33233), kResultOk);
    screen.OnOK();
    EXPECT_NE(screen.result(), QDialog::Accepted);
    EXPECT_EQ(screen.focusWidget(), date);

    QTest::keyClicks(date, "2013/06/14");
    EXPECT_EQ(date->text(), "2013/06/14");
    screensAhead.Then("256", [](QWidget& select) {
        static_cast<QRadioButton*>(select.findChild<QWidget*>("1841"))->setChecked(true);
        select.findChild<QPushButton*>("1869")->click();
    });
    screen.OnSelectType();
    EXPECT_EQ(date->text(), "2013/06/14");
    screen.OnOK();
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_EQ(screen.Card().checkDate, "2013/06/14");

    // A card with its date shows the date itself.
    CKataInputDlg dated(app, ValidSingleValueCard());
    EXPECT_EQ(Edit(dated, 1193)->text(), "2013/06/14");
}

TEST_F(CardScreens, OkTrimsCorrectionsToFiveCharacters) {
    struct Row {
        const char* typed;
        const char* stored;
    } rows[] = {{"+012.3", "+12.3"}, {"0012.3", "+12.3"}, {"-00.5", "-0.5"}, {"5", "+05.0"}, {"3.", "+03.0"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        BarometerCard card = ValidSingleValueCard();
        card.totalCorrection = row.typed;
        CKataInputDlg screen(app, card);
        screen.OnOK();
        ASSERT_EQ(screen.result(), QDialog::Accepted);
        EXPECT_EQ(screen.Card().totalCorrection, row.stored);
    }
    BarometerCard card = ValidSingleValueCard();
    card.totalCorrection = "+123.4";
    CKataInputDlg refused(app, card);
    boxes.Expect(app.LoadText(33237), kResultOk);
    refused.OnOK();
    EXPECT_NE(refused.result(), QDialog::Accepted);
}

TEST_F(CardScreens, CheckDateOutsideItsRangeGetsItsOwnBox) {
    for (const char* date : {"1999/12/31", "2013/11/29", "2005/1/5"}) {
        SCOPED_TRACE(date);
        BarometerCard card = ValidSingleValueCard();
        card.checkDate = date;
        CKataInputDlg screen(app, card);
        ShowActive(screen);
        boxes.Expect("2013/11/28", kResultOk);
        screen.OnOK();
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown.back().title, "Checkdate Input Error");
        EXPECT_NE(screen.result(), QDialog::Accepted);
        EXPECT_EQ(screen.focusWidget(), screen.control(1193));
        EXPECT_EQ(Edit(screen, 1193)->selectedText().toStdString(), date);
    }
    BarometerCard card = ValidSingleValueCard();
    card.checkDate = "2000/01/01";
    CKataInputDlg first(app, card);
    first.OnOK();
    EXPECT_EQ(first.result(), QDialog::Accepted);
}

TEST_F(CardScreens, EqualWholeCorrectionsPassAndTheCardComesBack) {
    BarometerCard card = ValidTwoStateCard();
    card.correctionFullLoad = "+1.8";
    card.correctionInBallast = "+1.2";
    card.heightFullLoad = "+20";
    card.heightInBallast = "200";
    CKataInputDlg screen(app, card);
    screen.OnOK();
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_EQ(screen.Card().correctionFullLoad, "+1.8");
    EXPECT_EQ(screen.Card().heightFullLoad, "20");
    EXPECT_EQ(screen.Card().loadState, 0);
    EXPECT_EQ(screen.Card().checkPort, "KOBE");
}

TEST_F(CardScreens, WithoutLoadingStateOkAsksItAndStaysOpen) {
    BarometerCard card = ValidTwoStateCard();
    card.loadState = -1;
    CKataInputDlg screen(app, card);
    bool asked = false;
    screensAhead.Then("266", [&asked](QWidget& question) {
        asked = true;
        static_cast<QRadioButton*>(question.findChild<QWidget*>("1877"))->setChecked(true);
        question.findChild<QPushButton*>("1883")->click();
    });
    screen.OnOK();
    EXPECT_TRUE(asked);
    EXPECT_NE(screen.result(), QDialog::Accepted);
    EXPECT_TRUE(static_cast<QRadioButton*>(screen.control(1850))->isChecked());
    // The officer presses OK once more.
    screen.OnOK();
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_EQ(screen.Card().loadState, 1);
}

TEST_F(CardScreens, LoadingStateQuestionNeedsAChoice) {
    CFullEmptySelect question(app, -1);
    boxes.Expect(app.LoadText(33411), kResultOk);
    question.OnOK();
    EXPECT_NE(question.result(), QDialog::Accepted);
    static_cast<QRadioButton*>(question.control(1849))->setChecked(true);
    question.OnOK();
    EXPECT_EQ(question.result(), QDialog::Accepted);
    EXPECT_EQ(question.LoadState(), 0);
    CFullEmptySelect preset(app, 1);
    preset.OnOK();
    EXPECT_EQ(preset.LoadState(), 1);
}

TEST_F(CardScreens, AnotherCardTypeResetsTheOtherValues) {
    CKataInputDlg screen(app, ValidTwoStateCard());
    ShowActive(screen);
    EXPECT_TRUE(screen.control(1846)->isVisible());
    EXPECT_FALSE(screen.control(1192)->isVisible());
    screensAhead.Then("256", [](QWidget& select) {
        EXPECT_TRUE(static_cast<QRadioButton*>(select.findChild<QWidget*>("1840"))->isChecked());
        static_cast<QRadioButton*>(select.findChild<QWidget*>("1841"))->setChecked(true);
        select.findChild<QPushButton*>("1869")->click();
    });
    screen.OnSelectType();
    EXPECT_EQ(Edit(screen, 1844)->text(), "0");
    EXPECT_EQ(Edit(screen, 1845)->text(), "0");
    for (int id : {1842, 1843, 1846}) EXPECT_EQ(Edit(screen, id)->text(), "+0.0") << id;
    EXPECT_FALSE(static_cast<QRadioButton*>(screen.control(1849))->isChecked());
    EXPECT_FALSE(screen.control(1846)->isVisible());
    EXPECT_TRUE(screen.control(1192)->isVisible());
    EXPECT_TRUE(screen.control(1193)->isVisible());
    screen.OnOK();
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_EQ(screen.Card().cardType, 1);
    EXPECT_EQ(screen.Card().loadState, -1);
    EXPECT_EQ(screen.Card().heightFullLoad, "0");
}

// The focus taken back to a refused full-load height passes through the
// in-ballast height, which holds a wrong value too: only one box is shown.
TEST_F(CardScreens, ARefusedHeightDoesNotSetOffTheOtherHeight) {
    CKataInputDlg screen(app, ValidTwoStateCard());
    ShowActive(screen);
    Edit(screen, 1844)->setFocus(Qt::TabFocusReason);
    Edit(screen, 1844)->setText("300");
    Edit(screen, 1845)->setText("abc");
    boxes.Expect(app.LoadText(33412), kResultOk);
    Edit(screen, 1845)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(screen.focusWidget(), screen.control(1844));
    EXPECT_EQ(Edit(screen, 1844)->selectedText(), "300");
    // Corrected, the height lets the officer on, and then the in-ballast one is checked.
    Edit(screen, 1844)->setText("20");
    Edit(screen, 1845)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(screen.focusWidget(), screen.control(1845));
    boxes.Expect(app.LoadText(33419), kResultOk);
    Edit(screen, 1844)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(screen.focusWidget(), screen.control(1845));
}

TEST_F(CardScreens, PressingCancelHelpOrTheTypeButtonSkipsTheLeavingCheck) {
    for (int button : {1882, 1883, 1112}) {
        SCOPED_TRACE(button);
        CKataInputDlg screen(app, ValidTwoStateCard());
        ShowActive(screen);
        Edit(screen, 1844)->setFocus(Qt::TabFocusReason);
        Edit(screen, 1844)->setText("300");
        if (button == 1112)
            screensAhead.Then("256", [](QWidget& select) { static_cast<QDialog&>(select).reject(); });
        QTest::mouseClick(Button(screen, button), Qt::LeftButton);
        EXPECT_TRUE(boxes.shown.empty());
        if (button == 1882) {
            EXPECT_EQ(screen.result(), QDialog::Rejected);
        }
    }
    ASSERT_EQ(help.opened.size(), 1u);
    EXPECT_EQ(help.opened[0], "/opt/zerudi/help/Zerudi_E.CHM::/Capter4-1_E.htm");
}

TEST_F(CardScreens, TextsFollowTheLanguage) {
    CKataInputDlg card(app, ValidTwoStateCard());
    CKataSelectDlg select(app, -1);
    CFullEmptySelect question(app, -1);
    CVosClimDlg vosclim(app, "", "");
    EXPECT_EQ(card.windowTitle(), "Inputting of barometer check result");
    EXPECT_EQ(static_cast<QPushButton*>(card.control(1882))->text(), "Cancel");
    EXPECT_EQ(card.control(1844)->accessibleName(), "Height of barometer At full load");
    for (int language : {1, 0}) {
        app.settings.Language = language;
        LanguageEvents::Instance().Announce(language);
        const bool jp = language == 1;
        EXPECT_EQ(card.windowTitle().toStdString(), app.LoadText(jp ? 38005 : 38006));
        EXPECT_EQ(static_cast<QPushButton*>(card.control(1883))->text(), jp ? "ヘルプ" : "Help");
        EXPECT_EQ(static_cast<QRadioButton*>(card.control(1849))->text(), jp ? "満載時" : "At full load");
        EXPECT_EQ(select.windowTitle().toStdString(), app.LoadText(jp ? 38003 : 38004));
        EXPECT_EQ(static_cast<QLabel*>(select.control(1871))->text().toStdString(),
                  app.LoadText(jp ? 1871 : 1874));
        EXPECT_EQ(question.windowTitle().toStdString(), app.LoadText(jp ? 38007 : 38008));
        EXPECT_EQ(vosclim.windowTitle().toStdString(), app.LoadText(jp ? 33104 : 33105));
        EXPECT_EQ(static_cast<QGroupBox*>(vosclim.control(11201))->title().toStdString(),
                  app.LoadText(jp ? 11201 : 11207));
        EXPECT_FALSE(vosclim.control(1159)->accessibleName().isEmpty());
    }
}

TEST_F(CardScreens, VosClimValues) {
    struct Row {
        const char* name;
        int id;
        const char* typed;
        const char* shown;
        bool refused;
    } rows[] = {
        {"deck cargo 7", 1159, "7", "07", false},       {"deck cargo empty", 1159, "", "", false},
        {"deck cargo letter", 1159, "7a", "7a", true},  {"departure 5", 1160, "5", "+05", false},
        {"departure -3", 1160, "-3", "-03", false},     {"departure 123", 1160, "123", "+12", false},
        {"departure sign alone", 1160, "+", "+", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CVosClimDlg screen(app, "", "");
        auto* edit = static_cast<QLineEdit*>(screen.control(row.id));
        edit->setText(row.typed);
        if (row.refused) boxes.Expect(app.LoadText(35001), kResultOk);
        const bool ok = row.id == 1159 ? screen.CheckDeckCargoHeight() : screen.CheckLoadLineDeparture();
        EXPECT_EQ(ok, !row.refused);
        EXPECT_EQ(edit->text().toStdString(), row.shown);
    }
}

TEST_F(CardScreens, VosClimOkChecksBothFieldsInTurn) {
    CVosClimDlg screen(app, "7", "+");
    ShowActive(screen);
    boxes.Expect(app.LoadText(35001), kResultOk);
    screen.OnOK();
    EXPECT_NE(screen.result(), QDialog::Accepted);
    EXPECT_EQ(screen.focusWidget(), screen.control(1160));
    static_cast<QLineEdit*>(screen.control(1160))->setText("-3");
    screen.OnOK();
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_EQ(screen.DeckCargoHeight(), "07");
    EXPECT_EQ(screen.LoadLineDeparture(), "-03");
    static_cast<QPushButton*>(screen.control(11205))->click();
    ASSERT_EQ(help.opened.size(), 1u);
    EXPECT_EQ(help.opened[0], "/opt/zerudi/help/Zerudi_E.CHM::/Capter7_E.htm");
}

// Leaving the refused deck cargo height for the departure field, which is
// wrong as well, shows one box and keeps the focus on the height.
TEST_F(CardScreens, VosClimRefusalKeepsTheFocus) {
    CVosClimDlg screen(app, "", "");
    ShowActive(screen);
    auto* height = static_cast<QLineEdit*>(screen.control(1159));
    auto* departure = static_cast<QLineEdit*>(screen.control(1160));
    height->setFocus(Qt::TabFocusReason);
    height->setText("x");
    departure->setText("+");
    boxes.Expect(app.LoadText(35001), kResultOk);
    departure->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(screen.focusWidget(), height);
}

}  // namespace

namespace {

// Pressing OK does leave the field: its check runs, and the refusal is shown
// once, not again by OK's own check of the same field.
TEST_F(CardScreens, PressingOkLeavesTheFieldAndShowsTheRefusalOnce) {
    CKataInputDlg screen(app, ValidTwoStateCard());
    ShowActive(screen);
    Edit(screen, 1844)->setFocus(Qt::TabFocusReason);
    Edit(screen, 1844)->setText("300");
    boxes.Expect(app.LoadText(33412), kResultOk);
    QTest::mouseClick(Button(screen, 1881), Qt::LeftButton);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(screen.result(), QDialog::Accepted);
    EXPECT_EQ(screen.focusWidget(), screen.control(1844));
    EXPECT_FALSE(Button(screen, 1881)->isDown());
}

}  // namespace

namespace {

// The port takes twelve typed characters; a longer name from FIXDATA.DAT is
// kept whole, where a plain maximum length cut it as the screen opened.
TEST_F(CardScreens, PortLimitStopsTypingButKeepsALongerStoredName) {
    BarometerCard card = ValidSingleValueCard();
    card.checkPort = "PORT OF LONG BEACH";
    CKataInputDlg stored(app, card);
    stored.OnOK();
    ASSERT_EQ(stored.result(), QDialog::Accepted);
    EXPECT_EQ(stored.Card().checkPort, "PORT OF LONG BEACH");

    card.checkPort = "";
    CKataInputDlg typed(app, card);
    ShowActive(typed);
    Edit(typed, 1194)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(Edit(typed, 1194), "PORT OF LONG BEACH");
    EXPECT_EQ(Edit(typed, 1194)->text(), "PORT OF LONG");
}

}  // namespace

namespace {

TEST_F(CardScreens, VosClimCancelOrHelpPressedSkipsTheLeavingCheck) {
    for (int button : {11205, 11204}) {
        SCOPED_TRACE(button);
        CVosClimDlg screen(app, "", "");
        ShowActive(screen);
        auto* departure = static_cast<QLineEdit*>(screen.control(1160));
        departure->setFocus(Qt::TabFocusReason);
        departure->setText("+");
        QTest::mouseClick(static_cast<QPushButton*>(screen.control(button)), Qt::LeftButton);
        EXPECT_TRUE(boxes.shown.empty());
    }
    ASSERT_EQ(help.opened.size(), 1u);
    EXPECT_EQ(help.opened[0], "/opt/zerudi/help/Zerudi_E.CHM::/Capter7_E.htm");
}

}  // namespace
