// The observation form's window on the offscreen platform: what only the
// widgets show. Controls by id, the Tab rules, Enter and Escape, disabled
// fields, F1 and clicks asking for a screen, the texts of both languages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "form/CDeruridaDlg.h"
#include "form/FormFields.h"
#include "form/qt/DeruridaDlgWindow.h"
#include "form/qt/VersionDlg.h"
#include "platform/fake/FakePlatform.h"
#include "support/ScreenScript.h"
#include "support/ScriptedPresenter.h"
#include "support/TempDir.h"
#include "support/TestFormWindow.h"
#include "support/TestShipSettings.h"

namespace {

// A ship set up with the defaults of the fixed data (psychrometer, apparent
// wind, no wave recorder, humidity computed; ice not observed) and card type 1,
// its form open, shown and active, the focus in the year field.
struct FormWindow : TestFormWindow {
    explicit FormWindow(int language = 0, bool japaneseSystem = true)
        : TestFormWindow(language, japaneseSystem) {
        Open(true);
    }

    QWidget* control(int id) const { return window->control(id); }
    QLineEdit* edit(int id) const { return qobject_cast<QLineEdit*>(control(id)); }
    void focus(int id) { control(id)->setFocus(Qt::MouseFocusReason); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(window->focusWidget(), k, m);
    }
    void type(int id, const char* text) {
        focus(id);
        edit(id)->selectAll();
        QTest::keyClicks(edit(id), QString::fromUtf8(text));
    }
};

// Every text a language sets: title, captions, buttons, units, accessible
// names and the menu bar down to its last item.
QStringList TextsOf(DeruridaDlgWindow& w) {
    QStringList texts{w.windowTitle()};
    for (QWidget* c : w.findChildren<QWidget*>()) {
        if (qobject_cast<QMenu*>(c)) continue;  // the menu bar follows, item by item
        QString t;
        if (auto* label = qobject_cast<QLabel*>(c)) t = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(c)) t = button->text();
        if (auto* frame = qobject_cast<QGroupBox*>(c)) t = frame->title();
        texts << c->objectName() + "=" + t + "|" + c->accessibleName();
    }
    std::function<void(const QList<QAction*>&, int)> walk = [&](const QList<QAction*>& actions, int depth) {
        for (QAction* a : actions) {
            texts << QString(depth, u'>') + a->text() + (a->isEnabled() ? "" : " (grey)");
            if (a->menu()) walk(a->menu()->actions(), depth + 1);
        }
    };
    walk(w.menuBar()->actions(), 1);
    return texts;
}

std::string Lines(const QStringList& texts) {
    return texts.join(u'\n').toStdString();
}

QStringList MenuCaptions(DeruridaDlgWindow& w) {
    QStringList captions;
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        for (QAction* a : actions) {
            captions << a->text();
            if (a->menu()) walk(a->menu()->actions());
        }
    };
    walk(w.menuBar()->actions());
    return captions;
}

TEST(FormWindow, EveryControlCarriesItsIdAndANameInTheLanguageInForce) {
    FormWindow f;
    std::vector<int> ids;
    for (const ElementField& e : kElementFields) ids.push_back(e.id);
    for (const GroupField& g : kGroupFields) ids.push_back(g.id);
    for (int id = 11000; id <= 11073; ++id) ids.push_back(id);
    for (int id :
         {fid::LatN, fid::LatS, fid::LonE, fid::LonW, fid::FullLoad, fid::InBallast, fid::SeaLevel, 39020})
        ids.push_back(id);
    for (int id : ids) {
        SCOPED_TRACE(id);
        QWidget* found = f.window->findChild<QWidget*>(QString::number(id));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found, f.control(id));
        EXPECT_FALSE(found->accessibleName().trimmed().isEmpty());
    }
    // The typing limits and the digits-only boxes of the field table.
    for (const ElementField& e : kElementFields) {
        SCOPED_TRACE(e.id);
        EXPECT_EQ(f.edit(e.id)->maxLength(), e.maxChars);
    }
    EXPECT_EQ(f.edit(fid::LatDeg)->accessibleName(), "Latitude degrees");
    EXPECT_EQ(f.edit(fid::TrueSpeed)->accessibleName(), "True wind Speed");
    EXPECT_EQ(f.edit(fid::Barometer)->accessibleName(), "Air pressure Read");
    EXPECT_EQ(f.edit(fid::GYYGGiw)->accessibleName(), "Weather message Y Y G G i w");
}

