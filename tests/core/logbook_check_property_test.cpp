// Every record this program writes passes the minimum quality control ashore:
// many generated observations, each one the program's own consistency checks
// accept, built into logbook records as the logbook writer stores them. What
// the checks still find must be one of the things the writer does on purpose,
// listed here by name; anything else is a fault in the writer or the checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>

#include "core/LogbookCheck.h"
#include "core/ObservationExamples.h"
#include "core/Struct_Weather.h"
#include "resources/MessageIds.h"

namespace {

class Generator {
  public:
    explicit Generator(unsigned seed) : m_rng(seed) {}

    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    bool Chance(int percent) { return Int(1, 100) <= percent; }
    std::string Figures(int value, int width) {
        std::string s = std::to_string(value);
        return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(s.size()))), '0') +
               s;
    }
    // A signed temperature in tenths: the sign figure and three figures.
    void Temperature(int tenths, std::string& sign, std::string& figures) {
        sign = tenths < 0 ? "1" : "0";
        figures = Figures(std::abs(tenths), 3);
    }

    // An observation as the officer enters it: each element from its code
    // table or its usual range, and the elements the form settles from
    // others (clouds from N, the swell from its direction) as the form settles them.
    Struct_Weather Observation(const FixedShipData& fixed) {
        Struct_Weather w(fixed, ObservationItems{});
        const int year = Int(2005, 2026), month = Int(1, 12);
        static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        w.SetDateTime(std::to_string(year), Figures(month, 2), Figures(Int(1, kDays[month - 1]), 2),
                      Figures(Int(0, 7) * 3, 2));
        w.iw = "4";
        w.iR = "4";
        w.iX = "1";
        w.Qc = std::string(1, "1357"[Int(0, 3)]);
        w.LaLa = Figures(Int(0, 79), 2);
        w.LaMinutes = Figures(Int(0, 59), 2);
        w.LoLoLo = Figures(Int(0, 179), 3);
        w.LoMinutes = Figures(Int(0, 59), 2);
        w.VV = Chance(5) ? "//" : Figures(Int(90, 99), 2);

        // Wind: calm is 00 00; a variable wind has a speed.
        if (Chance(5)) {
            w.dd = "00";
            w.ff = "00";
        } else {
            w.dd = Chance(3) ? "99" : Figures(Int(1, 36), 2);
            w.ff = Figures(Int(1, 70), 2);
        }

        // Dry bulb, wet bulb and dew point in that order, at or below one another.
        const int t = Int(-250, 380);
        const int tb = t - Int(0, 60);
        const int td = tb - Int(0, 80);
        Temperature(t, w.SnT, w.TTT);
        Temperature(tb, w.Sw, w.TbTbTb);
        Temperature(td, w.SnTd, w.TdTdTd);
        const int sst = Int(-18, 340);
        w.Ss = sst < 0 ? "1" : "0";
        w.TwTwTw = Figures(std::abs(sst), 3);

        // 950.0 to 1045.0 hPa, the thousands left out; the tendency agrees with its amount.
        w.PPPP = Figures(Int(9500, 10450) % 10000, 4);
        const int ppp = Chance(10) ? 0 : Int(1, 80);
        w.ppp = Figures(ppp, 3);
        w.a = ppp == 0 ? std::string(1, "045"[Int(0, 2)]) : std::string(1, "01235678"[Int(0, 7)]);

        w.ww = Figures(Int(0, 99), 2);
        const int w1 = Int(0, 9);
        w.W1 = std::to_string(w1);
        w.W2 = std::to_string(Int(0, w1));

        // Clouds: N 0, 9 and / settle the cloud group, as the form does.
        const int n = Int(0, 10);
        if (n == 0) {
            w.N = "0";
            w.Nh = w.CL = w.CM = w.CH = "0";
            w.h = "9";
        } else if (n == 9 || n == 10) {
            w.N = n == 9 ? "9" : "/";
            w.Nh = w.N;
            w.CL = w.CM = w.CH = w.h = "/";
        } else {
            w.N = std::to_string(n);
            w.Nh = std::to_string(Int(0, n));
            w.CL = std::to_string(Int(0, 9));
            w.CM = std::to_string(Int(0, 9));
            w.CH = std::to_string(Int(0, 9));
            w.h = std::to_string(Int(0, 9));
        }

        w.PwPw = Figures(Int(0, 15), 2);
        w.HwHw = Figures(Int(0, 20), 2);
        if (Chance(15)) {
            w.dw1dw1 = "00";
        } else {
            w.dw1dw1 = Figures(Int(1, 36), 2);
            w.Pw1Pw1 = Figures(Int(1, 20), 2);
            w.Hw1Hw1 = Figures(Int(0, 20), 2);
            if (Chance(40)) {
                w.dw2dw2 = "00";
            } else {
                w.dw2dw2 = Figures(Int(1, 36), 2);
                w.Pw2Pw2 = Figures(Int(1, 20), 2);
                w.Hw2Hw2 = Figures(Int(0, 20), 2);
            }
        }
        w.Ds = std::to_string(Int(0, 8));
        w.Vs = std::to_string(Int(0, 9));

        // Kept for the logbook only: the ship's heading, course and speed and the
        // relative wind, as the officer types them (a wind from dead ahead may
        // be typed 0 or 360).
        w.ShipHeading = std::to_string(Int(1, 360));
        w.ShipCourse = std::to_string(Int(0, 359)) + (Chance(50) ? ".5" : "");
        w.ShipSpeed = std::to_string(Int(0, 25));
        w.ApparentWindDir = std::to_string(Int(0, 360));
        w.ApparentWindSpeed = Chance(3) ? "0" : std::to_string(Int(1, 90));
        w.RelativeHumidity = Figures(Int(100, 1000), 4);
        return w;
    }

  private:
    std::mt19937 m_rng;
};

