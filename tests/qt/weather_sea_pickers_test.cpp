// The weather, sea temperature and sea ice pickers through their windows:
// the preset, a choice and OK, the refusals of the temperature, Help, and
// the captions following a language switch.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <functional>
#include <set>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/qt/LanguageEvents.h"
#include "platform/fake/FakePlatform.h"
#include "screens/qt/CICECiDlg.h"
#include "screens/qt/CICESiBiDlg.h"
#include "screens/qt/CNowWeatherDlg.h"
#include "screens/qt/CPastWeatherDlg1.h"
#include "screens/qt/CSeaIceDialog.h"
#include "screens/qt/CSea_SurfaceTemperatureDlg.h"
#include "support/RecordingHelp.h"
#include "support/ScreenFixture.h"
#include "support/ScreenScript.h"
#include "support/ScriptedPresenter.h"

namespace {

// Opens the six pickers on preset values, changes them through their buttons, boxes and lists, and
// checks what they hand back. Widgets are found by their control id, which is also their object
// name. Much of what is checked is derived: a radio button refills a list, the list gets a current
// line, and values() is worked out from both, so several checks read values() while the screen is
// still open. Expected captions are loaded from the app's own texts by id.
class WeatherSeaPickers : public ScreenFixture {
  protected:
    static QListWidget* List(QDialog& s, int id) { return s.findChild<QListWidget*>(QString::number(id)); }
    // The language switch the form's language command makes.
    void Switch(int language) {
        // The setting comes first: a listener that reads it during the announcement must already
        // find the new language.
        app.settings.Language = language;
        LanguageEvents::Instance().Announce(language);
    }
    QString Text(int id) const { return QString::fromStdString(app.LoadText(id)); }
    static QString Caption(QDialog& s, int id) {
        QWidget* w = s.findChild<QWidget*>(QString::number(id));
        if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
        return {};
    }
};

// The figure is shown as two positions: 25 opens radio 4002, the third group and the sixth line,
// and OK gives 25 back.
TEST_F(WeatherSeaPickers, PresentWeatherOpensOnTheValueAndOkReturnsIt) {
    CNowWeatherDlg screen(app, {"25"});
    EXPECT_TRUE(Checked(screen, 4002));
    EXPECT_EQ(List(screen, 1247)->currentRow(), 2);
    EXPECT_EQ(List(screen, 1248)->currentRow(), 5);
    EXPECT_EQ(List(screen, 1248)->currentItem()->text(), Text(33268));
    EXPECT_EQ(Run(screen, [&] { Click(screen, 4008); }), QDialog::Accepted);
    EXPECT_EQ(screen.values().ww, "25");
}

// After a radio change the lists were refilled with nothing chosen, and OK
// had no figure to return.
TEST_F(WeatherSeaPickers, PresentWeatherOkStraightAfterEachRadioChangeGivesAFigure) {
    // 4003 has no groups and gives // at once. 4001 comes a second time to show that the lists
    // fill again after 4003 has emptied them.
    struct Row {
        int radio;
        const char* ww;
        int groups;
    } rows[] = {{4001, "95", 7}, {4002, "40", 9}, {4003, "//", 0}, {4001, "95", 7}};
    CNowWeatherDlg screen(app, {""});
    EXPECT_EQ(List(screen, 1247)->count(), 0);
    EXPECT_EQ(screen.values().ww, "");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.radio);
        Click(screen, row.radio);
        EXPECT_EQ(List(screen, 1247)->count(), row.groups);
        // Read without pressing OK: values() follows the widgets as they change.
        EXPECT_EQ(screen.values().ww, row.ww);
        if (row.groups) {
            EXPECT_EQ(List(screen, 1247)->currentRow(), 0);
            EXPECT_EQ(List(screen, 1248)->currentRow(), 0);
            EXPECT_EQ(Caption(screen, 4005), Caption(screen, row.radio)) << "the frame repeats the radio";
        }
    }
    // A group and a line picked with the mouse, as the officer does.
    Click(screen, 4002);
    // Item views take mouse events on their viewport, and visualItemRect gives viewport
    // coordinates. The clicks are made inside Run, where the screen is up and the rows have a
    // place to be hit.
    auto clickRow = [](QListWidget* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    };
    EXPECT_EQ(Run(screen,
                  [&] {
                      clickRow(List(screen, 1247), 7);  // 04-09
                      EXPECT_EQ(List(screen, 1248)->count(), 6);
                      EXPECT_EQ(List(screen, 1248)->currentRow(), 0);
                      // The group 04-09 has six lines from 04 up, so row 3 is 04 + 3 = 07.
                      clickRow(List(screen, 1248), 3);
                      Click(screen, 4008);
                  }),
              QDialog::Accepted);
    EXPECT_EQ(screen.values().ww, "07");
}