TEST(FormWindow, DigitsOnlyFieldsDropWhatIsNotADigitAsItIsTyped) {
    FormWindow f;
    f.type(fid::Year, "2a0 1-3");
    EXPECT_EQ(f.edit(fid::Year)->text(), "2013");
    // The latitude is not digits only: "/" may be typed there.
    f.type(fid::LatDeg, "3/");
    EXPECT_EQ(f.edit(fid::LatDeg)->text(), "3/");
}

TEST(FormWindow, TabRunsThroughTheEnabledElementFieldsInTheirOrderAndBackToTheYear) {
    FormWindow f;
    // The checked button of a hemisphere pair is one stop; the loading pair
    // (card type 1), the dew-point hygrometer, true wind, wave recorder, ice
    // and humidity fields are disabled for this ship.
    const int expected[] = {1020, 1021, 1022, 1023, 1024, 1027, 1028, 1029, 1030, 1032, 1033, 1049, 1054,
                            1065, 1075, 1080, 11016, 1053, 1060, 1061, 1062, 1063, 1567, 1036, 1037, 1038,
                            1039, 1040, 1041, 1042, 1043, 1064, 1066, 1067, 1068, 1069, 1074, 1070, 1071,
                            1072, 1073,
                            // Tab from the last element field: the year, not the group panel.
                            1019};
    for (int id : expected) {
        f.key(Qt::Key_Tab);
        ASSERT_EQ(f.focusId(), id);
    }
    // Shift+Tab from the year: the last enabled element field, then back one by one.
    f.key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(f.focusId(), fid::CloudHeight);
    f.key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(f.focusId(), fid::CL);
    EXPECT_TRUE(f.presenter.shown.empty());
}

TEST(FormWindow, TheGroupPanelKeepsTabInsideItself) {
    FormWindow f;
    f.focus(fid::GIceGroup);
    f.key(Qt::Key_Tab);
    EXPECT_EQ(f.focusId(), fid::GYYGGiw);
    f.key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(f.focusId(), fid::GIceGroup);
    f.key(Qt::Key_Tab, Qt::ShiftModifier);
    // ICE itself is shown, not typed: Shift+Tab passes it by.
    EXPECT_EQ(f.focusId(), fid::G8SwTbTbTb);
    EXPECT_TRUE(f.window->FocusInGroupPanel());
    // 8NhCLCMCH counts as an element field when it takes the focus.
    f.focus(fid::G8NhCLCMCH);
    EXPECT_FALSE(f.window->FocusInGroupPanel());
}

TEST(FormWindow, ARefusedValueKeepsTheFocusInItsField) {
    FormWindow f;
    f.presenter.Expect(f.app.LoadText(35014), kResultOk);
    f.type(fid::Month, "13");
    f.key(Qt::Key_Tab);
    EXPECT_EQ(f.window->focusWidget(), f.control(fid::Month));
    EXPECT_TRUE(f.presenter.Done());
    // Corrected, the officer moves on.
    f.type(fid::Month, "11");
    f.key(Qt::Key_Tab);
    EXPECT_EQ(f.focusId(), fid::Day);
}

// After a box closes no window is active and Qt only notes a focus change for
// later; the form still checks the field it leaves at once.
TEST(FormWindow, AFocusMoveWhileTheWindowIsInactiveChecksTheFieldAtOnce) {
    FormWindow f;
    f.type(fid::Month, "13");
    f.window->hide();
    ASSERT_FALSE(f.window->isActiveWindow());
    f.presenter.Expect(f.app.LoadText(35014), kResultOk);
    f.window->focusField(fid::Day);
    EXPECT_TRUE(f.presenter.Done());
    EXPECT_EQ(f.window->focusWidget(), f.control(fid::Month));
    EXPECT_EQ(f.window->Focus(), fid::Month);
}

TEST(FormWindow, EnterAndEscapeChangeNothing) {
    FormWindow f;
    f.type(fid::Barometer, "1013.2");
    std::map<int, std::string> before;
    for (const ElementField& e : kElementFields) before[e.id] = f.window->Text(e.id);
    for (const GroupField& g : kGroupFields) before[g.id] = f.window->Text(g.id);
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(k);
        f.key(k);
        EXPECT_TRUE(f.window->isVisible());
        EXPECT_EQ(f.window->result(), 0);
        EXPECT_EQ(f.focusId(), fid::Barometer);
        for (const auto& [id, text] : before) EXPECT_EQ(f.window->Text(id), text) << id;
    }
    EXPECT_TRUE(f.presenter.shown.empty());
}

