// The observation record: its initial values, the indicators it takes from the
// ship's settings, the presence predicates, the position in tenths and the
// identifiers as the report and the logbook write them.
#include "core/Struct_Weather.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>

#include "core/ObservationExamples.h"

namespace {

using TextMember = std::string Struct_Weather::*;

// Every text member of the record, in record order.
const TextMember kAllTextMembers[] = {
    &Struct_Weather::Year,
    &Struct_Weather::Month,
    &Struct_Weather::YY,
    &Struct_Weather::GG,
    &Struct_Weather::iw,
    &Struct_Weather::Qc,
    &Struct_Weather::LoLoLo,
    &Struct_Weather::LaLa,
    &Struct_Weather::LaMinutes,
    &Struct_Weather::LoMinutes,
    &Struct_Weather::h,
    &Struct_Weather::VV,
    &Struct_Weather::iR,
    &Struct_Weather::iX,
    &Struct_Weather::N,
    &Struct_Weather::dd,
    &Struct_Weather::ff,
    &Struct_Weather::fff,
    &Struct_Weather::SnT,
    &Struct_Weather::TTT,
    &Struct_Weather::SnTd,
    &Struct_Weather::TdTdTd,
    &Struct_Weather::PPPP,
    &Struct_Weather::a,
    &Struct_Weather::ppp,
    &Struct_Weather::ww,
    &Struct_Weather::W1,
    &Struct_Weather::W2,
    &Struct_Weather::Nh,
    &Struct_Weather::CL,
    &Struct_Weather::CM,
    &Struct_Weather::CH,
    &Struct_Weather::Exactgg,
    &Struct_Weather::ExactGG,
    &Struct_Weather::Ds,
    &Struct_Weather::Vs,
    &Struct_Weather::Ss,
    &Struct_Weather::TwTwTw,
    &Struct_Weather::PaPa,
    &Struct_Weather::HaHa,
    &Struct_Weather::PwPw,
    &Struct_Weather::HwHw,
    &Struct_Weather::dw1dw1,
    &Struct_Weather::dw2dw2,
    &Struct_Weather::Pw1Pw1,
    &Struct_Weather::Hw1Hw1,
    &Struct_Weather::Pw2Pw2,
    &Struct_Weather::Hw2Hw2,
    &Struct_Weather::Is,
    &Struct_Weather::EsEs,
    &Struct_Weather::Rs,
    &Struct_Weather::Sw,
    &Struct_Weather::TbTbTb,
    &Struct_Weather::ci,
    &Struct_Weather::Si,
    &Struct_Weather::bi,
    &Struct_Weather::Di,
    &Struct_Weather::zi,
    &Struct_Weather::ApparentWindDir,
    &Struct_Weather::ApparentWindSpeed,
    &Struct_Weather::ShipHeading,
    &Struct_Weather::ShipSpeed,
    &Struct_Weather::ShipCourse,
    &Struct_Weather::RelativeHumidity,
};
static_assert(std::size(kAllTextMembers) == 64, "the record has 64 text elements");

ObservationItems Items(bool presentWeatherObserved, bool pastWeatherObserved) {
    ObservationItems items;
    items.switches[ObservationItems::PresentWeather] = presentWeatherObserved ? 0 : 1;
    items.switches[ObservationItems::PastWeather] = pastWeatherObserved ? 0 : 1;
    return items;
}

TEST(StructWeather, FreshRecordHoldsOnlyTheFixedIndicators) {
    FixedShipData fixed;
    fixed.WindMethod = 1;
    const Struct_Weather w(fixed, Items(true, true));
    for (std::size_t i = 0; i < std::size(kAllTextMembers); ++i) {
        const TextMember m = kAllTextMembers[i];
        const std::string& value = w.*m;
        if (m == &Struct_Weather::iw || m == &Struct_Weather::iR)
            EXPECT_EQ(value, "4");
        else if (m == &Struct_Weather::iX)
            EXPECT_EQ(value, "1");
        else
            EXPECT_EQ(value, "") << "text member #" << i + 1;
    }
    EXPECT_EQ(w.LatHemisphere, 0);
    EXPECT_EQ(w.LonHemisphere, 0);
    // The default record is the one for the default ship settings.
    EXPECT_EQ(Struct_Weather(), Struct_Weather(FixedShipData{}, ObservationItems{}));
}

TEST(StructWeather, IndicatorsFollowTheSettings) {
    struct Row {
        const char* name;
        int windMethod;
        bool presentWeatherObserved;
        bool pastWeatherObserved;
        const char* iw;
        const char* iX;
    };
    const Row rows[] = {
        {"anemometer gives iw 4, weather observed gives iX 1", 1, true, true, "4", "1"},
        {"Beaufort estimate gives iw 3", 0, true, true, "3", "1"},
        {"neither present nor past weather observed gives iX 3", 1, false, false, "4", "3"},
        {"present weather alone not observed keeps iX 1", 1, false, true, "4", "1"},
        {"past weather alone not observed keeps iX 1", 1, true, false, "4", "1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FixedShipData fixed;
        fixed.WindMethod = row.windMethod;
        const ObservationItems items = Items(row.presentWeatherObserved, row.pastWeatherObserved);

        const Struct_Weather fresh(fixed, items);
        EXPECT_EQ(fresh.iw, row.iw);
        EXPECT_EQ(fresh.iR, "4");
        EXPECT_EQ(fresh.iX, row.iX);

        // A refresh after the settings changed sets the three indicators again
        // and leaves every element the officer entered as it was.
        Struct_Weather refreshed = examples::ExampleObservation();
        refreshed.iw = "*";
        refreshed.iR = "";
        refreshed.iX = "";
        refreshed.RefreshFromSettings(fixed, items);
        Struct_Weather expected = examples::ExampleObservation();
        expected.iw = row.iw;
        expected.iR = "4";
        expected.iX = row.iX;
        EXPECT_EQ(refreshed, expected);
    }
}

TEST(StructWeather, PresencePredicatesNeedEveryElementOfTheirGroup) {
    struct Row {
        const char* name;
        TextMember cleared;  // emptied in the fully observed example
        bool (Struct_Weather::*predicate)() const;
        bool expected;
    };
    const Row rows[] = {
        {"date and time present", nullptr, &Struct_Weather::HasDateTime, true},
        {"no day, no date and time", &Struct_Weather::YY, &Struct_Weather::HasDateTime, false},
        {"no hour, no date and time", &Struct_Weather::GG, &Struct_Weather::HasDateTime, false},
        {"no wind indicator, no date and time", &Struct_Weather::iw, &Struct_Weather::HasDateTime, false},
        {"year and month are not needed", &Struct_Weather::Year, &Struct_Weather::HasDateTime, true},
        {"latitude present", nullptr, &Struct_Weather::HasLatitude, true},
        {"latitude without minutes is missing", &Struct_Weather::LaMinutes, &Struct_Weather::HasLatitude,
         false},
        {"latitude without degrees is missing", &Struct_Weather::LaLa, &Struct_Weather::HasLatitude, false},
        {"longitude present", nullptr, &Struct_Weather::HasLongitude, true},
        {"longitude without quadrant is missing", &Struct_Weather::Qc, &Struct_Weather::HasLongitude, false},
        {"longitude without minutes is missing", &Struct_Weather::LoMinutes, &Struct_Weather::HasLongitude,
         false},
        {"longitude without degrees is missing", &Struct_Weather::LoLoLo, &Struct_Weather::HasLongitude,
         false},
        {"wet bulb present", nullptr, &Struct_Weather::HasWetBulb, true},
        {"wet bulb without its sign is missing", &Struct_Weather::Sw, &Struct_Weather::HasWetBulb, false},
        {"wet bulb without its value is missing", &Struct_Weather::TbTbTb, &Struct_Weather::HasWetBulb,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Struct_Weather w = examples::ExampleObservation();
        if (row.cleared) (w.*row.cleared).clear();
        EXPECT_EQ((w.*row.predicate)(), row.expected);
    }
}

TEST(StructWeather, ActualTimeNeedsHourAndMinutes) {
    struct Row {
        const char* name;
        const char* hour;
        const char* minutes;
        bool expected;
    };
    const Row rows[] = {
        {"hour and minutes", "11", "50", true},
        {"hour alone", "11", "", false},
        {"minutes alone", "", "50", false},
        {"neither", "", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Struct_Weather w;
        w.ExactGG = row.hour;
        w.Exactgg = row.minutes;
        EXPECT_EQ(w.HasActualTime(), row.expected);
    }
}

TEST(StructWeather, PositionInTenthsCountsSixMinutesPerTenth) {
    struct Row {
        const char* name;
        const char* LaLa;
        const char* LaMinutes;
        const char* Qc;
        const char* LoLoLo;
        const char* LoMinutes;
        int latitude;
        int longitude;
        int quadrant;
    };
    const Row rows[] = {
        {"35 deg 42' N 139 deg 47' E", "35", "42", "1", "139", "47", 357, 1397, 1},
        {"minutes 0-5 give tenth 0", "10", "05", "3", "020", "00", 100, 200, 3},
        {"minute 6 gives tenth 1", "10", "06", "5", "020", "11", 101, 201, 5},
        {"minutes 54-59 give tenth 9", "90", "59", "7", "180", "54", 909, 1809, 7},
        {"text without digits counts as 0", "", "//", "", "***", "", 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Struct_Weather w;
        w.LaLa = row.LaLa;
        w.LaMinutes = row.LaMinutes;
        w.Qc = row.Qc;
        w.LoLoLo = row.LoLoLo;
        w.LoMinutes = row.LoMinutes;
        int longitude = -1, latitude = -1, quadrant = -1;
        w.PositionInTenths(longitude, latitude, quadrant);
        EXPECT_EQ(latitude, row.latitude);
        EXPECT_EQ(longitude, row.longitude);
        EXPECT_EQ(quadrant, row.quadrant);
    }
}

TEST(StructWeather, IdentifiersForReportAndLogbook) {
    struct Row {
        const char* name;
        const char* callSign;
        const char* imoNumber;
        const char* forReport;
        const char* callSignPadded;
        const char* imoPadded;
    };
    const Row rows[] = {
        {"five characters are padded to seven", "ABCD7", "1234567", "ABCD7", "ABCD7  ", "1234567"},
        {"exactly seven characters stay as they are", "ABCDEF7", "123", "ABCDEF7", "ABCDEF7", "123    "},
        {"eight characters are cut to seven for the report", "ABCDEFG8", "", "ABCDEFG", "ABCDEFG8",
         "       "},
        {"no call sign gives seven blanks", "", "", "", "       ", "       "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FixedShipData fixed;
        fixed.CallSign = row.callSign;
        fixed.ImoNumber = row.imoNumber;
        EXPECT_EQ(Struct_Weather::CallSignForReport(fixed), row.forReport);
        EXPECT_EQ(Struct_Weather::CallSignPadded(fixed), row.callSignPadded);
        EXPECT_EQ(Struct_Weather::ImoNumberPadded(fixed), row.imoPadded);
    }
}

}  // namespace
