// The element checks as the officer meets them: leaving a field (check, store
// in the record, redraw of its group, what depends on it) for a few fields
// whose checks do the most, and "Check all elements" over a full observation,
// all through the fake view attached to the form. The goal: a check well
// under a millisecond, the whole batch under 5 ms, so that the focus never
// lags behind the officer's Tab. A box on the way stops the benchmark with
// an error and a non-zero status: what it timed was not the officer's road.
#include <benchmark/benchmark.h>

#include <string>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "bench/BenchMain.h"
#include "form/CDeruridaDlg.h"
#include "form/FormFields.h"
#include "platform/fake/FakePlatform.h"
#include "tests/form/FakeFormView.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestShipSettings.h"
#include "tests/support/TypedObservation.h"

namespace {

// Counts the boxes: a full, plausible observation must not raise one.
struct CountingPresenter : IBoxPresenter {
    int shown = 0;
    std::string first;
    int Present(const BoxRequest& box) override {
        if (shown++ == 0) first = box.message;
        return box.screen == BoxScreen::MessageBox1 || box.screen == BoxScreen::MessageBox3 ? kResultYes
                                                                                            : kResultOk;
    }
};

// The test ship entering the true wind, in the open Pacific at 30 deg 15' N
// 145 deg 20' E, with its form open on the observation of 28 November 2013,
// 12 UTC, every element typed in. The land check reads the sea map of the
// source tree, as the installed program reads the one beside it.
struct Ship {
    TempDir root;
    FakePlatform platform;
    FileStartupSteps screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};
    CountingPresenter presenter;
    FakeFormView view;
    CDeruridaDlg form{app, view};

    Ship() {
        platform.paths.program = std::string(ZERUDI_SOURCE_DIR) + "/resources/";
        app.SetBoxPresenter(&presenter);
        testship::Place(app, root.path());
        app.fixedData.WindInput = 0;
        platform.clock.utc = testship::kObservationUtc;
        testship::WriteFiles(app, platform.clock.local);
        form.openNewObservation();
        view.Attach(&form);
        testship::TypeParts({testship::kOpenPacificPosition, testship::kTypedElements},
                            [this](int id, const char* text) {
                                view.Tab(id);
                                view.Type(id, text);
                            });
        view.Tab(fid::Year);
    }
};

// The officer types into the field and Tabs on: the field's check runs. The
// focus is put back without handlers, so that only this check is timed.
void leaveField(benchmark::State& state, int id, const char* typed, int next) {
    Ship ship;
    ship.view.Tab(id);
    for (auto _ : state) {
        ship.view.Type(id, typed);
        ship.view.Tab(next);
        ship.view.focus = id;
    }
    if (ship.presenter.shown != 0) state.SkipWithError(("a box: " + ship.presenter.first).c_str());
}

void BM_LeaveBarometer(benchmark::State& s) {
    leaveField(s, fid::Barometer, "1013.2", fid::Tendency);
}
void BM_LeaveAirTemperature(benchmark::State& s) {
    leaveField(s, fid::AirTemp, "15.2", fid::WetBulb);
}
void BM_LeaveWetBulb(benchmark::State& s) {
    leaveField(s, fid::WetBulb, "12.1", fid::TrueDir);
}
void BM_LeaveTrueWindSpeed(benchmark::State& s) {
    leaveField(s, fid::TrueSpeed, "12", fid::SeaTemp);
}
void BM_LeaveLatitudeMinutes(benchmark::State& s) {
    leaveField(s, fid::LatMin, "15", fid::LonDeg);
}
void BM_LeaveSwell1Height(benchmark::State& s) {
    leaveField(s, fid::Swell1Height, "2.0", fid::Swell2Dir);
}
void BM_LeaveLowestCloud(benchmark::State& s) {
    leaveField(s, fid::LowestCloud, "3", fid::CH);
}

// "Check all elements" over the full observation, as a new observation runs it.
void BM_CheckAllElements(benchmark::State& state) {
    Ship ship;
    const Struct_Weather& r = ship.form.record;
    if (r.PPPP.empty() || r.TdTdTd.empty() || r.Hw2Hw2.empty() || r.CL.empty() || r.Qc.empty())
        state.SkipWithError("the observation was not taken in full");
    for (auto _ : state) ship.form.CheckAllElements();
    if (ship.presenter.shown != 0) state.SkipWithError(("a box: " + ship.presenter.first).c_str());
}

BENCHMARK(BM_LeaveBarometer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LeaveAirTemperature)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LeaveWetBulb)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LeaveTrueWindSpeed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LeaveLatitudeMinutes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LeaveSwell1Height)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LeaveLowestCloud)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckAllElements)->Unit(benchmark::kMicrosecond);

}  // namespace

ZERUDI_BENCHMARK_MAIN();
