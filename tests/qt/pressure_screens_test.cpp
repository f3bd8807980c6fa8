// The pressure screens through their windows: the sea-level pressure worked
// from the card as the reading is picked, the refusals of the reading and of
// OK, the card renewed on the screen and stored only by the OK that closes
// it; the tendency screen's choice, barograph picture and amount checks;
// Help and the captions in both languages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>

#include "app/FixedDataFile.h"
#include "resources/MessageIds.h"
#include "screens/qt/CDynamicPicture.h"
#include "screens/qt/CPresureTendencyDlg.h"
#include "screens/qt/CSeaSurfacePressureDlg.h"
#include "support/ScreenFixture.h"
#include "support/ScreenScript.h"
#include "support/TempDir.h"

namespace {

// These numbers are also the object names of the controls: the helpers below turn an id into its
// decimal text and look the child up by it. An id that no longer matches the screen makes
// findChild return null, and the helpers dereference that without a check.
enum {
    kWhole = 1487,
    kTenth = 1488,
    kSeaLevel = 1501,
    kCorrection = 1502,
    kCheckDate = 1568,
    kCheckPort = 1494,
    kRenew = 8008,
    kUnderTen = 8010,
    kTenOrMore = 8011,
    kHour = 1497,
    kMinute = 1485,
    kOk = 8015,
    kCancel = 8016,
    kHelp = 8017,
};
// The types list depends on the row chosen in the comparisons list, so a test sets the comparison
// first. The frame around the types takes its title from that same row.
enum { kComparisons = 1284, kTypes = 1285, kAmount = 1287, kPicture = 1566, kTypeFrame = 10902 };
enum { kTendencyOk = 10906, kTendencyCancel = 10907, kTendencyHelp = 10908 };

// GoogleTest builds a new fixture for each test, so a card renewed and stored by one test cannot
// reach the next.
class PressureScreens : public ScreenFixture {
  protected:
    PressureScreens() {
        // The card of the worked example: full load, 20 m, index error +0.3.
        FixedShipData& card = app.fixedData;
        card.CardType = 0;
        // Load state 0 makes the full-load pair count, 20 m and +02.4. The ballast pair holds
        // other figures, so a screen that took the wrong pair would show +02.9 where +02.4 is
        // expected.
        card.LoadState = 0;
        card.CheckDate = "2012/10/04";
        card.CheckPort = "YOKOHAMA";
        card.InstrumentCorrection = "+0.3";
        card.HeightFullLoad = "20";
        card.CorrectionFullLoad = "+02.4";
        card.HeightInBallast = "24";
        card.CorrectionInBallast = "+02.9";
        // The path lies in the test's own temporary folder and the fixture writes nothing there. A
        // FIXDATA.DAT found later was therefore written by the screen under test.
        app.settings.FixedDataPath = folder / "FIXDATA.DAT";
    }

    // Reads the text at the moment of the call, so a test can look at a field between two steps
    // while the screen is still open.
    static QString Edit(QDialog& s, int id) { return s.findChild<QLineEdit*>(QString::number(id))->text(); }
    static QString Label(QDialog& s, int id) { return s.findChild<QLabel*>(QString::number(id))->text(); }
    static QListWidget* List(QDialog& s, int id) { return s.findChild<QListWidget*>(QString::number(id)); }
    // The picture number is the only trace of the barograph drawing that a test can compare. Two
    // choices with the same code differ in it.
    static int Picture(QDialog& s) {
        return s.findChild<CDynamicPicture*>(QString::number(kPicture))->picture();
    }
    // Tells whether the card has been stored at all, apart from what it holds. The tests use it to
    // show that nothing was written before the closing OK.
    bool FixedDataWritten() const { return std::filesystem::exists(folder / "FIXDATA.DAT"); }
    // Reads into a record of its own and not into app.fixedData, so that the card on disk and the
    // card in memory can be checked apart. The tests that call it check FixedDataWritten first, as
    // the outcome of the read is not looked at here.
    FixedShipData FixedDataOnDisk() const {
        FixedShipData read;
        ReadFixedDataFile(folder / "FIXDATA.DAT", platform.clock.utc, read);
        return read;
    }

