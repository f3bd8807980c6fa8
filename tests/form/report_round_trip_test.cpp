// A saved report loaded for correction gives back the observation it was
// made from: many observations, generated from a fixed seed as the form
// would store them, are encoded as SHIP reports, saved, loaded, split and
// decoded silently, and every element a report carries must come back the
// same. One form loads them all, one after the other, so that nothing of one
// observation may stay behind in the next.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "app/ReportFiles.h"
#include "core/FormulaText.h"
#include "core/Formulas.h"
#include "core/NumberText.h"
#include "tests/form/CorrectionShip.h"
#include "tests/support/RandomFigures.h"

namespace {

class Generator : public RandomFigures {
  public:
    using RandomFigures::RandomFigures;

    // An observation as the form stores it from the fields, for the ship's
    // settings and observation items.
    Struct_Weather Observation(const CDeruridaApp& app) {
        const FixedShipData& f = app.fixedData;
        const ObservationItems& items = app.items;
        Struct_Weather r(f, items);
        const int year = Between(2000, 2029), month = Between(1, 12);
        r.SetDateTime(Figures(year, 4), Figures(month, 2), Figures(Between(1, DaysInMonth(year, month)), 2),
                      Figures(Between(0, 23), 2));
        r.iw = f.WindMethod == 1 ? "4" : "3";
        if (Chance(95)) {
            r.LaLa = Figures(Between(0, 89), 2);
            r.LaMinutes = Figures(Between(0, 59), 2);
            r.LoLoLo = Figures(Between(0, 179), 3);
            r.LoMinutes = Figures(Between(0, 59), 2);
            r.Qc = Figures(1 + 2 * Between(0, 3), 1);
        }
        if (items.observed(ObservationItems::CloudHeight)) r.h = DigitOrSlash();
        if (items.observed(ObservationItems::Visibility)) r.VV = Figures(Between(90, 99), 2);
        r.N = items.observed(ObservationItems::TotalCloud) ? DigitOrSlash() : "/";
        const int wind = Between(1, 20);
        if (wind == 1) {
            r.dd = r.ff = "00";  // calm
        } else {
            r.dd = wind == 2 ? "99" : Figures(Between(1, 36), 2);
            const int knots = wind == 3 ? Between(99, 150) : Between(1, 98);
            r.ff = Figures(std::min(knots, 99), 2);
            if (knots >= 99) r.fff = Figures(knots, 3);
        }
        const int pressureTenths = Between(9500, 10400);
        if (Chance(95)) r.PPPP = Figures(pressureTenths % 10000, 4);
        const int air = Between(-250, 400);
        if (Chance(90)) Temperature(air, r.SnT, r.TTT);
        if (f.DewPointMethod == 1) {
            // The dew point is the form's to work out from the two bulbs.
            const int wet = std::max(-400, air - Between(0, 80));
            if (!r.TTT.empty() && Chance(90)) {
                Temperature(wet, r.Sw, r.TbTbTb);
                if (wet < 0 && Chance(50)) r.Sw = "2";  // the iced bulb
            }
            // The dew point the form works out from the two bulbs when they
            // were entered (none when the formula finds none).
            if (!r.TbTbTb.empty()) {
                const double p = pressureTenths / 10.0;
                const double td = r.Sw == "2" ? DewPointPsychroIce(air / 10.0, wet / 10.0, p)
                                              : DewPointPsychro(air / 10.0, wet / 10.0, p);
                const TemperatureFigures dew = DewPointFigures(td);
                r.SnTd = dew.sign;
                r.TdTdTd = dew.figures;
            }
        } else if (!r.TTT.empty() && Chance(90)) {
            Temperature(std::max(-400, air - Between(0, 100)), r.SnTd, r.TdTdTd);
        }
        if (Chance(90)) {
            r.a = Figures(Between(0, 8), 1);
            r.ppp = r.a == "4" ? "000" : Figures(Between(0, 150), 3);  // 4: steady
        }
        if (items.observed(ObservationItems::PresentWeather)) r.ww = Figures(Between(0, 99), 2);
        if (items.observed(ObservationItems::PastWeather)) {
            // W1 is the higher code, and 0, 1 and 2 exclude one another.
            do {
                r.W1 = Digit();
                r.W2 = Figures(Between(0, r.W1[0] - '0'), 1);
            } while (r.W1 + r.W2 == "21" || r.W1 + r.W2 == "10" || r.W1 + r.W2 == "20");
        }
        if (items.observed(ObservationItems::LowestCloudAmount)) r.Nh = DigitOrSlash();
        if (items.observed(ObservationItems::CloudTypes)) {
            r.CL = DigitOrSlash();
            r.CM = DigitOrSlash();
            r.CH = DigitOrSlash();
        }
        if (!r.GG.empty() && Chance(20)) {
            r.ExactGG = Figures((r.GG[0] - '0') * 10 + (r.GG[1] - '0') + 24 - Between(0, 1), 2).substr(0, 2);
            r.ExactGG = Figures(numtext::LeadingInt(r.ExactGG) % 24, 2);
            r.Exactgg = Figures(Between(0, 59), 2);
        }
        if (Chance(90)) {
            r.Ds = DigitOrSlash();
            r.Vs = DigitOrSlash();
        }
        if (Chance(90)) {
            const int sea = Between(-20, 370);
            // The even figure of the ship's method, the odd one below zero.
            r.Ss = Figures(std::min(f.SstMethodInUse, 3) * 2 + (sea < 0 ? 1 : 0), 1);
            r.TwTwTw = Figures(sea < 0 ? -sea : sea, 3);
        }
        if (f.WaveRecorder == 0 && Chance(80)) {
            r.PaPa = Figures(Between(0, 29), 2);
            r.HaHa = r.PaPa == "00" ? "00" : Figures(Between(1, 49), 2);
        }
        if (items.observed(ObservationItems::WindWave) && Chance(90)) {
            // Often 22 seconds: its group opens "222", as the ship's movement does.
            const int period = Chance(30) ? 22 : Chance(5) ? 99 : Between(0, 29);
            r.PwPw = Figures(period, 2);
            r.HwHw = period == 99 ? "//" : period == 0 ? "00" : Figures(Between(1, 49), 2);
        }
        swells(r, items);
        if (items.observed(ObservationItems::IceAccretion) && Chance(70)) {
            r.Is = Figures(Between(1, 5), 1);
            r.EsEs = Figures(Between(0, 99), 2);
            r.Rs = Figures(Between(0, 4), 1);
        }
        if (items.observed(ObservationItems::SeaIce) && Chance(70)) {
            r.ci = DigitOrSlash();
            r.Si = DigitOrSlash();
            r.bi = DigitOrSlash();
            r.Di = DigitOrSlash();
            r.zi = DigitOrSlash();
        }
        return r;
    }