TEST(FormWindow, ADisabledFieldPaintsEmptyAndKeepsItsText) {
    FormWindow f;
    QLineEdit* dryBulb = f.edit(fid::DryBulb);  // disabled under the psychrometer method
    ASSERT_FALSE(dryBulb->isEnabled());
    dryBulb->setText("12.3");
    const QImage withText = dryBulb->grab().toImage();
    dryBulb->setText("");
    const QImage empty = dryBulb->grab().toImage();
    EXPECT_EQ(withText, empty);
    dryBulb->setText("12.3");
    f.window->logic().readForm();
    EXPECT_EQ(f.window->logic().text[fid::DryBulb], "12.3");
    // The same box enabled shows its text: the comparison above can see one.
    dryBulb->setEnabled(true);
    const QImage enabledText = dryBulb->grab().toImage();
    dryBulb->setText("");
    EXPECT_NE(enabledText, dryBulb->grab().toImage());
    // The sea-level pressure is always disabled and still shows its value.
    QLineEdit* seaLevel = f.edit(fid::SeaLevel);
    ASSERT_FALSE(seaLevel->isEnabled());
    seaLevel->setText("1013.2");
    const QImage shown = seaLevel->grab().toImage();
    seaLevel->setText("");
    EXPECT_NE(shown, seaLevel->grab().toImage());
}

TEST(FormWindow, F1AndClicksAskForTheAuxiliaryScreen) {
    FormWindow f;
    QSignalSpy requests(f.window.get(), &DeruridaDlgWindow::auxScreenRequested);
    struct Row {
        const char* name;
        int field;
        int screen;  // -1: no request
    } rows[] = {
        {"year: observation time", fid::Year, 0},
        {"latitude minutes: position", fid::LatMin, 1},
        {"barometer reading: sea-level pressure", fid::Barometer, 3},
        {"tendency amount: tendency", fid::TendencyAmount, 4},
        {"apparent wind speed: apparent wind", fid::ApparentSpeed, 8},
        {"cloud height", fid::CloudHeight, 20},
        {"a group field has no screen", fid::GYYGGiw, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        requests.clear();
        f.focus(row.field);
        f.key(Qt::Key_F1);
        if (row.screen < 0) {
            EXPECT_EQ(requests.count(), 0);
            continue;
        }
        ASSERT_EQ(requests.count(), 1);
        EXPECT_EQ(requests.at(0).at(0).toInt(), row.screen);
        EXPECT_EQ(requests.at(0).at(1).toInt(), row.field);
    }

    struct Click {
        const char* name;
        int control;
        int screen;
        bool lowerPart;
    } clicks[] = {
        {"the upper cloud caption", 11046, 16, false},
        {"the stage-of-development caption", 11060, 22, false},
        {"the time frame", 11000, 0, false},
        {"the pressure frame above the tendency", 11009, 3, false},
        {"the tendency inside the pressure frame", 11012, 4, true},
        {"the apparent wind frame", 11023, 8, false},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.name);
        requests.clear();
        QWidget* target = f.control(c.control);
        // A point on the frame's background, clear of its boxes.
        const QPoint at =
            c.lowerPart ? QPoint(target->width() - 4, target->height() - 4) : QPoint(3, target->height() / 2);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
        ASSERT_EQ(requests.count(), 1);
        EXPECT_EQ(requests.at(0).at(0).toInt(), c.screen);
    }
}

TEST(FormWindow, SwitchingLanguageTwiceGivesTheSameTextsEachTime) {
    FormWindow f(0);
    const QStringList english = TextsOf(*f.window);
    EXPECT_EQ(f.window->windowTitle(), "Inputting of ship's weather reports");
    EXPECT_TRUE(MenuCaptions(*f.window).contains("日本語（Japanese）"));
    EXPECT_FALSE(MenuCaptions(*f.window).contains("English(英語）"));

    f.window->SwitchLanguage(1);
    const QStringList japanese = TextsOf(*f.window);
    EXPECT_EQ(f.app.settings.Language, 1);
    EXPECT_EQ(f.window->windowTitle().toStdString(), "船舶気象報の入力");
    EXPECT_EQ(static_cast<QGroupBox*>(f.control(11000))->title().toStdString(), "観測日時（UTC）");
    EXPECT_EQ(static_cast<QAbstractButton*>(f.control(fid::FullLoad))->text().toStdString(), "満載時");
    EXPECT_EQ(f.edit(fid::LatDeg)->accessibleName().toStdString(), "緯度 度");
    EXPECT_TRUE(MenuCaptions(*f.window).contains("English（英語）"));
    EXPECT_FALSE(MenuCaptions(*f.window).contains("日本語（Japanese）"));
    EXPECT_NE(english, japanese);

    f.window->SwitchLanguage(0);
    EXPECT_EQ(Lines(TextsOf(*f.window)), Lines(english));
    f.window->SwitchLanguage(1);
    EXPECT_EQ(Lines(TextsOf(*f.window)), Lines(japanese));
    // The fields are not touched by a switch.
    EXPECT_EQ(f.window->Text(fid::Year), "2013");
}

