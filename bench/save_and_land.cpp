// The sea-map land check and the Save command, as the officer meets them.
// The land check runs on every change of the position: once its tile is read
// it must take microseconds; the first check of a tile reads it from the
// disk. The Save command writes the report and the logbook line durably onto
// an existing logbook. It is measured onto an empty logbook and onto one of
// 20 MB side by side (goal: "size_ratio", the 20 MB save over the empty one,
// within 1.2), beside the floor of any durable write, one 200-byte file
// written and synced (goal: "floor_ratio" within 3), and the memory a save
// takes above the program at rest ("peak_MiB", goal under 8).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/FixedDataFile.h"
#include "app/ObservationItemsFile.h"
#include "app/ReportFiles.h"
#include "app/ReportSaver.h"
#include "bench/BenchMain.h"
#include "form/CDeruridaDlg.h"
#include "form/FormFields.h"
#include "form/SaveCommand.h"
#include "platform/fake/FakePlatform.h"
#include "tests/form/FakeFormView.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestShipSettings.h"
#include "tests/support/TypedObservation.h"

namespace {

using Clock = std::chrono::steady_clock;

// Counts the boxes and answers Yes or OK: a full, plausible observation saved
// to an empty folder must not raise one.
struct CountingPresenter : IBoxPresenter {
    int shown = 0;
    std::string first;
    int Present(const BoxRequest& box) override {
        if (shown++ == 0) first = box.message;
        return box.screen == BoxScreen::MessageBox1 || box.screen == BoxScreen::MessageBox3 ? kResultYes
                                                                                            : kResultOk;
    }
};

// "Save as" on the findings screen, counted: a full observation has none.
struct SaveAsFindings : IFindingsScreen {
    int shown = 0;
    int ShowFindings(const std::string&, int) override {
        ++shown;
        return 1;
    }
};

// A psychrometer ship entering the true wind off Tokyo Bay, its form open on
// the observation of 28 November 2013, 12 UTC, every element typed in. The
// program folder holds the sea map as the installed program does.
struct Ship {
    TempDir root;
    FakePlatform platform;
    FileStartupSteps screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};
    CountingPresenter presenter;
    SaveAsFindings findings;
    FakeFormView view;
    CDeruridaDlg form{app, view};
    SaveCommand save{form, findings};

    // typed: every element typed in; otherwise the form is left as opened,
    // its sea map not yet read.
    explicit Ship(bool typed = true) {
        std::filesystem::create_directories(root / "program");
        std::filesystem::create_directory_symlink(std::string(ZERUDI_SOURCE_DIR) + "/resources/SeaMap",
                                                  root / "program/SeaMap");
        platform.paths.program = root / "program/";
        app.SetBoxPresenter(&presenter);
        testship::Place(app, root.path());
        // A data root, so that every save writes its note as the program's do.
        app.settings.SystemRoot = root.path();
        std::filesystem::create_directories(root / "zerudi");
        std::filesystem::create_directories(app.settings.ReportFolder);
        std::filesystem::create_directories(app.settings.LogbookFolder);
        app.fixedData.WindInput = 0;
        platform.clock.utc = testship::kObservationUtc;
        testship::WriteFiles(app, platform.clock.local);
        form.openNewObservation();
        view.Attach(&form);
        if (!typed) return;
        // Off Tokyo Bay, 34 deg 30' N 139 deg 47' E, at sea.
        const testship::TypedField offTokyoBay[] = {
            {fid::LatDeg, "34"},
            {fid::LatMin, "30"},
            {fid::LonDeg, "139"},
            {fid::LonMin, "47"},
        };
        testship::TypeParts({testship::kObservationTime, offTokyoBay, testship::kTypedElements},
                            [this](int id, const char* text) {
                                view.Tab(id);
                                view.Type(id, text);
                            });
        view.Tab(fid::Year);
    }

    // The report of the last save removed, so that the next one is not a
    // replacement; the logbook stays.
    void removeReport() { std::filesystem::remove(app.settings.LastReportPath); }
};

// Resident memory figures of this process in KiB ("VmRSS", "VmHWM").
long statusKiB(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0) return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    return -1;
}

