// One full observation encoded per iteration: the FM 13 SHIP report and the
// IMMT-5 logbook record, as the save command builds them.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchMain.h"
#include "core/FixedShipData.h"
#include "core/ObservationItems.h"
#include "core/Struct_Weather.h"
#include "tests/support/TestShip.h"

namespace {

// The test ship with VOSClim values, so that the logbook writes them too.
FixedShipData Ship() {
    FixedShipData fixed = testship::FixedData();
    fixed.DeckCargoHeight = "05";
    fixed.LoadLineDeparture = "-12";
    return fixed;
}

// Every group of the report present, including 00fff, 9GGgg, both swells, ice
// accretion, the wet bulb and sea ice, so no branch is skipped.
Struct_Weather FullObservation(const FixedShipData& fixed, const ObservationItems& items) {
    Struct_Weather w(fixed, items);
    w.SetDateTime("2013", "11", "28", "12");
    w.Qc = "1";
    w.LaLa = "30";
    w.LaMinutes = "15";
    w.LoLoLo = "145";
    w.LoMinutes = "20";
    w.h = "6";
    w.VV = "97";
    w.N = "7";
    w.dd = "27";
    w.ff = "99";
    w.fff = "105";
    w.SnT = "0";
    w.TTT = "152";
    w.SnTd = "0";
    w.TdTdTd = "101";
    w.PPPP = "0123";
    w.a = "2";
    w.ppp = "015";
    w.ww = "02";
    w.W1 = "2";
    w.W2 = "1";
    w.Nh = "5";
    w.CL = "3";
    w.CM = "5";
    w.CH = "2";
    w.ExactGG = "11";
    w.Exactgg = "50";
    w.Ds = "3";
    w.Vs = "5";
    w.Ss = "0";
    w.TwTwTw = "180";
    w.PaPa = "06";
    w.HaHa = "02";
    w.PwPw = "04";
    w.HwHw = "03";
    w.dw1dw1 = "30";
    w.dw2dw2 = "18";
    w.Pw1Pw1 = "08";
    w.Hw1Hw1 = "04";
    w.Pw2Pw2 = "06";
    w.Hw2Hw2 = "02";
    w.Is = "1";
    w.EsEs = "02";
    w.Rs = "1";
    w.Sw = "0";
    w.TbTbTb = "120";
    w.ci = "1";
    w.Si = "2";
    w.bi = "0";
    w.Di = "3";
    w.zi = "4";
    w.ShipHeading = "90";
    w.ShipCourse = "092.5";
    w.ShipSpeed = "14";
    w.ApparentWindDir = "250";
    w.ApparentWindSpeed = "20.5";
    w.RelativeHumidity = "0710";
    return w;
}

void BM_EncodeObservation(benchmark::State& state) {
    const FixedShipData fixed = Ship();
    ObservationItems items;
    items.switches.fill(0);
    const Struct_Weather w = FullObservation(fixed, items);
    std::string record;
    for (auto _ : state) {
        std::string report = w.BuildShipMessage(fixed, fixed.DewPointMethod == 1);
        const bool ok = w.BuildLogbookRecord(fixed, items, record);
        benchmark::DoNotOptimize(report);
        benchmark::DoNotOptimize(record);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_EncodeObservation);

}  // namespace

ZERUDI_BENCHMARK_MAIN();
