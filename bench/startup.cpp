// Program start to the first shown window (offscreen), measured beside a bare
// Qt Widgets program in the same run. "ratio_to_text" is the program's time
// over a bare window holding one line of text, "memory_ratio" its peak
// resident memory over that window's; the goal for both is at most 1.2.
// "ratio" compares with an empty bare window: Qt's font database
// (fontconfig) is loaded by the first text of any window, and that cost is
// most of what separates a real window from an empty one.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "tests/support/ShipDataRoot.h"

extern char** environ;

namespace {

struct Run {
    double seconds = -1;
    double peakMiB = 0;  // the child's largest resident set
};

Run RunOnce(const char* exe, const std::vector<std::string>& env, const char* arg = nullptr) {
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(exe), const_cast<char*>(arg), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, exe, nullptr, nullptr, argv, envp.data()) != 0) return {};
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

std::string MakeShipRoot() {
    std::string root = (std::filesystem::temp_directory_path() / "zerudi-bench-root").string();
    WriteShipDataRoot(root);
    return root;
}

void BM_StartToFirstWindow(benchmark::State& state) {
    const std::string root = MakeShipRoot();
    std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "ZERUDI_QUIT_WHEN_SHOWN=1",
                                    "ZERUDI_ROOT=" + root, "LANG=C.UTF-8"};
    if (const char* home = std::getenv("HOME")) env.push_back(std::string("HOME=") + home);
    double program = 0, bare = 0, bareText = 0, programMiB = 0, bareTextMiB = 0;
    int runs = 0;
    for (auto _ : state) {
        const Run p = RunOnce(ZERUDI_EXE, env);
        const Run b = RunOnce(BARE_EXE, env);
        const Run t = RunOnce(BARE_EXE, env, "--text");
        if (p.seconds < 0 || b.seconds < 0 || t.seconds < 0) {
            state.SkipWithError("a program did not start or did not end cleanly");
            break;
        }
        program += p.seconds;
        bare += b.seconds;
        bareText += t.seconds;
        programMiB += p.peakMiB;
        bareTextMiB += t.peakMiB;
        ++runs;
    }
    if (runs > 0) {
        state.counters["program_ms"] = program / runs * 1000.0;
        state.counters["bare_qt_ms"] = bare / runs * 1000.0;
        state.counters["bare_text_ms"] = bareText / runs * 1000.0;
        state.counters["ratio"] = program / bare;
        state.counters["ratio_to_text"] = program / bareText;  // goal: at most 1.2
        state.counters["program_MiB"] = programMiB / runs;
        state.counters["bare_text_MiB"] = bareTextMiB / runs;
        state.counters["memory_ratio"] = programMiB / bareTextMiB;  // goal: at most 1.2
    }
}
BENCHMARK(BM_StartToFirstWindow)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

ZERUDI_BENCHMARK_MAIN();