  private:
    void swells(Struct_Weather& r, const ObservationItems& items) {
        if (!items.observed(ObservationItems::Swell1) || Chance(10)) return;
        const int kind = Between(1, 20);
        if (kind == 1) {  // no swell at all
            r.dw1dw1 = r.dw2dw2 = "00";
            return;
        }
        r.dw1dw1 = kind == 2 ? "99" : Figures(Between(1, 36), 2);
        r.Pw1Pw1 = Figures(Between(1, 24), 2);
        r.Hw1Hw1 = Figures(Between(1, 34), 2);
        if (kind == 2) {  // confused: no second swell can be told apart
            r.dw2dw2 = "//";
            return;
        }
        if (!items.observed(ObservationItems::Swell2)) return;
        if (Chance(40)) {
            r.dw2dw2 = "00";
            return;
        }
        r.dw2dw2 = Figures(Between(1, 36), 2);
        r.Pw2Pw2 = Figures(Between(1, 24), 2);
        r.Hw2Hw2 = Figures(Between(1, 34), 2);
    }
};

// What the report says of an element: its figures, or nothing when it is not
// reported ("/" figures or not entered).
std::string Reported(const std::string& element) {
    std::string figures;
    for (char c : element)
        if (c != ' ') figures.push_back(c);
    if (figures.find_first_not_of('/') == std::string::npos) return std::string();
    return figures;
}

// The report carries a position's minutes as tenths of a degree.
std::string Tenths(const std::string& minutes) {
    return minutes.empty() ? minutes : numtext::FormatInt(numtext::LeadingInt(minutes) / 6);
}

struct Member {
    const char* name;
    std::string Struct_Weather::*member;
};
#define MEMBER(m)              \
    Member {                   \
#m, &Struct_Weather::m \
    }
const Member kReportedMembers[] = {
    MEMBER(YY),     MEMBER(GG),     MEMBER(iw),      MEMBER(Qc),      MEMBER(LaLa),   MEMBER(LoLoLo),
    MEMBER(h),      MEMBER(VV),     MEMBER(iR),      MEMBER(iX),      MEMBER(N),      MEMBER(dd),
    MEMBER(ff),     MEMBER(fff),    MEMBER(SnT),     MEMBER(TTT),     MEMBER(PPPP),   MEMBER(a),
    MEMBER(ppp),    MEMBER(ww),     MEMBER(W1),      MEMBER(W2),      MEMBER(Nh),     MEMBER(CL),
    MEMBER(CM),     MEMBER(CH),     MEMBER(ExactGG), MEMBER(Exactgg), MEMBER(Ds),     MEMBER(Vs),
    MEMBER(Ss),     MEMBER(TwTwTw), MEMBER(PaPa),    MEMBER(HaHa),    MEMBER(PwPw),   MEMBER(HwHw),
    MEMBER(dw1dw1), MEMBER(Pw1Pw1), MEMBER(Hw1Hw1),  MEMBER(Pw2Pw2),  MEMBER(Hw2Hw2), MEMBER(Is),
    MEMBER(EsEs),   MEMBER(Rs),     MEMBER(ci),      MEMBER(Si),      MEMBER(bi),     MEMBER(Di),
    MEMBER(zi),
};
#undef MEMBER

struct Ship {
    const char* name;
    std::function<void(CDeruridaApp&)> setUp;
};

// Loads report, saved under the name of its observation time, into the form.
const Struct_Weather& Load(Correction& c, const Struct_Weather& observed, const std::string& report) {
    c.screen.chosen = c.Saved(ReportFileName(observed), report);
    c.Run();
    EXPECT_TRUE(c.presenter.shown.empty()) << c.presenter.shown.front().message;
    c.presenter.shown.clear();
    return c.form.record;
}

TEST(ReportRoundTrip, EveryElementAReportCarriesComesBackFromTheLoadedReport) {
    const Ship ships[] = {
        {"psychrometer ship", {}},
        {"dew-point hygrometer, wave recorder, ice observed",
         [](CDeruridaApp& app) {
             app.fixedData.DewPointMethod = 0;
             app.fixedData.WaveRecorder = 0;
             app.fixedData.WindMethod = 0;
             app.items.switches[ObservationItems::IceAccretion] = 0;
             app.items.switches[ObservationItems::SeaIce] = 0;
         }},
        {"every field open: true wind entered, VOSClim, humidity measured, a card for both loading states",
         [](CDeruridaApp& app) { testship::OpenEveryField(app); }},
        {"weather, clouds and second swell not observed",
         [](CDeruridaApp& app) {
             for (auto item : {ObservationItems::PresentWeather, ObservationItems::PastWeather,
                               ObservationItems::TotalCloud, ObservationItems::CloudTypes,
                               ObservationItems::Swell2, ObservationItems::Visibility})
                 app.items.switches[item] = 1;
         }},
    };
    Generator generate(20140507);
    for (const Ship& ship : ships) {
        SCOPED_TRACE(ship.name);
        Correction c(ship.setUp);
        const bool psychrometer = c.app.fixedData.DewPointMethod == 1;
        for (int n = 0; n < 150; ++n) {
            const Struct_Weather observed = generate.Observation(c.app);
            const std::string report = observed.BuildShipMessage(c.app.fixedData, psychrometer);
            SCOPED_TRACE(report);
            const Struct_Weather& loaded = Load(c, observed, report);
            EXPECT_EQ(c.app.errorFlag, 0);
            EXPECT_EQ(loaded.Year, observed.Year);
            EXPECT_EQ(loaded.Month, observed.Month);
            EXPECT_EQ(Tenths(loaded.LaMinutes), Tenths(observed.LaMinutes));
            EXPECT_EQ(Tenths(loaded.LoMinutes), Tenths(observed.LoMinutes));
            for (const Member& m : kReportedMembers)
                EXPECT_EQ(Reported(loaded.*m.member), Reported(observed.*m.member)) << m.name;
            // The second swell's direction "00" goes out as "//" beside a first swell.
            if (observed.dw2dw2 != "00" || observed.dw1dw1 == "00") {
                EXPECT_EQ(Reported(loaded.dw2dw2), Reported(observed.dw2dw2)) << "dw2dw2";
            }
            if (psychrometer) {
                EXPECT_EQ(Reported(loaded.Sw), Reported(observed.Sw));
                EXPECT_EQ(Reported(loaded.TbTbTb), Reported(observed.TbTbTb));
            } else {
                EXPECT_EQ(Reported(loaded.SnTd), Reported(observed.SnTd));
                EXPECT_EQ(Reported(loaded.TdTdTd), Reported(observed.TdTdTd));
                EXPECT_EQ(loaded.BuildShipMessage(c.app.fixedData, false), report);
            }
            // Loading the report of the loaded observation changes nothing:
            // also the dew point the psychrometer's bulbs give again.
            const Struct_Weather first = loaded;
            const std::string again = first.BuildShipMessage(c.app.fixedData, psychrometer);
            EXPECT_EQ(Load(c, first, again).BuildShipMessage(c.app.fixedData, psychrometer), again);
            // The Save command takes every element field again before it writes.
            c.form.silent = true;
            c.form.CheckAllElements();
            c.form.silent = false;
            c.save.clearModifiedMarks();
            EXPECT_EQ(c.form.record.BuildShipMessage(c.app.fixedData, psychrometer), again)
                << "after the checks";
            if (HasFailure()) return;
        }
    }
}

}  // namespace
