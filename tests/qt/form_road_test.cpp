// The whole road of one observation through the real window: the officer
// types it field by field, Tab after each, saves it with "Save weather
// report", answers the findings screen, and the report file and the logbook
// hold exactly what the record encodes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <tuple>

#include "form/CDeruridaDlg.h"
#include "form/FormFields.h"
#include "form/qt/QtAuxScreens.h"
#include "screens/CloudTypeRules.h"
#include "screens/qt/CLookWindDlg.h"
#include "support/FormRoad.h"
#include "support/ScreenScript.h"
#include "support/TempDir.h"
#include "support/TestFormWindow.h"
#include "tests/form/DriftCard.h"

namespace {

using namespace formroad;

TEST(FormRoad, ATypedObservationReachesTheReportAndTheLogbookAsTheRecordEncodesIt) {
    Road r;
    ASSERT_NO_FATAL_FAILURE(Walk(r));
    SaveRegardless(r);
    const std::string& expectedReport = kExpectedReport;
    const Struct_Weather& record = r.window->logic().record;
    EXPECT_EQ(record.BuildShipMessage(r.app.fixedData, true), expectedReport);
    EXPECT_EQ(ReadBytes(r.app.settings.ReportFolder + "13112812.tlx"), expectedReport);
    // The logbook leaves a figure that was not observed blank.
    EXPECT_EQ(ReadBytes(r.app.settings.LogbookFolder + "immt5.log"), LogbookLine(r));
    EXPECT_EQ(r.focusId(), fid::Year);

    // No box says so; the line under the form does, until the next change.
    auto* status = r.window->findChild<QLabel*>(QStringLiteral("statusLine"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text().toStdString(), "13112812.tlx saved, logbook line 1 added");
    EXPECT_TRUE(r.window->rect().contains(status->geometry()));
    auto* seaTemp = qobject_cast<QLineEdit*>(r.window->control(fid::SeaTemp));
    seaTemp->setFocus(Qt::MouseFocusReason);
    seaTemp->selectAll();
    QTest::keyClicks(seaTemp, QStringLiteral("19.0"));
    EXPECT_EQ(seaTemp->text(), QStringLiteral("19.0"));
    EXPECT_EQ(status->text(), QString());
}

// The low cloud picked on its own screen instead of typed: F1 in the CL field
// opens the program's picker, the officer clicks "CL 3" and OK, the focus
// goes on to the cloud height, and the saved report carries CL 3 (85352).
TEST(FormRoad, ACloudTypePickedOnItsScreenReachesTheSavedReport) {
    Road r;
    QtAuxScreens real(r.app, r.window.get());
    r.window->SetAuxScreens(real);
    const CloudTypeScreen& low = CloudTypeScreenOf(CloudLayer::Low);
    ASSERT_NO_FATAL_FAILURE(Walk(r, [&](const Typed& t) {
        if (t.id != fid::CL) return false;
        ScreenScript officer;
        officer.Then("149", [&low](QWidget& picker) {
            qobject_cast<QAbstractButton*>(
                picker.findChild<QWidget*>(QString::number(CloudTypeButtonId(low, 3))))
                ->click();
            qobject_cast<QAbstractButton*>(picker.findChild<QWidget*>(QString::number(CloudTypeOkId(low))))
                ->click();
        });
        QTest::keyClick(r.window->focusWidget(), Qt::Key_F1);
        EXPECT_TRUE(officer.Done());
        EXPECT_EQ(qobject_cast<QLineEdit*>(r.window->control(fid::CL))->text(), QStringLiteral("3"));
        return true;
    }));
    SaveRegardless(r);
    EXPECT_EQ(ReadBytes(r.app.settings.ReportFolder + "13112812.tlx"), kExpectedReport);
}

// The swell entered on its screen: F1 in the first swell's direction opens
// it, the officer clicks the rose's 300-degree sector, picks period 08 and
// height 2.0, keeps it to one swell and presses OK; the six fields and the
// group panel show the swell, the focus goes on to the visibility, and the
// saved report carries 330// 40804.
TEST(FormRoad, ASwellEnteredOnItsScreenReachesTheGroupsAndTheSavedReport) {
    Road r;
    QtAuxScreens real(r.app, r.window.get());
    r.window->SetAuxScreens(real);
    auto field = [&r](int id) {
        return qobject_cast<QLineEdit*>(r.window->control(id))->text().toStdString();
    };
    ASSERT_NO_FATAL_FAILURE(Walk(
        r,
        [&](const Typed& t) {
            if (t.id != fid::Swell1Dir) return false;
            ScreenScript officer;
            officer.Then("131", [](QWidget& screen) {
                auto pick = [&screen](int id, const char* text) {
                    auto* box = screen.findChild<QComboBox*>(QString::number(id));
                    box->setFocus(Qt::MouseFocusReason);
                    box->setCurrentIndex(box->findText(text));
                    emit box->activated(box->currentIndex());
                };
                screen.findChild<QAbstractButton*>("11302")->click();  // One swell wave
                screen.findChild<QComboBox*>("1167")->setFocus(Qt::MouseFocusReason);
                QWidget* rose = screen.findChild<QWidget*>("1744");
                const QPoint centre(rose->width() / 2, rose->height() / 2);
                QTest::mouseClick(rose, Qt::LeftButton, {}, centre + QPoint(-52, -30));  // bearing 300
                pick(1168, "08");
                pick(1169, "2.0");
                screen.findChild<QAbstractButton*>("11321")->click();
            });
            QTest::keyClick(r.window->focusWidget(), Qt::Key_F1);
            EXPECT_TRUE(officer.Done());
            EXPECT_EQ(field(fid::Swell1Dir) + " " + field(fid::Swell1Period) + " " + field(fid::Swell1Height),
                      "30 08 2.0");
            EXPECT_EQ(field(fid::G4Pw1Hw1), "40804");
            EXPECT_EQ(field(fid::G3dw1dw2).substr(0, 3), "330");
            return true;
        },
        {fid::Swell1Period, fid::Swell1Height, fid::Swell2Dir, fid::Swell2Period, fid::Swell2Height}));
    SaveRegardless(r);
    EXPECT_EQ(ReadBytes(r.app.settings.ReportFolder + "13112812.tlx"), kExpectedReport);
}

// The pressure elements picked on their own screens instead of typed: F1 in
// the barometer reading opens the sea-level pressure screen, where the
// officer picks 1008.6 hPa read at 11:45 UTC, a quarter of an hour before the
// observation; F1 in the tendency opens the tendency screen, where he picks
// "descended", type 8, and types 2.0 hPa. The fields and the group panel
// show them, and the saved report carries 40086, 58020 and 91145.
TEST(FormRoad, ThePressureScreensReachTheFieldsTheGroupsAndTheSavedReport) {
    Road r;
    QtAuxScreens real(r.app, r.window.get());
    r.window->SetAuxScreens(real);
    auto edit = [&r](int id) {
        return qobject_cast<QLineEdit*>(r.window->control(id))->text().toStdString();
    };
    ASSERT_NO_FATAL_FAILURE(Walk(r, [&](const Typed& t) {
        if (t.id == fid::Barometer) {
            ScreenScript officer;
            officer.Then("189", [](QWidget& screen) {
                auto box = [&screen](const char* id) { return screen.findChild<QComboBox*>(id); };
                box("1487")->setEditText("1008");
                box("1488")->setEditText("6");
                qobject_cast<QAbstractButton*>(screen.findChild<QWidget*>("8011"))->click();
                box("1497")->setCurrentText("11");
                box("1485")->setCurrentText("45");
                qobject_cast<QAbstractButton*>(screen.findChild<QWidget*>("8015"))->click();  // OK
            });
            QTest::keyClick(r.window->focusWidget(), Qt::Key_F1);
            EXPECT_TRUE(officer.Done());
            EXPECT_EQ(edit(fid::Barometer), "1008.6");
            EXPECT_EQ(edit(fid::G4PPPP), "40086");
            EXPECT_EQ(edit(fid::G9GGgg), "91145");
            return true;
        }
        if (t.id == fid::Tendency) {  // left empty: the screen opens from the amount
            QTest::keyClick(r.window->focusWidget(), Qt::Key_Tab);
            return true;
        }
        if (t.id == fid::TendencyAmount) {
            ScreenScript officer;
            officer.Then("144", [](QWidget& screen) {
                screen.findChild<QListWidget*>("1284")->setCurrentRow(2);  // descended
                screen.findChild<QListWidget*>("1285")->setCurrentRow(3);  // 8
                screen.findChild<QLineEdit*>("1287")->setText("2.0");
                qobject_cast<QAbstractButton*>(screen.findChild<QWidget*>("10906"))->click();  // OK
            });
            QTest::keyClick(r.window->focusWidget(), Qt::Key_F1);
            EXPECT_TRUE(officer.Done());
            EXPECT_EQ(edit(fid::Tendency), "8");
            EXPECT_EQ(edit(fid::G5appp), "58020");
            return true;
        }
        return false;
    }));
    SaveRegardless(r);
    std::string expected = kExpectedReport;
    expected.replace(expected.find("40123"), 5, "40086");
    expected.replace(expected.find("52015"), 5, "58020");
    expected.replace(expected.find("85352 "), 6, "85352 91145 ");
    EXPECT_EQ(ReadBytes(r.app.settings.ReportFolder + "13112812.tlx"), expected);
}

// A new observation time is checked against the report of three hours
// earlier; what the check finds is listed on the message list screen
// (dialog 250), which the officer reads and closes with OK.
TEST(FormRoad, ANewObservationTimeListsItsFindingsOnTheMessageListScreen) {
    Road r;
    // At 06 UTC the ship stood at 27.0 deg N: 3.25 deg of latitude in three hours.
    WriteBytes(r.app.settings.ReportFolder + "13112806.tlx",
               "BBXX ABCD7 28064 99270 11453 41697 73129 10152 40123 =\r\n");
    for (const auto& [id, text] :
         {std::pair{fid::LatDeg, "30"}, {fid::LatMin, "15"}, {fid::LonDeg, "145"}, {fid::LonMin, "20"}}) {
        r.window->control(id)->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(r.window->focusWidget(), QString::fromUtf8(text));
    }
    r.window->control(fid::Hour)->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(r.presenter.shown.empty());
    auto* hour = qobject_cast<QLineEdit*>(r.window->control(fid::Hour));
    hour->selectAll();
    QTest::keyClicks(hour, QStringLiteral("09"));

    QString listed;
    ScreenScript screens;
    screens.Then("250", [&](QWidget& list) {
        listed = list.findChild<QPlainTextEdit*>("1501")->toPlainText();
        list.findChild<QAbstractButton*>("1")->click();
    });
    QTest::keyClick(hour, Qt::Key_Tab);
    QTRY_VERIFY(screens.Done());
    std::string latitude = r.app.LoadText(36001);
    std::erase(latitude, '\n');
    EXPECT_EQ(listed.toStdString(), latitude + "\n");
    EXPECT_TRUE(r.presenter.shown.empty()) << "no box besides the list";
    EXPECT_EQ(r.window->logic().record.GG, "09");
}

// Fault: a position typed in its group of the panel kept the course and speed
// made good of the position it replaced. At 09 UTC the ship stood where the
// observation puts it, 30.2 deg N 145.3 deg E; the officer corrects the
// latitude in the 99LaLaLa group to 30.7 deg N, 30 nautical miles further
// north: the report goes out with 22282 (north at 6 to 10 knots), not 22200.
TEST(FormRoad, APositionTypedInItsGroupGivesTheCourseAndSpeedMadeGoodFromIt) {
    Road r;
    r.platform.paths.program = std::string(ZERUDI_SOURCE_DIR) + "/resources/";
    WriteBytes(r.app.settings.ReportFolder + "13112809.tlx",
               "BBXX ABCD7 28094 99302 11453 41697 73129 10152 40120 .....");
    ASSERT_NO_FATAL_FAILURE(Walk(r));
    ASSERT_EQ(r.window->logic().record.Ds, "0") << "the same position as at 09 UTC";

    auto* group = qobject_cast<QLineEdit*>(r.window->control(fid::G99LaLaLa));
    group->setFocus(Qt::MouseFocusReason);
    group->selectAll();
    QTest::keyClicks(group, QStringLiteral("99307"));
    r.window->control(fid::Visibility)->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(r.presenter.shown.empty());
    EXPECT_EQ(qobject_cast<QLineEdit*>(r.window->control(fid::Ds))->text(), QStringLiteral("8"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(r.window->control(fid::Vs))->text(), QStringLiteral("2"));

    r.window->menuAction(32794)->trigger();
    const std::string report = ReadBytes(r.app.settings.ReportFolder + "13112812.tlx");
    EXPECT_NE(report.find(" 99307 11453 "), std::string::npos) << report;
    EXPECT_NE(report.find(" 22282 "), std::string::npos) << report;
    EXPECT_EQ(ReadBytes(r.app.settings.LogbookFolder + "immt5.log"), LogbookLine(r));
}

// Leaving the position runs the sea-map check with the form disabled under
// the busy window; the officer's Tab still lands in the next field.
TEST(FormRoad, LeavingThePositionKeepsTheFocusWhereTabTookIt) {
    Road r;
    for (const auto& [id, text] :
         {std::pair{fid::LatDeg, "30"}, {fid::LatMin, "15"}, {fid::LonDeg, "145"}, {fid::LonMin, "20"}}) {
        r.window->control(id)->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(r.window->focusWidget(), QString::fromUtf8(text));
    }
    QTest::keyClick(r.window->focusWidget(), Qt::Key_Tab);  // to the E button
    QTest::keyClick(r.window->focusWidget(), Qt::Key_Tab);  // out of the position
    EXPECT_TRUE(r.window->isEnabled());
    EXPECT_EQ(r.focusId(), fid::Ds);
    EXPECT_EQ(r.window->Focus(), fid::Ds);
    EXPECT_TRUE(r.presenter.shown.empty());
}

// The position entered on its own screen instead of typed: F1 in the latitude
// opens the program's position screen over the world map, the officer types
// 30 deg 15' N 145 deg 20' E (leaving each part pads it), sees Qc 1, presses
// OK; the form's fields, 99LaLaLa and QcLoLoLoLo show the position, the focus
// goes on to the ship's course, and the saved report carries 99302 11453.
TEST(FormRoad, APositionEnteredOnItsScreenReachesTheSavedReport) {
    Road r;
    r.platform.paths.program = std::string(ZERUDI_SOURCE_DIR) + "/resources/";
    QtAuxScreens real(r.app, r.window.get());
    r.window->SetAuxScreens(real);
    const std::set<int> onTheScreen = {fid::LatMin, fid::LatN, fid::LonDeg, fid::LonMin, fid::LonE};
    QString qcShown;
    for (const Typed& t : kObservation) {
        SCOPED_TRACE(t.id);
        if (onTheScreen.count(t.id)) continue;
        ASSERT_EQ(r.focusId(), t.id);
        QWidget* stop = r.window->focusWidget();
        if (t.id == fid::LatDeg) {
            ScreenScript officer;
            officer.Then("132", [&qcShown](QWidget& screen) {
                auto edit = [&screen](int id) {
                    return qobject_cast<QLineEdit*>(screen.findChild<QWidget*>(QString::number(id)));
                };
                for (const auto& [id, text, next] : {std::tuple{1181, "30", 1182},
                                                     {1182, "15", 1188},
                                                     {1188, "145", 1189},
                                                     {1189, "20", 1181}}) {
                    edit(id)->setFocus(Qt::TabFocusReason);
                    QTest::keyClicks(edit(id), QString::fromUtf8(text));
                    edit(next)->setFocus(Qt::TabFocusReason);
                }
                qcShown = edit(1190)->text();
                qobject_cast<QAbstractButton*>(screen.findChild<QWidget*>("11412"))->click();  // OK
            });
            QTest::keyClick(stop, Qt::Key_F1);
            EXPECT_TRUE(officer.Done());
            auto shown = [&r](int id) {
                return qobject_cast<QLineEdit*>(r.window->control(id))->text().toStdString();
            };
            EXPECT_EQ(shown(fid::LatDeg), "30");
            EXPECT_EQ(shown(fid::LatMin), "15");
            EXPECT_EQ(shown(fid::LonDeg), "145");
            EXPECT_EQ(shown(fid::LonMin), "20");
            EXPECT_EQ(shown(fid::G99LaLaLa), "99302");
            EXPECT_EQ(shown(fid::GQcLoLoLoLo), "11453");
            continue;
        }
        if (t.text) {
            auto* edit = qobject_cast<QLineEdit*>(stop);
            ASSERT_NE(edit, nullptr);
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromUtf8(t.text));
        }
        QTest::keyClick(stop, Qt::Key_Tab);
    }
    EXPECT_EQ(qcShown, QStringLiteral("1"));
    EXPECT_TRUE(r.presenter.shown.empty());
    SaveRegardless(r);
    EXPECT_EQ(ReadBytes(r.app.settings.ReportFolder + "13112812.tlx"), kExpectedReport);
}

}  // namespace

namespace {

// The apparent wind entered on its own screen: the officer passes the five
// fields with Tab, presses F1 in the course made good, types the readings
// into the screen and presses OK; the form works out the same true wind,
// 73129, as when they are typed, and the focus goes on to the wind waves.
TEST(FormRoad, TheApparentWindEnteredOnItsScreenReachesTheSavedReport) {
    Road r;
    QtAuxScreens real(r.app, r.window.get());
    r.window->SetAuxScreens(real);
    ASSERT_NO_FATAL_FAILURE(Walk(r, [&](const Typed& t) {
        if (t.id == fid::ApparentDir || t.id == fid::ApparentSpeed || t.id == fid::Heading ||
            t.id == fid::ShipSpeed) {
            QTest::keyClick(r.window->focusWidget(), Qt::Key_Tab);
            return true;
        }
        if (t.id != fid::Course) return false;
        ScreenScript officer;
        officer.Then("244", [](QWidget& screen) {
            for (const auto& [id, text] :
                 {std::pair{1767, "90"}, {1768, "092"}, {1769, "14"}, {1770, "250"}, {1771, "20.5"}})
                qobject_cast<QLineEdit*>(screen.findChild<QWidget*>(QString::number(id)))->setText(text);
            EXPECT_EQ(static_cast<CLookWindDlg&>(screen).shownTrueWind().ff, "29");
            qobject_cast<QAbstractButton*>(screen.findChild<QWidget*>("30008"))->click();  // OK
        });
        QTest::keyClick(r.window->focusWidget(), Qt::Key_F1);
        EXPECT_TRUE(officer.Done());
        EXPECT_EQ(qobject_cast<QLineEdit*>(r.window->control(fid::ApparentSpeed))->text(),
                  QStringLiteral("20.5"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(r.window->control(fid::GNddff))->text(), QStringLiteral("*3129"))
            << "N is typed later";
        return true;
    }));
    SaveRegardless(r);
    EXPECT_EQ(ReadBytes(r.app.settings.ReportFolder + "13112812.tlx"), kExpectedReport);
    EXPECT_EQ(r.window->logic().record.ApparentWindDir, "250");
}

// The wind waves picked on their screen: period 4 s and height 1.5 m from
// the lists, OK; the fields, 2PwPwHwHw 20403 and the saved report follow.
TEST(FormRoad, TheWindWavesPickedOnTheirScreenReachTheSavedReport) {
    Road r;
    QtAuxScreens real(r.app, r.window.get());
    r.window->SetAuxScreens(real);
    ASSERT_NO_FATAL_FAILURE(Walk(r, [&](const Typed& t) {
        if (t.id == fid::WavePeriod) {
            QTest::keyClick(r.window->focusWidget(), Qt::Key_Tab);
            return true;
        }
        if (t.id != fid::WaveHeight) return false;
        ScreenScript officer;
        officer.Then("196", [](QWidget& screen) {
            auto* period = qobject_cast<QComboBox*>(screen.findChild<QWidget*>("1637"));
            auto* height = qobject_cast<QComboBox*>(screen.findChild<QWidget*>("1634"));
            period->setCurrentIndex(period->findText("04"));
            height->setCurrentIndex(height->findText("1.5"));
            emit height->activated(height->currentIndex());
            qobject_cast<QAbstractButton*>(screen.findChild<QWidget*>("9011"))->click();  // OK
        });
        QTest::keyClick(r.window->focusWidget(), Qt::Key_F1);
        EXPECT_TRUE(officer.Done());
        EXPECT_EQ(qobject_cast<QLineEdit*>(r.window->control(fid::WaveHeight))->text(),
                  QStringLiteral("1.5"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(r.window->control(fid::G2PwPwHwHw))->text(),
                  QStringLiteral("20403"));
        return true;
    }));
    SaveRegardless(r);
    EXPECT_EQ(ReadBytes(r.app.settings.ReportFolder + "13112812.tlx"), kExpectedReport);
}

// A ship that reads the true wind: dd and ff stand after the thermometers in
// place of the apparent wind. The officer clicks the true wind frame, picks
// 31 and 29 kt and presses OK; Nddff 73129 and the saved report follow.
TEST(FormRoad, TheTrueWindPickedOnItsScreenReachesTheSavedReport) {
    Road r;
    r.app.fixedData.WindInput = 0;
    r.window->openNewObservation();
    r.window->control(fid::Year)->setFocus(Qt::MouseFocusReason);
    QtAuxScreens real(r.app, r.window.get());
    r.window->SetAuxScreens(real);
    // This ship's stops: the true wind after the thermometers, no apparent wind.
    Typed stops[sizeof kObservation / sizeof kObservation[0]];
    std::size_t count = 0;
    for (const Typed& t : kObservation) {
        if (t.id == fid::ApparentDir || t.id == fid::ApparentSpeed || t.id == fid::Heading ||
            t.id == fid::ShipSpeed || t.id == fid::Course)
            continue;
        stops[count++] = t;
        if (t.id == fid::Freeze) {
            stops[count++] = {fid::TrueDir, nullptr};
            stops[count++] = {fid::TrueSpeed, nullptr};
        }
    }
    // Down the form as Walk goes.
    for (std::size_t i = 0; i < count; ++i) {
        const Typed& t = stops[i];
        SCOPED_TRACE(t.id);
        ASSERT_EQ(r.focusId(), t.id) << "Tab did not lead to the field of " << t.text;
        if (t.id == fid::TrueSpeed) {
            ScreenScript officer;
            officer.Then("103", [](QWidget& screen) {
                qobject_cast<QComboBox*>(screen.findChild<QWidget*>("1816"))->setCurrentText("31");
                qobject_cast<QComboBox*>(screen.findChild<QWidget*>("1817"))->setCurrentText("29");
                qobject_cast<QAbstractButton*>(screen.findChild<QWidget*>("12007"))->click();  // OK
            });
            QTest::mouseClick(r.window->control(11020), Qt::LeftButton, Qt::NoModifier, QPoint(3, 8));
            EXPECT_TRUE(officer.Done());
            EXPECT_EQ(qobject_cast<QLineEdit*>(r.window->control(fid::TrueSpeed))->text(),
                      QStringLiteral("029.0"));
            EXPECT_EQ(qobject_cast<QLineEdit*>(r.window->control(fid::GNddff))->text(),
                      QStringLiteral("*3129"))
                << "N is typed later";
            r.window->control(fid::SeaTemp)->setFocus(Qt::TabFocusReason);
            continue;
        }
        QWidget* stop = r.window->focusWidget();
        if (t.text) {
            auto* edit = qobject_cast<QLineEdit*>(stop);
            ASSERT_NE(edit, nullptr);
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromUtf8(t.text));
        }
        QTest::keyClick(stop, Qt::Key_Tab);
    }
    EXPECT_TRUE(r.presenter.shown.empty());
    SaveRegardless(r);
    EXPECT_EQ(ReadBytes(r.app.settings.ReportFolder + "13112812.tlx"), kExpectedReport);
}

}  // namespace

// The drift and the lost tendency the officers met on the window, with the
// card of two rows at full load: 1012.4 hPa at a dry bulb of 18.5 degC goes
// out as 40151 at every Save, and an Exit that saves after a change keeps the
// characteristic a of the tendency (52015).
namespace drifting {

// Types text into the field the focus is in and leaves it with Tab.
void TypeAndTab(Road& r, const char* text) {
    auto* edit = qobject_cast<QLineEdit*>(r.window->focusWidget());
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromUtf8(text));
    QTest::keyClick(edit, Qt::Key_Tab);
}

// The observation down the form, with the drift's reading and dry bulb in
// place of the road's own.
void WalkWith(Road& r, const char* reading, const char* dryBulb) {
    Walk(r,
         [&](const Typed& t) {
             if (t.id != fid::Barometer && t.id != fid::AirTemp) return false;
             TypeAndTab(r, t.id == fid::Barometer ? reading : dryBulb);
             return true;
         },
         {}, {fid::FullLoad});
}

// A menu command that saves, the findings screen answered "Save as".
void SaveThrough(Road& r, int command) {
    ScreenScript screens;
    screens.Then("207", [](QWidget& screen) { screen.findChild<QAbstractButton*>("2301")->click(); });
    r.window->menuAction(command)->trigger();
    EXPECT_TRUE(screens.Done());
    EXPECT_TRUE(r.presenter.Done());
}

}  // namespace drifting

TEST(FormRoad, RepeatedSavesAndAnExitSaveOnTheWindowSendThePressureAndTendencyAsTyped) {
    using namespace drifting;
    Road r([](CDeruridaApp& app) { drift::SetCard(app.fixedData, drift::kCardCases[0]); });
    ASSERT_NO_FATAL_FAILURE(WalkWith(r, "1012.4", "18.5"));
    r.presenter.shown.clear();
    SaveThrough(r, 32794);
    const std::string report = ReadBytes(r.app.settings.ReportFolder + "13112812.tlx");
    EXPECT_NE(report.find(" 40151 52015 "), std::string::npos) << report;
    auto* reading = qobject_cast<QLineEdit*>(r.window->control(fid::Barometer));
    EXPECT_EQ(reading->text(), QStringLiteral("1012.4"));

    for (int again = 0; again < 2; ++again) {
        SCOPED_TRACE(again);
        r.presenter.Expect(r.app.LoadText(33344), kResultYes);  // replace the report of 12 UTC
        SaveThrough(r, 32794);
        EXPECT_EQ(reading->text(), QStringLiteral("1012.4"));
        EXPECT_EQ(ReadBytes(r.app.settings.ReportFolder + "13112812.tlx"), report);
    }
    const std::string logbook = ReadBytes(r.app.settings.LogbookFolder + "immt5.log");
    ASSERT_EQ(logbook.size(), 3u * 174u);
    EXPECT_EQ(logbook.substr(174, 174), logbook.substr(0, 174));
    EXPECT_EQ(logbook.substr(348), logbook.substr(0, 174));

    // A new sea temperature, then Exit: Yes, save; Yes, replace. The officer's
    // click into the field makes the form the active window again.
    r.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(r.window.get()));
    r.window->control(fid::SeaTemp)->setFocus(Qt::MouseFocusReason);
    ASSERT_NO_FATAL_FAILURE(TypeAndTab(r, "19.0"));
    r.presenter.Expect(r.app.LoadText(33206), kResultOk);
    r.presenter.Expect(r.app.LoadText(33344), kResultYes);
    SaveThrough(r, 32793);
    std::string expected = report;
    expected.replace(expected.find(" 00180 "), 7, " 00190 ");
    EXPECT_EQ(ReadBytes(r.app.settings.ReportFolder + "13112812.tlx"), expected);
    EXPECT_EQ(r.window->logic().record.a, "2");
    const std::string last = ReadBytes(r.app.settings.LogbookFolder + "immt5.log").substr(3 * 174);
    EXPECT_EQ(last, LogbookLine(r));
}

