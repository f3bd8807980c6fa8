// The checks of the observation time, the position and the ship's movement:
// what is refused with which message, how the figures are padded, and what
// a change makes stale (Qc, Ds).
#include <gtest/gtest.h>

#include "tests/form/CheckedShip.h"

namespace {

struct Refusal {
    const char* name;
    int field;
    const char* typed;
    int message;
};

TEST(TimePositionChecks, EveryCheckFollowsTheSkeleton) {
    // An empty field empties its element, shows its blanks and clears the error flag.
    struct Empty {
        const char* name;
        int field;
        std::string Struct_Weather::*element;
        const char* blanks;
    } empties[] = {
        {"empty latitude degrees show two blanks", fid::LatDeg, &Struct_Weather::LaLa, "  "},
        {"empty longitude degrees show three blanks", fid::LonDeg, &Struct_Weather::LoLoLo, "   "},
        {"an empty hour shows two blanks", fid::Hour, &Struct_Weather::GG, "  "},
        {"a blank Vs is not determined, one blank", fid::Vs, &Struct_Weather::Vs, " "},
    };
    for (const Empty& row : empties) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        ship.openNewObservation();
        ship.form.record.*row.element = "12";
        ship.app.errorFlag = 1;
        EXPECT_TRUE(ship.Enter(row.field, " "));
        EXPECT_EQ(ship.form.record.*row.element, "");
        EXPECT_EQ(ship.view.Text(row.field), row.blanks);
        EXPECT_EQ(ship.app.errorFlag, 0);
    }

    // A refusal sets the error flag, shows its box and puts the focus back;
    // the record keeps what it had. Silent, no box is shown.
    const Refusal refusals[] = {
        {"a blank inside the degrees", fid::LonDeg, "1 2", 35020},
        {"latitude beyond the pole", fid::LatDeg, "91", 35018},
        {"latitude minutes are at most 59", fid::LatMin, "60", 35019},
        {"longitude beyond 180", fid::LonDeg, "181", 35020},
        {"longitude minutes are at most 59", fid::LonMin, "6a", 35021},
        {"Ds is one code figure or /", fid::Ds, "x", 35022},
        {"Vs is one code figure or /", fid::Vs, "-", 35023},
        {"the hour is at most 23", fid::Hour, "24", 35015},
        {"the month is at least 1", fid::Month, "00", 35014},
    };
    for (bool silent : {false, true}) {
        for (const Refusal& row : refusals) {
            SCOPED_TRACE(std::string(row.name) + (silent ? ", silent" : ""));
            CheckedShip ship;
            ship.openNewObservation();
            ship.form.record.LaLa = "35";
            ship.form.silent = silent;
            if (!silent) ship.presenter.Expect(ship.Message(row.message), kResultOk);
            EXPECT_FALSE(ship.Enter(row.field, row.typed));
            EXPECT_EQ(ship.view.focus, row.field);
            EXPECT_EQ(ship.app.errorFlag, 1);
            EXPECT_EQ(ship.view.Text(row.field), row.typed);  // kept as typed
            EXPECT_EQ(ship.form.record.LaLa, "35");
        }
    }
}

