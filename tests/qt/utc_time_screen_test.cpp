// The observation time screen through its window: filled from a fixed clock,
// the leave checks and their silence on the way to Cancel, the calendar check
// at OK, Help and the captions in both languages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/qt/LanguageEvents.h"
#include "platform/fake/FakePlatform.h"
#include "screens/qt/CUTCTimeDlg1.h"
#include "support/RecordingHelp.h"
#include "support/ScreenFixture.h"
#include "support/ScreenScript.h"
#include "support/ScriptedPresenter.h"

namespace {

// Drives the observation time screen by control id and compares its widgets, its returned values
// and the message boxes it raises. The fixture fixes the clock before a test builds its screen
// from the shared app and four texts in the order year, month, day, hour. A box that a test
// expects is queued before the step that raises it. Tests that use Run get the dialog result from
// it; the focus tests call ShowActive and move the focus themselves, as the leave checks depend on
// it.
enum { kYear = 1216, kMonth = 1217, kDay = 1218, kHour = 1219, kCancel = 20005, kOk = 20006, kHelp = 20007 };

class UtcTimeScreen : public ScreenFixture {
  protected:
    UtcTimeScreen() {
        // Local time is nine hours ahead: a screen that read the local clock
        // would show the 4th, hour 03.
        platform.clock.local = {2012, 3, 4, 3, 20, 0};
        // The two clocks agree on year and month, so the day and the hour tell them apart: 03 and
        // 18 here against 04 and 03 in local time.
        platform.clock.utc = {2012, 3, 3, 18, 20, 0};
    }

