// The computing screens opened from the form in their real windows: what the
// officer leaves on a screen at OK is what the form's fields, its group panel
// and the report then hold.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "core/Struct_Weather.h"
#include "form/CDeruridaDlg.h"
#include "form/FormFields.h"
#include "form/qt/QtAuxScreens.h"
#include "support/ScreenScript.h"
#include "support/TestFormWindow.h"

namespace {

// The ship with every field open, its form in the real window with the real
// screens behind it.
struct ScreenShip : TestFormWindow {
    explicit ScreenShip(int language = 0, const std::function<void(CDeruridaApp&)>& adjust = {})
        : TestFormWindow(language, true, [&adjust](CDeruridaApp& app) {
              testship::OpenEveryField(app);
              if (adjust) adjust(app);
          }) {
        Open(true);
        real = std::make_unique<QtAuxScreens>(app, window.get());
        window->SetAuxScreens(*real);
    }
    ~ScreenShip() { window.reset(); }
    std::unique_ptr<QtAuxScreens> real;

    QString shown(int id) const { return qobject_cast<QLineEdit*>(window->control(id))->text(); }
    // F1 in a field opens its screen; the officer acts on it. A field the
    // screen's figures go to is left unfocused, so that no check of leaving it
    // mends what the screen handed back.
    void openFrom(int fieldId, const QString& screenName, const std::function<void(QWidget&)>& act) {
        window->control(fieldId)->setFocus(Qt::MouseFocusReason);
        ScreenScript officer;
        officer.Then(screenName, act);
        QTest::keyClick(window->focusWidget(), Qt::Key_F1);
        QTRY_VERIFY(officer.Done());
    }
};

void Type(QWidget& screen, int id, const char* text) {
    auto* box = screen.findChild<QComboBox*>(QString::number(id));
    ASSERT_NE(box, nullptr) << id;
    box->setFocus(Qt::MouseFocusReason);
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), QString::fromUtf8(text));
}

