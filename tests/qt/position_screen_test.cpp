// The position screen through its window: the parts padded or refused as
// the officer leaves them, Qc and the red dot on the rendered map, the land
// question at OK on the sea-map tiles shipped with the program, Help and the
// captions in both languages.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "app/MessageBoxes.h"
#include "screens/qt/CPictureStatic.h"
#include "screens/qt/CPositionDlg.h"
#include "support/ScreenFixture.h"
#include "support/TempDir.h"

namespace {

// Control ids. Frames and labels carry such a number as their object name, and the captions from
// 11400 on also have their Japanese text under it, so a changed number breaks both lookups.
enum {
    kLatDeg = 1181,
    kLatMin = 1182,
    kLonDeg = 1188,
    kLonMin = 1189,
    kQc = 1190,
    kNorth = 11403,
    kSouth = 11404,
    kEast = 11408,
    kWest = 11409,
    kOk = 11412,
    kCancel = 11413,
    kHelp = 11414,
    kMap = 11415,
};

class PositionScreen : public ScreenFixture {
  protected:
    // The program folder on the committed world map and sea-map tiles.
    PositionScreen() { platform.paths.program = std::string(ZERUDI_SOURCE_DIR) + "/resources/"; }

    // The cast is not checked at run time, so id must be one of the five text fields.
    static QLineEdit* Edit(CPositionDlg& s, int id) { return static_cast<QLineEdit*>(s.control(id)); }
    static QString Text(CPositionDlg& s, int id) { return Edit(s, id)->text(); }
    static QPushButton* Button(CPositionDlg& s, int id) { return static_cast<QPushButton*>(s.control(id)); }
    // Types text into field as the officer does, then leaves it for next.
    static void Type(CPositionDlg& s, int field, const char* text, int next) {
        // Focus events need an active window, so a test calls ShowActive before it uses Type.
        Edit(s, field)->setFocus(Qt::TabFocusReason);
        // Selecting the old text makes the typed keys replace it instead of adding to it.
        Edit(s, field)->selectAll();
        QTest::keyClicks(Edit(s, field), QString::fromUtf8(text));
        // Moving the focus is what makes the screen pad or refuse the field. After a refusal the
        // focus is back on field, not on next.
        s.control(next)->setFocus(Qt::TabFocusReason);
    }
    // The centre of the pure red pixels of the rendered map, (-1, -1) when
    // there are none.
    static QPoint DotOnMap(CPositionDlg& s) {
        // In RGB32 each pixel reads as opaque, so it can be compared directly with qRgb.
        const QImage shown = s.control(kMap)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The box starts inside out: the first red pixel sets all four sides, and right stays -1
        // when there is none.
        int left = shown.width(), right = -1, top = shown.height(), bottom = -1;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) == qRgb(255, 0, 0)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        if (right < 0) return {-1, -1};
        // A dot centred on x = 242 covers 238 to 245, a difference of 7, and (238 + 245 + 1) / 2
        // gives 242 again. The limit also fails the test when red turns up elsewhere on the map.
        EXPECT_LE(right - left, 8) << "the dot is at most 9 pixels wide";
        EXPECT_LE(bottom - top, 8) << "the dot is at most 9 pixels high";
        // The dot fills the box from x - 4 to x + 4 without its right and
        // bottom edges: its centre pixel is x, y.
        return {(left + right + 1) / 2, (top + bottom + 1) / 2};
    }
};

TEST_F(PositionScreen, TheMapIsTheWorldPictureBesideTheProgramWithNoDotUntilAPositionIsWhole) {
    CPositionDlg screen(app, {});
    auto* map = static_cast<CPictureStatic*>(screen.control(kMap));
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->HasPicture());
    EXPECT_EQ(map->size(), QSize(579, 239));
    // DotOnMap relies on this: any pure red in the picture would be taken for the dot.
    EXPECT_EQ(DotOnMap(screen), QPoint(-1, -1)) << "the picture itself holds pure red";
    // The tests meet three states: 0 for a position found at sea, 1 for one on land that is not
    // confirmed, and 2 when there is nothing to ask, be it no position, no tiles or a confirmed
    // one.
    EXPECT_EQ(screen.landState(), 2);
    // Half a position draws nothing.
    Edit(screen, kLatDeg)->setText("35");
    Edit(screen, kLatMin)->setText("30");
    // setText alone does not redraw the map, so without this call the next check would prove
    // nothing.
    screen.Refresh();
    EXPECT_EQ(DotOnMap(screen), QPoint(-1, -1));
}