// What the logbook writer does on purpose and the checks flag ashore: the
// sky obscured with its cloud types "///" written blank, the platform column
// left for the archive centre, a relative wind under one unit kept as 000.
const std::set<int> kOnPurpose = {msg::MqcsObscuredSkyWrittenBlank, msg::MqcsPlatformLeftBlank,
                                  msg::MqcsRelativeWindUnderOneUnit};

TEST(LogbookCheckProperty, EveryRecordTheProgramWritesPasses) {
    Generator gen(20131128);
    FixedShipData fixed = examples::ExampleShip();
    const TextLookup text = [](int id) { return std::to_string(id); };
    LogbookCheckResult result;
    std::map<int, std::string> failures;  // text -> the first record that shows it
    int checked = 0;
    for (int i = 0; i < 20000 && checked < 5000; ++i) {
        // Now and then a VOSClim ship with deck cargo and its load line.
        fixed.DeckCargoHeight = gen.Chance(30) ? gen.Figures(gen.Int(0, 40), 2) : "";
        fixed.LoadLineDeparture =
            gen.Chance(30) ? (gen.Chance(80) ? "+" : "-") + gen.Figures(gen.Int(0, 1), 2) : "";
        const Struct_Weather w = gen.Observation(fixed);
        // Only observations the program's own checks let through unquestioned.
        if (!w.CheckObservation(fixed, text).empty()) continue;
        ++checked;
        std::string record;
        ASSERT_TRUE(w.BuildLogbookRecord(fixed, ObservationItems{}, record));
        std::replace(record.begin(), record.end(), '/', ' ');
        const std::size_t before = result.findings.size();
        // Each observation on its own: the generated positions are no voyage.
        LogbookChecker checker;
        checker.CheckLine(record, result);
        for (std::size_t k = before; k < result.findings.size(); ++k)
            failures.emplace(result.findings[k].text,
                             record + "  value \"" + result.findings[k].value + "\"");
    }
    ASSERT_GE(checked, 1000);
    for (const auto& [id, record] : failures) ADD_FAILURE() << "finding " << id << " on " << record;
    EXPECT_EQ(result.passed, result.records);
    for (const auto& [id, count] : result.onPurpose) EXPECT_TRUE(kOnPurpose.count(id)) << id;
    // Each of the cases made on purpose is met, so the list above stays true.
    EXPECT_EQ(result.onPurpose.size(), kOnPurpose.size());
}

}  // namespace
