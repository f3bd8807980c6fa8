// The computing screens opened from the form in their real windows: what the
// officer leaves on a screen at OK is what the form's fields, its group panel
// and the report then hold.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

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

}  // namespace