TEST(TimePositionChecks, TheYearIsThisYearOrLast) {
    struct Row {
        const char* name;
        const char* typed;
        bool accepted;
    } rows[] = {
        {"this year", "2013", true},
        {"last year", "2012", true},
        {"two years back", "2011", false},
        {"next year", "2014", false},
        {"two figures are not a year", "13", false},
        {"a blank inside", "20 3", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        ship.openNewObservation();
        // Both numbers go into the message's placeholders.
        if (!row.accepted) ship.presenter.Expect("\"2011<YEAR<=2013\"", kResultOk);
        EXPECT_EQ(ship.Enter(fid::Year, row.typed), row.accepted);
        EXPECT_EQ(ship.form.record.Year, row.accepted ? row.typed : "2013");
        EXPECT_EQ(ship.view.focus, row.accepted ? fid::CloudHeight : fid::Year);
        if (!row.accepted) {
            ASSERT_FALSE(ship.presenter.shown.empty());
            EXPECT_EQ(ship.presenter.shown.back().message.find("%d"), std::string::npos);
        }
    }
}

// Fault: the form opened before New Year kept refusing the new year: an
// officer who saved the report of 21 UTC on 31 December and stayed in the
// program could not enter the observation of 00 UTC on 1 January, which the
// year check refused as "next year" until the program was started again.
TEST(TimePositionChecks, TheNewYearCountsInAFormOpenedLastYear) {
    CheckedShip ship;
    ship.platform.clock.utc = DateTime{2013, 12, 31, 20, 50, 0};
    ship.openNewObservation();
    ASSERT_EQ(ship.view.Text(fid::Year), "2013");
    ASSERT_EQ(ship.view.Text(fid::Hour), "21");
    // Still New Year's Eve on the clock: next year is refused as before.
    ship.presenter.Expect("\"2011<YEAR<=2013\"", kResultOk);
    EXPECT_FALSE(ship.Enter(fid::Year, "2014"));
    // 23:50 UTC: the observation is the one of 00 UTC on 1 January 2014.
    ship.platform.clock.utc = DateTime{2013, 12, 31, 23, 50, 0};
    EXPECT_TRUE(ship.Enter(fid::Year, "2014"));
    EXPECT_EQ(ship.form.record.Year, "2014");
    EXPECT_TRUE(ship.Enter(fid::Year, "2013")) << "the year before stays open";
    ship.platform.clock.utc = DateTime{2014, 1, 1, 5, 50, 0};
    ship.presenter.Expect("\"2012<YEAR<=2014\"", kResultOk);
    EXPECT_FALSE(ship.Enter(fid::Year, "2015"));
    EXPECT_TRUE(ship.presenter.Done());
}

TEST(TimePositionChecks, TheDayMustExistInTheGregorianCalendar) {
    struct Row {
        const char* name;
        int clockYear;
        const char *year, *month, *day;
        int daysInMessage;  // 0: accepted
    } rows[] = {
        {"29 February of a leap year", 2013, "2012", "02", "29", 0},
        {"29 February of a common year", 2013, "2013", "02", "29", 28},
        {"2100 is not a leap year though divisible by 4", 2100, "2100", "02", "29", 28},
        {"2000 was a leap year", 2000, "2000", "02", "29", 0},
        {"31 April", 2013, "2013", "04", "31", 30},
        {"no month yet: any day up to 31", 2013, "2013", "", "31", 0},
        {"day 32 never exists", 2013, "2013", "", "32", 31},
        {"day 0 never exists", 2013, "2013", "01", "0", 31},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        ship.platform.clock.utc.year = row.clockYear;
        ship.openNewObservation();
        ship.view.Type(fid::Year, row.year);
        ship.view.Type(fid::Month, row.month);
        if (row.daysInMessage)
            ship.presenter.Expect("\"01<=DAY<=" + std::to_string(row.daysInMessage) + "\"", kResultOk);
        EXPECT_EQ(ship.Enter(fid::Day, row.day), row.daysInMessage == 0);
        if (row.daysInMessage == 0) {
            EXPECT_EQ(ship.view.Text(fid::Day), row.day);
        }
    }
}

// The officer going from 31 January to 28 February changes the month first
// and the day next, or the day first and then the month: the date is wrong
// in between, and only the field the focus went to may wait for it.
TEST(TimePositionChecks, MonthAndDayWaitForEachOtherOnlyWhileTheFocusIsInTheOther) {
    struct Row {
        const char* name;
        int field;
        const char* typed;
        const char* otherStanding;  // the other field's text
        int focusAfter;
        int message;  // 0: accepted
    } rows[] = {
        {"month 02 with day 31, focus gone to the day", fid::Month, "2", "31", fid::Day, 0},
        {"month 02 with day 31, focus elsewhere", fid::Month, "2", "31", fid::Hour, 35006},
        {"day 31 in February, focus gone to the month", fid::Day, "31", "02", fid::Month, 0},
        {"day 31 in February, focus elsewhere", fid::Day, "31", "02", fid::Hour, 35016},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        ship.openNewObservation();
        ship.view.Type(row.field == fid::Month ? fid::Day : fid::Month, row.otherStanding);
        if (row.message == 35006) ship.presenter.Expect(ship.Message(35006), kResultOk);
        if (row.message == 35016) ship.presenter.Expect("\"01<=DAY<=28\"", kResultOk);
        EXPECT_EQ(ship.Enter(row.field, row.typed, row.focusAfter), row.message == 0);
        EXPECT_EQ(ship.view.focus, row.message ? row.field : row.focusAfter);
        if (row.message == 0) {
            EXPECT_EQ(ship.view.Text(row.field), row.field == fid::Month ? "02" : row.typed);
        }
    }
    // A batch leaves the wrong date to the day's check.
    CheckedShip ship;
    ship.openNewObservation();
    ship.view.Type(fid::Day, "31");
    ship.form.silent = true;
    EXPECT_TRUE(ship.Enter(fid::Month, "02", fid::Hour));
    EXPECT_FALSE(ship.Enter(fid::Day, "31", fid::Hour));
    EXPECT_EQ(ship.app.errorFlag, 1);
}

TEST(TimePositionChecks, PositionFiguresArePaddedAndThePoleAndDateLineHaveNoMinutes) {
    struct Row {
        const char* name;
        int field;
        const char* typed;
        const char* shown;
        std::string Struct_Weather::*element;
    } rows[] = {
        {"latitude 5 is 05", fid::LatDeg, "5", "05", &Struct_Weather::LaLa},
        {"longitude 7 is 007", fid::LonDeg, "7", "007", &Struct_Weather::LoLoLo},
        {"longitude 45 is 045", fid::LonDeg, "45", "045", &Struct_Weather::LoLoLo},
        {"latitude minutes 3 are 03", fid::LatMin, "3", "03", &Struct_Weather::LaMinutes},
        {"longitude minutes 0 are 00", fid::LonMin, "0", "00", &Struct_Weather::LoMinutes},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        ship.openNewObservation();
        EXPECT_TRUE(ship.Enter(row.field, row.typed));
        EXPECT_EQ(ship.view.Text(row.field), row.shown);
        EXPECT_EQ(ship.form.record.*row.element, row.shown);
    }

    struct Limit {
        const char* name;
        int degrees, minutes;
        const char* limit;
        std::string Struct_Weather::*minutesElement;
    } limits[] = {
        {"at 90 degrees of latitude", fid::LatDeg, fid::LatMin, "90", &Struct_Weather::LaMinutes},
        {"on the 180th meridian", fid::LonDeg, fid::LonMin, "180", &Struct_Weather::LoMinutes},
    };
    for (const Limit& row : limits) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        ship.openNewObservation();
        ship.view.Type(row.minutes, "30");
        EXPECT_TRUE(ship.Enter(row.degrees, row.limit));
        EXPECT_EQ(ship.view.Text(row.minutes), "00");
        EXPECT_EQ(ship.form.record.*row.minutesElement, "00");
        // Minutes typed afterwards are put back to 00 as well.
        EXPECT_TRUE(ship.Enter(row.minutes, "45"));
        EXPECT_EQ(ship.view.Text(row.minutes), "00");
        EXPECT_EQ(ship.form.record.*row.minutesElement, "00");
    }
}