TEST_F(PositionScreen, TheDotAndQcFollowThePositionAndItsHemispheres) {
    struct Row {
        const char* name;
        // In order: latitude degrees and minutes, longitude degrees and minutes, Qc, north, east.
        // Qc is left blank, so the screen must work it out from the two flags: north-east 1,
        // south-east 3, south-west 5, north-west 7.
        PositionValues opened;
        QPoint dot;
        const char* qc;
    } rows[] = {
        {"35 deg 30' N 139 deg 45' E, Tokyo Bay", {"35", "30", "139", "45", "", true, true}, {242, 74}, "1"},
        {"34 deg 36' S 58 deg 22' W, off Buenos Aires",
         {"34", "36", "058", "22", "", false, false},
         {442, 156},
         "5"},
        {"33 deg 52' S 151 deg 12' E, off Sydney",
         {"33", "52", "151", "12", "", false, true},
         {256, 155},
         "3"},
        {"40 deg 40' N 73 deg 58' W, off New York",
         {"40", "40", "073", "58", "", true, false},
         {423, 68},
         "7"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CPositionDlg screen(app, row.opened);
        EXPECT_EQ(Text(screen, kQc).toStdString(), row.qc);
        EXPECT_EQ(DotOnMap(screen), row.dot);
    }
    // The hemisphere buttons move the dot and Qc at once: north-east to
    // south-east, south-west and north-west.
    CPositionDlg screen(app, {"35", "30", "139", "45", "", true, true});
    static_cast<QRadioButton*>(screen.control(kSouth))->click();
    EXPECT_EQ(Text(screen, kQc), "3");
    // Only y changes: 35 deg 30' lies as far below the equator line as it lay above, 74 and 157
    // being mirrored about 115.5.
    EXPECT_EQ(DotOnMap(screen), QPoint(242, 157));
    static_cast<QRadioButton*>(screen.control(kWest))->click();
    EXPECT_EQ(Text(screen, kQc), "5");
    // The map runs eastward across the 180 deg meridian, so 139 deg 45' W is drawn to the right of
    // the same longitude east, at 341 instead of 242.
    EXPECT_EQ(DotOnMap(screen), QPoint(341, 157));
    static_cast<QRadioButton*>(screen.control(kNorth))->click();
    EXPECT_EQ(Text(screen, kQc), "7");
    static_cast<QRadioButton*>(screen.control(kEast))->click();
    EXPECT_EQ(Text(screen, kQc), "1");
    // Back at the starting point: the earlier clicks leave no offset behind.
    EXPECT_EQ(DotOnMap(screen), QPoint(242, 74));
}

// Degrees of longitude are padded to three figures, the other parts to two.
TEST_F(PositionScreen, LeavingAPartPadsItWithZeros) {
    CPositionDlg screen(app, {});
    ShowActive(screen);
    Type(screen, kLatDeg, "5", kLatMin);
    EXPECT_EQ(Text(screen, kLatDeg), "05");
    Type(screen, kLatMin, "3", kLonDeg);
    EXPECT_EQ(Text(screen, kLatMin), "03");
    Type(screen, kLonDeg, "7", kLonMin);
    EXPECT_EQ(Text(screen, kLonDeg), "007");
    Type(screen, kLonMin, "9", kLatDeg);
    EXPECT_EQ(Text(screen, kLonMin), "09");
    // No hemisphere button was touched, so Qc 1 shows that an empty position opens as north and
    // east.
    EXPECT_EQ(Text(screen, kQc), "1");
    EXPECT_TRUE(boxes.shown.empty());

    // 90 deg of latitude forces the minutes to 00, and leaving the minutes
    // keeps 00 whatever was typed there.
    Type(screen, kLatDeg, "90", kLatMin);
    EXPECT_EQ(Text(screen, kLatMin), "00");
    // 45 is a valid minute by itself, but 90 deg 45' would lie beyond the pole.
    Type(screen, kLatMin, "45", kLonDeg);
    EXPECT_EQ(Text(screen, kLatMin), "00");
    // 180 deg of longitude does the same to its minutes: the 09 left from before becomes 00. Both
    // corrections are made without a box.
    Type(screen, kLonDeg, "180", kLonMin);
    EXPECT_EQ(Text(screen, kLonMin), "00");
    EXPECT_TRUE(boxes.shown.empty());
}

// The rows go wrong in different ways: 91 and 60 are one past the limit, 18a has a letter and -1 a
// sign.
TEST_F(PositionScreen, AWrongPartIsRefusedAsItIsLeftAndKeepsTheFocus) {
    struct Row {
        int field;
        const char* text;
        const char* message;
    } rows[] = {
        {kLatDeg, "91", "00<=Latitude(deg)<=90"},
        {kLatMin, "60", "00<=Latitude(min)<=59"},
        {kLonDeg, "18a", "000<=Longitude(deg)<=180"},
        {kLonMin, "-1", "00<=Longitude(min)<=59"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        // The presenter outlives the rows, so old boxes must go before the count below.
        boxes.shown.clear();
        CPositionDlg screen(app, {"35", "30", "139", "45", "1", true, true});
        ShowActive(screen);
        boxes.Expect(row.message, kResultOk);
        // The field left for must differ from the field under test, or the focus would never move;
        // hence another target for the kLonMin row.
        Type(screen, row.field, row.text, row.field == kLonMin ? kLatDeg : kLonMin);
        // Exactly one box: handing the focus back must not set off a second refusal.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(screen.focusWidget(), screen.control(row.field));
        // The wrong text stays as typed, neither padded nor cleared, for the officer to correct.
        EXPECT_EQ(Text(screen, row.field).toStdString(), row.text);
    }
}

TEST_F(PositionScreen, PressingCancelLeavesAWrongPartWithoutAMessage) {
    CPositionDlg screen(app, {"35", "30", "139", "45", "1", true, true});
    ShowActive(screen);
    Edit(screen, kLatDeg)->setFocus(Qt::TabFocusReason);
    Edit(screen, kLatDeg)->setText("99");
    // A real mouse press, unlike click(), can take the focus from the field, and that is the
    // moment the check would otherwise speak up.
    QTest::mouseClick(Button(screen, kCancel), Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(screen.result(), QDialog::Rejected);
    // The 99 is dropped: values() still holds what the screen was opened with.
    EXPECT_EQ(screen.values().latDegrees, "35");
}

TEST_F(PositionScreen, PressingHelpLeavesAWrongPartWithoutAMessage) {
    CPositionDlg screen(app, {"35", "30", "139", "45", "1", true, true});
    ShowActive(screen);
    Edit(screen, kLonMin)->setFocus(Qt::TabFocusReason);
    Edit(screen, kLonMin)->setText("75");
    QTest::mouseClick(Button(screen, kHelp), Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(help.opened.size(), 1u);
    // Help is only a detour: the screen stays open with the wrong part still to be corrected.
    EXPECT_TRUE(screen.isVisible());
}

TEST_F(PositionScreen, OkHandsBackTheFourPartsQcAndTheHemispheres) {
    // Mid North Atlantic: sea, no question.
    CPositionDlg screen(app, {" 30", "00 ", "040", "00", "", true, true});
    EXPECT_EQ(Run(screen,
                  [&] {
                      // The position opens at 40 deg E, which is land; only this click moves it to
                      // the Atlantic. The sea answer below therefore depends on the hemisphere in
                      // force at OK.
                      static_cast<QRadioButton*>(screen.control(kWest))->click();
                      Button(screen, kOk)->click();
                  }),
              QDialog::Accepted);
    EXPECT_TRUE(boxes.shown.empty());
    const PositionValues v = screen.values();
    // The screen was opened with " 30" and "00 "; the blanks are gone from what it hands back.
    EXPECT_EQ(v.latDegrees, "30");
    EXPECT_EQ(v.latMinutes, "00");
    EXPECT_EQ(v.lonDegrees, "040");
    EXPECT_EQ(v.lonMinutes, "00");
    EXPECT_EQ(v.qc, "7");
    EXPECT_TRUE(v.north);
    EXPECT_FALSE(v.east);
    // 0 and not 2: the position was looked up and found at sea, not passed over.
    EXPECT_EQ(screen.landState(), 0);
}

TEST_F(PositionScreen, APositionOnLandIsAskedAboutNoKeepsTheScreenOpenYesCloses) {
    // The Sahara.
    CPositionDlg screen(app, {"23", "00", "010", "00", "", true, true});
    // The answers are used in order: the first OK gets No, the second gets Yes.
    boxes.Expect("Ship's position is on land or coastal region", kResultNo);
    boxes.Expect("Ship's position is on land or coastal region", kResultYes);
    EXPECT_EQ(Run(screen,
                  [&] {
                      Button(screen, kOk)->click();
                      EXPECT_TRUE(screen.isVisible()) << "No closed the screen";
                      EXPECT_EQ(screen.focusWidget(), screen.control(kLatDeg));
                      // No leaves the position unconfirmed, which is why the second OK asks again.
                      EXPECT_EQ(screen.landState(), 1);
                      Button(screen, kOk)->click();
                  }),
              QDialog::Accepted);
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(screen.landState(), 2) << "the officer has confirmed the position";
    EXPECT_EQ(screen.values().latDegrees, "23");
}

// Without the tiles the form does not ask about land; the screen must not
// ask either, or every position on such a machine would be "on land".
TEST_F(PositionScreen, WithoutTheSeaMapTilesNoPositionIsAskedAbout) {
    TempDir bare;
    // An empty folder: the map picture is missing as well as the tiles.
    platform.paths.program = bare.path() + "/";
    CPositionDlg screen(app, {"23", "00", "010", "00", "", true, true});
    EXPECT_FALSE(static_cast<CPictureStatic*>(screen.control(kMap))->HasPicture());
    EXPECT_EQ(screen.landState(), 2);
    EXPECT_EQ(Run(screen, [&] { Button(screen, kOk)->click(); }), QDialog::Accepted);
    EXPECT_TRUE(boxes.shown.empty());
    // The dot is still drawn on the plain map.
    EXPECT_EQ(DotOnMap(screen), QPoint(81, 88));
}

// A latitude or longitude left wholly blank is accepted at OK, and the land question needs both.
TEST_F(PositionScreen, OkWithNothingOrHalfAPositionClosesWithoutTheLandQuestion) {
    CPositionDlg empty(app, {});
    EXPECT_EQ(Run(empty, [&] { Button(empty, kOk)->click(); }), QDialog::Accepted);
    EXPECT_EQ(empty.values().latDegrees, "");

    // A latitude in the Sahara's band without a longitude is not checked.
    CPositionDlg half(app, {});
    EXPECT_EQ(Run(half,
                  [&] {
                      Edit(half, kLatDeg)->setText("23");
                      Edit(half, kLatMin)->setText("00");
                      Button(half, kOk)->click();
                  }),
              QDialog::Accepted);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(half.values().latDegrees, "23");
    EXPECT_EQ(half.values().lonDegrees, "");
}

// Unlike a blank half, degrees without minutes or minutes without degrees are refused at OK, with
// the same message as a value out of range. One part is named at a time, so each OK here brings
// one box.
TEST_F(PositionScreen, OkNamesTheMissingPartAndPutsTheFocusOnIt) {
    CPositionDlg screen(app, {"35", "", "139", "45", "", true, true});
    boxes.Expect("00<=Latitude(min)<=59", kResultOk);
    boxes.Expect("000<=Longitude(deg)<=180", kResultOk);
    EXPECT_EQ(Run(screen,
                  [&] {
                      Button(screen, kOk)->click();
                      EXPECT_EQ(screen.focusWidget(), screen.control(kLatMin));
                      Edit(screen, kLatMin)->setText("30");
                      Edit(screen, kLonDeg)->setText("");
                      Button(screen, kOk)->click();
                      EXPECT_EQ(screen.focusWidget(), screen.control(kLonDeg));
                      EXPECT_TRUE(screen.isVisible());
                      Edit(screen, kLonDeg)->setText("139");
                      // Off the Boso peninsula, at sea.
                      Edit(screen, kLatDeg)->setText("34");
                      // 34 deg 30' N 141 deg 45' E is open sea, so no land question is added to
                      // the two boxes expected.
                      Edit(screen, kLonDeg)->setText("141");
                      Button(screen, kOk)->click();
                  }),
              QDialog::Accepted);
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_F(PositionScreen, EnterInAFieldRedrawsTheMapButDoesNotClose) {
    CPositionDlg screen(app, {"35", "30", "139", "45", "", true, true});
    ShowActive(screen);
    Edit(screen, kLonDeg)->setFocus(Qt::TabFocusReason);
    Edit(screen, kLonDeg)->setText("058");
    Edit(screen, kLatMin)->setText("36");
    Edit(screen, kLatDeg)->setText("34");
    EXPECT_EQ(DotOnMap(screen), QPoint(242, 74)) << "typing alone does not move the dot";
    // Return in a dialog normally presses its default button, which would close this screen; here
    // it must only take in the new parts.
    QTest::keyClick(Edit(screen, kLonDeg), Qt::Key_Return);
    EXPECT_TRUE(screen.isVisible());
    // 101 pixels to the left for 81 deg of longitude, and one down for the slightly lower
    // latitude.
    EXPECT_EQ(DotOnMap(screen), QPoint(141, 75)) << "34 deg 36' N 58 deg 45' E";
}

TEST_F(PositionScreen, HelpOpensItsPageInTheLanguageInForce) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        // Set before the screen is built; no announcement is needed for a screen that does not
        // exist yet.
        app.settings.Language = language;
        help.opened.clear();
        CPositionDlg screen(app, {});
        Button(screen, kHelp)->click();
        ASSERT_EQ(help.opened.size(), 1u);
        const std::string suffix = language == 1 ? "_J" : "_E";
        // Only the end of the address is compared, as what stands before it may vary. For language
        // 1 it reads Zerudi_J.CHM::/Capter11-2_J.htm; the spelling of the page name has to stay as
        // it is.
        EXPECT_NE(help.opened[0].find("Zerudi" + suffix + ".CHM::/Capter11-2" + suffix + ".htm"),
                  std::string::npos)
            << help.opened[0];
    }
}

TEST_F(PositionScreen, CaptionsFollowTheLanguageSwitch) {
    CPositionDlg screen(app, {});
    // Frames and labels are found by object name, the id written as text, while fields and buttons
    // come from control().
    auto frame = [&](int id) {
        return screen.findChild<QGroupBox*>(QString::number(id))->title().toStdString();
    };
    auto label = [&](int id) { return screen.findChild<QLabel*>(QString::number(id))->text().toStdString(); };
    auto button = [&](int id) {
        // The common base of radio and push buttons, so one lambda reads both.
        return static_cast<QAbstractButton*>(screen.control(id))->text().toStdString();
    };
    EXPECT_EQ(screen.windowTitle().toStdString(), "Observation position (Latitude, Longitude)");
    EXPECT_EQ(frame(11400), "Latitude");
    EXPECT_EQ(label(11401), "Deg");
    EXPECT_EQ(button(kSouth), "South latitude");
    EXPECT_EQ(button(kWest), "West longitude");
    EXPECT_EQ(frame(11410), "Quadrant of the globe");
    EXPECT_EQ(frame(11416), "Ship position");
    EXPECT_EQ(button(kOk), "OK");
    // The field has no caption of its own; its accessible name joins the frame's title and the
    // label beside it.
    EXPECT_EQ(Edit(screen, kLatDeg)->accessibleName().toStdString(), "Latitude Deg");
    app.settings.Language = 1;
    LanguageEvents::Instance().Announce(1);
    EXPECT_EQ(screen.windowTitle().toStdString(), app.LoadText(33106));
    // The Japanese text is stored under the control's own number.
    EXPECT_EQ(frame(11400), app.LoadText(11400));
    EXPECT_EQ(button(kWest), app.LoadText(11409));
    EXPECT_EQ(button(kCancel), app.LoadText(11413));
    EXPECT_EQ(frame(11416), app.LoadText(11416));
    app.settings.Language = 0;
    // Switching back proves that the captions follow in both directions on a screen that is
    // already built.
    LanguageEvents::Instance().Announce(0);
    EXPECT_EQ(frame(11405), "Longitude");
}

}  // namespace
