// The sea-map land check and the Save command, as the officer meets them.
// The land check runs on every change of the position: once its tile is read
// it must take microseconds; the first check of a tile reads it from the
// disk. The Save command writes the report and the logbook durably (each file
// synced, then its folder); it is set beside the floor of any durable write,
// one 200-byte file written and synced, and should stay within three times
// that floor: the counter "floor_ratio" says how many floors one save costs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/FixedDataFile.h"
#include "app/ObservationItemsFile.h"
#include "app/ReportFiles.h"
#include "bench/BenchMain.h"
#include "form/CDeruridaDlg.h"
#include "form/FormFields.h"
#include "form/SaveCommand.h"
#include "platform/fake/FakePlatform.h"
#include "tests/form/FakeFormView.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestShipSettings.h"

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
        std::filesystem::create_directories(app.settings.ReportFolder);
        std::filesystem::create_directories(app.settings.LogbookFolder);
        app.fixedData.WindInput = 0;
        platform.clock.utc = testship::kObservationUtc;
        testship::WriteFiles(app, platform.clock.local);
        form.Open();
        view.Attach(&form);
        if (!typed) return;
        const std::pair<int, const char*> observation[] = {
            {fid::Year, "2013"},
            {fid::Month, "11"},
            {fid::Day, "28"},
            {fid::Hour, "12"},
            {fid::LatDeg, "34"},
            {fid::LatMin, "30"},
            {fid::LonDeg, "139"},
            {fid::LonMin, "47"},
            {fid::Ds, "3"},
            {fid::Vs, "5"},
            {fid::Barometer, "1013.2"},
            {fid::Tendency, "2"},
            {fid::TendencyAmount, "1.3"},
            {fid::AirTemp, "15.2"},
            {fid::WetBulb, "12.1"},
            {fid::TrueDir, "27"},
            {fid::TrueSpeed, "12"},
            {fid::SeaTemp, "14.0"},
            {fid::WavePeriod, "5"},
            {fid::WaveHeight, "1.5"},
            {fid::Swell1Dir, "27"},
            {fid::Swell1Period, "8"},
            {fid::Swell1Height, "2.0"},
            {fid::Swell2Dir, "18"},
            {fid::Swell2Period, "10"},
            {fid::Swell2Height, "1.0"},
            {fid::Visibility, "10000"},
            {fid::PresentWeather, "02"},
            {fid::W1, "8"},
            {fid::W2, "6"},
            {fid::TotalCloud, "6"},
            {fid::LowestCloud, "3"},
            {fid::CH, "2"},
            {fid::CM, "3"},
            {fid::CL, "5"},
            {fid::CloudHeight, "800"},
        };
        for (const auto& [id, typed] : observation) {
            view.Tab(id);
            view.Type(id, typed);
        }
        view.Tab(fid::Year);
    }

    // Empty folders, as before the first save of the voyage.
    void emptyFolders() {
        for (const std::string& f : {app.settings.ReportFolder, app.settings.LogbookFolder}) {
            std::filesystem::remove_all(f);
            std::filesystem::create_directories(f);
        }
    }
};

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

// The whole Save command on the full observation into an empty report folder
// and logbook, each iteration beside one floor write in the same folder.
void BM_SaveCommand(benchmark::State& state) {
    Ship ship;
    const std::string floorPath = ship.root / "floor.dat";
    Clock::duration saving{}, floor{};
    for (auto _ : state) {
        ship.emptyFolders();
        const Clock::time_point start = Clock::now();
        ship.save.Save();
        const Clock::duration d = Clock::now() - start;
        saving += d;
        floor += writeAndSync(floorPath);
        state.SetIterationTime(std::chrono::duration<double>(d).count());
    }
    if (reportIssues(state, ship)) return;
    const std::string logbook = LogbookPath(ship.app.settings.LogbookFolder);
    if (!std::filesystem::exists(ship.app.settings.LastReportPath) || !std::filesystem::exists(logbook) ||
        std::filesystem::file_size(logbook) == 0) {
        state.SkipWithError("the report or the logbook record was not written");
        return;
    }
    state.counters["floor_ratio"] =
        std::chrono::duration<double>(saving).count() / std::chrono::duration<double>(floor).count();
}

BENCHMARK(BM_LandCheckTileLoaded)->Unit(benchmark::kMicrosecond);
// Each iteration sets up a ship with its form open, untimed: a fixed count keeps the run short.
BENCHMARK(BM_LandCheckFirst)->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteAndSync200Bytes)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveCommand)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

ZERUDI_BENCHMARK_MAIN();
