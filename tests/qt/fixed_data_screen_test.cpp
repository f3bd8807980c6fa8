// The fixed data screen: start-up with and without a complete FIXDATA.DAT,
// the checks on leaving the call sign, IMO number and maker, OK's boxes and
// focus, the choices that change other controls, the barometer group laid
// out by card type and the areas that open the card and folder screens.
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
#include "app/FixedDataFile.h"
#include "app/qt/CFixDataDlg.h"
#include "app/qt/CKataInputDlg.h"
#include "app/qt/CKataSelectDlg.h"
#include "app/qt/CVosClimDlg.h"
#include "app/qt/LanguageEvents.h"
#include "platform/fake/FakePlatform.h"
#include "support/RecordingHelp.h"
#include "support/ScreenScript.h"
#include "support/ScriptedPresenter.h"
#include "support/TempDir.h"
#include "support/TestShip.h"

namespace {

const std::string kFullWidthJA1234 =
    "\xEF\xBC\xAA\xEF\xBC\xA1\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93\xEF\xBC\x94";

// A registered VOSClim ship with a card for both loading states, complete
// enough for OK to pass.
class FixedDataScreen : public ::testing::Test {
  protected:
    FixedDataScreen() {
        app.settings.Language = 0;
        app.SetBoxPresenter(&boxes);
        app.SetHelpViewer(&help);
        platform.paths.program = "/opt/zerudi/";
        platform.clock.local = {2013, 11, 28, 21, 5, 0};
        platform.clock.utc = {2013, 11, 28, 12, 5, 0};
        app.settings.DefaultSaveFolder = "/ship/zerudi/data/";
    }

    std::string WriteShip(const FixedShipData& ship) {
        const std::string path = dir / "FIXDATA.DAT";
        EXPECT_TRUE(WriteFixedDataFile(path, ship, platform.clock.local));
        return path;
    }

    // Opens the screen in menu mode on path and runs act inside its event
    // loop; the screen is then cancelled unless act closed it.
    int RunWith(CFixDataDlg& screen, const std::string& path, std::function<void(CFixDataDlg&)> act,
                bool startUp = false) {
        screen.SetFilePath(path);
        screen.SetStartUp(startUp);
        bool ran = false;
        screensAhead.Then(screen, [&screen, &ran, act](QWidget&) {
            ran = true;
            screen.activateWindow();
            if (QTest::qWaitForWindowActive(&screen))
                act(screen);
            else
                ADD_FAILURE() << "the screen never became active";
            if (screen.isVisible()) screen.reject();
        });
        const int result = screen.Run();
        EXPECT_TRUE(ran) << "the screen did not wait for the officer";
        return result;
    }

    static QLineEdit* Edit(const CFixDataDlg& d, int id) { return qobject_cast<QLineEdit*>(d.control(id)); }
    static QAbstractButton* Button(const CFixDataDlg& d, int id) {
        return qobject_cast<QAbstractButton*>(d.control(id));
    }
    static std::string Text(const CFixDataDlg& d, int id) { return Edit(d, id)->text().toStdString(); }
    // A click on the button's circle, as the officer clicks it: the button
    // stretches over its frame and its middle may lie past the caption.
    static void ClickRadio(const CFixDataDlg& d, int id) {
        QWidget* radio = d.control(id);
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    }

    FakePlatform platform;
    FileStartupSteps screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};
    ScriptedPresenter boxes;
    RecordingHelp help;
    TempDir dir;
    // The screens a test opens, answered as they come; one that nobody
    // expected fails the test and is closed.
    ScreenScript screensAhead;
};

TEST_F(FixedDataScreen, StartUpWithACompleteFileAcceptsItselfUnseen) {
    const std::string path = WriteShip(testship::EveryFixedValueFilled());
    CFixDataDlg screen(app);
    screen.SetFilePath(path);
    screen.SetStartUp(true);
    EXPECT_EQ(screen.Run(), QDialog::Accepted);
    EXPECT_TRUE(screen.AcceptedUnseen());
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(screen.ReadResult(), FixedDataReadResult::Loaded);
    const FixedShipData values = screen.Values();
    EXPECT_EQ(values.CallSign, testship::kCallSign);
    EXPECT_EQ(values.CardType, 0);
    EXPECT_EQ(values.LoadState, 1);
    EXPECT_EQ(values.DeckCargoHeight, "07");
    EXPECT_EQ(values.LoadLineDeparture, "+05");
    EXPECT_DOUBLE_EQ(values.TemperatureUnit, 0.5);
    EXPECT_DOUBLE_EQ(values.HumidityUnit, 0.1);
    EXPECT_EQ(values.SstMethodInUse, 2);
}