// Save asked the sea-level question 36004 twice with a card of two rows: on
// leaving the reading, and then at Save both in the barometer's final check
// and in the dry bulb's; a No the second time stopped the save.
TEST(FormRoad, TheSeaLevelQuestionIsAskedOnceMoreAtSaveOnTheWindow) {
    using namespace drifting;
    Road r([](CDeruridaApp& app) { drift::SetCard(app.fixedData, drift::kCardCases[0]); });
    // On leaving the reading, and on leaving the dry bulb, which reduces it anew.
    r.presenter.Expect(r.app.LoadText(36004), kResultYes);
    r.presenter.Expect(r.app.LoadText(36004), kResultYes);
    ASSERT_NO_FATAL_FAILURE(WalkWith(r, "921.0", "15.2"));
    r.presenter.Expect(r.app.LoadText(36004), kResultYes);  // the barometer's final check, once
    SaveThrough(r, 32794);
    const std::string report = ReadBytes(r.app.settings.ReportFolder + "13112812.tlx");
    EXPECT_NE(report.find(" 4"), std::string::npos) << report;
    EXPECT_EQ(ReadBytes(r.app.settings.LogbookFolder + "immt5.log").size(), 174u);
}

// A Save from a field whose text was just refused stopped nowhere: the batch
// of checks sent the last accepted amount (52015) while the form showed the
// refused 30.0 hPa. On the window the Save stops in that field, writes
// nothing, and the corrected amount then goes out.
TEST(FormRoad, ASaveFromARefusedFieldStopsInItAndWritesNothing) {
    Road r;
    ASSERT_NO_FATAL_FAILURE(Walk(r));
    r.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(r.window.get()));
    r.window->control(fid::TendencyAmount)->setFocus(Qt::MouseFocusReason);
    r.presenter.Expect(r.app.LoadText(35027), kResultOk);
    ASSERT_NO_FATAL_FAILURE(drifting::TypeAndTab(r, "30.0"));
    ASSERT_EQ(r.focusId(), fid::TendencyAmount);
    r.presenter.Expect(r.app.LoadText(35027), kResultOk);  // the Save leaves the field
    r.window->menuAction(32794)->trigger();
    EXPECT_TRUE(r.presenter.Done());
    EXPECT_EQ(r.focusId(), fid::TendencyAmount);
    EXPECT_FALSE(std::filesystem::exists(r.app.settings.ReportFolder + "13112812.tlx"));
    EXPECT_FALSE(std::filesystem::exists(r.app.settings.LogbookFolder + "immt5.log"));

    auto* amount = qobject_cast<QLineEdit*>(r.window->control(fid::TendencyAmount));
    amount->selectAll();
    QTest::keyClicks(amount, QStringLiteral("1.5"));
    drifting::SaveThrough(r, 32794);
    EXPECT_EQ(ReadBytes(r.app.settings.ReportFolder + "13112812.tlx"), kExpectedReport);
}