    // As a member it is built before the constructor's body runs, which uses it for the card's
    // path.
    TempDir folder;
};

// ---- Sea-level pressure ---------------------------------------------------

TEST_F(PressureScreens, TheWorkedCardShowsPlus027AndTheSeaLevelPressure10127) {
    // The five values are the reading, the time choice, the hour, the minute and the air
    // temperature. With 15.0 degrees the height part is worked out for 20 m: 0.3 index error + 2.4
    // = +2.7, and 1010.0 + 2.7 = 1012.7.
    CSeaSurfacePressureDlg screen(app, {"1010.0", 0, "", "", "15.0"});
    EXPECT_EQ(Box(screen, kWhole)->currentText(), QStringLiteral("1010"));
    EXPECT_EQ(Box(screen, kTenth)->currentText(), QStringLiteral("0"));
    EXPECT_EQ(Edit(screen, kCorrection), QStringLiteral("+02.7"));
    EXPECT_EQ(Edit(screen, kSeaLevel), QStringLiteral("1012.7"));
    EXPECT_EQ(Label(screen, kCheckDate), QStringLiteral("2012/10/04"));
    EXPECT_EQ(Label(screen, kCheckPort), QStringLiteral("YOKOHAMA"));
    // Without an air temperature the card's correction of the loading state stands.
    CSeaSurfacePressureDlg noTemperature(app, {"1010.0", 0, "", "", ""});
    EXPECT_EQ(Edit(noTemperature, kCorrection), QStringLiteral("+02.4"));
    // Here the stored +02.4 is added as it stands: 1010.0 + 2.4 = 1012.4. The index error is not
    // added to it a second time.
    EXPECT_EQ(Edit(noTemperature, kSeaLevel), QStringLiteral("1012.4"));
}

TEST_F(PressureScreens, TheReadingOpensSplitAndTheListsHoldFourFigureHectopascals) {
    CSeaSurfacePressureDlg screen(app, {"998.7", 0, "", "", ""});
    QComboBox* whole = Box(screen, kWhole);
    EXPECT_EQ(whole->currentText(), QStringLiteral("998"));
    EXPECT_EQ(Box(screen, kTenth)->currentText(), QStringLiteral("7"));
    // The list entries have four figures, while the reading opens as the plain text 998. Both
    // forms therefore have to be understood as the same pressure.
    EXPECT_GE(whole->findText("0998"), 0);
    // The ends of the list match the limits in the refusal message: 0870 with tenth 0 gives 870.0,
    // and 1069 with tenth 9 gives 1069.9.
    EXPECT_EQ(whole->itemText(0), QStringLiteral("0870"));
    EXPECT_EQ(whole->itemText(whole->count() - 1), QStringLiteral("1069"));
    EXPECT_EQ(Box(screen, kTenth)->count(), 10);
    EXPECT_EQ(Box(screen, kHour)->count(), 24);
    EXPECT_EQ(Box(screen, kMinute)->itemText(59), QStringLiteral("59"));
    // The hour can only be picked, not typed, so the refusal of letters concerns the two lists of
    // the reading.
    EXPECT_FALSE(Box(screen, kHour)->isEditable());

    // A reading of blanks counts as no reading, so the sea-level field stays empty. The correction
    // still shows the index error of 0.3 alone, since the height part grows with the pressure and
    // there is none.
    CSeaSurfacePressureDlg empty(app, {"      ", 0, "", "", "15.0"});
    EXPECT_EQ(Box(empty, kWhole)->currentText(), QString());
    EXPECT_EQ(Edit(empty, kSeaLevel), QString());
    EXPECT_EQ(Edit(empty, kCorrection), QStringLiteral("+00.3"));
}

TEST_F(PressureScreens, EachKeystrokeOfTheReadingReducesItAgain) {
    CSeaSurfacePressureDlg screen(app, {"1010.0", 0, "", "", "15.0"});
    ShowActive(screen);
    QComboBox* whole = Box(screen, kWhole);
    whole->setFocus(Qt::TabFocusReason);
    // Without the selection the typed digits would be added to the 1010 already in the field
    // instead of replacing it.
    whole->lineEdit()->selectAll();
    QTest::keyClicks(whole->lineEdit(), "1000");
    // The last keystroke completes 1000, and the height part is still 2.4 after rounding: 1000.0 +
    // 2.7 = 1002.7.
    EXPECT_EQ(Edit(screen, kSeaLevel), QStringLiteral("1002.7"));
    QTest::keyClick(whole->lineEdit(), Qt::Key_Backspace);  // "100": a reading of 100.0 hPa
    // The height part shrinks with the pressure. At about 100 hPa it is a tenth of 2.4, rounded to
    // 0.2, so the sum is 100.0 + 0.3 + 0.2 = 100.5.
    EXPECT_EQ(Edit(screen, kSeaLevel), QStringLiteral("100.5"));
    QTest::keyClicks(whole->lineEdit(), "5");
    // Sets the whole text, so the last check rests on 1005 and not on what an editable list may
    // have completed after the typed 5.
    whole->lineEdit()->setText("1005");
    EXPECT_EQ(Edit(screen, kSeaLevel), QStringLiteral("1007.7"));
    // A reading of 100.0 is far outside the range, yet typing it raises no box. Otherwise the
    // officer would be stopped halfway through every number.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PressureScreens, LettersInAReadingListAreRefusedAsTheOfficerLeavesIt) {
    struct Row {
        int box;
        const char* text;
        const char* message;
    } rows[] = {{kWhole, "10a0", "870.0 <= Air pressure at sea level <= 1069.9"},
                {kTenth, "x", "Invalid value"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        // The presenter belongs to the fixture and serves both rows, so its record is emptied
        // before each. Without that the count of one box would fail on the second row.
        boxes.shown.clear();
        CSeaSurfacePressureDlg screen(app, {"1010.0", 0, "", "", "15.0"});
        ShowActive(screen);
        QComboBox* box = Box(screen, row.box);
        // The list must hold the focus before it can lose it, because the check hangs on leaving
        // the field.
        box->setFocus(Qt::TabFocusReason);
        box->setEditText(row.text);
        // The answer has to be laid ready before the focus moves, as the box comes up during the
        // move in the next line.
        boxes.Expect(row.message, kResultOk);
        Box(screen, kHour)->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(boxes.shown.size(), 1u);
        // After the refusal the focus is back on the faulty list and not on the hour list that was
        // asked for.
        EXPECT_EQ(screen.focusWidget(), box);
        EXPECT_EQ(Edit(screen, kSeaLevel), QStringLiteral("1012.7")) << "a refused text was reduced";
    }
    // On the way to Cancel nothing is said.
    boxes.shown.clear();
    CSeaSurfacePressureDlg screen(app, {"1010.0", 0, "", "", "15.0"});
    ShowActive(screen);
    Box(screen, kWhole)->setFocus(Qt::TabFocusReason);
    Box(screen, kWhole)->setEditText("x");
    // Cancel is pressed with the mouse, so the focus leaves the faulty list in the same way as in
    // the rows above, where that raised a box. The officer must be able to leave without mending
    // the text first.
    QTest::mouseClick(screen.control(kCancel), Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(screen.result(), QDialog::Rejected);
}

TEST_F(PressureScreens, OkHandsBackTheReadingAndTheTimeOfIt) {
    CSeaSurfacePressureDlg screen(app, {"1010.0", 0, "", "", "15.0"});
    EXPECT_TRUE(Checked(screen, kUnderTen));
    // Run carries out the steps while the dialog is open and gives back its result. The check on
    // Accepted therefore also proves that OK closed the screen.
    EXPECT_EQ(Run(screen,
                  [&] {
                      Box(screen, kWhole)->setEditText("1008");
                      Box(screen, kTenth)->setEditText("");
                      Click(screen, kTenOrMore);
                      Box(screen, kHour)->setCurrentText("11");
                      Box(screen, kMinute)->setCurrentText("45");
                      Click(screen, kOk);
                  }),
              QDialog::Accepted);
    const SeaLevelPressureValues v = screen.values();
    EXPECT_EQ(v.barometer, "1008.0");  // empty tenths are taken as 0
    EXPECT_EQ(v.timeChoice, 1);
    EXPECT_EQ(v.actualHour, "11");
    EXPECT_EQ(v.actualMinute, "45");

    // Opened with an actual time, the later choice is preset with it.
    CSeaSurfacePressureDlg later(app, {"1010.0", 1, "06", "40", ""});
    // Time choice 1 is what the first half handed back for the same button, so a stored choice
    // survives being opened again.
    EXPECT_TRUE(Checked(later, kTenOrMore));
    EXPECT_EQ(Box(later, kHour)->currentText(), QStringLiteral("06"));
    EXPECT_EQ(Box(later, kMinute)->currentText(), QStringLiteral("40"));
}

TEST_F(PressureScreens, OkRefusesWhatCannotBeReportedAndStaysOpen) {
    CSeaSurfacePressureDlg screen(app, {"", 0, "", "", "15.0"});
    // Three refusals are prepared in the order in which they must come, one for each OK that
    // leaves the screen open: hour missing, reading missing, pressure out of range.
    boxes.Expect("UTC hour no value", kResultOk);
    boxes.Expect("Sea surface pressure no value", kResultOk);
    boxes.Expect("870.0 <= Air pressure at sea level <= 1069.9", kResultOk);
    EXPECT_EQ(Run(screen,
                  [&] {
                      // The later choice makes the hour and minute compulsory. Only the minute is
                      // filled in, so the hour is what the first OK complains about, and the focus
                      // goes to it.
                      Click(screen, kTenOrMore);
                      Box(screen, kMinute)->setCurrentText("45");
                      Click(screen, kOk);
                      EXPECT_TRUE(screen.isVisible());
                      EXPECT_EQ(screen.focusWidget(), Box(screen, kHour));
                      Box(screen, kHour)->setCurrentText("11");
                      Click(screen, kOk);
                      EXPECT_TRUE(screen.isVisible());
                      EXPECT_EQ(screen.focusWidget(), Box(screen, kWhole));
                      // The range applies to the pressure at sea level and not to the reading.
                      // 1068.0 is below 1069.9 by itself and is refused only because the
                      // correction lifts it above.
                      Box(screen, kWhole)->setEditText("1068");
                      Box(screen, kTenth)->setEditText("0");  // 1070.7 at sea level
                      Click(screen, kOk);
                      EXPECT_TRUE(screen.isVisible());
                      // 1067.0 leaves 2.9 hPa up to the limit of 1069.9. That is enough room for
                      // the correction of this card, so this OK closes the screen.
                      Box(screen, kWhole)->setEditText("1067");
                      Box(screen, kTenth)->setEditText("0");
                      Click(screen, kOk);
                  }),
              QDialog::Accepted);
    EXPECT_EQ(screen.values().barometer, "1067.0");
}

TEST_F(PressureScreens, OkWithNothingEnteredClosesAndKeepsTheCard) {
    CSeaSurfacePressureDlg screen(app, {"", 0, "", "", ""});
    // An empty reading passes here because the time choice is still the first one. In the test
    // before, the same empty reading was refused once the later choice and an hour were set.
    EXPECT_EQ(Run(screen, [&] { Click(screen, kOk); }), QDialog::Accepted);
    EXPECT_EQ(screen.values().barometer, "");
    EXPECT_EQ(screen.values().actualHour, "");
    // An accepted OK writes the card even when it was not renewed, so the file appears with the
    // old height of 20 m.
    EXPECT_TRUE(FixedDataWritten());
    EXPECT_EQ(FixedDataOnDisk().HeightFullLoad, "20");
}

// The card screen over this one: the officer enters the new check (another
// port, the barometer now 22 m above the waterline at full load) and presses
// OK there.
void RenewCard(QWidget& card) {
    auto edit = [&card](int id) { return card.findChild<QLineEdit*>(QString::number(id)); };
    edit(1194)->setText("KOBE");
    edit(1844)->setText("22");
    qobject_cast<QAbstractButton*>(card.findChild<QWidget*>("1881"))->click();
}

TEST_F(PressureScreens, ARenewedCardIsShownAtOnceAndStoredByTheClosingOk) {
    CSeaSurfacePressureDlg screen(app, {"1010.0", 0, "", "", "15.0"});
    // The steps run in order, each on the screen it names: this one, then the card screen found by
    // its object name 265, then this one again. They start only when exec is called below.
    ScreenScript officer;
    officer.Then(screen, [&](QWidget&) { Click(screen, kRenew); })
        .Then("265", RenewCard)
        .Then(screen, [&](QWidget&) {
            EXPECT_EQ(Label(screen, kCheckPort), QStringLiteral("KOBE"));
            EXPECT_EQ(Edit(screen, kCorrection), QStringLiteral("+02.9"));  // 0.3 + 1010.3 x for 22 m
            // The reading has not been touched, so the new figure shows that the return from the
            // card screen works it out again: 1010.0 + 2.9 = 1012.9.
            EXPECT_EQ(Edit(screen, kSeaLevel), QStringLiteral("1012.9"));
            // Until OK the renewed card is held by the screen alone. The label shows KOBE while
            // the application's card still says YOKOHAMA, and this is what allows Cancel to drop
            // the renewal.
            EXPECT_EQ(app.fixedData.CheckPort, "YOKOHAMA") << "the card was stored before OK";
            EXPECT_FALSE(FixedDataWritten());
            Click(screen, kOk);
        });
    EXPECT_EQ(screen.exec(), QDialog::Accepted);
    // Expectations inside a step count only if the step ran. This catches a script that stopped
    // before its last screen.
    EXPECT_TRUE(officer.Done());
    EXPECT_EQ(app.fixedData.CheckPort, "KOBE");
    EXPECT_EQ(app.fixedData.HeightFullLoad, "22");
    ASSERT_TRUE(FixedDataWritten());
    // Memory and disk are checked apart, since a card stored in one place only would be lost or
    // outdated at the next start.
    EXPECT_EQ(FixedDataOnDisk().CheckPort, "KOBE");
    EXPECT_EQ(FixedDataOnDisk().HeightFullLoad, "22");
}

// Fault mended: a refused OK stored the renewed card and wrote FIXDATA.DAT,
// so the Cancel that followed could not undo the renewal.
TEST_F(PressureScreens, ARenewedCardIsForgottenByCancelAfterARefusedOk) {
    CSeaSurfacePressureDlg screen(app, {"1010.0", 0, "", "", "15.0"});
    boxes.Expect("870.0 <= Air pressure at sea level <= 1069.9", kResultOk);
    ScreenScript officer;
    officer.Then(screen, [&](QWidget&) { Click(screen, kRenew); })
        .Then("265", RenewCard)
        .Then(screen, [&](QWidget&) {
            // With the tenths still 0 the reading is 1069.0, and the renewed card adds close to 3
            // hPa. The result is above 1069.9, so the OK is refused with the renewal still
            // pending.
            Box(screen, kWhole)->setEditText("1069");
            Click(screen, kOk);
            EXPECT_TRUE(screen.isVisible());
            EXPECT_EQ(app.fixedData.CheckPort, "YOKOHAMA") << "a refused OK stored the card";
            EXPECT_FALSE(FixedDataWritten()) << "a refused OK wrote FIXDATA.DAT";
            Click(screen, kCancel);
        });
    EXPECT_EQ(screen.exec(), QDialog::Rejected);
    EXPECT_TRUE(officer.Done());
    EXPECT_EQ(app.fixedData.CheckPort, "YOKOHAMA");
    EXPECT_EQ(app.fixedData.HeightFullLoad, "20");
    EXPECT_FALSE(FixedDataWritten());
}

TEST_F(PressureScreens, ACardScreenLeftWithCancelChangesNothing) {
    CSeaSurfacePressureDlg screen(app, {"1010.0", 0, "", "", "15.0"});
    ScreenScript officer;
    officer.Then(screen, [&](QWidget&) { Click(screen, kRenew); })
        .Then("265",
              [](QWidget& card) {
                  // The port is typed but the card screen is left by its other button, so the text
                  // has to be dropped with it.
                  card.findChild<QLineEdit*>("1194")->setText("KOBE");
                  qobject_cast<QAbstractButton*>(card.findChild<QWidget*>("1882"))->click();
              })
        .Then(screen, [&](QWidget&) {
            EXPECT_EQ(Label(screen, kCheckPort), QStringLiteral("YOKOHAMA"));
            // The screen is closed with OK on purpose. OK stores whatever card the screen holds,
            // so a renewal wrongly kept would reach app.fixedData here.
            Click(screen, kOk);
        });
    EXPECT_EQ(screen.exec(), QDialog::Accepted);
    EXPECT_EQ(app.fixedData.CheckPort, "YOKOHAMA");
}

// ---- Tendency --------------------------------------------------------------

TEST_F(PressureScreens, TheTendencyScreenOpensOnTheChoiceOfAAndPpp) {
    // Each row gives the code and amount on opening, then the expected comparison, type, number of
    // types and picture, and last the code handed back. A row of -1 is what Qt gives for a list
    // with nothing chosen.
    struct Row {
        const char* a;
        const char* ppp;
        int comparison, type, types, picture;
        const char* back;
    } rows[] = {
        {"2", "01.5", 0, 2, 4, 229, "2"}, {"7", "00.5", 1, -1, 3, 0, "7"},  {"/", "", 3, -1, 0, 249, "/"},
        {"", "", -1, -1, 0, 0, ""},       {"8", "03.1", 2, 3, 4, 226, "8"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.a) + " / " + row.ppp);
        CPresureTendencyDlg screen(app, {row.a, row.ppp});
        EXPECT_EQ(List(screen, kComparisons)->currentRow(), row.comparison);
        EXPECT_EQ(List(screen, kTypes)->currentRow(), row.type);
        EXPECT_EQ(List(screen, kTypes)->count(), row.types);
        EXPECT_EQ(Picture(screen), row.picture);
        EXPECT_EQ(Edit(screen, kAmount).toStdString(), row.ppp);
        // OK is pressed without any change, so the screen must return the code and the amount
        // exactly as they came in.
        EXPECT_EQ(Run(screen, [&] { Click(screen, kTendencyOk); }), QDialog::Accepted);
        EXPECT_EQ(screen.values().a, row.back);
        EXPECT_EQ(screen.values().ppp, row.ppp);
    }
}

// The code alone does not identify the choice. Code 0 stands under comparisons 0 and 1, and code 5
// under 1 and 2; only the pictures, 236 against 227 and 233 against 232, keep them apart.
TEST_F(PressureScreens, EachTendencyChoicePicksItsCodeAndItsTrace) {
    struct Row {
        int comparison, type;
        const char* a;
        int picture;
    } rows[] = {
        {0, 0, "0", 236}, {0, 1, "1", 228}, {0, 2, "2", 229}, {0, 3, "3", 230},
        {1, 0, "0", 227}, {1, 1, "4", 231}, {1, 2, "5", 233}, {2, 0, "5", 232},
        {2, 1, "6", 234}, {2, 2, "7", 235}, {2, 3, "8", 226}, {3, -1, "/", 249},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("a ") + row.a);
        CPresureTendencyDlg screen(app, {"", ""});
        List(screen, kComparisons)->setCurrentRow(row.comparison);
        // A comparison picked starts from its first type.
        EXPECT_EQ(List(screen, kTypes)->currentRow(), row.comparison == 3 ? -1 : 0);
        // The last comparison has no types, so nothing more is picked for it, and it gives the
        // slash and picture 249 by itself.
        if (row.type >= 0) List(screen, kTypes)->setCurrentRow(row.type);
        EXPECT_EQ(Picture(screen), row.picture);
        // The list text may carry blanks around it that the frame title does not, hence the
        // trimming.
        EXPECT_EQ(screen.findChild<QGroupBox*>(QString::number(kTypeFrame))->title(),
                  List(screen, kComparisons)->item(row.comparison)->text().trimmed());
        // The amount is left empty throughout, and OK accepts that with each code in the table,
        // also with 4, whose amount is checked only once there is one.
        EXPECT_EQ(Run(screen, [&] { Click(screen, kTendencyOk); }), QDialog::Accepted);
        EXPECT_EQ(screen.values().a, row.a);
    }
}

TEST_F(PressureScreens, TheTendencyAmountIsCheckedAgainstTheChoice) {
    // Steady (a = 4) with a change of 0.3 hPa.
    CPresureTendencyDlg steady(app, {"", ""});
    boxes.Expect("Element(Type of tendency) equal 4", kResultOk);
    EXPECT_EQ(Run(steady,
                  [&] {
                      // Comparison 1 with type 1 gives code 4, as in the table above. A steady
                      // pressure allows no change, so 00.3 is refused and 00.0 is accepted.
                      List(steady, kComparisons)->setCurrentRow(1);
                      List(steady, kTypes)->setCurrentRow(1);
                      steady.findChild<QLineEdit*>(QString::number(kAmount))->setText("00.3");
                      Click(steady, kTendencyOk);
                      EXPECT_TRUE(steady.isVisible());
                      EXPECT_EQ(steady.focusWidget(), steady.control(kAmount));
                      steady.findChild<QLineEdit*>(QString::number(kAmount))->setText("00.0");
                      Click(steady, kTendencyOk);
                  }),
              QDialog::Accepted);
    EXPECT_EQ(steady.values().a, "4");
    EXPECT_EQ(steady.values().ppp, "00.0");

    // 16.0 is asked about, 25.1 refused, a point last refused as the shape.
    CPresureTendencyDlg large(app, {"2", "01.5"});
    // There are two limits. Above 15 the officer is asked and may insist, while above 25.0 the
    // amount is refused outright. The answers are laid out in the order of the four presses of OK.
    boxes.Expect("Amount of tendency<=15", kResultNo);
    boxes.Expect("00.0<=Amount of tendency<=25.0", kResultOk);
    boxes.Expect("00.0<=Amount of tendency<=25.0", kResultOk);
    boxes.Expect("Amount of tendency<=15", kResultYes);
    EXPECT_EQ(Run(large,
                  [&] {
                      auto* amount = large.findChild<QLineEdit*>(QString::number(kAmount));
                      for (const char* text : {"16.0", "25.1", "1."}) {
                          amount->setText(text);
                          Click(large, kTendencyOk);
                          EXPECT_TRUE(large.isVisible()) << text;
                      }
                      // The same 16.0 that stayed open after No now closes the screen after Yes,
                      // so the answer decides and not the amount.
                      amount->setText("16.0");
                      Click(large, kTendencyOk);
                  }),
              QDialog::Accepted);
    EXPECT_EQ(large.values().ppp, "16.0");
}

TEST_F(PressureScreens, LeavingTheAmountFormatsItOrTakesTheFocusBack) {
    CPresureTendencyDlg screen(app, {"4", "00.0"});
    ShowActive(screen);
    auto* amount = screen.findChild<QLineEdit*>(QString::number(kAmount));
    amount->setFocus(Qt::TabFocusReason);
    amount->setText("1.5");
    // Left on its own the amount meets its range only: a = 4 is judged at OK.
    List(screen, kComparisons)->setFocus(Qt::TabFocusReason);
    // The missing leading zero is added on leaving, so 1.5 takes the two-figure form in which the
    // amount is stored.
    EXPECT_EQ(amount->text(), QStringLiteral("01.5"));
    EXPECT_TRUE(boxes.shown.empty());
    amount->setFocus(Qt::TabFocusReason);
    // A blank between the figures makes the text unusable, and the message is the one for the
    // range.
    amount->setText("2 6");
    boxes.Expect("00.0<=Amount of tendency<=25.0", kResultOk);
    List(screen, kComparisons)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(screen.focusWidget(), amount);
}

// ---- Both --------------------------------------------------------------------

TEST_F(PressureScreens, HelpOpensEachScreensPageInTheLanguageInForce) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        app.settings.Language = language;
        const std::string suffix = language == 1 ? "_J.htm" : "_E.htm";
        help.opened.clear();
        CSeaSurfacePressureDlg pressure(app, {"1010.0", 0, "", "", ""});
        Click(pressure, kHelp);
        CPresureTendencyDlg tendency(app, {"2", "01.5"});
        Click(tendency, kTendencyHelp);
        // Stops the test before the two entries are read, as indexing a shorter list would be
        // undefined.
        ASSERT_EQ(help.opened.size(), 2u);
        // Only the page name and its language ending are looked for, so the folder in which the
        // help pages lie does not matter.
        EXPECT_NE(help.opened[0].find("Capter11-4" + suffix), std::string::npos) << help.opened[0];
        EXPECT_NE(help.opened[1].find("Capter11-5" + suffix), std::string::npos) << help.opened[1];
    }
}