// Resets the peak resident size to the present one (Linux 4.0 and later).
bool resetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

bool reportIssues(benchmark::State& state, const Ship& ship) {
    if (ship.presenter.shown != 0) {
        state.SkipWithError(("a box: " + ship.presenter.first).c_str());
        return true;
    }
    if (ship.findings.shown != 0) {
        state.SkipWithError("the findings screen came up");
        return true;
    }
    return false;
}

// The tile of the position is in memory: what every later change of the position costs.
void BM_LandCheckTileLoaded(benchmark::State& state) {
    Ship ship;
    if (ship.form.LandCheck() != CDeruridaDlg::LandSea) state.SkipWithError("the position is not at sea");
    for (auto _ : state) benchmark::DoNotOptimize(ship.form.LandCheck());
    reportIssues(state, ship);
}

// The first check of a voyage: the tile is read from the disk (from the page
// cache after the first iteration, as on a ship's computer that has run a while).
void BM_LandCheckFirst(benchmark::State& state) {
    bool atSea = true;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Ship ship(false);
            // The position off Tokyo Bay as the position fields leave it, unchecked.
            ship.form.text[fid::LatDeg] = "34";
            ship.form.text[fid::LatMin] = "30";
            ship.form.text[fid::LonDeg] = "139";
            ship.form.text[fid::LonMin] = "47";
            ship.form.latHemisphere = ship.form.lonHemisphere = 0;
            state.ResumeTiming();
            const int land = ship.form.LandCheck();
            state.PauseTiming();
            atSea = atSea && land == CDeruridaDlg::LandSea;
        }
        state.ResumeTiming();
    }
    if (!atSea) state.SkipWithError("the position is not at sea");
}

// One 200-byte file written and synced: the floor of any durable save.
Clock::duration writeAndSync(const std::string& path) {
    static const std::string bytes(200, 'x');
    const Clock::time_point start = Clock::now();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd >= 0) {
        const bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        ::fsync(fd);
        ::close(fd);
        benchmark::DoNotOptimize(ok);
    }
    return Clock::now() - start;
}

void BM_WriteAndSync200Bytes(benchmark::State& state) {
    TempDir folder;
    const std::string path = folder / "floor.dat";
    for (auto _ : state) {
        const Clock::duration d = writeAndSync(path);
        state.SetIterationTime(std::chrono::duration<double>(d).count());
    }
}

// Two ships side by side, one with an empty logbook, one with a logbook of
// 20 MB of whole records: about eighty years of four observations a day.
struct TwoShips {
    Ship empty, large;
    const std::string emptyLog = LogbookPath(empty.app.settings.LogbookFolder);
    const std::string largeLog = LogbookPath(large.app.settings.LogbookFolder);