TEST_F(FixedDataScreen, FileOfTheWrongLengthOrMenuModeWaitsForTheOfficer) {
    struct Row {
        const char* name;
        bool wrongLength;
        bool startUp;
        FixedDataReadResult result;
        const char* callSign;
    } rows[] = {
        {"start-up with a 154-byte file keeps the defaults", true, true, FixedDataReadResult::WrongLength,
         "*******"},
        {"start-up without a file", false, true, FixedDataReadResult::FileAbsent, "*******"},
        {"menu mode with a complete file shows it", false, false, FixedDataReadResult::Loaded,
         testship::kCallSign},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string path = dir / "none.dat";
        if (row.wrongLength) {
            path = dir / "short.dat";
            WriteBytes(path, std::string(154, '0'));
        } else if (row.result == FixedDataReadResult::Loaded) {
            path = WriteShip(testship::EveryFixedValueFilled());
        }
        CFixDataDlg screen(app);
        std::string shownCallSign;
        const int result = RunWith(
            screen, path, [&](CFixDataDlg& s) { shownCallSign = Text(s, 1191); }, row.startUp);
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_FALSE(screen.AcceptedUnseen());
        EXPECT_EQ(screen.ReadResult(), row.result);
        EXPECT_EQ(shownCallSign, row.callSign);
    }
}

