// The sea-level pressure screen reduces the reading again at every keystroke
// in its reading lists: one recomputation per iteration, as the screen runs
// it (the card's correction through the air column, the two texts shown).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchMain.h"
#include "core/FixedShipData.h"
#include "screens/SeaLevelPressureRules.h"
#include "tests/support/TestShip.h"

namespace {

// The officer runs through the readings of the lists, one tenth at a time.
void BM_SeaLevelRecomputation(benchmark::State& state) {
    // The test ship's card with heights: the reduction through the air column.
    const FixedShipData card = testship::EveryFieldOpen();
    const std::string air = state.range(0) ? "15.0" : "";
    int tenths = 0;
    for (auto _ : state) {
        const int reading = 9500 + tenths;
        tenths = (tenths + 1) % 1000;
        SeaLevelShown shown =
            ReduceReading(card, air, std::to_string(reading / 10), std::to_string(reading % 10));
        benchmark::DoNotOptimize(shown);
        if (shown.seaLevel.empty()) {
            state.SkipWithError("no sea-level pressure for a whole reading");
            break;
        }
    }
}
BENCHMARK(BM_SeaLevelRecomputation)
    ->ArgName("air_temperature")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

ZERUDI_BENCHMARK_MAIN();