TEST(TimePositionChecks, TheQuadrantFollowsTheHemisphereButtons) {
    struct Row {
        const char* name;
        bool south, west;
        const char* qc;
    } rows[] = {
        {"north and east", false, false, "1"},
        {"south and east", true, false, "3"},
        {"south and west", true, true, "5"},
        {"north and west", false, true, "7"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        ship.openNewObservation();
        ship.Enter(fid::LatDeg, "35");
        ship.Enter(fid::LatMin, "12");
        ship.Enter(fid::LonDeg, "140");
        ship.Enter(fid::LonMin, "30");
        ship.view.checked[fid::LatN] = !row.south;
        ship.view.checked[fid::LatS] = row.south;
        ship.view.checked[fid::LonE] = !row.west;
        ship.view.checked[fid::LonW] = row.west;
        ship.view.focus = fid::LonW;
        EXPECT_TRUE(ship.form.CheckField(fid::LatS));
        EXPECT_TRUE(ship.form.CheckField(fid::LonW));
        EXPECT_EQ(ship.form.record.Qc, row.qc);
        EXPECT_EQ(ship.form.record.LatHemisphere, row.south ? 1 : 0);
        EXPECT_EQ(ship.view.Text(fid::GQcLoLoLoLo), std::string(row.qc) + "1405");
        EXPECT_EQ(ship.view.Text(fid::G99LaLaLa), "99352");
    }

    // No quadrant while the longitude is missing.
    CheckedShip ship;
    ship.openNewObservation();
    ship.Enter(fid::LatDeg, "35");
    ship.Enter(fid::LatMin, "12");
    EXPECT_EQ(ship.form.record.Qc, "");
    ship.Enter(fid::LonDeg, "140");
    EXPECT_EQ(ship.form.record.Qc, "1");
    ship.Enter(fid::LonDeg, "");
    EXPECT_EQ(ship.form.record.Qc, "");
}

// Ds is the course made good since the report of three hours earlier: a new
// position or hemisphere makes it stale, an unchanged one does not.
TEST(TimePositionChecks, AChangedPositionEmptiesDs) {
    struct Row {
        const char* name;
        int field;
        const char* typed;
        const char* ds;
    } rows[] = {
        {"same latitude kept", fid::LatDeg, "35", "3"},
        {"new latitude", fid::LatDeg, "36", ""},
        {"new longitude minutes", fid::LonMin, "31", ""},
        {"latitude emptied", fid::LatDeg, "", ""},
        {"south button", fid::LatS, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        ship.openNewObservation();
        ship.Enter(fid::LatDeg, "35");
        ship.Enter(fid::LonMin, "30");
        ship.Enter(fid::Ds, "3");
        EXPECT_EQ(ship.form.record.Ds, "3");
        if (row.field == fid::LatS) {
            ship.view.checked[fid::LatN] = false;
            ship.view.checked[fid::LatS] = true;
            ship.view.focus = fid::Ds;
            ship.form.CheckField(row.field);
        } else {
            ship.Enter(row.field, row.typed);
        }
        EXPECT_EQ(ship.form.record.Ds, row.ds);
    }
}

// Fault: a position or time typed in its group of the panel left the course
// and speed made good of the old position: from 0 deg 30' N to 1 deg 00' N in
// three hours the report still said 22200, a ship that had not moved.
TEST(TimePositionChecks, AChangedPositionOrTimeInItsGroupEmptiesDs) {
    struct Row {
        const char* name;
        int group;
        const char* typed;  // nullptr: the group as it stands
        const char* ds;
    } rows[] = {
        {"same latitude group", fid::G99LaLaLa, "99355", "3"},
        {"new latitude group", fid::G99LaLaLa, "99360", ""},
        {"same longitude group", fid::GQcLoLoLoLo, "11405", "3"},
        {"new longitude group", fid::GQcLoLoLoLo, "11410", ""},
        {"other hemisphere in the longitude group", fid::GQcLoLoLoLo, "71405", ""},
        {"same time group", fid::GYYGGiw, nullptr, "3"},
        {"new hour in the time group", fid::GYYGGiw, "28154", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        ship.openNewObservation();
        ship.view.checked[fid::LatN] = true;
        ship.view.checked[fid::LonE] = true;
        ship.Enter(fid::LatDeg, "35");
        ship.Enter(fid::LatMin, "30");
        ship.Enter(fid::LonDeg, "140");
        ship.Enter(fid::LonMin, "30");
        ship.Enter(fid::Ds, "3");
        ASSERT_EQ(ship.form.record.Qc, "1");
        ASSERT_EQ(ship.form.record.Ds, "3");
        std::string typed = row.typed ? row.typed : ship.form.record.EncodeYYGGiw();
        if (row.group == fid::GYYGGiw && row.typed) typed[4] = ship.form.record.EncodeYYGGiw()[4];
        // The officer leaves the group for another field: its decoder runs.
        ship.view.Type(row.group, typed);
        ship.view.focus = fid::CloudHeight;
        ship.form.OnLeave(row.group);
        EXPECT_EQ(ship.form.record.Ds, row.ds);
        EXPECT_TRUE(ship.presenter.shown.empty());
    }
}

TEST(TimePositionChecks, ShipsMovementTakesOneCodeFigure) {
    CheckedShip ship;
    ship.openNewObservation();
    EXPECT_TRUE(ship.Enter(fid::Ds, "/"));
    EXPECT_TRUE(ship.Enter(fid::Vs, "9"));
    EXPECT_EQ(ship.form.record.Ds, "/");
    EXPECT_EQ(ship.form.record.Vs, "9");
    EXPECT_EQ(ship.view.Text(fid::G222DsVs), "222/9");
    EXPECT_TRUE(ship.view.Modified(fid::Year));  // the form counts as changed
}

}  // namespace