TEST_F(FixedDataScreen, LeavingTheIdentityFieldsCleansOrRefuses) {
    struct Row {
        const char* name;
        int id;
        std::string typed;
        std::string shown;
        int message;  // 0: accepted
    } rows[] = {
        {"full-width call sign becomes ASCII capitals", 1191, kFullWidthJA1234, "JA1234", 0},
        {"lower-case call sign", 1191, "ja1234", "ja1234", 33343},
        {"eight capitals", 1191, "ABCDEFGH", "ABCDEFGH", 33343},
        {"IMO number of six figures", 39011, "907472", "907472", 39017},
        {"empty IMO number", 39011, "", "", 0},
        {"maker in lower case", 39012, "marine sensors", "marine sensors", 39018},
        {"maker in capitals, points and commas", 39012, "MARINE SENSORS CO., LTD.",
         "MARINE SENSORS CO., LTD.", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CFixDataDlg screen(app);
        RunWith(screen, WriteShip(testship::EveryFixedValueFilled()), [&](CFixDataDlg& s) {
            QLineEdit* field = Edit(s, row.id);
            field->setFocus();
            field->setText(QString::fromStdString(row.typed));
            if (row.message) boxes.Expect(app.LoadText(row.message), kResultOk);
            // Leave the field for the next box, as Tab does.
            Edit(s, row.id == 1191 ? 39011 : 1191)->setFocus(Qt::TabFocusReason);
            EXPECT_TRUE(boxes.Done());
            EXPECT_EQ(Text(s, row.id), row.shown);
            if (row.message) {
                EXPECT_EQ(s.focusWidget(), field);
                EXPECT_EQ(field->selectedText().toStdString(), row.shown);
            } else {
                EXPECT_NE(s.focusWidget(), field);
            }
        });
    }
}

TEST_F(FixedDataScreen, CancelPressedWithTheMouseSkipsTheLeavingCheck) {
    CFixDataDlg screen(app);
    const int result = RunWith(screen, WriteShip(testship::EveryFixedValueFilled()), [&](CFixDataDlg& s) {
        Edit(s, 1191)->setFocus();
        Edit(s, 1191)->setText("lower");
        // No box is expected: the scripted presenter fails the test on one.
        QTest::mouseClick(Button(s, 11531), Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Rejected);
}

// The press that took the focus from a refused field was answered by the
// refusal's box: OK must not run and show the same refusal a second time.
TEST_F(FixedDataScreen, ClickOnOkThatARefusalAnsweredDoesNotPressOk) {
    CFixDataDlg screen(app);
    RunWith(screen, WriteShip(testship::EveryFixedValueFilled()), [&](CFixDataDlg& s) {
        Edit(s, 1191)->setFocus();
        Edit(s, 1191)->setText("jgqh");
        boxes.Expect(app.LoadText(33343), kResultOk);
        QTest::mouseClick(Button(s, 11530), Qt::LeftButton);
        EXPECT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(s.focusWidget(), s.control(1191));
        // The next click is the officer's own again.
        Edit(s, 1191)->setText("JGQH");
        QTest::mouseClick(Button(s, 11530), Qt::LeftButton);
        EXPECT_FALSE(s.isVisible());
    });
    EXPECT_EQ(screen.result(), QDialog::Accepted);
}

TEST_F(FixedDataScreen, CancelHandsBackTheValuesAsRead) {
    CFixDataDlg screen(app);
    const int result = RunWith(screen, WriteShip(testship::EveryFixedValueFilled()), [&](CFixDataDlg& s) {
        Edit(s, 1191)->setFocus();
        Edit(s, 1191)->setText("7JDA");
        ClickRadio(s, 11524);  // unregistered: the VOSClim values go
        ClickRadio(s, 39016);  // computed humidity: 1 %
        ClickRadio(s, 11529);  // 1 degC
        QTest::keyClick(&s, Qt::Key_Escape);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    const FixedShipData values = screen.Values();
    EXPECT_EQ(values.CallSign, testship::kCallSign);
    EXPECT_EQ(values.VosClimStatus, 0);
    EXPECT_EQ(values.DeckCargoHeight, "07");
    EXPECT_EQ(values.HumidityMethod, 0);
    EXPECT_DOUBLE_EQ(values.HumidityUnit, 0.1);
    EXPECT_DOUBLE_EQ(values.TemperatureUnit, 0.5);
}

TEST_F(FixedDataScreen, OkRefusesWithItsBoxAndFocus) {
    struct Row {
        const char* name;
        std::function<void(FixedShipData&)> change;
        std::string expected;  // part of the box's text
        const char* title;
        int focus;
        bool selected;
    } rows[] = {
        {"call sign not entered", [](auto& f) { f.CallSign = "*******"; }, "Please input your callsign.",
         "ZERUDI for WIN", 1191, false},
        {"no card type", [](auto& f) { f.CardType = -1; },
         "Please select a type of your barometer correction card.", "ZERUDI for WIN", 0, false},
        {"check date before 2000", [](auto& f) { f.CheckDate = "1999/12/31"; }, "<= 2013/11/28)",
         "Checkdate Input Error", 1193, true},
        {"check date tomorrow", [](auto& f) { f.CheckDate = "2013/11/29"; }, "<= 2013/11/28)",
         "Checkdate Input Error", 1193, true},
        {"instrument correction 50.1", [](auto& f) { f.InstrumentCorrection = "50.1"; },
         "-50hPa <= Correction value <= 50hPa", "ZERUDI for WIN", 1846, true},
        {"full load 30 m above ballast 20 m",
         [](auto& f) { f.HeightFullLoad = "30", f.HeightInBallast = "20"; }, "At full load <= In ballast",
         "ZERUDI for WIN", 1844, true},
        {"apparent wind with Beaufort estimate", [](auto& f) { f.WindInput = 1, f.WindMethod = 0; },
         "can't be selected at the same time", "ZERUDI for WIN", 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FixedShipData ship = testship::EveryFixedValueFilled();
        row.change(ship);
        // FIXDATA.DAT has no way to say "no card chosen": only a ship without a file has none.
        const bool noCard = ship.CardType == -1;
        CFixDataDlg screen(app);
        RunWith(screen, noCard ? dir / "none.dat" : WriteShip(ship), [&](CFixDataDlg& s) {
            if (noCard) Edit(s, 1191)->setText("JGQH");
            Edit(s, 39011)->setFocus();
            boxes.Expect(row.expected, kResultOk);
            s.OnOK();
            ASSERT_TRUE(boxes.Done());
            EXPECT_EQ(boxes.shown.back().title, row.title);
            EXPECT_TRUE(s.isVisible());
            if (row.focus) {
                EXPECT_EQ(s.focusWidget(), s.control(row.focus));
                EXPECT_EQ(Edit(s, row.focus)->hasSelectedText(), row.selected);
            }
        });
        EXPECT_NE(screen.result(), QDialog::Accepted);
    }
}

TEST_F(FixedDataScreen, OkShowsTheNormalisedCorrectionsAndHandsOverTheValues) {
    FixedShipData ship = testship::EveryFixedValueFilled();
    ship.InstrumentCorrection = "-50";
    ship.CorrectionFullLoad = "1";
    ship.CorrectionInBallast = "+1.9";
    ship.HeightFullLoad = "200";
    ship.HeightInBallast = "200";
    CFixDataDlg screen(app);
    std::vector<std::string> shown;
    const int result = RunWith(screen, WriteShip(ship), [&](CFixDataDlg& s) {
        Edit(s, 1191)->setText(QString::fromStdString(kFullWidthJA1234));
        s.OnOK();
        for (int id : {1191, 1846, 1842, 1843}) shown.push_back(Text(s, id));
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(shown, (std::vector<std::string>{"JA1234", "-50.0", "+01.0", "+01.9"}));
    const FixedShipData values = screen.Values();
    EXPECT_EQ(values.CallSign, "JA1234");
    EXPECT_EQ(values.InstrumentCorrection, "-50.0");
    EXPECT_EQ(values.HeightInBallast, "200");
}

TEST_F(FixedDataScreen, ApparentWindWithBeaufortIsRefusedAtOnceAndAtOk) {
    FixedShipData ship = testship::EveryFixedValueFilled();
    ship.WindInput = 1;  // the apparent wind, by anemometer
    CFixDataDlg screen(app);
    RunWith(screen, WriteShip(ship), [&](CFixDataDlg& s) {
        ASSERT_TRUE(Button(s, 11507)->isChecked());  // apparent wind
        boxes.Expect(app.LoadText(33405), kResultOk);
        ClickRadio(s, 11509);  // by Beaufort scale
        EXPECT_TRUE(boxes.Done());
        EXPECT_TRUE(Button(s, 11509)->isChecked()) << "the choice stays as made";
        boxes.Expect(app.LoadText(33405), kResultOk);
        s.OnOK();
        EXPECT_TRUE(boxes.Done());
        EXPECT_TRUE(s.isVisible());
        ClickRadio(s, 11506);  // true wind: no box
        s.OnOK();
        EXPECT_FALSE(s.isVisible());
    });
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_EQ(screen.Values().WindInput, 0);
    EXPECT_EQ(screen.Values().WindMethod, 0);
}

TEST_F(FixedDataScreen, ChoicesChangeTheControlsThatDependOnThem) {
    CFixDataDlg screen(app);
    RunWith(screen, WriteShip(testship::EveryFixedValueFilled()), [&](CFixDataDlg& s) {
        // Humidity computed from dry bulb and dew point is reported to 1 %.
        ClickRadio(s, 39016);
        EXPECT_TRUE(Button(s, 39003)->isChecked());
        EXPECT_FALSE(Button(s, 39002)->isEnabled());
        EXPECT_FALSE(Button(s, 39003)->isEnabled());
        ClickRadio(s, 39015);
        EXPECT_TRUE(Button(s, 39002)->isEnabled());
        EXPECT_TRUE(Button(s, 39003)->isChecked());

        // No weather station: no maker.
        EXPECT_TRUE(Edit(s, 39012)->isEnabled());
        ClickRadio(s, 39014);
        EXPECT_EQ(Text(s, 39012), "");
        EXPECT_FALSE(Edit(s, 39012)->isEnabled());

        // An unregistered ship has no VOSClim values.
        EXPECT_TRUE(Button(s, 11533)->isEnabled());
        ClickRadio(s, 11524);
        EXPECT_FALSE(Button(s, 11533)->isEnabled());
        ClickRadio(s, 11523);
        EXPECT_TRUE(Button(s, 11533)->isEnabled());
        s.OnOK();
    });
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    const FixedShipData values = screen.Values();
    EXPECT_DOUBLE_EQ(values.HumidityUnit, 1.0);
    EXPECT_EQ(values.AwsFitted, 0);
    EXPECT_EQ(values.AwsManufacturer, "");
    EXPECT_EQ(values.VosClimStatus, 0);
    EXPECT_EQ(values.DeckCargoHeight, "");
    EXPECT_EQ(values.LoadLineDeparture, "");
}

TEST_F(FixedDataScreen, BarometerGroupIsLaidOutByCardType) {
    const std::vector<int> typeZero = {1193, 1194, 1846, 1849, 1850, 1844, 1842, 1845, 1843};
    struct Row {
        int cardType;
        std::vector<int> shown;
        std::vector<int> hidden;
    } rows[] = {
        {-1, {1868}, {1193, 1194, 1192, 1846, 1849, 1850, 1844, 1842, 1845, 1843}},
        {0, typeZero, {1192, 1868}},
        {1, {1193, 1194, 1192}, {1846, 1849, 1850, 1844, 1842, 1845, 1843, 1868}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cardType);
        FixedShipData ship = testship::EveryFixedValueFilled();
        ship.CardType = row.cardType;
        CFixDataDlg screen(app);
        RunWith(screen, row.cardType == -1 ? dir / "none.dat" : WriteShip(ship), [&](CFixDataDlg& s) {
            for (int id : row.shown) EXPECT_TRUE(s.control(id)->isVisible()) << id;
            for (int id : row.hidden) EXPECT_FALSE(s.control(id)->isVisible()) << id;
            for (int id : {1193, 1194, 1192, 1846, 1844, 1842, 1845, 1843})
                EXPECT_TRUE(Edit(s, id)->isReadOnly()) << id;
            EXPECT_FALSE(Button(s, 1849)->isEnabled());
            EXPECT_FALSE(Button(s, 1850)->isEnabled());
        });
    }
}

TEST_F(FixedDataScreen, NoCardYetAsksForTheTypeThenTheCard) {
    CFixDataDlg screen(app);
    bool typeAsked = false, cardAsked = false;
    RunWith(screen, dir / "none.dat", [&](CFixDataDlg& s) {
        Edit(s, 1191)->setText("JGQH");
        screensAhead.Then<CKataSelectDlg>([&](CKataSelectDlg& select) {
            typeAsked = true;
            static_cast<QRadioButton*>(select.control(1841))->setChecked(true);
            select.OnOK();
        });
        screensAhead.Then<CKataInputDlg>([&](CKataInputDlg& card) {
            cardAsked = true;
            card.findChild<QLineEdit*>("1193")->setText("2013/04/01");
            card.findChild<QLineEdit*>("1194")->setText("KOBE");
            card.findChild<QLineEdit*>("1192")->setText("+1.5");
            card.OnOK();
        });
        // The keyboard reaches the group and opens it as a click does.
        s.control(11502)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(s.control(11502), Qt::Key_Space);
        EXPECT_TRUE(s.control(1192)->isVisible());
        EXPECT_FALSE(s.control(1868)->isVisible());
        EXPECT_EQ(Text(s, 1192), "+1.5");
        s.OnOK();
    });
    EXPECT_TRUE(typeAsked);
    EXPECT_TRUE(cardAsked);
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_EQ(screen.Values().CardType, 1);
    EXPECT_EQ(screen.Values().TotalCorrection, "+01.5");
}

TEST_F(FixedDataScreen, CancelledTypeChoiceOpensNoCard) {
    CFixDataDlg screen(app);
    RunWith(screen, dir / "none.dat", [&](CFixDataDlg& s) {
        // A card screen after the cancelled choice would be a screen
        // nobody expected: it fails the test.
        screensAhead.Then<CKataSelectDlg>([](CKataSelectDlg& select) { select.reject(); });
        QTest::mouseClick(s.control(11502), Qt::LeftButton, {}, QPoint(20, 20));
        EXPECT_TRUE(s.control(1868)->isVisible());
    });
}

TEST_F(FixedDataScreen, FolderAreasOpenTheFolderScreen) {
    app.settings.ReportFolder = "";
    app.settings.LogbookFolder = "/ship/logbook/";
    std::vector<std::pair<FolderKind, std::string>> asked;
    CFixDataDlg screen(app);
    screen.SetFolderSelector([&](FolderKind kind, const std::string& start, QWidget* parent) {
        EXPECT_EQ(parent, &screen);
        asked.emplace_back(kind, start);
        if (kind == FolderKind::Report) app.settings.ReportFolder = "/ship/reports/";
        return kind == FolderKind::Report;
    });
    RunWith(screen, WriteShip(testship::EveryFixedValueFilled()), [&](CFixDataDlg& s) {
        EXPECT_EQ(Text(s, 1838), "");
        QTest::mouseClick(s.control(1836), Qt::LeftButton, {}, QPoint(8, 8));
        EXPECT_EQ(Text(s, 1838), "/ship/reports/");
        s.control(1837)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(s.control(1837), Qt::Key_Return);
        EXPECT_EQ(Text(s, 1839), "/ship/logbook/");
        EXPECT_TRUE(s.isVisible()) << "Enter on the folder area is not OK";
    });
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], std::make_pair(FolderKind::Report, std::string("/ship/zerudi/data/")));
    EXPECT_EQ(asked[1], std::make_pair(FolderKind::Logbook, std::string("/ship/logbook/")));
}

TEST_F(FixedDataScreen, VosClimValuesComeBackFilledAndZeroMeansNone) {
    struct Row {
        const char* deck;
        const char* loadLine;
        const char* keptDeck;
        const char* keptLoadLine;
    } rows[] = {{"7", "-3", "07", "-03"}, {"0", "", "", ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.deck);
        CFixDataDlg screen(app);
        RunWith(screen, WriteShip(testship::EveryFixedValueFilled()), [&](CFixDataDlg& s) {
            screensAhead.Then<CVosClimDlg>([&](CVosClimDlg& vosClim) {
                vosClim.findChild<QLineEdit*>("1159")->setText(row.deck);
                vosClim.findChild<QLineEdit*>("1160")->setText(row.loadLine);
                vosClim.OnOK();
            });
            Button(s, 11533)->click();
            s.OnOK();
        });
        ASSERT_EQ(screen.result(), QDialog::Accepted);
        EXPECT_EQ(screen.Values().DeckCargoHeight, row.keptDeck);
        EXPECT_EQ(screen.Values().LoadLineDeparture, row.keptLoadLine);
    }
}

TEST_F(FixedDataScreen, HelpButtonsOpenTheirFiles) {
    CFixDataDlg screen(app);
    RunWith(screen, WriteShip(testship::EveryFixedValueFilled()), [&](CFixDataDlg& s) {
        Button(s, 11532)->click();
        Button(s, 11525)->click();
    });
    EXPECT_EQ(help.opened, (std::vector<std::string>{"/opt/zerudi/help/Zerudi_E.CHM::/Capter4-1_E.htm",
                                                     "/opt/zerudi/help/VOSClim_E.CHM"}));
}

TEST_F(FixedDataScreen, LanguageSwitchRelabelsTheOpenScreen) {
    CFixDataDlg screen(app);
    const auto labels = [&] {
        return std::vector<QString>{screen.windowTitle(), static_cast<QLabel*>(screen.control(11501))->text(),
                                    static_cast<QGroupBox*>(screen.control(39001))->title(),
                                    Edit(screen, 39011)->accessibleName(),
                                    static_cast<QLabel*>(screen.control(1868))->text()};
    };
    const std::vector<QString> english = labels();
    EXPECT_EQ(english[0], "Inputting/correction of fixed data");
    EXPECT_EQ(english[1], "Callsign");
    EXPECT_EQ(english[2], "Relative Humidity observation unit");
    EXPECT_EQ(english[3], "IMO number");
    app.settings.Language = 1;
    LanguageEvents::Instance().Announce(1);
    const std::vector<QString> japanese = labels();
    EXPECT_EQ(japanese[0], QString::fromUtf8("固定値データの入力・修正"));
    EXPECT_EQ(japanese[1], QString::fromUtf8("コールサイン"));
    EXPECT_EQ(japanese[3], QString::fromUtf8("IMO番号"));
    for (std::size_t i = 0; i < english.size(); ++i) EXPECT_NE(japanese[i], english[i]) << i;
    app.settings.Language = 0;
    LanguageEvents::Instance().Announce(0);
    EXPECT_EQ(labels(), english);
}

// Every control a deck officer works with is named for a screen reader.
TEST_F(FixedDataScreen, EveryControlHasAnAccessibleName) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        app.settings.Language = language;
        CFixDataDlg screen(app);
        for (QWidget* w : screen.findChildren<QWidget*>()) {
            if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractButton*>(w) &&
                !qobject_cast<QGroupBox*>(w))
                continue;
            EXPECT_FALSE(w->objectName().isEmpty()) << w->metaObject()->className();
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        }
    }
}

TEST_F(FixedDataScreen, FitsTheSmallestBridgeScreenInBothLanguages) {
    for (int language : {0, 1}) {
        for (int cardType : {-1, 0, 1}) {
            SCOPED_TRACE(testing::Message() << "language " << language << " card type " << cardType);
            app.settings.Language = language;
            FixedShipData ship = testship::EveryFixedValueFilled();
            ship.CardType = cardType;
            CFixDataDlg screen(app);
            QSize size;
            RunWith(screen, cardType == -1 ? dir / "none.dat" : WriteShip(ship),
                    [&](CFixDataDlg& s) { size = s.frameGeometry().size(); });
            EXPECT_LE(size.width(), 1024);
            // The title bar is not drawn offscreen: leave it 40 pixels.
            EXPECT_LE(size.height(), 720 - 40);
        }
    }
}

}  // namespace
