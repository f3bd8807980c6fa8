// The auxiliary screens through the real form window, offscreen: a click on a
// frame or F1 reaches the form's dispatcher, which opens the (recorded)
// screen and writes the choice back through the field's check.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <functional>
#include <vector>

#include "form/AuxScreenDispatch.h"
#include "form/CDeruridaDlg.h"
#include "form/FormFields.h"
#include "form/qt/DeruridaDlgWindow.h"
#include "form/qt/QtAuxScreens.h"
#include "resources/MessageIds.h"
#include "support/ScreenScript.h"
#include "support/TestFormWindow.h"
#include "tests/form/FakeAuxScreens.h"

namespace {

struct AuxWindow : TestFormWindow {
    FakeAuxScreens screens;
    // before: what happens to the ship's files before the form opens.
    explicit AuxWindow(const std::function<void(AuxWindow&)>& before = {})
        : TestFormWindow(0, true, testship::OpenEveryField) {
        if (before) before(*this);
        Open(true);
        window->SetAuxScreens(screens);
    }
    QWidget* control(int id) const { return window->control(id); }
    QString shown(int id) const { return qobject_cast<QLineEdit*>(control(id))->text(); }
    void click(int id, QPoint at) { QTest::mouseClick(control(id), Qt::LeftButton, Qt::NoModifier, at); }
    // A point on a frame's background: its left border, at height y.
    void clickFrame(int id, int y) { click(id, QPoint(3, y)); }
};

}  // namespace

TEST(AuxScreenWindow, ThePressureFrameIsSplitAtHalfItsHeight) {
    AuxWindow f;
    QWidget* frame = f.control(11009);
    const int h = frame->height();
    f.clickFrame(11009, h / 4);
    f.clickFrame(11009, h / 2 - 2);
    f.clickFrame(11009, h / 2 + 3);
    f.clickFrame(11009, h - 4);
    EXPECT_EQ(f.screens.opened, (std::vector<int>{3, 3, 4, 4}));
}

TEST(AuxScreenWindow, AChoiceOnAPickerLandsInTheFieldAndTheGroupPanel) {
    AuxWindow f;
    f.screens.visibility.out = VisibilityValues{4};  // code 96
    QWidget* frame = f.control(11041);
    f.clickFrame(11041, frame->height() / 2);
    ASSERT_EQ(f.screens.opened, std::vector<int>{11});
    EXPECT_EQ(f.shown(fid::Visibility).toStdString(), "9999");
    EXPECT_EQ(f.window->logic().record.VV, "96");
    EXPECT_TRUE(f.shown(fid::GiRiXhVV).endsWith("96")) << f.shown(fid::GiRiXhVV).toStdString();
    // The officer goes on with the next element.
    QTRY_COMPARE(f.focusId(), fid::PresentWeather);

    // A caption opens its cloud picker.
    f.screens.highCloud.out = CloudTypeValues{"4"};
    QWidget* caption = f.control(11046);
    f.click(11046, caption->rect().center());
    EXPECT_EQ(f.screens.opened.back(), 16);
    EXPECT_EQ(f.shown(fid::CH).toStdString(), "4");
    EXPECT_EQ(f.window->logic().record.CH, "4");
}

TEST(AuxScreenWindow, ARefusedChoiceKeepsTheFocusOnItsField) {
    AuxWindow f;
    f.screens.presentWeather.out = PresentWeatherValues{"x5"};
    f.clickFrame(11042, f.control(11042)->height() / 2);
    ASSERT_EQ(f.screens.opened, std::vector<int>{12});
    QTRY_COMPARE(f.focusId(), fid::PresentWeather);
    EXPECT_EQ(f.app.errorFlag, 1);
    EXPECT_FALSE(f.window->logic().silent);
}

TEST(AuxScreenWindow, F1InTheWaveRecorderSaysItHasNoScreen) {
    AuxWindow f;
    f.control(fid::RecorderPeriod)->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(f.focusId(), fid::RecorderPeriod);
    f.presenter.Expect(f.app.LoadText(msg::NoAuxiliaryScreen), kResultOk);
    QTest::keyClick(f.window->focusWidget(), Qt::Key_F1);
    EXPECT_TRUE(f.screens.opened.empty());
    // F1 in the year field opens the time screen.
    f.control(fid::Year)->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(f.focusId(), fid::Year);
    QTest::keyClick(f.window->focusWidget(), Qt::Key_F1);
    EXPECT_EQ(f.screens.opened, std::vector<int>{0});
}

