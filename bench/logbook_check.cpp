// Checking a logbook of ten years at eight observations a day (30,000
// records, 5.2 MB) against the archive's minimum quality control, beside
// reading the same file from disk once. The goal is under 50 ms for the check.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/BenchMain.h"
#include "core/LogbookCheck.h"
#include "core/Struct_Weather.h"
#include "tests/support/TestShip.h"

namespace {

constexpr int kRecords = 30000;

// The ship on a steady voyage: every three hours 0.3 degree further east,
// round the world and on, with one record in fifty carrying a doubtful figure
// so that findings are made as well.
const std::string& Logbook() {
    static const std::string file = [] {
        const FixedShipData fixed = testship::FixedData();
        std::string out;
        out.reserve(static_cast<std::size_t>(kRecords) * 174);
        for (int i = 0; i < kRecords; ++i) {
            const int day = i / 8;
            const int year = 2013 + day / 365, dayOfYear = day % 365;
            int month = 0, d = dayOfYear;
            static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            while (d >= kDays[month]) d -= kDays[month++];
            Struct_Weather w(fixed, ObservationItems{});
            auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
            w.SetDateTime(std::to_string(year), two(month + 1), two(d + 1), two((i % 8) * 3));
            const int lonTenths = (i * 3) % 3600;
            w.Qc = lonTenths < 1800 ? "1" : "7";
            const int lon = lonTenths < 1800 ? lonTenths : 3600 - lonTenths;
            w.LaLa = "30";
            w.LaMinutes = "12";
            w.LoLoLo = std::string(lon / 10 < 100 ? "0" : "") + (lon / 10 < 10 ? "0" : "") +
                       std::to_string(lon / 10);
            w.LoMinutes = two((lon % 10) * 6);
            w.h = "6", w.VV = "97", w.N = "7", w.dd = "27", w.ff = i % 50 == 0 ? "85" : "18";
            w.SnT = "0", w.TTT = "152", w.SnTd = "0", w.TdTdTd = "101", w.Sw = "0", w.TbTbTb = "120";
            w.PPPP = "0123", w.a = "2", w.ppp = "015", w.ww = "02", w.W1 = "2", w.W2 = "1";
            w.Nh = "5", w.CL = "3", w.CM = "5", w.CH = "2", w.Ds = "3", w.Vs = "5", w.Ss = "0",
            w.TwTwTw = "180";
            w.PwPw = "04", w.HwHw = "03", w.dw1dw1 = "30", w.Pw1Pw1 = "08", w.Hw1Hw1 = "04", w.dw2dw2 = "00";
            w.iw = "4", w.iR = "4", w.iX = "1";
            w.ShipHeading = "90", w.ShipCourse = "092", w.ShipSpeed = "14";
            w.ApparentWindDir = "250", w.ApparentWindSpeed = "20", w.RelativeHumidity = "0710";
            std::string record;
            w.BuildLogbookRecord(fixed, ObservationItems{}, record);
            for (char& c : record)
                if (c == '/') c = ' ';
            out += record;
            out += "\r\n";
        }
        return out;
    }();
    return file;
}

void BM_CheckLogbook(benchmark::State& state) {
    const std::string& file = Logbook();
    std::size_t findings = 0;
    for (auto _ : state) {
        const LogbookCheckResult result = CheckLogbook(file);
        if (result.records != static_cast<std::size_t>(kRecords)) state.SkipWithError("records lost");
        findings = result.findings.size();
        benchmark::DoNotOptimize(findings);
    }
    state.counters["records"] = kRecords;
    state.counters["findings"] = static_cast<double>(findings);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_CheckLogbook)->Unit(benchmark::kMillisecond);

// Reading the logbook from disk once into memory, as the screen does before it checks.
void BM_ReadLogbookFile(benchmark::State& state) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "zerudi-bench-immt5.log";
    {
        std::ofstream out(path, std::ios::binary);
        out << Logbook();
    }
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string bytes = text.str();
        if (bytes.size() != Logbook().size()) state.SkipWithError("short read");
        benchmark::DoNotOptimize(bytes.data());
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadLogbookFile)->Unit(benchmark::kMillisecond);

}  // namespace

ZERUDI_BENCHMARK_MAIN();
