#pragma once
// The road of one observation through the real window: the test ship with
// its form open and active, the observation typed down the form with Tab,
// the Save command answered at the findings screen, and the report FM 13
// makes of it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

#include "form/CDeruridaDlg.h"
#include "form/FormFields.h"
#include "support/ScreenScript.h"
#include "support/TestFormWindow.h"

namespace formroad {

// The test ship (psychrometer, anemometer, card type 1) with its report and
// logbook folders made, its form open, shown and active on 28 November 2013
// at 11:50 UTC: the observation of 12 UTC.
// adjust: what this ship has of its own (its card), before its files are
// written.
struct Road : TestFormWindow {
    explicit Road(const std::function<void(CDeruridaApp&)>& adjust = {})
        : TestFormWindow(0, true, [&adjust](CDeruridaApp& app) {
              std::filesystem::create_directories(app.settings.ReportFolder);
              std::filesystem::create_directories(app.settings.LogbookFolder);
              if (adjust) adjust(app);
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
inline const Typed kObservation[] = {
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
inline const std::string kExpectedReport =
    "BBXX ABCD7 28124 99302 11453 41697 73129 10152 20095 40123 52015 70222 85352 "
    "222// 00180 20403 330// 40804 80120 .....";

// Down the form with Tab, typing each stop's text; pick, when it returns
// true for a stop, has entered that element another way (a screen) and left
// the focus on the next stop; the stops of entered are passed over, filled
// by a screen that took the focus beyond them; the stops of kept, which this
// ship has and the test ship has not (the loading state of a card with
// heights), are left as they are.
inline void Walk(Road& r, const std::function<bool(const Typed&)>& pick = {},
                 std::initializer_list<int> entered = {}, std::initializer_list<int> kept = {}) {
    for (const Typed& t : kObservation) {
        if (std::find(entered.begin(), entered.end(), t.id) != entered.end()) continue;
        SCOPED_TRACE(t.id);
        while (std::find(kept.begin(), kept.end(), r.focusId()) != kept.end())
            QTest::keyClick(r.window->focusWidget(), Qt::Key_Tab);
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
    // A box the script did not expect has failed the test already; the ones
    // it expected have all come.
    EXPECT_TRUE(r.presenter.Done());
}

// The Save command; the findings screen lists the missing course and speed
// made good, and the officer saves regardless.
inline void SaveRegardless(Road& r) {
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

// The logbook line of the form's record as the logbook holds it: a figure
// not observed left blank, CR LF at its end.
inline std::string LogbookLine(const Road& r) {
    std::string line;
    EXPECT_TRUE(r.window->logic().record.BuildLogbookRecord(r.app.fixedData, r.app.items, line));
    std::replace(line.begin(), line.end(), '/', ' ');
    return line + "\r\n";
}

}  // namespace formroad
