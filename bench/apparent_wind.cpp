// The true wind of the apparent wind screen is worked out afresh at every key
// the officer types: the five edits read and checked, the formula, the
// figures for the form. Timed per recomputation, on its own and as the
// screen does it on a key (the label and the diagram's arrows set, the
// diagram painted). The goal: far under a millisecond, so the diagram never
// lags behind the typing.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchMain.h"
#include "screens/ApparentWindRules.h"

#ifdef ZERUDI_BENCH_GUI
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <memory>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "platform/fake/FakePlatform.h"
#include "screens/qt/CLookWindDlg.h"
#include "screens/qt/WindPictures.h"
#endif

namespace {

// The readings of the form's road: 250 deg from the bow at 20.5 kn, heading
// 090, course 092 at 14 kn; the apparent speed varied so no result repeats.
void BM_TrueWindOfScreen(benchmark::State& state) {
    ApparentReadings r{"90", "092", "14", "250", "20.5"};
    const char* speeds[] = {"2", "20", "20.5", "35.0", "7"};
    int i = 0;
    for (auto _ : state) {
        r.apparentSpeed = speeds[i++ % 5];
        const TrueWindFigures f = TrueWindOfScreen(r);
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BM_TrueWindOfScreen);

#ifdef ZERUDI_BENCH_GUI

struct Screen {
    FakePlatform platform;
    FileStartupSteps steps{platform.clock};
    CDeruridaApp app{platform.services(), steps};
    std::unique_ptr<CLookWindDlg> dialog;
    Screen() {
        app.settings.Language = 0;
        dialog = std::make_unique<CLookWindDlg>(app, ApparentWindValues{"092", "14", "90", "250", "20.5"});
    }
};

// A key in the apparent speed: the text changes, the true wind, its label and
// the diagram's arrows follow.
void BM_ApparentWindKeystroke(benchmark::State& state) {
    Screen s;
    auto* speed = qobject_cast<QLineEdit*>(s.dialog->control(1771));
    const char* texts[] = {"2", "20", "20.5", "35.0", "7"};
    int i = 0;
    for (auto _ : state) speed->setText(texts[i++ % 5]);
    if (!s.dialog->shownTrueWind().computed) state.SkipWithError("no true wind shown");
}
BENCHMARK(BM_ApparentWindKeystroke);

// The diagram painted once for the new arrows, as the screen repaints after a key.
void BM_WindDiagramPaint(benchmark::State& state) {
    WindDiagram diagram;
    diagram.resize(diagram.sizeHint());
    QImage image(diagram.size(), QImage::Format_ARGB32_Premultiplied);
    WindDiagram::Vectors v;
    v.ship = v.apparent = v.trueWind = true;
    v.headingDeg = 90;
    v.courseDeg = 92;
    v.shipKt = 14;
    v.apparentFromBowDeg = 250;
    v.apparentKt = 20.5;
    v.trueFromDeg = 306;
    v.trueKt = 29;
    for (auto _ : state) {
        diagram.SetVectors(v);
        diagram.render(&image);
    }
}
BENCHMARK(BM_WindDiagramPaint);

#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef ZERUDI_BENCH_GUI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmain::FailureCountingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed == 0 ? 0 : 1;
}
