// Program start to the first shown window (offscreen), measured beside a bare
// Qt Widgets program in the same run. The counter "ratio" is the program's
// time over the bare program's with an empty window; the goal is at most 1.2.
// "ratio_to_text" compares with a bare window holding one line of text: Qt's
// font database (fontconfig) is loaded by the first text of any window, and
// that cost is most of what separates a real window from an empty one.
#include <benchmark/benchmark.h>
#include <spawn.h>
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

double RunSeconds(const char* exe, const std::vector<std::string>& env, const char* arg = nullptr) {
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(exe), const_cast<char*>(arg), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, exe, nullptr, nullptr, argv, envp.data()) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
    double program = 0, bare = 0, bareText = 0;
    int runs = 0;
    for (auto _ : state) {
        const double p = RunSeconds(ZERUDI_EXE, env);
        const double b = RunSeconds(BARE_EXE, env);
        const double t = RunSeconds(BARE_EXE, env, "--text");
        if (p < 0 || b < 0 || t < 0) {
            state.SkipWithError("a program did not start or did not end cleanly");
            break;
        }
        program += p;
        bare += b;
        bareText += t;
        ++runs;
    }
    if (runs > 0) {
        state.counters["program_ms"] = program / runs * 1000.0;
        state.counters["bare_qt_ms"] = bare / runs * 1000.0;
        state.counters["bare_text_ms"] = bareText / runs * 1000.0;
        state.counters["ratio"] = program / bare;  // goal: at most 1.2
        state.counters["ratio_to_text"] = program / bareText;
    }
}
BENCHMARK(BM_StartToFirstWindow)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

ZERUDI_BENCHMARK_MAIN();