// The box for 0 clears the one for 2 but leaves 6 alone, so {6, 2} becomes {6, 0}.
TEST_F(WeatherSeaPickers, PastWeatherChecksTheValueAndKeepsTheCloudFiguresApart) {
    CPastWeatherDlg1 screen(app, {6, 2});
    EXPECT_TRUE(Checked(screen, 1006));  // 6
    EXPECT_TRUE(Checked(screen, 1010));  // 2
    Click(screen, 1012);                 // 0
    EXPECT_FALSE(Checked(screen, 1010)) << "checking 0 after 2 clears 2";
    EXPECT_EQ(Run(screen, [&] { Click(screen, 1014); }), QDialog::Accepted);
    EXPECT_EQ(screen.values().W1, 6);
    EXPECT_EQ(screen.values().W2, 0);

    CPastWeatherDlg1 unknown(app, {6, 10});
    EXPECT_TRUE(Checked(unknown, 1013));
    Click(unknown, 1006);
    EXPECT_EQ(unknown.values().W1, 10);
    EXPECT_EQ(unknown.values().W2, 10);
}

TEST_F(WeatherSeaPickers, SeaTemperatureJoinsTheBoxesAndRefusesOutOfRange) {
    // Degrees are text: an integer would lose the sign of -0, and -0.5 would turn into 0.5. Method
    // 1 opens on button 10806, and button 10808 gives 3.
    CSea_SurfaceTemperatureDlg screen(app, {"-0", "5", false, 1});
    auto* degrees = screen.findChild<QComboBox*>("1254");
    auto* tenths = screen.findChild<QComboBox*>("1255");
    EXPECT_EQ(degrees->currentText(), "-0");
    EXPECT_EQ(tenths->currentText(), "5");
    EXPECT_TRUE(Checked(screen, 10806));
    boxes.Expect("Sea surface temp", 1);
    boxes.Expect("Sea surface temp", 1);
    const int result = Run(screen, [&] {
        degrees->setEditText("-2");  // -2.5
        Click(screen, 10809);
        EXPECT_TRUE(screen.isVisible()) << "a refused temperature closed the screen";
        EXPECT_EQ(screen.focusWidget(), degrees);
        // 37.1 is past the end of the range. With the tenths back at 0 the same degrees pass, so
        // 37.0 itself still belongs to the range.
        degrees->setEditText("37");
        tenths->setEditText("1");
        Click(screen, 10809);
        EXPECT_TRUE(screen.isVisible());
        tenths->setEditText("0");
        Click(screen, 10808);
        Click(screen, 10809);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    const SeaTemperatureValues v = screen.values();
    EXPECT_EQ(v.degrees, "37");
    EXPECT_EQ(v.tenths, "0");
    EXPECT_EQ(v.method, 3);
    EXPECT_FALSE(v.notObserved);
}

TEST_F(WeatherSeaPickers, SeaTemperatureLeavingTheDegreesBoxChecksItAndNotObservedEmptiesBoth) {
    CSea_SurfaceTemperatureDlg screen(app, {"", "", false, 0});
    auto* degrees = screen.findChild<QComboBox*>("1254");
    auto* tenths = screen.findChild<QComboBox*>("1255");
    boxes.Expect("Sea surface temp", 1);
    // The QTRY macros wait with the event loop running and return from the enclosing function on
    // failure, here the lambda, which therefore has to return nothing; the checks after Run are
    // still made.
    const int result = Run(screen, [&] {
        screen.activateWindow();
        QTRY_VERIFY(screen.isActiveWindow());
        degrees->setFocus();
        QTRY_VERIFY(degrees->hasFocus());
        // 40 is out of range whatever the tenths are, so leaving the degrees box is enough to
        // refuse it.
        degrees->setEditText("40");
        tenths->setFocus();
        QTRY_COMPARE(boxes.shown.size(), std::size_t(1));
        EXPECT_EQ(screen.focusWidget(), degrees) << "a refused degree keeps the focus";
        // Not observed empties both boxes, so the refused 40 is gone and OK has no temperature
        // left to check.
        Click(screen, 10803);
        EXPECT_FALSE(degrees->isEnabled());
        EXPECT_EQ(degrees->currentText(), "");
        EXPECT_EQ(tenths->currentText(), "");
        Click(screen, 10809);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(screen.values().notObserved);
    EXPECT_EQ(screen.values().degrees, "");
}

TEST_F(WeatherSeaPickers, IceAccretionOpensOnItsValuesAndReturnsTheChoice) {
    // Button 10202 is index 0 and 10204 is index 2. The third value comes back as 3 because
    // nothing touches its buttons.
    CSeaIceDialog screen(app, {2, "07", 3});
    EXPECT_TRUE(Checked(screen, 10204));
    EXPECT_TRUE(Checked(screen, 10213));
    EXPECT_EQ(screen.findChild<QComboBox*>("1251")->currentText(), "07");
    EXPECT_EQ(Run(screen,
                  [&] {
                      Click(screen, 10202);
                      screen.findChild<QComboBox*>("1251")->setEditText("12");
                      Click(screen, 10215);
                  }),
              QDialog::Accepted);
    EXPECT_EQ(screen.values().isIndex, 0);
    EXPECT_EQ(screen.values().esEs, "12");
    EXPECT_EQ(screen.values().rsIndex, 3);
}

// With "within" checked and neither uniformity button, the list stayed empty
// and OK returned no figure the officer had seen.
TEST_F(WeatherSeaPickers, IceConcentrationAlwaysHasALineAfterARadioChange) {
    // -2 means nothing chosen yet, which differs from the -1 that the last line of the 11801 list
    // gives.
    CICECiDlg screen(app, {-2});
    EXPECT_EQ(List(screen, 1246)->count(), 0);
    EXPECT_FALSE(screen.control(11803)->isEnabled());
    EXPECT_EQ(screen.values().ci, -2);
    // The value is the row plus a start set by the buttons: 11803 starts at 2 and 11804 at 6, so
    // row 1 under 11804 is 6 + 1 = 7. Under 11801 the button 11804 is disabled, and the three
    // lines start at 0.
    Click(screen, 11802);
    EXPECT_TRUE(Checked(screen, 11803));
    EXPECT_TRUE(screen.control(11803)->isEnabled());
    EXPECT_EQ(List(screen, 1246)->count(), 4);
    EXPECT_EQ(List(screen, 1246)->currentRow(), 0);
    EXPECT_EQ(screen.values().ci, 2);
    Click(screen, 11804);
    EXPECT_EQ(screen.values().ci, 6);
    List(screen, 1246)->setCurrentRow(1);
    EXPECT_EQ(screen.values().ci, 7) << "within, not uniform, the second line";
    Click(screen, 11801);
    EXPECT_EQ(List(screen, 1246)->count(), 3);
    EXPECT_FALSE(screen.control(11804)->isEnabled());
    EXPECT_EQ(screen.values().ci, 0);
    List(screen, 1246)->setCurrentRow(2);
    EXPECT_EQ(Run(screen, [&] { Click(screen, 11807); }), QDialog::Accepted);
    EXPECT_EQ(screen.values().ci, -1);
}

TEST_F(WeatherSeaPickers, IceConcentrationOpensOnItsLine) {
    // The way back from value to widgets: 7 is 6 + 1, so 11804 and the second line.
    CICECiDlg screen(app, {7});
    EXPECT_TRUE(Checked(screen, 11802));
    EXPECT_TRUE(Checked(screen, 11804));
    EXPECT_EQ(List(screen, 1246)->currentRow(), 1);
    EXPECT_EQ(List(screen, 1246)->currentItem()->text(), Text(33071));
    EXPECT_EQ(Caption(screen, 11805), Caption(screen, 11804));
}

TEST_F(WeatherSeaPickers, IceStageSelectsBothPositionsAndReturnsTheChoice) {
    // Here the value is the row itself, and 10 is the last of the 11 lines.
    CICESiBiDlg screen(app, {3, 10});
    EXPECT_EQ(List(screen, 1249)->currentRow(), 3);
    EXPECT_EQ(List(screen, 1250)->currentRow(), 10);
    EXPECT_EQ(List(screen, 1250)->count(), 11);
    EXPECT_EQ(Run(screen,
                  [&] {
                      List(screen, 1249)->setCurrentRow(9);
                      Click(screen, 11604);
                  }),
              QDialog::Accepted);
    EXPECT_EQ(screen.values().si, 9);
    EXPECT_EQ(screen.values().bi, 10);
}

TEST_F(WeatherSeaPickers, HelpOpensEachPickersPageInTheLanguageInForce) {
    struct Row {
        // Returns a raw pointer that the caller owns. The loop below puts it into a unique_ptr at
        // once, so one screen is destroyed before the next is made.
        std::function<QDialog*()> open;
        int helpId;
        const char* topic;
    } rows[] = {
        {[&] { return new CNowWeatherDlg(app, {}); }, 4010, "Capter11-13"},
        {[&] { return new CPastWeatherDlg1(app, {}); }, 1016, "Capter11-14"},
        {[&] { return new CSea_SurfaceTemperatureDlg(app, {}); }, 10811, "Capter11-8"},
        {[&] { return new CSeaIceDialog(app, {}); }, 10217, "Capter11-21"},
        {[&] { return new CICECiDlg(app, {}); }, 11809, "Capter11-22"},
        {[&] { return new CICESiBiDlg(app, {}); }, 11606, "Capter11-23"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.topic);
        for (int language : {0, 1}) {
            app.settings.Language = language;
            help.opened.clear();
            std::unique_ptr<QDialog> screen(row.open());
            Click(*screen, row.helpId);
            ASSERT_EQ(help.opened.size(), 1u);
            const std::string suffix = language == 1 ? "_J" : "_E";
            EXPECT_NE(help.opened[0].find("Zerudi" + suffix + ".CHM::/" + row.topic + suffix + ".htm"),
                      std::string::npos)
                << help.opened[0];
        }
    }
}

TEST_F(WeatherSeaPickers, CaptionsAndListsFollowTheLanguageSwitch) {
    // The presets of this screen and the two ice screens matter: without a value a list may have
    // no current item, and the checks on currentItem() below would follow a null pointer.
    CNowWeatherDlg weather(app, {"95"});
    CPastWeatherDlg1 past(app, {});
    CSea_SurfaceTemperatureDlg sea(app, {});
    CSeaIceDialog accretion(app, {});
    CICECiDlg ci(app, {3});
    CICESiBiDlg stage(app, {0, 0});
    struct Row {
        QDialog* screen;
        int control;
        int japanese;
        int english;
        // The id of the Japanese window title; the English one is the next id, as 33148 and 33149
        // for present weather.
        int title;
    } rows[] = {
        {&weather, 4001, 4001, 4012, 33148}, {&past, 1003, 1003, 903, 33122},
        {&sea, 10803, 10803, 10815, 33132},  {&accretion, 10202, 10202, 10220, 33134},
        {&ci, 11802, 11802, 11812, 33136},   {&stage, 11601, 11601, 11608, 33138},
    };
    // Japanese comes twice, to show that a change after the return to English works like the first
    // one.
    for (int language : {1, 0, 1}) {
        Switch(language);
        for (const Row& row : rows) {
            SCOPED_TRACE(row.screen->objectName().toStdString() + (language ? " Japanese" : " English"));
            EXPECT_EQ(Caption(*row.screen, row.control), Text(language ? row.japanese : row.english));
            EXPECT_EQ(row.screen->windowTitle(), Text(row.title + (language ? 0 : 1)));
        }
        // The chosen line has to survive the switch. For 95 one id serves both languages, while
        // the two ice lists have separate ids per language.
        EXPECT_EQ(List(weather, 1248)->currentItem()->text(), Text(33338));
        EXPECT_EQ(List(ci, 1246)->currentItem()->text(), Text(language ? 33047 : 33067));
        EXPECT_EQ(List(stage, 1249)->currentItem()->text(), Text(language ? 33022 : 33075));
    }
}

// The Japanese group lines of present weather began with their figures in
// two fonts: after kana ("18-19 スコール") in the Japanese one, after kanji
// in the Latin one. Every line's figures are drawn in one font, and after a
// switch back the English lines are in the list's own font again.
TEST_F(WeatherSeaPickers, TheFiguresOfEveryCodeLineAreDrawnInOneFont) {
    CNowWeatherDlg weather(app, {"25"});
    QListWidget* groups = List(weather, 1247);
    const QFont own = groups->font();
    const auto figureFamilies = [groups] {
        std::set<QString> families;
        for (int i = 0; i < groups->count(); ++i) {
            // Font fallback picks fonts during layout, so the text is laid out with the list's
            // font to learn which were really used. Without the line made here there would be no
            // glyph runs to ask. glyphRuns(0, 2) covers the first two characters, the leading
            // figures, and rawFont() names the font they are drawn with.
            QTextLayout layout(groups->item(i)->text(), groups->font());
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            families.insert(layout.glyphRuns(0, 2).front().rawFont().familyName());
        }
        return families;
    };
    for (int language : {1, 0, 1, 0}) {
        SCOPED_TRACE(language);
        Switch(language);
        // An empty list would give no families to compare. Radio 4002, which 25 opens, has nine
        // groups.
        ASSERT_GT(groups->count(), 8);
        EXPECT_EQ(figureFamilies().size(), 1u);
        if (language == 0) {
            EXPECT_EQ(groups->font(), own);
        }
    }
}

}  // namespace