// A reloaded menu keeps the set-up check's greyed items: a locked form never
// offers Save or Correct because the language changed.
TEST(FormWindow, ALanguageSwitchOnALockedFormKeepsSaveGrey) {
    FormWindow f(0);
    f.app.settings.ReportFolder.clear();
    f.presenter.Expect(f.app.LoadText(37025), kResultOk);
    ASSERT_FALSE(f.window->logic().SetupCheck(false));
    for (int language : {1, 0}) {
        f.window->SwitchLanguage(language);
        for (int grey : {32790, 32794, 32797}) EXPECT_FALSE(f.window->menuAction(grey)->isEnabled()) << grey;
        EXPECT_TRUE(f.window->menuAction(32795)->isEnabled());
    }
}

TEST(FormWindow, VosClimFollowsTheRegistrationThroughEveryLanguageSwitch) {
    for (int status : {0, 1}) {
        SCOPED_TRACE(status);
        FormWindow f(0);
        f.app.fixedData.VosClimStatus = status;
        ASSERT_TRUE(f.window->logic().SetupCheck(false));
        for (int language : {1, 0, 1}) {
            f.window->SwitchLanguage(language);
            EXPECT_EQ(f.window->menuAction(32797)->isEnabled(), status == 0);
        }
    }
}

// An open screen follows the switch: its title and texts change with the form's.
TEST(FormWindow, AnOpenScreenIsRelabelledByTheLanguageSwitch) {
    FormWindow f(0);
    VersionDlg box(f.app, f.window.get());
    box.show();
    EXPECT_EQ(box.windowTitle(), "Version information");
    f.window->SwitchLanguage(1);
    EXPECT_EQ(box.windowTitle().toStdString(), "バージョン情報");
    EXPECT_NE(static_cast<QLabel*>(box.control(1001))->text().toStdString().find("船舶気象報"),
              std::string::npos);
}

TEST(FormWindow, UnitSignsAndMenuFollowTheSystemLocale) {
    struct Row {
        const char* name;
        bool japaneseSystem;
        int language;
        const char* celsius;
        const char* minute;
        bool languageMenu;
    } rows[] = {
        {"no language switch: single-byte signs, menu 276", false, 0, "°C", "'", false},
        {"English on a Japanese system: double-byte signs, menu 199", true, 0, "℃", "′", true},
        {"Japanese: double-byte signs, menu 129", true, 1, "℃", "′", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FormWindow f(row.language, row.japaneseSystem);
        QStringList units;
        for (QLabel* l : f.window->findChildren<QLabel*>()) units << l->text();
        EXPECT_TRUE(units.contains(QString::fromUtf8(row.celsius)));
        EXPECT_TRUE(units.contains(QString::fromUtf8(row.minute)));
        const QStringList menu = MenuCaptions(*f.window);
        EXPECT_EQ(menu.contains("Language") || menu.contains("表示言語"), row.languageMenu);
        EXPECT_EQ(f.window->menuAction(32791)->text().isEmpty(), false);
    }
}

TEST(FormWindow, MenuItemsWithoutACommandAreGreyAndExitCloses) {
    FormWindow f;
    // VOSClim is for a registered ship only.
    for (int grey : {32797}) {
        SCOPED_TRACE(grey);
        ASSERT_NE(f.window->menuAction(grey), nullptr);
        EXPECT_FALSE(f.window->menuAction(grey)->isEnabled());
    }
    for (int open : {32790, 32791, 32807, 32809, 32793, 32794, 32795, 32796, 32798, 32800, 32811, 32815,
                     32830, 32821, 32822}) {
        SCOPED_TRACE(open);
        EXPECT_TRUE(f.window->menuAction(open)->isEnabled());
    }
    // A command given later opens its item, unless the form greys it (set-up).
    f.window->SetCommand(32791, [] {});
    EXPECT_TRUE(f.window->menuAction(32791)->isEnabled());
    f.window->SetMenuEnabled(32791, false);
    EXPECT_FALSE(f.window->menuAction(32791)->isEnabled());

    f.presenter.Expect(f.app.LoadText(38000), kResultYes);
    f.window->menuAction(32793)->trigger();
    EXPECT_FALSE(f.window->isVisible());
}

// The close box is the Exit command: it asks the same question, and No keeps
// the form open; after a change it offers the save.
TEST(FormWindow, TheCloseBoxAsksAsExitDoes) {
    FormWindow f;
    f.presenter.Expect(f.app.LoadText(38000), kResultNo);
    f.window->close();
    EXPECT_TRUE(f.window->isVisible());

    f.type(fid::Ds, "3");
    f.presenter.Expect(f.app.LoadText(33206), kResultCancel);
    f.window->close();
    EXPECT_TRUE(f.window->isVisible());
    EXPECT_TRUE(f.edit(fid::Ds)->isModified());
}

// "Save weather report" with findings: the findings screen of the window
// opens (without "No Save"), and "Correct input data" writes nothing.
TEST(FormWindow, SaveShowsTheFindingsScreen) {
    FormWindow f;
    f.type(fid::Ds, "3");
    bool screenSeen = false;
    ScreenScript screens;
    screens.Then("207", [&screenSeen](QWidget& screen) {
        EXPECT_FALSE(screen.findChild<QWidget*>("2300")->isVisible());
        screenSeen = true;
        screen.findChild<QAbstractButton*>("2302")->click();
    });
    f.window->menuAction(32794)->trigger();
    EXPECT_TRUE(screenSeen);
    EXPECT_TRUE(QDir(QString::fromStdString(f.app.settings.ReportFolder)).isEmpty());
    EXPECT_EQ(f.focusId(), fid::Year);
    EXPECT_FALSE(f.edit(fid::Ds)->isModified());
}

}  // namespace