TEST(AuxScreenWindow, AClickOnALockedFormSaysWhatTheSetUpLacks) {
    AuxWindow f([](AuxWindow& w) {
        std::filesystem::remove(w.app.settings.ItemsPath);
        w.presenter.Expect(w.app.LoadText(msg::ObservationItemsPlease), kResultOk);
    });
    ASSERT_FALSE(f.window->logic().SetupComplete());
    QWidget* frame = f.control(11041);
    f.presenter.Expect(f.app.LoadText(msg::ObservationItemsPlease), kResultOk);
    QTest::mouseClick(f.window.get(), Qt::LeftButton, Qt::NoModifier,
                      frame->mapTo(f.window.get(), QPoint(3, frame->height() / 2)));
    EXPECT_TRUE(f.presenter.Done());
    EXPECT_TRUE(f.screens.opened.empty());
}

// The program's own pickers, not the fake: the officer clicks the visibility
// frame, picks 96 on the real screen and presses OK; the field, the record and
// iRiXhVV follow.
TEST(AuxScreenWindow, TheRealVisibilityPickerPutsItsCodeIntoTheForm) {
    AuxWindow f;
    QtAuxScreens real(f.app, f.window.get());
    f.window->SetAuxScreens(real);
    ScreenScript officer;
    officer.Then("148", [](QWidget& picker) {
        qobject_cast<QAbstractButton*>(picker.findChild<QWidget*>("10006"))->click();  // 96: 4 km
        qobject_cast<QAbstractButton*>(picker.findChild<QWidget*>("10013"))->click();  // OK
    });
    f.clickFrame(11041, f.control(11041)->height() / 2);
    QTRY_VERIFY(officer.Done());
    EXPECT_EQ(f.shown(fid::Visibility).toStdString(), "9999");
    EXPECT_EQ(f.window->logic().record.VV, "96");
    EXPECT_TRUE(f.shown(fid::GiRiXhVV).endsWith("96")) << f.shown(fid::GiRiXhVV).toStdString();
}

// F1 in the year field opens the program's observation time screen with the
// form's date; the officer picks the day before and presses OK: the day field,
// the record and YYGGiw follow.
TEST(AuxScreenWindow, TheRealTimeScreenPutsTheChosenDateIntoTheForm) {
    AuxWindow f;
    QtAuxScreens real(f.app, f.window.get());
    f.window->SetAuxScreens(real);
    f.control(fid::Year)->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(f.focusId(), fid::Year);
    QString openedYear;
    ScreenScript officer;
    officer.Then("137", [&openedYear](QWidget& screen) {
        openedYear = qobject_cast<QLineEdit*>(screen.findChild<QWidget*>("1216"))->text();
        qobject_cast<QComboBox*>(screen.findChild<QWidget*>("1218"))->setCurrentText("27");
        qobject_cast<QAbstractButton*>(screen.findChild<QWidget*>("20006"))->click();  // OK
    });
    QTest::keyClick(f.window->focusWidget(), Qt::Key_F1);
    QTRY_VERIFY(officer.Done());
    EXPECT_EQ(openedYear, QStringLiteral("2013"));
    EXPECT_EQ(f.shown(fid::Day).toStdString(), "27");
    EXPECT_EQ(f.window->logic().record.YY, "27");
    EXPECT_TRUE(f.shown(fid::GYYGGiw).startsWith("27")) << f.shown(fid::GYYGGiw).toStdString();
}

// F1 in the air temperature opens the program's psychrometer screen with the
// form's readings; the officer picks 16 whole degrees and presses OK: the
// field, the record's TTT and 1SnTTT follow.
TEST(AuxScreenWindow, TheRealPsychrometerScreenPutsItsReadingIntoTheForm) {
    AuxWindow f;
    QtAuxScreens real(f.app, f.window.get());
    f.window->SetAuxScreens(real);
    for (const auto& [id, text] : {std::pair{fid::AirTemp, "15.2"}, {fid::WetBulb, "12.0"}}) {
        f.control(id)->setFocus(Qt::MouseFocusReason);
        auto* edit = qobject_cast<QLineEdit*>(f.control(id));
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
    f.control(fid::AirTemp)->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(f.focusId(), fid::AirTemp);
    QString openedWhole;
    ScreenScript officer;
    officer.Then("195", [&openedWhole](QWidget& screen) {
        auto* dryWhole = qobject_cast<QComboBox*>(screen.findChild<QWidget*>("1127"));
        openedWhole = dryWhole->currentText();
        dryWhole->setCurrentText("16");
        qobject_cast<QAbstractButton*>(screen.findChild<QWidget*>("7012"))->click();  // OK
    });
    QTest::keyClick(f.window->focusWidget(), Qt::Key_F1);
    QTRY_VERIFY(officer.Done());
    EXPECT_EQ(openedWhole, QStringLiteral("15"));
    EXPECT_EQ(f.shown(fid::AirTemp).toStdString(), "16.2");
    EXPECT_EQ(f.window->logic().record.TTT, "162");
    EXPECT_EQ(f.shown(fid::G1SnTTT).toStdString(), "10162");
}