TEST_F(PressureScreens, CaptionsFollowTheLanguageAlsoOnASwitch) {
    CSeaSurfacePressureDlg pressure(app, {"1010.0", 0, "", "", ""});
    CPresureTendencyDlg tendency(app, {"2", "01.5"});
    EXPECT_EQ(pressure.windowTitle(), QStringLiteral("Air pressure"));
    EXPECT_EQ(tendency.windowTitle(), QStringLiteral("Air pressure tendency"));
    EXPECT_EQ(qobject_cast<QAbstractButton*>(pressure.control(kRenew))->text(),
              QStringLiteral("Renew barometer check result"));
    EXPECT_TRUE(List(tendency, kTypes)->item(2)->text().contains("Increasing (steadily or unsteadily)"));
    // The setting is changed before the announcement, so a screen that reads it while handling the
    // event already finds Japanese. Both screens were built before this and must change while
    // open.
    app.settings.Language = 1;
    LanguageEvents::Instance().Announce(1);
    EXPECT_EQ(pressure.windowTitle(), QString::fromUtf8("海面気圧入力補助画面"));
    EXPECT_EQ(tendency.windowTitle(), QString::fromUtf8("気圧変化"));
    EXPECT_EQ(qobject_cast<QAbstractButton*>(pressure.control(kRenew))->text(),
              QString::fromUtf8("気圧計点検結果の更新"));
    // The port is data from the card and not a caption, so the switch must leave it alone.
    EXPECT_EQ(Label(pressure, kCheckPort), QStringLiteral("YOKOHAMA"));
    EXPECT_TRUE(
        List(tendency, kTypes)->item(2)->text().contains(QString::fromUtf8("上昇（一様または不規則）")));
    // The entries of the list get new texts on the switch, and the chosen row must survive that,
    // or OK would return another code.
    EXPECT_EQ(List(tendency, kTypes)->currentRow(), 2) << "the switch lost the choice";
    EXPECT_EQ(tendency.findChild<QGroupBox*>(QString::number(kTypeFrame))->title(),
              QString::fromUtf8("0-3   3時間前より気圧が上昇した"));
}

}  // namespace