    // The casts here and below are unchecked: the id has to belong to a widget of that type, or
    // the calls on the result are undefined.
    static QLineEdit* Year(CUTCTimeDlg1& s) { return static_cast<QLineEdit*>(s.control(kYear)); }
    static QComboBox* Box(CUTCTimeDlg1& s, int id) { return static_cast<QComboBox*>(s.control(id)); }
    static QPushButton* Button(CUTCTimeDlg1& s, int id) { return static_cast<QPushButton*>(s.control(id)); }
    // Reads the widgets rather than values(), so a test sees what the user would see. The braces
    // fill TimeValues by position.
    static TimeValues Shown(CUTCTimeDlg1& s) {
        return {Year(s)->text().toStdString(), Box(s, kMonth)->currentText().toStdString(),
                Box(s, kDay)->currentText().toStdString(), Box(s, kHour)->currentText().toStdString()};
    }
};

// Fields are filled one by one: a given text stays and an empty one takes the clock's figure,
// padded to two digits. With {"2011", "", "", ""} the screen shows 2011 beside the clock's 03, 03
// and 18.
TEST_F(UtcTimeScreen, EmptyValuesShowTheClocksUtcDateAndHour) {
    struct Row {
        const char* name;
        TimeValues given;
        TimeValues shown;
    } rows[] = {
        {"all empty", {}, {"2012", "03", "03", "18"}},
        {"the year given", {"2011", "", "", ""}, {"2011", "03", "03", "18"}},
        {"the hour given", {"", "", "", "06"}, {"2012", "03", "03", "06"}},
        {"all given", {"2010", "12", "31", "00"}, {"2010", "12", "31", "00"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CUTCTimeDlg1 screen(app, row.given);
        const TimeValues shown = Shown(screen);
        EXPECT_EQ(shown.year, row.shown.year);
        EXPECT_EQ(shown.month, row.shown.month);
        EXPECT_EQ(shown.day, row.shown.day);
        EXPECT_EQ(shown.hour, row.shown.hour);
    }
}

TEST_F(UtcTimeScreen, OkHandsBackTheFourTextsAndCancelTheOpenedOnes) {
    CUTCTimeDlg1 screen(app, {});
    EXPECT_EQ(Run(screen,
                  [&] {
                      Box(screen, kDay)->setEditText("05");
                      Box(screen, kHour)->setCurrentIndex(12);
                      Button(screen, kOk)->click();
                  }),
              QDialog::Accepted);
    EXPECT_EQ(screen.values().year, "2012");
    EXPECT_EQ(screen.values().month, "03");
    EXPECT_EQ(screen.values().day, "05");
    EXPECT_EQ(screen.values().hour, "12");

    // Opened with just a year, so the other three come from the clock. After Cancel values() holds
    // these filled texts: the typed 1999 is gone, yet the day is 03 and not empty.
    CUTCTimeDlg1 cancelled(app, {"2011", "", "", ""});
    EXPECT_EQ(Run(cancelled,
                  [&] {
                      Year(cancelled)->setText("1999");
                      Button(cancelled, kCancel)->click();
                  }),
              QDialog::Rejected);
    EXPECT_EQ(cancelled.values().year, "2011");
    EXPECT_EQ(cancelled.values().day, "03");
}

TEST_F(UtcTimeScreen, ANonRealDateIsRefusedAtOkAndTheScreenStaysOpen) {
    CUTCTimeDlg1 screen(app, {"2009", "02", "30", "06"});
    // One box for each of the two refused presses: 30 February, then 29 February in 2009, which is
    // no leap year. The third press, with 2008, must pass without a box.
    boxes.Expect("Invalid day", kResultOk);
    boxes.Expect("Invalid day", kResultOk);
    EXPECT_EQ(Run(screen,
                  [&] {
                      Button(screen, kOk)->click();
                      EXPECT_TRUE(screen.isVisible()) << "02/30 closed the screen";
                      EXPECT_EQ(screen.focusWidget(), Box(screen, kDay));
                      Box(screen, kDay)->setEditText("29");
                      Button(screen, kOk)->click();
                      EXPECT_TRUE(screen.isVisible()) << "02/29 of 2009 closed the screen";
                      Year(screen)->setText("2008");
                      Button(screen, kOk)->click();
                  }),
              QDialog::Accepted);
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(screen.values().year, "2008");
    EXPECT_EQ(screen.values().day, "29");
}

// A minus sign counts as a wrong character too, so -3 is refused. The wrong text is set once the
// field has the focus, and the move to the hour box triggers the check.
TEST_F(UtcTimeScreen, LeavingAFieldWithMoreThanFiguresShowsItsMessageAndKeepsTheFocus) {
    struct Row {
        int field;
        const char* text;
        const char* message;
    } rows[] = {
        {kYear, "20a9", "Invalid year"},
        {kMonth, "1x", "Invalid month"},
        {kDay, "-3", "Invalid day"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        boxes.shown.clear();
        CUTCTimeDlg1 screen(app, {"2009", "02", "10", "06"});
        // Qt sends focus events just to widgets of an active window, so without this the leave
        // check would not run.
        ShowActive(screen);
        QWidget* field = screen.control(row.field);
        field->setFocus(Qt::TabFocusReason);
        if (row.field == kYear)
            Year(screen)->setText(row.text);
        else
            Box(screen, row.field)->setEditText(row.text);
        boxes.Expect(row.message, kResultOk);
        screen.control(kHour)->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(screen.focusWidget(), field);
    }
}

TEST_F(UtcTimeScreen, PressingCancelLeavesWithoutAMessage) {
    for (int field : {kYear, kMonth, kDay}) {
        SCOPED_TRACE(field);
        CUTCTimeDlg1 screen(app, {"2009", "02", "10", "06"});
        ShowActive(screen);
        screen.control(field)->setFocus(Qt::TabFocusReason);
        if (field == kYear)
            Year(screen)->setText("20a9");
        else
            Box(screen, field)->setEditText("a");
        // A mouse press can move the focus from the field to the button, which click() does not,
        // so this puts the leave check to the test. No box is queued, since none may appear.
        QTest::mouseClick(Button(screen, kCancel), Qt::LeftButton);
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(screen.result(), QDialog::Rejected);
    }
}

TEST_F(UtcTimeScreen, EscapeClosesWithoutAMessageAboutTheFieldLeft) {
    CUTCTimeDlg1 screen(app, {"2009", "02", "10", "06"});
    ShowActive(screen);
    Box(screen, kDay)->setFocus(Qt::TabFocusReason);
    Box(screen, kDay)->setEditText("x");
    // The combo box leaves Escape to the dialog, which rejects itself. Hiding then takes the focus
    // from a box holding a wrong day, the moment at which a message could still slip out.
    QTest::keyClick(Box(screen, kDay), Qt::Key_Escape);
    EXPECT_EQ(screen.result(), QDialog::Rejected);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_TRUE(boxes.shown.empty()) << "the day left as the screen closed was checked";
}

// With a wrong year Help opens and no box appears; with a wrong month the same press brings the
// month's message and the focus goes back to the month box.
TEST_F(UtcTimeScreen, PressingHelpSkipsTheYearCheckButNotTheMonths) {
    {
        CUTCTimeDlg1 screen(app, {"2009", "02", "10", "06"});
        ShowActive(screen);
        Year(screen)->setFocus(Qt::TabFocusReason);
        Year(screen)->setText("20a9");
        QTest::mouseClick(Button(screen, kHelp), Qt::LeftButton);
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(help.opened.size(), 1u);
    }
    CUTCTimeDlg1 screen(app, {"2009", "02", "10", "06"});
    ShowActive(screen);
    Box(screen, kMonth)->setFocus(Qt::TabFocusReason);
    Box(screen, kMonth)->setEditText("x");
    boxes.Expect("Invalid month", kResultOk);
    QTest::mouseClick(Button(screen, kHelp), Qt::LeftButton);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(screen.focusWidget(), screen.control(kMonth));
}

TEST_F(UtcTimeScreen, HelpOpensItsPageInTheLanguageInForce) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        app.settings.Language = language;
        help.opened.clear();
        CUTCTimeDlg1 screen(app, {});
        Button(screen, kHelp)->click();
        ASSERT_EQ(help.opened.size(), 1u);
        // The suffix goes in twice, for the help file and for the page: language 1 gives
        // Zerudi_J.CHM::/Capter11-1_J.htm.
        const std::string suffix = language == 1 ? "_J" : "_E";
        EXPECT_NE(help.opened[0].find("Zerudi" + suffix + ".CHM::/Capter11-1" + suffix + ".htm"),
                  std::string::npos)
            << help.opened[0];
    }
}

TEST_F(UtcTimeScreen, CaptionsFollowTheLanguageSwitch) {
    CUTCTimeDlg1 screen(app, {});
    auto frame = [&] { return screen.findChild<QGroupBox*>("20000")->title().toStdString(); };
    EXPECT_EQ(screen.windowTitle().toStdString(), app.LoadText(33151));
    EXPECT_EQ(frame(), app.LoadText(20008));
    EXPECT_EQ(Button(screen, kOk)->text().toStdString(), app.LoadText(20014));
    EXPECT_EQ(screen.findChild<QLabel*>("1760")->text().toStdString(), app.LoadText(33231));
    // Kept before the setting changes, because the last check asks just that the note no longer
    // reads like this.
    const std::string englishNote = app.LoadText(33231);
    app.settings.Language = 1;
    LanguageEvents::Instance().Announce(1);
    EXPECT_EQ(screen.windowTitle().toStdString(), app.LoadText(33150));
    EXPECT_EQ(frame(), app.LoadText(20000));
    EXPECT_EQ(screen.findChild<QLabel*>("20001")->text().toStdString(), app.LoadText(20001));
    EXPECT_NE(screen.findChild<QLabel*>("1760")->text().toStdString(), englishNote);
}

}  // namespace
