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
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "form/CDeruridaDlg.h"
#include "form/FormFields.h"
#include "form/qt/QtAuxScreens.h"
#include "screens/CloudTypeRules.h"
#include "support/ScreenScript.h"
#include "support/TestFormWindow.h"

namespace {

std::string ReadBytes(const std::string& path) {
    std::string bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
        std::fclose(f);
    }
    return bytes;
}

// The test ship (psychrometer, anemometer, card type 1) with its report and
// logbook folders made, its form open, shown and active on 28 November 2013
// at 11:50 UTC: the observation of 12 UTC.
struct Road : TestFormWindow {
    Road()
        : TestFormWindow(0, true, [](CDeruridaApp& app) {
              std::filesystem::create_directories(app.settings.ReportFolder);
              std::filesystem::create_directories(app.settings.LogbookFolder);
          }) {
        Open(true);
    }
};

// One stop as the officer meets it on the way down the form with Tab; no
// text: a button or a field passed over as it is.
struct Typed {
    int id;
    const char* text;
};

// A consistent observation: the psychrometer gives the dew point and the
// humidity, W1W2 "22" keeps the past-weather pair rule, the clouds agree.
// Only the ship's movement is left out (no report of three hours earlier to
// derive it from), which the findings screen lists. In the order Tab visits
// the fields this ship reports.
const Typed kObservation[] = {
    {fid::Year, "2013"},
    {fid::Month, "11"},
    {fid::Day, "28"},
    {fid::Hour, "12"},
    {fid::LatDeg, "30"},
    {fid::LatMin, "15"},
    {fid::LatN, nullptr},
    {fid::LonDeg, "145"},
    {fid::LonMin, "20"},
    {fid::LonE, nullptr},
    {fid::Ds, nullptr},
    {fid::Vs, nullptr},
    {fid::Barometer, "1012.3"},
    {fid::Tendency, "2"},
    {fid::TendencyAmount, "1.5"},
    {fid::AirTemp, "15.2"},
    {fid::WetBulb, "12.0"},
    {fid::Freeze, nullptr},
    {fid::SeaTemp, "18.0"},
    {fid::ApparentDir, "250"},
    {fid::ApparentSpeed, "20.5"},
    {fid::Heading, "90"},
    {fid::ShipSpeed, "14"},
    {fid::Course, "092.5"},
    {fid::WavePeriod, "4"},
    {fid::WaveHeight, "1.5"},
    {fid::Swell1Dir, "30"},
    {fid::Swell1Period, "8"},
    {fid::Swell1Height, "2.0"},
    {fid::Swell2Dir, nullptr},
    {fid::Swell2Period, nullptr},
    {fid::Swell2Height, nullptr},
    {fid::Visibility, "10000"},
    {fid::PresentWeather, "02"},
    {fid::W1, "2"},
    {fid::W2, "2"},
    {fid::TotalCloud, "7"},
    {fid::LowestCloud, "5"},
    {fid::CH, "2"},
    {fid::CM, "5"},
    {fid::CL, "3"},
    {fid::CloudHeight, "1000"},
};

// What FM 13 makes of kObservation: 99302 11453 for 30 deg 15' N 145 deg
// 20' E, 41697 for h 6 (1000 m) and VV 97 (10 km), 73129 the true wind from
// the apparent 250 deg 20.5 kn on a heading of 90 deg at 14 kn, 20095 the
// psychrometer's dew point, 222// without Ds and Vs, 330// a single swell,
// 80120 the wet bulb.
const std::string kExpectedReport =
    "BBXX ABCD7 28124 99302 11453 41697 73129 10152 20095 40123 52015 70222 85352 "
    "222// 00180 20403 330// 40804 80120 .....";

// Down the form with Tab, typing each stop's text; pick, when it returns
// true for a stop, has entered that element another way (a screen) and left
// the focus on the next stop.
void Walk(Road& r, const std::function<bool(const Typed&)>& pick = {}) {
    for (const Typed& t : kObservation) {
        SCOPED_TRACE(t.id);
        ASSERT_EQ(r.focusId(), t.id) << "Tab did not lead to the field of " << t.text;
        if (pick && pick(t)) continue;
        QWidget* stop = r.window->focusWidget();
        if (t.text) {
            auto* edit = qobject_cast<QLineEdit*>(stop);
            ASSERT_NE(edit, nullptr);
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromUtf8(t.text));
        }
        QTest::keyClick(stop, Qt::Key_Tab);
    }
    EXPECT_TRUE(r.presenter.shown.empty()) << r.presenter.shown.front().message;
}

// The Save command; the findings screen lists the missing course and speed
// made good, and the officer saves regardless.
void SaveRegardless(Road& r) {
    QString findings;
    ScreenScript screens;
    screens.Then("207", [&findings](QWidget& screen) {
        findings = screen.findChild<QPlainTextEdit*>("1742")->toPlainText();
        screen.findChild<QAbstractButton*>("2301")->click();  // Save as
    });
    r.window->menuAction(32794)->trigger();
    EXPECT_TRUE(screens.Done());
    EXPECT_EQ(findings.toStdString(), r.app.LoadText(33356) + "\n" + r.app.LoadText(33357) + "\n");
    EXPECT_TRUE(r.presenter.shown.empty());
}

TEST(FormRoad, ATypedObservationReachesTheReportAndTheLogbookAsTheRecordEncodesIt) {
    Road r;
    ASSERT_NO_FATAL_FAILURE(Walk(r));
    SaveRegardless(r);
    const std::string& expectedReport = kExpectedReport;
    const Struct_Weather& record = r.window->logic().record;
    EXPECT_EQ(record.BuildShipMessage(r.app.fixedData, true), expectedReport);
    EXPECT_EQ(ReadBytes(r.app.settings.ReportFolder + "13112812.tlx"), expectedReport);
    std::string logbook;
    ASSERT_TRUE(record.BuildLogbookRecord(r.app.fixedData, r.app.items, logbook));
    // The logbook leaves a figure that was not observed blank.
    std::replace(logbook.begin(), logbook.end(), '/', ' ');
    EXPECT_EQ(ReadBytes(r.app.settings.LogbookFolder + "immt5.log"), logbook + "\r\n");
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

}  // namespace