    TwoShips() {
        {
            std::ofstream out(largeLog, std::ios::binary);
            const std::string line = std::string(172, '3') + "\r\n";
            for (std::size_t size = 0; size < (20u << 20); size += line.size()) out << line;
        }
        // On the disk before the first save, or that save's sync would write it.
        if (const int fd = ::open(largeLog.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
        std::ofstream(emptyLog, std::ios::binary).flush();
    }
};

// The whole Save command on the full observation, onto an empty logbook and
// onto a logbook of 20 MB, side by side, each iteration beside one floor
// write in the same folder. The report of the hour is removed between saves
// (untimed), so that no replace question comes up; the empty logbook is
// emptied again.
void BM_SaveCommandOntoALogbook(benchmark::State& state) {
    TwoShips ships;
    Ship &empty = ships.empty, &large = ships.large;
    const std::string &emptyLog = ships.emptyLog, &largeLog = ships.largeLog;
    const std::string floorPath = empty.root / "floor.dat";
    Clock::duration emptySaving{}, largeSaving{}, floor{};
    bool written = true;
    for (auto _ : state) {
        std::filesystem::resize_file(emptyLog, 0);
        Clock::time_point start = Clock::now();
        empty.save.Save();
        const Clock::duration e = Clock::now() - start;
        empty.removeReport();
        const std::uintmax_t before = std::filesystem::file_size(largeLog);
        start = Clock::now();
        large.save.Save();
        const Clock::duration l = Clock::now() - start;
        written = written && std::filesystem::file_size(largeLog) == before + 174 &&
                  std::filesystem::file_size(emptyLog) == 174;
        large.removeReport();
        emptySaving += e;
        largeSaving += l;
        floor += writeAndSync(floorPath);
        state.SetIterationTime(std::chrono::duration<double>(e + l).count());
    }
    if (reportIssues(state, empty) || reportIssues(state, large)) return;
    if (!written) {
        state.SkipWithError("a save did not add its one logbook line");
        return;
    }
    // The memory of one save onto the large logbook, above the program at rest.
    long peakKiB = -1;
    if (resetPeak()) {
        const long rest = statusKiB("VmHWM");
        large.save.Save();
        large.removeReport();
        peakKiB = statusKiB("VmHWM") - rest;
    }
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    state.counters["size_ratio"] = seconds(largeSaving) / seconds(emptySaving);
    state.counters["floor_ratio"] = seconds(emptySaving) / seconds(floor);
    state.counters["floor_ratio_20MB"] = seconds(largeSaving) / seconds(floor);
    state.counters["save_us"] = seconds(emptySaving) * 1e6 / static_cast<double>(state.iterations());
    state.counters["floor_us"] = seconds(floor) * 1e6 / static_cast<double>(state.iterations());
    state.counters["peak_MiB"] = peakKiB < 0 ? -1.0 : static_cast<double>(peakKiB) / 1024.0;
}

// The form's part of the Save command (its checks of every element, which
// run on the fake view) is set aside here: the save of report and logbook
// line alone, as the form hands it the checked observation, onto the empty
// and the 20 MB logbook, beside the floor write.
struct CheckedObservation : ISaveForm {
    const Struct_Weather& record;
    explicit CheckedObservation(const Struct_Weather& r) : record(r) {}
    const Struct_Weather& Record() const override { return record; }
    bool Silent() const override { return true; }
    ObservationDateTexts ObservationDate() const override { return {"2013", "11", "28", "12"}; }
    std::string Findings() override { return {}; }
    int ShowFindings(const std::string&, int) override { return 1; }
};

void BM_ReportAndLogbookOntoALogbook(benchmark::State& state) {
    TwoShips ships;
    Ship &empty = ships.empty, &large = ships.large;
    const std::string& emptyLog = ships.emptyLog;
    SystemObservationFiles files;
    CheckedObservation emptyForm(empty.form.record), largeForm(large.form.record);
    ReportSaver emptySaver(empty.app, emptyForm, files), largeSaver(large.app, largeForm, files);
    const std::string floorPath = empty.root / "floor.dat";
    Clock::duration emptySaving{}, largeSaving{}, floor{};
    bool saved = true;
    for (auto _ : state) {
        std::filesystem::resize_file(emptyLog, 0);
        Clock::time_point start = Clock::now();
        saved = emptySaver.SaveReportAndLogbook(0) == kSaved && saved;
        const Clock::duration e = Clock::now() - start;
        empty.removeReport();
        start = Clock::now();
        saved = largeSaver.SaveReportAndLogbook(0) == kSaved && saved;
        const Clock::duration l = Clock::now() - start;
        large.removeReport();
        emptySaving += e;
        largeSaving += l;
        floor += writeAndSync(floorPath);
        state.SetIterationTime(std::chrono::duration<double>(e + l).count());
    }
    if (!saved || reportIssues(state, empty) || reportIssues(state, large)) {
        if (!saved) state.SkipWithError("a save did not complete");
        return;
    }
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    state.counters["size_ratio"] = seconds(largeSaving) / seconds(emptySaving);
    state.counters["floor_ratio"] = seconds(emptySaving) / seconds(floor);
    state.counters["save_us"] = seconds(emptySaving) * 1e6 / static_cast<double>(state.iterations());
}

BENCHMARK(BM_LandCheckTileLoaded)->Unit(benchmark::kMicrosecond);
// Each iteration sets up a ship with its form open, untimed: a fixed count keeps the run short.
BENCHMARK(BM_LandCheckFirst)->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteAndSync200Bytes)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveCommandOntoALogbook)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReportAndLogbookOntoALogbook)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

ZERUDI_BENCHMARK_MAIN();
