// The psychrometer and hygrometer screens show, beside the readings, the dew
// point and relative humidity the form works out from them: the figure the
// screen shows as the officer types is the figure the form's field holds once
// the screen has closed, and a reading missing or unreadable shows a dash.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "core/Barometer.h"
#include "core/FormulaText.h"
#include "core/Formulas.h"
#include "form/FormFields.h"
#include "form/qt/QtAuxScreens.h"
#include "screens/qt/CCountDewDlg.h"
#include "screens/qt/CTemperatureAndDewDlg.h"
#include "support/ScreenFixture.h"
#include "support/ScreenScript.h"
#include "support/TestFormWindow.h"

namespace {

// What a figure's label shows, without a unit, when the readings give no result.
const QString kDash = QString::fromUtf8("\u2014");

// The ship with the card that reduces through the air column (so the air
// temperature moves the pressure the psychrometer constant is taken at) and
// the humidity computed, by psychrometer or by dew-point hygrometer.
struct ComputingShip : TestFormWindow {
    // The tests pass 1 for the psychrometer and 0 for the hygrometer. The method is captured by
    // value, so the set-up function does not depend on the constructor's argument still being
    // there.
    explicit ComputingShip(int dewPointMethod)
        : TestFormWindow(0, true, [dewPointMethod](CDeruridaApp& app) {
              testship::OpenEveryField(app);
              app.fixedData.HumidityMethod = 1;
              app.fixedData.DewPointMethod = dewPointMethod;
          }) {
        // The window is opened first, then the real screens are built with it as their parent and
        // handed to it in place of what it had.
        Open(true);
        real = std::make_unique<QtAuxScreens>(app, window.get());
        window->SetAuxScreens(*real);
    }
    // Members of this struct are destroyed before those of its base, so real would go while the
    // window still refers to it. Dropping the window first keeps that order right.
    ~ComputingShip() { window.reset(); }
    std::unique_ptr<QtAuxScreens> real;
    QString shown(int id) const { return qobject_cast<QLineEdit*>(window->control(id))->text(); }
    // Selecting the old text makes the keys replace it. The field still has the focus on return,
    // so a test that needs the reading taken over has to move the focus on, as the calls with
    // fid::Year do.
    void type(int id, const char* text) {
        auto* edit = qobject_cast<QLineEdit*>(window->control(id));
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
};

// Controls carry their id in decimal as object name. The result of findChild is used unchecked, so
// the id must be that of a label on this screen.
QString Figure(QWidget& screen, int id) {
    return screen.findChild<QLabel*>(QString::number(id))->text();
}

// Changes the text with no Enter and no move of focus after it, so a figure read straight
// afterwards shows that the screen recomputes while the officer types.
void Set(QWidget& screen, int id, const char* text) {
    screen.findChild<QComboBox*>(QString::number(id))->setEditText(QString::fromUtf8(text));
}

TEST(ComputedBesideReadings, ThePsychrometerScreenShowsTheDewPointAndHumidityTheFormWorksOut) {
    // Whole degrees and tenths go into separate boxes: "24" and "6" are 24.6. The pair "-0" and
    // "5" is -0.5, where the sign would be lost if the whole part were read as a plain number.
    struct Row {
        const char* name;
        const char* dryWhole;
        const char* dryTenths;
        const char* wetWhole;
        const char* wetTenths;
        bool iced;
    } rows[] = {
        {"a warm day", "24", "6", "21", "3", false},
        {"saturated air", "15", "0", "15", "0", false},
        {"an iced wet bulb", "-0", "5", "-2", "0", true},
        {"a cold dry day", "-5", "0", "-7", "4", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ComputingShip ship(1);
        ship.type(fid::Barometer, "1003.4");
        // 10.0 is the dry bulb of none of the rows, so while the screen is open its reading and
        // the form's differ. The figure must still agree with the form's once the screen has
        // closed.
        ship.type(fid::AirTemp, "10.0");
        ship.window->control(fid::AirTemp)->setFocus(Qt::MouseFocusReason);
        QString dewPoint, humidity;
        ScreenScript officer;
        // The figures are copied out before the button that closes the screen is clicked, and
        // compared with the form's fields afterwards.
        officer.Then("195", [&](QWidget& screen) {
            Set(screen, 1127, r.dryWhole);
            Set(screen, 1126, r.dryTenths);
            Set(screen, 1123, r.wetWhole);
            Set(screen, 1122, r.wetTenths);
            if (r.iced) screen.findChild<QAbstractButton*>("7008")->click();
            dewPoint = Figure(screen, 7032);
            humidity = Figure(screen, 7033);
            screen.findChild<QAbstractButton*>("7012")->click();
        });
        // F1 goes to the field given the focus above, which decides the screen that opens. The
        // wait below then keeps events running until the queued answer has been given.
        QTest::keyClick(ship.window->focusWidget(), Qt::Key_F1);
        QTRY_VERIFY(officer.Done());
        // Comes first so that the comparisons below are made on a computed figure and not on a
        // dash.
        ASSERT_NE(dewPoint, kDash);
        // The label carries the unit and the form's field the bare number, so the unit is added
        // before comparing.
        EXPECT_EQ(dewPoint, ship.shown(fid::DewPoint) + QString::fromUtf8(" \u00b0C"));
        EXPECT_EQ(humidity, ship.shown(fid::Humidity) + " %");
        EXPECT_TRUE(ship.presenter.shown.empty());
    }
}

TEST(ComputedBesideReadings, TheHygrometerScreenShowsTheHumidityTheFormWorksOut) {
    ComputingShip ship(0);
    ship.window->control(fid::DryBulb)->setFocus(Qt::MouseFocusReason);
    QString humidity;
    ScreenScript officer;
    officer.Then("145", [&](QWidget& screen) {
        // Air temperature 18.4 and dew point -0.5, again with the sign on a zero whole part.
        Set(screen, 1292, "18");
        Set(screen, 1117, "4");
        Set(screen, 1122, "-0");
        Set(screen, 1118, "5");
        humidity = Figure(screen, 7033);
        screen.findChild<QAbstractButton*>("10710")->click();
    });
    QTest::keyClick(ship.window->focusWidget(), Qt::Key_F1);
    QTRY_VERIFY(officer.Done());
    ASSERT_NE(humidity, kDash);
    EXPECT_EQ(humidity, ship.shown(fid::Humidity) + " %");
}

// The reading typed after the bulbs: the humidity field follows the pressure
// the psychrometer constant is now taken at, as the dew point field does.
TEST(ComputedBesideReadings, AReadingTypedAfterTheBulbsGivesTheHumidityOfItsPressure) {
    ComputingShip ship(1);
    ship.type(fid::AirTemp, "15.2");
    ship.type(fid::WetBulb, "10.9");
    ship.type(fid::Barometer, "1013.2");
    // Leaving the barometer field completes the reading. The 59.0 checked next is the starting
    // point that both later pressures have to move away from.
    ship.window->control(fid::Year)->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(ship.shown(fid::Humidity).toStdString(), "59.0");
    for (const char* reading : {"950.0", "1040.0"}) {
        SCOPED_TRACE(reading);
        ship.type(fid::Barometer, reading);
        ship.window->control(fid::Year)->setFocus(Qt::MouseFocusReason);
        // The expected figures are worked out here by the core functions, from the same 15.2 and
        // 10.9 and the pressure that belongs to the new reading, so the test holds no second table
        // of results.
        const double p = HumidityPressureHpa(ship.app.fixedData, "15.2", reading);
        const HumidityFigures rh = ComputedHumidityFigures(RhPsychro(15.2, 10.9, p));
        const TemperatureFigures td = DewPointFigures(DewPointPsychro(15.2, 10.9, p));
        EXPECT_EQ(ship.shown(fid::Humidity).toStdString(), rh.display);
        EXPECT_EQ(ship.shown(fid::DewPoint).toStdString(), td.display);
        // Guards the test itself: if a new pressure still gave 59.0, a field that had not been
        // updated would pass the checks above.
        EXPECT_NE(rh.display, "59.0");
    }
    EXPECT_TRUE(ship.presenter.shown.empty());
}

class ComputedFigures : public ScreenFixture {};

TEST_F(ComputedFigures, AMissingOrUnreadableReadingShowsADashNeverAStaleFigure) {
    // Dry bulb 20.0, wet bulb 15.0 and 1013.2 hPa, which give the 59.0 % that has to return after
    // each spoilt reading.
    CCountDewDlg psychrometer(app, {"20", "0", "15", "0", "1013.2", false});
    ASSERT_NE(Figure(psychrometer, 7032), kDash);
    EXPECT_EQ(Figure(psychrometer, 7033), "59.0 %");
    struct Row {
        const char* name;
        int id;
        const char* text;
    } rows[] = {
        {"the dry bulb emptied", 1127, ""},
        {"a dry bulb being typed", 1127, "-"},
        {"the wet bulb above the dry", 1123, "21"},
        {"a wet bulb that is no reading", 1123, "1a"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto* box = Box(psychrometer, r.id);
        // Each row spoils one box and puts its text back, so the next row starts from good
        // readings and a dash can be traced to a single cause. The wet bulb row makes 21.0 against
        // a dry bulb of 20.0.
        const QString kept = box->currentText();
        box->setEditText(QString::fromUtf8(r.text));
        EXPECT_EQ(Figure(psychrometer, 7032), kDash);
        EXPECT_EQ(Figure(psychrometer, 7033), kDash);
        box->setEditText(kept);
        EXPECT_EQ(Figure(psychrometer, 7033), "59.0 %") << "the figure came back with the reading";
    }
    Click(psychrometer, 7009);  // wet bulb not observed
    EXPECT_EQ(Figure(psychrometer, 7033), kDash);

    CTemperatureAndDewDlg hygrometer(app, {"20", "0", "12", "0", "", "", ""});
    EXPECT_EQ(Figure(hygrometer, 7033), "60.0 %");
    Box(hygrometer, 1122)->setEditText("");
    EXPECT_EQ(Figure(hygrometer, 7033), kDash);
    Box(hygrometer, 1122)->setEditText("21");
    EXPECT_EQ(Figure(hygrometer, 7033), kDash) << "a dew point above the air temperature";
    // The dew point is made good again before the next click, so the last dash can come only from
    // the air temperature marked as not observed.
    Box(hygrometer, 1122)->setEditText("12");
    Click(hygrometer, 10703);  // air temperature not observed
    EXPECT_EQ(Figure(hygrometer, 7033), kDash);
}

TEST_F(ComputedFigures, TheCaptionsFollowTheLanguage) {
    CCountDewDlg psychrometer(app, {"", "", "", "", "", false});
    CTemperatureAndDewDlg hygrometer(app, {"", "", "", "", "", "", ""});
    auto caption = [](QWidget& s, int id) {
        return s.findChild<QLabel*>(QString::number(id))->text().toStdString();
    };
    EXPECT_EQ(caption(psychrometer, 7030), "Dew-point temperature (computed)");
    EXPECT_EQ(caption(hygrometer, 7031), "Relative humidity (computed)");
    // All readings are empty here, so a dash must stand from the moment the screen is built,
    // before anything is typed.
    EXPECT_EQ(Figure(psychrometer, 7032), kDash) << "nothing read yet";
    app.settings.Language = 1;
    LanguageEvents::Instance().Announce(1);
    EXPECT_EQ(caption(psychrometer, 7030), "露点温度（計算値）");
    EXPECT_EQ(caption(psychrometer, 7031), "相対湿度（計算値）");
    EXPECT_EQ(caption(hygrometer, 7031), "相対湿度（計算値）");
}

}  // namespace
