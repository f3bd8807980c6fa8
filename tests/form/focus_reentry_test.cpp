// The checks under real focus changes: the view is attached to the form, so a
// check that puts the focus back on its own field first leaves the field the
// officer went to, as Qt does inside setFocus(). What this pins down: the
// officer sees one box for one refusal, the focus ends on the refused field,
// and the date cross-check looks at where the focus is now.
#include <gtest/gtest.h>

#include <string>

#include "tests/form/CheckedShip.h"

namespace {

struct AttachedShip : CheckedShip {
    explicit AttachedShip(int dewPointMethod = 1) {
        app.fixedData.DewPointMethod = dewPointMethod;
        openNewObservation();
        view.Attach(&form);
    }

    // The officer goes to a field, types and moves on: true when the focus arrived.
    bool TypeAndTab(int id, const std::string& typed, int to) {
        EXPECT_TRUE(view.Tab(id));
        view.Type(id, typed);
        return view.Tab(to);
    }

    std::string DayMessage(int days) const {
        std::string m = Message(35016);
        m.replace(m.find("%d"), 2, std::to_string(days));
        return m;
    }
};

TEST(FocusReentry, ARefusedPressureOrTemperatureKeepsItsNeighboursQuiet) {
    // The neighbour holds a text its own check would answer with a box (a
    // warning); while the focus is forced back that check must not run.
    struct Row {
        const char* name;
        int method;  // DewPointMethod: 1 psychrometer, 0 hygrometer
        int field, failFlag;
        const char* typed;
        int message, answer;
        int neighbour;
        const char* neighbourText;
    } rows[] = {
        {"a malformed reading keeps the air temperature quiet", 1, fid::Barometer,
         CDeruridaDlg::FailBarometer, "10a3", 35024, kResultOk, fid::AirTemp, "45.0"},
        {"a reading declined at its usual range keeps the wet bulb quiet", 1, fid::Barometer,
         CDeruridaDlg::FailBarometer, "925.0", 36004, kResultNo, fid::WetBulb, "45.0"},
        {"a refused air temperature keeps the barometer quiet", 1, fid::AirTemp, CDeruridaDlg::FailAirTemp,
         "abc", 35029, kResultOk, fid::Barometer, "925.0"},
        {"a refused dry bulb keeps the dew point quiet", 0, fid::DryBulb, CDeruridaDlg::FailDryBulb, "150",
         35029, kResultOk, fid::DewPoint, "45.0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AttachedShip ship(row.method);
        ship.view.texts[row.neighbour] = row.neighbourText;
        ship.presenter.Expect(ship.Message(row.message), row.answer);
        EXPECT_FALSE(ship.TypeAndTab(row.field, row.typed, row.neighbour));
        EXPECT_EQ(ship.presenter.shown.size(), 1u);
        EXPECT_EQ(ship.view.focus, row.field);
        if (row.answer == kResultOk) {
            EXPECT_EQ(ship.app.errorFlag, 1);  // a declined warning is no error
        }
        // Entered again: the flag that silenced the neighbours is cleared, none other was set.
        for (bool flag : ship.form.fail) EXPECT_FALSE(flag);
        EXPECT_EQ(ship.view.Text(row.neighbour), row.neighbourText);
        EXPECT_EQ(ship.view.Text(row.field), row.typed);
        EXPECT_TRUE(ship.form.record.TTT.empty());
        EXPECT_TRUE(ship.form.record.PPPP.empty());
    }

    // Once the reading is good the air temperature is checked as usual.
    AttachedShip ship;
    ship.view.texts[fid::AirTemp] = "45.0";
    ship.presenter.Expect(ship.Message(35024), kResultOk);
    EXPECT_FALSE(ship.TypeAndTab(fid::Barometer, "10a3", fid::AirTemp));
    ship.view.Type(fid::Barometer, "1013.2");
    EXPECT_TRUE(ship.view.Tab(fid::AirTemp));
    EXPECT_EQ(ship.form.record.PPPP, "0132");
    ship.presenter.Expect(ship.Message(36006), kResultYes);
    EXPECT_TRUE(ship.view.Tab(fid::WetBulb));
    EXPECT_EQ(ship.form.record.TTT, "450");
}

TEST(FocusReentry, ARefusedTendencyTypeHoldsTheFormSilentWhileTheFocusGoesBack) {
    // ppp 20.0 would ask "Amount of tendency<=15" if its check were loud.
    AttachedShip ship;
    ship.view.texts[fid::TendencyAmount] = "20.0";
    ship.presenter.Expect(ship.Message(35026), kResultOk);
    EXPECT_FALSE(ship.TypeAndTab(fid::Tendency, "9", fid::TendencyAmount));
    EXPECT_EQ(ship.presenter.shown.size(), 1u);
    EXPECT_EQ(ship.view.focus, fid::Tendency);
    EXPECT_FALSE(ship.form.silent);
    // The field left was checked, quietly: stored, and the refusal's error flag kept.
    EXPECT_EQ(ship.form.record.ppp, "200");
    EXPECT_EQ(ship.app.errorFlag, 1);
    EXPECT_TRUE(ship.form.record.a.empty());

    // Corrected, the officer moves on and the amount is asked about as usual.
    ship.view.Type(fid::Tendency, "2");
    EXPECT_TRUE(ship.view.Tab(fid::TendencyAmount));
    EXPECT_EQ(ship.form.record.a, "2");
    ship.presenter.Expect(ship.Message(36005), kResultYes);
    EXPECT_TRUE(ship.view.Tab(fid::AirTemp));
    EXPECT_EQ(ship.app.errorFlag, 0);
}

TEST(FocusReentry, TheDateIsCrossCheckedWhereTheFocusIsNow) {
    // 31 January, typed by the officer (the form opens on 28 November 2013).
    const auto january31 = [](AttachedShip& ship) {
        EXPECT_TRUE(ship.TypeAndTab(fid::Month, "01", fid::Day));
        ship.view.Type(fid::Day, "31");
        EXPECT_TRUE(ship.view.Tab(fid::Hour));
    };
    {
        SCOPED_TRACE("a month going on to the day leaves the day to be corrected");
        AttachedShip ship;
        january31(ship);
        EXPECT_TRUE(ship.TypeAndTab(fid::Month, "02", fid::Day));
        EXPECT_EQ(ship.form.record.Month, "02");
        ship.presenter.Expect(ship.DayMessage(28), kResultOk);
        EXPECT_FALSE(ship.view.Tab(fid::Hour));
        EXPECT_EQ(ship.view.focus, fid::Day);
        ship.view.Type(fid::Day, "28");
        EXPECT_TRUE(ship.view.Tab(fid::Hour));
        EXPECT_EQ(ship.form.record.YY, "28");
        EXPECT_EQ(ship.presenter.shown.size(), 1u);
    }
    {
        SCOPED_TRACE("a month going elsewhere makes an invalid date");
        AttachedShip ship;
        january31(ship);
        ship.presenter.Expect(ship.Message(35006), kResultOk);
        EXPECT_FALSE(ship.TypeAndTab(fid::Month, "02", fid::Hour));
        EXPECT_EQ(ship.view.focus, fid::Month);
        EXPECT_EQ(ship.form.record.Month, "01");
        EXPECT_EQ(ship.presenter.shown.size(), 1u);
    }
    {
        SCOPED_TRACE("a day going on to the month leaves the month to be corrected");
        AttachedShip ship;
        EXPECT_TRUE(ship.TypeAndTab(fid::Month, "02", fid::Hour));
        EXPECT_TRUE(ship.TypeAndTab(fid::Day, "31", fid::Month));
        EXPECT_EQ(ship.form.record.YY, "31");
        ship.view.Type(fid::Month, "03");
        EXPECT_TRUE(ship.view.Tab(fid::Hour));
        EXPECT_EQ(ship.form.record.Month, "03");
        EXPECT_TRUE(ship.presenter.shown.empty());
    }
    {
        SCOPED_TRACE("a day going elsewhere is refused with the days of the month");
        AttachedShip ship;
        EXPECT_TRUE(ship.TypeAndTab(fid::Month, "02", fid::Hour));
        ship.presenter.Expect(ship.DayMessage(28), kResultOk);
        EXPECT_FALSE(ship.TypeAndTab(fid::Day, "31", fid::Hour));
        EXPECT_EQ(ship.view.focus, fid::Day);
        EXPECT_EQ(ship.form.record.YY, "28");
    }
}

}  // namespace
