#pragma once
// The main of our benchmarks: it runs them as BENCHMARK_MAIN() does and ends
// with a non-zero status when one stopped with an error (SkipWithError), so
// that a benchmark that met a box or failed a step fails ./test.sh instead of
// printing a line nobody reads.
#include <benchmark/benchmark.h>

#include <vector>

namespace benchmain {

class FailureCountingReporter : public benchmark::ConsoleReporter {
  public:
    int failed = 0;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.error_occurred) ++failed;  // Google Benchmark 1.7, as on Debian 12
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace benchmain

#define ZERUDI_BENCHMARK_MAIN()                                           \
    int main(int argc, char** argv) {                                     \
        benchmark::Initialize(&argc, argv);                               \
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1; \
        benchmain::FailureCountingReporter reporter;                      \
        benchmark::RunSpecifiedBenchmarks(&reporter);                     \
        benchmark::Shutdown();                                            \
        return reporter.failed == 0 ? 0 : 1;                              \
    }                                                                     \
    int main(int, char**)
