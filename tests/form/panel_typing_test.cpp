// The officer types a whole report into the group panel, group by group, the
// focus moving on with Tab as in the window: the form then holds the report
// that was typed, byte for byte, and every group edit shows what was typed.
// Many reports are generated from a fixed seed, in both hemispheres and all
// four quadrants, with swells, ice accretion, sea ice, the ship's movement and
// the exact time of observation.
#include <gtest/gtest.h>

#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "core/NumberText.h"
#include "tests/form/CheckedShip.h"
#include "tests/support/RandomFigures.h"

namespace {

// Draws one complete observation at a time from the seeded random figures, guided by the ship's
// settings: an element the ship doesn't observe stays as the record's constructor left it. The
// order of the draws is part of the result, so a draw added, removed or moved changes every
// observation after it for the same seed.
class Generator : public RandomFigures {
  public:
    using RandomFigures::RandomFigures;

    // A valid observation of 28 November 2013 (the form's year and month),
    // inside the usual ranges so that no warning is asked.
    Struct_Weather Observation(const CDeruridaApp& app) {
        const FixedShipData& f = app.fixedData;
        const ObservationItems& items = app.items;
        Struct_Weather r(f, items);
        r.SetDateTime("2013", "11", Figures(Between(1, 30), 2), Figures(Between(0, 23), 2));
        r.LaLa = Figures(Between(0, 89), 2);
        // Minutes run from 0 to 54 in steps of 6, whole tenths of a degree, which is all the
        // position groups carry: 54 minutes is 0.9 degree. Other minutes would be lost in the
        // typed report and the logbook comparison would fail.
        r.LaMinutes = Figures(Between(0, 9) * 6, 2);
        r.LoLoLo = Figures(Between(0, 179), 3);
        r.LoMinutes = Figures(Between(0, 9) * 6, 2);
        // Gives 1, 3, 5 or 7, the four quadrants of the globe.
        r.Qc = Figures(1 + 2 * Between(0, 3), 1);
        if (items.observed(ObservationItems::CloudHeight)) r.h = DigitOrSlash();
        if (items.observed(ObservationItems::Visibility)) r.VV = Figures(Between(90, 99), 2);
        r.N = items.observed(ObservationItems::TotalCloud) ? DigitOrSlash() : "/";
        // One draw in twenty is a calm, with direction and speed both 00, and one is a wind of
        // variable direction, dd 99.
        const int wind = Between(1, 20);
        if (wind == 1) {
            r.dd = r.ff = "00";
        } else {
            r.dd = wind == 2 ? "99" : Figures(Between(1, 36), 2);
            const int knots = wide && Chance(20) ? Between(81, 150) : Between(1, 80);
            // The two figures of ff stop at 99 and the full speed goes into fff: 120 knots becomes
            // ff 99 and fff 120, while 98 knots needs no fff.
            r.ff = Figures(std::min(knots, 99), 2);
            if (knots >= 99) r.fff = Figures(knots, 3);
        }
        // Tenths of a hectopascal without the thousands: 10132 becomes 0132, and 9987 stays as it
        // is.
        r.PPPP = Figures(Between(9500, 10400) % 10000, 4);
        // Temperatures are drawn in tenths of a degree, here from -25.0 to 40.0. Dew point and wet
        // bulb are drawn downwards from this value, as neither may lie above the air temperature.
        const int air = Between(-250, 400);
        Temperature(air, r.SnT, r.TTT);
        if (f.DewPointMethod == 0 && Chance(90))
            Temperature(std::max(-400, air - Between(0, 100)), r.SnTd, r.TdTdTd);
        // Only the temperature the ship's instrument measures is drawn; the other one is worked
        // out by the form and is taken over from it before the reports are compared.
        if (f.DewPointMethod == 1 && Chance(90)) {
            const int wet = std::max(-400, air - Between(0, 80));
            Temperature(wet, r.Sw, r.TbTbTb);
        }
        if (Chance(90)) {
            r.a = Figures(Between(0, 8), 1);
            // Tendency 4 is a steady pressure, so its amount has to be 000.
            r.ppp = r.a == "4" ? "000" : Figures(Between(0, 150), 3);
        }
        if (items.observed(ObservationItems::PresentWeather)) r.ww = Figures(Between(0, 99), 2);
        if (items.observed(ObservationItems::PastWeather)) {
            // W2 is drawn no higher than W1, so a W1 of 7 allows 0 to 7. The pairs 21, 10 and 20
            // still fit that rule and are drawn again.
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
        if (Chance(30)) {
            // In the ordinary pass the exact hour is the reported hour or the one before. Adding
            // 24 before the remainder keeps midnight in range: hour 0 less 1 gives 23, not -1.
            r.ExactGG =
                Figures(wide ? Between(0, 23) : (numtext::LeadingInt(r.GG) + 24 - Between(0, 1)) % 24, 2);
            r.Exactgg = Figures(Between(0, 59), 2);
        }
        if (Chance(90)) {
            r.Ds = DigitOrSlash();
            r.Vs = DigitOrSlash();
        }
        if (Chance(90)) {
            const int sea = Between(-20, 370);
            // Ss holds the method and the sign together: method 2 gives 4 for a temperature of
            // zero or above and 5 below zero. Methods above 3 count as 3, so the result stays one
            // figure.
            r.Ss = Figures(std::min(f.SstMethodInUse, 3) * 2 + (sea < 0 ? 1 : 0), 1);
            // The sign is already in Ss, so only the size goes here: -1.5 degrees is 015.
            r.TwTwTw = Figures(sea < 0 ? -sea : sea, 3);
        }
        // A WaveRecorder setting of 0 means the ship has one.
        if (f.WaveRecorder == 0 && Chance(80)) {
            r.PaPa = Figures(Between(0, wide ? 29 : 19), 2);
            // A period of 00 means no waves, so the height must be 00 as well; with any other
            // period it is at least 01.
            r.HaHa = r.PaPa == "00" ? "00" : Figures(Between(1, wide ? 49 : 34), 2);
        }
        if (items.observed(ObservationItems::WindWave) && Chance(90)) {
            // Period 99 is a confused sea, whose height is sent as "//". In the wide pass period
            // 22 comes up often: it gives a group such as 22210, which begins with 222 just like
            // the group that opens section 2.
            const int period = Chance(5) ? 99 : wide && Chance(30) ? 22 : Between(0, wide ? 29 : 19);
            r.PwPw = Figures(period, 2);
            r.HwHw = period == 99 ? "//" : period == 0 ? "00" : Figures(Between(1, wide ? 49 : 34), 2);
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
    // Fills both swells so that they agree with each other. The early returns leave the remaining
    // elements as the constructor made them, which is how an element not reported looks in the
    // record.
    void swells(Struct_Weather& r, const ObservationItems& items) {
        if (!items.observed(ObservationItems::Swell1) || Chance(10)) return;
        const int kind = Between(1, 20);
        // No swell at all: both directions are 00 and there are no periods or heights.
        if (kind == 1) {
            r.dw1dw1 = r.dw2dw2 = "00";
            return;
        }
        r.dw1dw1 = kind == 2 ? "99" : Figures(Between(1, 36), 2);
        r.Pw1Pw1 = Figures(Between(1, wide ? 29 : 24), 2);
        r.Hw1Hw1 = Figures(Between(1, wide ? 49 : 34), 2);
        // A confused first swell, direction 99, leaves no second one to describe, so its direction
        // is "//".
        if (kind == 2) {
            r.dw2dw2 = "//";
            return;
        }
        if (!items.observed(ObservationItems::Swell2)) return;
        // A first swell alone is reported with 00 for the second direction.
        if (Chance(40)) {
            r.dw2dw2 = "00";
            return;
        }
        r.dw2dw2 = Figures(Between(1, 36), 2);
        r.Pw2Pw2 = Figures(Between(1, wide ? 29 : 24), 2);
        r.Hw2Hw2 = Figures(Between(1, wide ? 49 : 34), 2);
    }

  public:
    bool wide = false;  // also values that ask a warning (answered Yes)
};

// Answers every box with its first button and keeps what it showed.
struct YesPresenter : IBoxPresenter {
    std::vector<std::string> shown;
    // Counted apart from the warnings: a warning is allowed in the wide pass, but an error box
    // means the form refused a valid value and fails the test in both passes.
    int errors = 0;
    int Present(const BoxRequest& box) override {
        shown.push_back(box.message);
        if (box.screen == BoxScreen::ErrorBox) ++errors;
        return box.screen == BoxScreen::ErrorBox ? kResultOk : kResultYes;
    }
};

// The report's groups with the group edit each is typed into.
std::vector<std::pair<int, std::string>> GroupsOf(const std::string& report) {
    // Finds each group by its place and leading figure, walking through the report once from left
    // to right. It relies on the order in which BuildShipMessage writes the groups.
    std::istringstream in(report);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    std::vector<std::pair<int, std::string>> out;
    std::size_t i = 2;  // after BBXX and the call sign
    const int section1[] = {fid::GYYGGiw, fid::G99LaLaLa, fid::GQcLoLoLoLo, fid::GiRiXhVV, fid::GNddff};
    for (int id : section1) out.push_back({id, words[i++]});
    // This group is there only for winds of 99 knots and more. It has to be taken before the loop,
    // which would file its leading 0 under the exact time.
    if (words[i].substr(0, 2) == "00") out.push_back({fid::G00fff, words[i++]});
    // Stops at the first word beginning with 222. No section 1 group can be mistaken for it, since
    // the second figure of the dew point group is a sign, 0 or 1.
    for (; i < words.size() && words[i].substr(0, 3) != "222"; ++i) {
        const char c = words[i][0];
        // Any figure not named here counts as the exact time group, so a further section 1 group
        // in the report needs a case of its own.
        const int id = c == '1'   ? fid::G1SnTTT
                       : c == '2' ? fid::G2SnTdTdTd
                       : c == '4' ? fid::G4PPPP
                       : c == '5' ? fid::G5appp
                       : c == '7' ? fid::G7wwW1W2
                       : c == '8' ? fid::G8NhCLCMCH
                                  : fid::G9GGgg;
        out.push_back({id, words[i]});
    }
    // The report must contain this group: without it the loop above runs to the end and the index
    // would lie outside the words.
    out.push_back({fid::G222DsVs, words[i++]});
    for (; i < words.size() && words[i] != "ICE" && words[i] != "....."; ++i) {
        // Section 2 uses the leading figures again with other meanings: 1 is the air temperature
        // before the 222 group and the recorded waves after it. This is why the two sections can't
        // share one loop.
        const char c = words[i][0];
        const int id = c == '0'   ? fid::G0SsTwTwTw
                       : c == '1' ? fid::G1PaPaHaHa
                       : c == '2' ? fid::G2PwPwHwHw
                       : c == '3' ? fid::G3dw1dw2
                       : c == '4' ? fid::G4Pw1Hw1
                       : c == '5' ? fid::G5Pw2Hw2
                       : c == '6' ? fid::G6IsEsEsRs
                                  : fid::G8SwTbTbTb;
        out.push_back({id, words[i]});
    }
    if (i < words.size() && words[i] == "ICE") out.push_back({fid::GIceGroup, words[i + 1]});
    return out;
}

// setUp changes the application's settings and has to run before the observation is opened,
// because the form and the generator both go by them.
struct Row {
    const char* name;
    std::function<void(CDeruridaApp&)> setUp;
};

// The ships the panel is typed on; the last leaves ten elements unobserved.
const Row kShips[] = {
    {"psychrometer ship", [](CDeruridaApp&) {}},
    {"dew-point hygrometer, wave recorder, ice observed",
     [](CDeruridaApp& app) {
         // For these settings 0 means yes: a hygrometer, a wave recorder and the two ice items
         // observed.
         app.fixedData.DewPointMethod = 0;
         app.fixedData.WaveRecorder = 0;
         app.items.switches[ObservationItems::IceAccretion] = 0;
         app.items.switches[ObservationItems::SeaIce] = 0;
     }},
    {"every field open", [](CDeruridaApp& app) { testship::OpenEveryField(app); }},
    {"weather, clouds and second swell not observed",
     [](CDeruridaApp& app) {
         for (auto item :
              {ObservationItems::PresentWeather, ObservationItems::PastWeather, ObservationItems::TotalCloud,
               ObservationItems::CloudTypes, ObservationItems::Swell2, ObservationItems::Visibility,
               ObservationItems::CloudHeight, ObservationItems::LowestCloudAmount, ObservationItems::WindWave,
               ObservationItems::Swell1})
             app.items.switches[item] = 1;
     }},
};

// Generates a report, types it group by group and compares three things with it: the text of every
// group edit, the ship's report and the logbook record. With two passes, four ships and 120
// observations each that is 960 reports.
TEST(PanelTyping, AReportTypedIntoThePanelIsTheReportTheFormSends) {
    const std::span<const Row> ships = kShips;
    // One generator serves all ships and passes, so a given observation depends on every draw
    // before it. To see a failing one again, run the test from its start.
    Generator generate(20270103);
    int failures = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (const Row& ship : ships) {
            generate.wide = pass == 1;
            SCOPED_TRACE(ship.name);
            // The failures are counted across all ships and passes: after twelve the remaining
            // reports are skipped, which keeps the output readable when one fault hits many of
            // them.
            for (int n = 0; n < 120 && failures < 12; ++n) {
                CheckedShip s;
                YesPresenter yes;
                s.app.SetBoxPresenter(&yes);
                ship.setUp(s.app);
                s.openNewObservation();
                // The program's form is made after the ship's settings are read.
                s.form.SetFixedRecordElements();
                // From here on the view passes its focus changes to the form, so that moving with
                // Tab has the form take the group just left.
                s.view.Attach(&s.form);
                const bool psychrometer = s.app.fixedData.DewPointMethod == 1;
                Struct_Weather observed = generate.Observation(s.app);
                const std::string typedReport = observed.BuildShipMessage(s.app.fixedData, psychrometer);
                std::string log;
                for (const auto& [id, group] : GroupsOf(typedReport)) {
                    // A group that can't be reached isn't a failure by itself. It goes into the
                    // log, and the comparisons below decide whether its elements are missed.
                    if (!s.view.Tab(id)) {
                        log += " [" + std::to_string(id) + " not reached, focus " +
                               std::to_string(s.view.focus) + "]";
                        continue;
                    }
                    s.view.Type(id, group);
                    log += " " + group;
                }
                // Each group is taken when the focus leaves it, so the last one needs this extra
                // step.
                s.view.Tab(fid::Year);
                for (const auto& [id, group] : GroupsOf(typedReport)) {
                    std::string shown = s.view.Text(id);
                    // The panel shows "*" where the report has "/".
                    for (char& c : shown)
                        if (c == '*') c = '/';
                    // The dew point group isn't compared here, as under the psychrometer the form
                    // writes its own result into it. With the hygrometer the comparison of the
                    // whole reports still covers it.
                    if (shown != group && id != fid::G2SnTdTdTd) {
                        ++failures;
                        ADD_FAILURE()
                            << "group edit " << id << " shows " << s.view.Text(id) << " for " << group << "\n"
                            << typedReport;
                    }
                }
                // Under the psychrometer the form works out the dew point itself.
                if (psychrometer) {
                    // The form's own results are copied into the expected observation, so this
                    // test does not check that calculation, only that everything else agrees.
                    observed.SnTd = s.form.record.SnTd;
                    observed.TdTdTd = s.form.record.TdTdTd;
                } else {
                    observed.Sw = s.form.record.Sw;
                    observed.TbTbTb = s.form.record.TbTbTb;
                }
                observed.RelativeHumidity = s.form.record.RelativeHumidity;
                // Built anew after those copies. The typed report can't serve as the expected one,
                // as it was made before the worked-out values were known.
                const std::string expected = observed.BuildShipMessage(s.app.fixedData, psychrometer);
                const std::string got = s.form.record.BuildShipMessage(s.app.fixedData, psychrometer);
                std::string boxes;
                for (const auto& b : yes.shown) boxes += "\n  box: " + b;
                // Only the warnings of unusual values are asked, and only when such values were typed.
                if (got != expected || yes.errors > 0 || (!generate.wide && !yes.shown.empty())) {
                    ++failures;
                    ADD_FAILURE() << "typed:   " << log << "\nexpected " << expected << "\ngot      " << got
                                  << boxes;
                }
                std::string loggedExpected, loggedGot;
                observed.BuildLogbookRecord(s.app.fixedData, s.app.items, loggedExpected);
                s.form.record.BuildLogbookRecord(s.app.fixedData, s.app.items, loggedGot);
                // The logbook writer turns every "/" into a blank.
                for (std::string* line : {&loggedExpected, &loggedGot})
                    for (char& c : *line)
                        if (c == '/') c = ' ';
                if (loggedExpected != loggedGot) {
                    ++failures;
                    ADD_FAILURE() << "logbook\n"
                                  << loggedExpected << "\n"
                                  << loggedGot << "\n"
                                  << typedReport;
                }
            }
        }
}

}  // namespace

namespace {

// Ties a record element to its name: the pointer lets one loop compare two records element by
// element, and the name is looked up in the lists of MayChange.
struct Member {
    const char* name;
    std::string Struct_Weather::*member;
};
// Name and pointer both come from the one argument, so they can't drift apart: MEMBER(PPPP) gives
// "PPPP" and &Struct_Weather::PPPP.
#define MEMBER(m)              \
    Member {                   \
#m, &Struct_Weather::m \
    }
// Only elements in this table are watched. One added to the record has to be added here, and to
// the list in MayChange of each group that may alter it.
const Member kMembers[] = {
    MEMBER(Year),
    MEMBER(Month),
    MEMBER(YY),
    MEMBER(GG),
    MEMBER(iw),
    MEMBER(Qc),
    MEMBER(LaLa),
    MEMBER(LaMinutes),
    MEMBER(LoLoLo),
    MEMBER(LoMinutes),
    MEMBER(h),
    MEMBER(VV),
    MEMBER(iR),
    MEMBER(iX),
    MEMBER(N),
    MEMBER(dd),
    MEMBER(ff),
    MEMBER(fff),
    MEMBER(SnT),
    MEMBER(TTT),
    MEMBER(SnTd),
    MEMBER(TdTdTd),
    MEMBER(PPPP),
    MEMBER(a),
    MEMBER(ppp),
    MEMBER(ww),
    MEMBER(W1),
    MEMBER(W2),
    MEMBER(Nh),
    MEMBER(CL),
    MEMBER(CM),
    MEMBER(CH),
    MEMBER(ExactGG),
    MEMBER(Exactgg),
    MEMBER(Ds),
    MEMBER(Vs),
    MEMBER(Ss),
    MEMBER(TwTwTw),
    MEMBER(PaPa),
    MEMBER(HaHa),
    MEMBER(PwPw),
    MEMBER(HwHw),
    MEMBER(dw1dw1),
    MEMBER(dw2dw2),
    MEMBER(Pw1Pw1),
    MEMBER(Hw1Hw1),
    MEMBER(Pw2Pw2),
    MEMBER(Hw2Hw2),
    MEMBER(Is),
    MEMBER(EsEs),
    MEMBER(Rs),
    MEMBER(Sw),
    MEMBER(TbTbTb),
    MEMBER(ci),
    MEMBER(Si),
    MEMBER(bi),
    MEMBER(Di),
    MEMBER(zi),
    MEMBER(RelativeHumidity),
    MEMBER(ShipCourse),
    MEMBER(ShipSpeed),
};
#undef MEMBER

// The elements a typed group may change: its own, and those the form works
// out from them (the dew point, wet bulb and humidity from the temperatures
// and the pressure, the swells settled by a calm or confused sea, the speed
// of 99 knots and more).
std::string MayChange(int group) {
    // The names are searched with a blank on either side, so that N isn't found inside Nh. Every
    // list must therefore begin and end with a blank.
    const std::string temperatures = " SnT TTT SnTd TdTdTd Sw TbTbTb RelativeHumidity ";
    switch (group) {
        // A new time or position makes the course and speed made good stale.
        case fid::GYYGGiw:
            return " YY GG iw Ds ";
        case fid::G99LaLaLa:
            return " LaLa LaMinutes Ds ";
        case fid::GQcLoLoLoLo:
            return " Qc LoLoLo LoMinutes Ds ";
        case fid::GiRiXhVV:
            // iR and iX are left out on purpose: they follow from the ship's settings, and a typed
            // group that altered them would fail the test.
            return " h VV ";
        case fid::GNddff:
        case fid::G00fff:
            // Both groups carry the wind speed: 120 knots is ff 99 in one and fff 120 in the
            // other, so typing either may touch both elements.
            return " N dd ff fff ";
        case fid::G1SnTTT:
        case fid::G2SnTdTdTd:
        case fid::G8SwTbTbTb:
            return temperatures;
        case fid::G4PPPP:
            // The list begins with a blank of its own, which ends PPPP here.
            return " PPPP" + temperatures;
        case fid::G5appp:
            return " a ppp ";
        case fid::G7wwW1W2:
            return " ww W1 W2 ";
        case fid::G8NhCLCMCH:
            return " Nh CL CM CH ";
        case fid::G9GGgg:
            return " ExactGG Exactgg ";
        case fid::G222DsVs:
            return " Ds Vs ";
        case fid::G0SsTwTwTw:
            return " Ss TwTwTw ";
        case fid::G1PaPaHaHa:
            return " PaPa HaHa ";
        case fid::G2PwPwHwHw:
            return " PwPw HwHw ";
        case fid::G3dw1dw2:
            // The directions may also change the periods and heights, as a direction of 00 or 99
            // settles them; the two groups of periods and heights change only their own.
            return " dw1dw1 dw2dw2 Pw1Pw1 Hw1Hw1 Pw2Pw2 Hw2Hw2 ";
        case fid::G4Pw1Hw1:
            return " Pw1Pw1 Hw1Hw1 ";
        case fid::G5Pw2Hw2:
            return " Pw2Pw2 Hw2Hw2 ";
        case fid::G6IsEsEsRs:
            return " Is EsEs Rs ";
        case fid::GIceGroup:
            return " ci Si bi Di zi ";
        default:
            // No names, so any change at all is reported for a group without a case here.
            return " ";
    }
}

// Fills the form from one observation, then types the groups of a second one over it, one at a
// time. After each edit it compares the record with its state just before and reports every
// element that changed without being in the group's list.
TEST(PanelTyping, EditingOneGroupChangesOnlyItsElements) {
    // The ships that observe the elements the groups carry.
    const std::span<const Row> ships = std::span(kShips).first(3);
    Generator generate(77);
    int failures = 0;
    for (const Row& ship : ships) {
        SCOPED_TRACE(ship.name);
        for (int n = 0; n < 60 && failures < 20; ++n) {
            CheckedShip s;
            YesPresenter yes;
            s.app.SetBoxPresenter(&yes);
            ship.setUp(s.app);
            s.openNewObservation();
            s.form.SetFixedRecordElements();
            s.view.Attach(&s.form);
            const bool psychrometer = s.app.fixedData.DewPointMethod == 1;
            const Struct_Weather observed = generate.Observation(s.app);
            for (const auto& [id, group] :
                 GroupsOf(observed.BuildShipMessage(s.app.fixedData, psychrometer))) {
                if (!s.view.Tab(id)) continue;
                s.view.Type(id, group);
            }
            s.view.Tab(fid::Year);
            const Struct_Weather other = generate.Observation(s.app);
            for (const auto& [id, group] : GroupsOf(other.BuildShipMessage(s.app.fixedData, psychrometer))) {
                // Taken again for every group because the edits build up: the third group is typed
                // over a form that already holds the first two of the other observation.
                const Struct_Weather before = s.form.record;
                const std::string reportBefore = before.BuildShipMessage(s.app.fixedData, psychrometer);
                // Keeps the boxes of earlier edits out of the message for this one.
                yes.shown.clear();
                if (!s.view.Tab(id)) continue;
                s.view.Type(id, group);
                // Leaving the group makes the form take it; until then the record still holds the
                // old elements.
                s.view.Tab(fid::Year);
                std::string changed;
                const std::string mayChange = MayChange(id);
                for (const Member& m : kMembers)
                    if (before.*m.member != s.form.record.*m.member &&
                        mayChange.find(std::string(" ") + m.name + " ") == std::string::npos)
                        changed += std::string(" ") + m.name + " '" + before.*m.member + "'->'" +
                                   s.form.record.*m.member + "'";
                std::string boxes;
                for (const auto& b : yes.shown) boxes += "\n  box: " + b;
                std::string shown = s.view.Text(id);
                for (char& c : shown)
                    if (c == '*') c = '/';
                // Two separate demands: the group shows what was typed, and nothing outside its
                // list has moved. The dew point group is excused from the first, since the form
                // may replace its text.
                if ((shown != group && id != fid::G2SnTdTdTd) || !changed.empty()) {
                    ++failures;
                    ADD_FAILURE() << "group " << id << " typed " << group << " shows " << s.view.Text(id)
                                  << "; changed beside it:" << changed << boxes << "\nbefore "
                                  << reportBefore;
                }
            }
        }
    }
}

}  // namespace

namespace {

// Figures typed in a group for elements the ship does not observe: the group
// shows "/" for them, and the report the Save command builds says the same.
TEST(PanelTyping, AnElementTheShipDoesNotObserveIsSentAsItsGroupShowsIt) {
    struct NotObservedRow {
        ObservationItems::Item item;
        int group;
        const char* typed;
        // An empty text means that the whole group is left out of the report. Otherwise only the
        // figures of the unobserved element give way: with the visibility off, 41597 keeps h 5 and
        // loses 97, giving 415//.
        const char* shown;  // the group in the panel and in the report
    } rows[] = {
        {ObservationItems::Visibility, fid::GiRiXhVV, "41597", "415//"},
        {ObservationItems::CloudHeight, fid::GiRiXhVV, "41597", "41/97"},
        {ObservationItems::TotalCloud, fid::GNddff, "72718", "/2718"},
        {ObservationItems::PresentWeather, fid::G7wwW1W2, "76132", "7//32"},
        {ObservationItems::PastWeather, fid::G7wwW1W2, "76132", "761//"},
        {ObservationItems::LowestCloudAmount, fid::G8NhCLCMCH, "85352", "8/352"},
        {ObservationItems::CloudTypes, fid::G8NhCLCMCH, "85352", "85///"},
        {ObservationItems::WindWave, fid::G2PwPwHwHw, "20403", ""},
        {ObservationItems::Swell1, fid::G3dw1dw2, "32705", "3//05"},
        {ObservationItems::Swell2, fid::G3dw1dw2, "32705", "327//"},
        {ObservationItems::Swell1, fid::G4Pw1Hw1, "40804", ""},
        {ObservationItems::Swell2, fid::G5Pw2Hw2, "50804", ""},
        {ObservationItems::SeaIce, fid::GIceGroup, "12345", ""},
    };
    for (const NotObservedRow& row : rows) {
        SCOPED_TRACE(std::string(row.typed) + " typed, item " + std::to_string(row.item) + " not observed");
        CheckedShip s;
        // Sea ice is switched on for every row before the row's own item is switched off. In the
        // other order the sea ice row would test an observed element.
        s.app.items.switches[ObservationItems::SeaIce] = 0;
        s.app.items.switches[row.item] = 1;
        s.openNewObservation();
        s.form.SetFixedRecordElements();
        s.view.Type(row.group, row.typed);
        s.view.focus = fid::Year;
        // The typed figures must be dropped without a refusal, so the decoding has to succeed.
        EXPECT_TRUE(s.form.DecodeGroup(row.group));
        std::string panel = s.view.Text(row.group);
        for (char& c : panel)
            if (c == '*') c = '/';
        // The Save command takes every element again before it builds the report.
        s.form.silent = true;
        // The fields are read into the record once more here, and the dropped figures must not
        // return by that way. Silent keeps boxes from coming up meanwhile.
        s.form.CheckAllElements();
        s.form.silent = false;
        const std::string report = s.form.record.BuildShipMessage(s.app.fixedData, true);
        // For a group that isn't sent there is no text to look for, so only the last check
        // applies.
        if (*row.shown) {
            EXPECT_EQ(panel, row.shown);
            // The blanks make it match a whole group and not a part of a longer word.
            EXPECT_NE(report.find(std::string(" ") + row.shown + " "), std::string::npos) << report;
        }
        EXPECT_EQ(report.find(row.typed), std::string::npos) << report;
    }
}

}  // namespace

namespace {

// Total cloud 0 or 9 and lowest cloud 0 settle the other cloud elements, but
// only those the ship observes: the rest stay "/" in the panel and the report.
TEST(PanelTyping, ACloudFillLeavesTheElementsTheShipDoesNotObserveAlone) {
    struct FillRow {
        ObservationItems::Item item;
        int field;
        const char* typed;
        // With total cloud 0 the form sets h to 9, so the group reads 419//; the last two stay
        // open because no visibility is entered. If the cloud height isn't observed, h stays "/"
        // as well.
        const char* iRiXhVV;
        // Total cloud 0 settles all four elements, giving 80000. Lowest cloud 0 says nothing about
        // high cloud, so CH stays open: 8000/.
        const char* clouds;  // 8NhCLCMCH
    } rows[] = {
        {ObservationItems::CloudTypes, fid::TotalCloud, "0", "419//", "80///"},
        {ObservationItems::LowestCloudAmount, fid::TotalCloud, "0", "419//", "8/000"},
        {ObservationItems::LowestCloudAmount, fid::TotalCloud, "9", "41///", "8////"},
        {ObservationItems::CloudHeight, fid::TotalCloud, "0", "41///", "80000"},
        {ObservationItems::CloudTypes, fid::LowestCloud, "0", "419//", "80///"},
        {ObservationItems::CloudHeight, fid::LowestCloud, "0", "41///", "8000/"},
    };
    for (const FillRow& row : rows) {
        SCOPED_TRACE(std::string(row.typed) + " typed in " + std::to_string(row.field) + ", item " +
                     std::to_string(row.item) + " not observed");
        CheckedShip s;
        // Just one item is switched off in each row, so the other cloud elements must still be
        // filled and a fill that stopped altogether would fail too.
        s.app.items.switches[row.item] = 1;
        s.openNewObservation();
        s.form.SetFixedRecordElements();
        EXPECT_TRUE(s.Enter(row.field, row.typed, fid::Year));
        s.form.silent = true;
        // A second chance for the fill to go wrong: taking all elements again must not put a
        // figure into an unobserved one.
        s.form.CheckAllElements();
        s.form.silent = false;
        const std::string report = s.form.record.BuildShipMessage(s.app.fixedData, true);
        // Both groups are checked in the panel and in the report, as the cloud height stands in
        // one and the other cloud elements in the other.
        for (const auto& [group, shown] :
             {std::pair{fid::GiRiXhVV, row.iRiXhVV}, std::pair{fid::G8NhCLCMCH, row.clouds}}) {
            std::string panel = s.view.Text(group);
            for (char& c : panel)
                if (c == '*') c = '/';
            EXPECT_EQ(panel, shown);
            EXPECT_NE(report.find(std::string(" ") + shown + " "), std::string::npos) << report;
        }
    }
}

}  // namespace