namespace {

// The psychrometer's 0.7 and 0.4 degC give a dew point a few hundredths
// below zero, written 0.0: the panel shows it as zero, which is positive.
TEST(FormWindow, ADewPointJustBelowZeroShowsAsPositiveZeroInThePanel) {
    FormWindow f;
    f.type(fid::AirTemp, "0.7");
    f.key(Qt::Key_Tab);
    f.type(fid::WetBulb, "0.4");
    f.key(Qt::Key_Tab);
    EXPECT_EQ(f.edit(fid::G2SnTdTdTd)->text().toStdString(), "20000");
    EXPECT_EQ(f.edit(fid::G1SnTTT)->text().toStdString(), "10007");
    EXPECT_TRUE(f.presenter.Done());
}

}  // namespace

namespace {

// The officer changes the ship to a Beaufort estimate of the true wind on the
// fixed data screen: the time group of the panel shows iw 3 at once.
TEST(FormWindow, TheFixedDataScreenChangesTheWindIndicatorShownInTheTimeGroup) {
    TestFormWindow f(0, true, [](CDeruridaApp& app) {
        app.fixedData.CheckDate = "2013/04/01";  // a card the screen's OK accepts
        app.fixedData.CheckPort = "KOBE";
    });
    f.Open(true);
    auto group = [&f] { return qobject_cast<QLineEdit*>(f.window->control(1094))->text().toStdString(); };
    ASSERT_EQ(group(), "28124");
    ScreenScript screens;
    screens.Then("136", [](QWidget& screen) {
        for (const char* id : {"11506", "11509"}) {  // true wind, by Beaufort scale
            auto* radio = screen.findChild<QAbstractButton*>(id);
            QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
        }
        screen.findChild<QAbstractButton*>("11530")->click();  // OK
    });
    f.window->menuAction(32795)->trigger();
    EXPECT_TRUE(screens.Done());
    EXPECT_EQ(f.window->logic().record.iw, "3");
    EXPECT_EQ(group(), "28123");
}

// Present and past weather no longer observed: iX 3 in the panel at once.
TEST(FormWindow, TheObservationItemScreenChangesTheIxShownInItsGroup) {
    FormWindow f;
    ASSERT_EQ(f.edit(fid::GiRiXhVV)->text().toStdString(), "41***");
    ScreenScript screens;
    screens.Then("143", [](QWidget& screen) {
        for (const char* id : {"11918", "11921"}) {  // ww and W1W2 not observed
            auto* radio = screen.findChild<QAbstractButton*>(id);
            QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
        }
        screen.findChild<QAbstractButton*>("11937")->click();  // OK
    });
    f.window->menuAction(32796)->trigger();
    EXPECT_TRUE(screens.Done());
    EXPECT_EQ(f.window->logic().record.iX, "3");
    EXPECT_EQ(f.edit(fid::GiRiXhVV)->text().toStdString(), "43***");
}

}  // namespace
