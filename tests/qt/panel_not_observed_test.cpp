// A group typed in the panel of the real window for elements the ship does
// not observe: the panel shows "/" for them, and the saved report says the
// same, never the figures typed.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <string>

#include "core/ObservationItems.h"
#include "form/FormFields.h"
#include "support/FormRoad.h"

namespace {

using namespace formroad;

TEST(PanelNotObserved, WindWavesTypedInTheirGroupOnAShipThatDoesNotObserveThemAreNotSent) {
    Road r([](CDeruridaApp& app) { app.items.switches[ObservationItems::WindWave] = 1; });
    ASSERT_NO_FATAL_FAILURE(Walk(r, {}, {fid::WavePeriod, fid::WaveHeight}));
    auto* group = qobject_cast<QLineEdit*>(r.window->control(fid::G2PwPwHwHw));
    ASSERT_NE(group, nullptr);
    group->setFocus(Qt::MouseFocusReason);
    group->selectAll();
    QTest::keyClicks(group, QStringLiteral("20403"));
    QTest::keyClick(group, Qt::Key_Tab);
    EXPECT_EQ(group->text(), QStringLiteral("2////"));
    SaveRegardless(r);
    // The report of the road without its wind-wave group.
    std::string expected = kExpectedReport;
    expected.erase(expected.find("20403 "), 6);
    EXPECT_EQ(ReadBytes(r.app.settings.ReportFolder + "13112812.tlx"), expected);
    EXPECT_EQ(ReadBytes(r.app.settings.LogbookFolder + "immt5.log"), LogbookLine(r));
}

}  // namespace