void Press(QWidget& screen, int id) {
    auto* button = screen.findChild<QAbstractButton*>(QString::number(id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

TEST(ScreenFiguresRoad, AnHourTypedWithOneFigureOnTheTimeScreenIsReportedWithTwo) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        ScreenShip ship(language);
        ship.openFrom(fid::Year, "137", [](QWidget& screen) {
            Type(screen, 1219, "6");
            Press(screen, 20006);
        });
        EXPECT_EQ(ship.shown(fid::Hour), "06");
        EXPECT_EQ(ship.shown(fid::GYYGGiw), "28064");
        const std::string report = ship.window->logic().record.BuildShipMessage(ship.app.fixedData, true);
        EXPECT_EQ(report.substr(0, 17), "BBXX ABCD7 28064 ");
        EXPECT_TRUE(ship.presenter.shown.empty());
    }
}

TEST(ScreenFiguresRoad, AConfusedWindSeaIsReportedWithTheHeightTheScreenShowed) {
    ScreenShip ship;
    QString shownHeight;
    ship.openFrom(fid::WavePeriod, "196", [&](QWidget& screen) {
        Type(screen, 1634, "1.5");
        Press(screen, 9007);  // confused sea
        shownHeight = screen.findChild<QComboBox*>("1634")->currentText();
        Press(screen, 9011);
    });
    EXPECT_EQ(ship.shown(fid::WavePeriod), "99");
    EXPECT_EQ(ship.shown(fid::WaveHeight), shownHeight);
    EXPECT_EQ(ship.shown(fid::G2PwPwHwHw), "299//");
    EXPECT_TRUE(ship.presenter.shown.empty());
}

// Opening a computing screen on what the form holds and pressing OK at once
// hands back what it was given: the report and the logbook line stay as they
// were, for the psychrometer and the true wind typed as for the dew-point
// hygrometer, the apparent wind and a card with loading states.
TEST(ScreenFiguresRoad, OkOnAnUnchangedScreenLeavesTheReportAndTheLogbookAsTheyWere) {
    struct Screen {
        int field;
        const char* name;
        int ok;
    };
    struct Typed {
        int id;
        const char* text;  // nullptr: a button clicked
    };
    const Typed typed[] = {
        {fid::LatDeg, "3"},        {fid::LatMin, "5"},          {fid::LatS, nullptr},
        {fid::LonDeg, "45"},       {fid::LonMin, "0"},          {fid::LonW, nullptr},
        {fid::Barometer, "998.7"}, {fid::Tendency, "7"},        {fid::TendencyAmount, "0.4"},
        {fid::AirTemp, "-3.2"},    {fid::WetBulb, "-4.0"},      {fid::DryBulb, "-0.4"},
        {fid::DewPoint, "-1.1"},   {fid::SeaTemp, "18.0"},      {fid::TrueDir, "27"},
        {fid::TrueSpeed, "14"},    {fid::ApparentDir, "250"},   {fid::ApparentSpeed, "20.5"},
        {fid::Heading, "90"},      {fid::ShipSpeed, "14"},      {fid::Course, "092.5"},
        {fid::WavePeriod, "4"},    {fid::WaveHeight, "1.5"},    {fid::Swell1Dir, "5"},
        {fid::Swell1Period, "12"}, {fid::Swell1Height, "0.2"},  {fid::Swell2Dir, "18"},
        {fid::Swell2Period, "6"},  {fid::Swell2Height, "14.5"}, {fid::Visibility, "10000"},
    };
    for (const bool hygrometerShip : {false, true}) {
        SCOPED_TRACE(hygrometerShip ? "hygrometer, apparent wind, loading states"
                                    : "psychrometer, true wind");
        const Screen screens[] = {
            {fid::Year, "137", 20006},
            {fid::LatDeg, "132", 11412},
            {fid::Barometer, "189", 8015},
            {fid::Tendency, "144", 10906},
            {hygrometerShip ? fid::DryBulb : fid::AirTemp, hygrometerShip ? "145" : "195",
             hygrometerShip ? 10710 : 7012},
            {fid::ApparentDir, "244", 30008},
            {fid::WavePeriod, "196", 9011},
            {fid::Swell1Dir, "131", 11321},
            {hygrometerShip ? fid::Course : fid::TrueDir, hygrometerShip ? "244" : "103",
             hygrometerShip ? 30008 : 12007},
        };
        for (const Screen& screen : screens) {
            SCOPED_TRACE(screen.name);
            ScreenShip ship(hygrometerShip ? 1 : 0, [hygrometerShip](CDeruridaApp& app) {
                if (!hygrometerShip) return;
                app.fixedData.DewPointMethod = 0;
                app.fixedData.WindInput = 1;
                app.fixedData.HumidityMethod = 1;
                app.fixedData.LoadState = 1;
                app.fixedData.HeightInBallast = "25";
                app.fixedData.CorrectionInBallast = "-01.3";
            });
            for (const Typed& t : typed) {
                QWidget* w = ship.window->control(t.id);
                if (!w || !w->isEnabled()) continue;
                if (!t.text) {
                    qobject_cast<QAbstractButton*>(w)->click();
                    continue;
                }
                auto* edit = qobject_cast<QLineEdit*>(w);
                edit->setFocus(Qt::MouseFocusReason);
                edit->selectAll();
                QTest::keyClicks(edit, t.text);
            }
            ship.window->control(fid::Year)->setFocus(Qt::MouseFocusReason);
            ASSERT_TRUE(ship.presenter.shown.empty());
            const auto report = [&ship] {
                const Struct_Weather& r = ship.window->logic().record;
                std::string line;
                EXPECT_TRUE(r.BuildLogbookRecord(ship.app.fixedData, ship.app.items, line));
                return r.BuildShipMessage(ship.app.fixedData, ship.app.fixedData.DewPointMethod == 1) + "\n" +
                       line;
            };
            const std::string before = report();
            ASSERT_NE(before.find(" 99030 "), std::string::npos) << before;
            ship.openFrom(screen.field, screen.name, [&](QWidget& s) { Press(s, screen.ok); });
            EXPECT_EQ(report(), before);
            EXPECT_TRUE(ship.presenter.shown.empty());
        }
    }
}

}  // namespace
