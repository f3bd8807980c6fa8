// The group panel's decoders: the officer types a five-figure group and leaves
// it; the elements go into the record and into the element fields above, or
// the group is refused with its message and the focus comes back to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/ObservationExamples.h"
#include "tests/form/WaveWeatherForm.h"

namespace {

constexpr int kNoBox = 0;

// Ice accretion and sea ice observed, a wave recorder fitted: every group of
// the panel can be typed.
void EveryGroupOpen(CDeruridaApp& app) {
    app.items.switches[ObservationItems::IceAccretion] = 0;
    app.items.switches[ObservationItems::SeaIce] = 0;
    app.fixedData.WaveRecorder = 0;
}

struct GroupForm : WaveWeatherForm {
    GroupForm() : WaveWeatherForm(EveryGroupOpen) {}
    explicit GroupForm(const std::function<void(CDeruridaApp&)>& setUp) : WaveWeatherForm(setUp) {}

    // The officer types a group and clicks elsewhere (next); its decoder runs.
    bool Decode(int group, const std::string& typed, int next = fid::Year) {
        view.Type(group, typed);
        view.focus = next;
        return form.DecodeGroup(group);
    }
};

struct Filled {
    int field;
    const char* shown;
};

struct GoodRow {
    const char* name;
    int group;
    const char* typed;
    const char* groupShown;  // the group as redisplayed from the record
    Filled fields[3];
};

TEST(GroupDecoders, AGoodGroupFillsItsElementFieldsInTheirUnits) {
    const GoodRow rows[] = {
        {"YYGGiw: day and hour", fid::GYYGGiw, "28124", "28124", {{fid::Day, "28"}, {fid::Hour, "12"}}},
        {"99LaLaLa: a tenth of a degree is six minutes",
         fid::G99LaLaLa,
         "99354",
         "99354",
         {{fid::LatDeg, "35"}, {fid::LatMin, "24"}}},
        {"99LaLaLa: no tenth leaves the minutes empty",
         fid::G99LaLaLa,
         "9935*",
         "9935*",
         {{fid::LatDeg, "35"}, {fid::LatMin, "  "}}},
        {"99LaLaLa: 90 degrees exactly is the pole", fid::G99LaLaLa, "99900", "99900", {{fid::LatDeg, "90"}}},
        {"QcLoLoLoLo: quadrant 7 is north and west",
         fid::GQcLoLoLoLo,
         "71234",
         "71234",
         {{fid::LonDeg, "123"}, {fid::LonMin, "24"}}},
        {"QcLoLoLoLo: 180 degrees exactly", fid::GQcLoLoLoLo, "11800", "11800", {{fid::LonDeg, "180"}}},
        {"iRiXhVV: upper limits of the classes in metres",
         fid::GiRiXhVV,
         "41697",
         "41697",
         {{fid::CloudHeight, "1499"}, {fid::Visibility, "19999"}}},
        {"iRiXhVV: visibility not determined",
         fid::GiRiXhVV,
         "419//",
         "419//",
         {{fid::CloudHeight, "2500"}, {fid::Visibility, "     "}}},
        {"Nddff: knots with one decimal",
         fid::GNddff,
         "72718",
         "72718",
         {{fid::TotalCloud, "7"}, {fid::TrueDir, "27"}, {fid::TrueSpeed, "018.0"}}},
        {"Nddff: 99 knots or more follow in 00fff",
         fid::GNddff,
         "52599",
         "52599",
         {{fid::G00fff, "00099"}, {fid::TrueSpeed, "099.0"}}},
        {"1SnTTT: both temperature fields",
         fid::G1SnTTT,
         "11123",
         "11123",
         {{fid::AirTemp, "-12.3"}, {fid::DryBulb, "-12.3"}}},
        {"1SnTTT: the leading zero is kept", fid::G1SnTTT, "10053", "10053", {{fid::AirTemp, "05.3"}}},
        {"2SnTdTdTd: the dew point", fid::G2SnTdTdTd, "21012", "21012", {{fid::DewPoint, "-01.2"}}},
        {"4PPPP: PPPP up to 100 is above 1000 hPa",
         fid::G4PPPP,
         "40123",
         "40123",
         {{fid::SeaLevel, "1012.3"}}},
        {"4PPPP: below 1000 hPa", fid::G4PPPP, "49987", "49987", {{fid::SeaLevel, "0998.7"}}},
        {"5appp: type and amount",
         fid::G5appp,
         "52015",
         "52015",
         {{fid::Tendency, "2"}, {fid::TendencyAmount, "01.5"}}},
        {"7wwW1W2: present and past weather",
         fid::G7wwW1W2,
         "70261",
         "70261",
         {{fid::PresentWeather, "02"}, {fid::W1, "6"}, {fid::W2, "1"}}},
        {"8NhCLCMCH: the clouds",
         fid::G8NhCLCMCH,
         "85352",
         "85352",
         {{fid::LowestCloud, "5"}, {fid::CL, "3"}, {fid::CM, "5"}}},
        {"9GGgg: one hour before the standard hour", fid::G9GGgg, "91150", "91150", {}},
        {"222DsVs: course and speed", fid::G222DsVs, "22235", "22235", {{fid::Ds, "3"}, {fid::Vs, "5"}}},
        {"0SsTwTwTw: sea-surface temperature", fid::G0SsTwTwTw, "00123", "00123", {{fid::SeaTemp, "12.3"}}},
        {"1PaPaHaHa: the recorder's period and metres",
         fid::G1PaPaHaHa,
         "10625",
         "10625",
         {{fid::RecorderPeriod, "06"}, {fid::RecorderHeight, "12.5"}}},
        {"2PwPwHwHw: half metres become metres",
         fid::G2PwPwHwHw,
         "20503",
         "20503",
         {{fid::WavePeriod, "05"}, {fid::WaveHeight, "1.5"}}},
        {"3dw1dw1dw2dw2: both directions",
         fid::G3dw1dw2,
         "33012",
         "33012",
         {{fid::Swell1Dir, "30"}, {fid::Swell2Dir, "12"}}},
        {"4Pw1Pw1Hw1Hw1: first swell",
         fid::G4Pw1Hw1,
         "40804",
         "40804",
         {{fid::Swell1Period, "08"}, {fid::Swell1Height, "2.0"}}},
        {"5Pw2Pw2Hw2Hw2: second swell",
         fid::G5Pw2Hw2,
         "51001",
         "51001",
         {{fid::Swell2Period, "10"}, {fid::Swell2Height, "0.5"}}},
        {"6IsEsEsRs: ice accretion",
         fid::G6IsEsEsRs,
         "61052",
         "61052",
         {{fid::Is, "1"}, {fid::EsEs, "05"}, {fid::Rs, "2"}}},
        {"8SwTbTbTb: an iced bulb is below zero",
         fid::G8SwTbTbTb,
         "82012",
         "82012",
         {{fid::WetBulb, "-01.2"}}},
        {"ciSibiDizi: the sea ice, blanks for the empty",
         fid::GIceGroup,
         "12*45",
         "12*45",
         {{fid::Ci, "1"}, {fid::Si, "2"}, {fid::Bi, " "}}},
    };
    for (const GoodRow& row : rows) {
        SCOPED_TRACE(row.name);
        GroupForm f;
        f.form.app().fixedData.DewPointMethod = row.group == fid::G2SnTdTdTd ? 0 : 1;
        // 99 knots is above the usual 80.
        if (std::string(row.typed) == "52599") f.ExpectBox(36003, kResultYes);
        EXPECT_TRUE(f.Decode(row.group, row.typed));
        EXPECT_EQ(f.Shown(row.group), row.groupShown);
        for (const Filled& field : row.fields)
            if (field.field) {
                EXPECT_EQ(f.Shown(field.field), field.shown) << field.field;
            }
        EXPECT_TRUE(f.view.Modified(fid::Year));
        EXPECT_EQ(f.view.focus, fid::Year);
        EXPECT_EQ(f.app.errorFlag, 0);
    }
}

TEST(GroupDecoders, TheQuadrantSetsTheHemispheresAndTheIcedBulbTheFreezeMark) {
    GroupForm f;
    ASSERT_TRUE(f.Decode(fid::GQcLoLoLoLo, "51234"));
    EXPECT_TRUE(f.view.Checked(fid::LatS));
    EXPECT_TRUE(f.view.Checked(fid::LonW));
    ASSERT_TRUE(f.Decode(fid::GQcLoLoLoLo, "71234"));
    EXPECT_TRUE(f.view.Checked(fid::LatN));
    EXPECT_TRUE(f.view.Checked(fid::LonW));
    ASSERT_TRUE(f.Decode(fid::G8SwTbTbTb, "82001"));
    EXPECT_TRUE(f.view.Checked(fid::Freeze));
    ASSERT_TRUE(f.Decode(fid::G8SwTbTbTb, "81001"));
    EXPECT_FALSE(f.view.Checked(fid::Freeze));
}

TEST(GroupDecoders, NddffTakesTheSpeedOf00fffAndCalmGoesTogether) {
    GroupForm f;
    f.view.Type(fid::G00fff, "00105");
    f.ExpectBox(36003, kResultYes);
    ASSERT_TRUE(f.Decode(fid::GNddff, "52599"));
    EXPECT_EQ(f.Shown(fid::TrueSpeed), "105.0");
    EXPECT_EQ(f.form.record.fff, "105");
    ASSERT_TRUE(f.Decode(fid::GNddff, "52518"));
    EXPECT_EQ(f.Shown(fid::G00fff), "00***");
    EXPECT_EQ(f.form.record.fff, "");
    // 00fff typed by itself makes ff 99.
    ASSERT_TRUE(f.Decode(fid::G00fff, "00120"));
    EXPECT_EQ(f.form.record.ff, "99");
    EXPECT_EQ(f.Shown(fid::GNddff), "52599");
    // Calm typed as ff 00 with an undetermined direction is calm all the same.
    ASSERT_TRUE(f.Decode(fid::GNddff, "5**00"));
    EXPECT_EQ(f.form.record.dd, "00");
}

// The officer who steps from Nddff or 1SnTTT into 00fff stays there only
// when ff is 99 and the speed follows in 00fff.
TEST(GroupDecoders, 00fffIsAStopOnlyWhenTheSpeedFollowsThere) {
    struct Row {
        const char* name;
        int group;
        const char* typed;
        int focusAfter;
    } rows[] = {
        {"Nddff with ff 99 stays in 00fff", fid::GNddff, "52599", fid::G00fff},
        {"Nddff with ff 18 goes on to 1SnTTT", fid::GNddff, "52518", fid::G1SnTTT},
        {"1SnTTT goes back to Nddff when ff is not 99", fid::G1SnTTT, "10152", fid::GNddff},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GroupForm f;
        if (std::string(row.typed) == "52599") f.ExpectBox(36003, kResultYes);
        EXPECT_TRUE(f.Decode(row.group, row.typed, fid::G00fff));
        EXPECT_EQ(f.view.focus, row.focusAfter);
    }
}

struct ClearRow {
    const char* name;
    int group;
    const char* good;
    const char* clear;
    const char* placeholder;
    int field;  // an element field that goes blank
};

TEST(GroupDecoders, AClearFormEmptiesTheGroupAndItsFields) {
    const ClearRow rows[] = {
        {"YYGGiw empty", fid::GYYGGiw, "28124", "", "****4", fid::Day},
        {"99LaLaLa indicator alone", fid::G99LaLaLa, "99354", "99", "99***", fid::LatDeg},
        {"99LaLaLa indicator and stars", fid::G99LaLaLa, "99354", "99***", "99***", fid::LatMin},
        {"QcLoLoLoLo stars", fid::GQcLoLoLoLo, "71234", "*****", "*****", fid::LonDeg},
        {"iRiXhVV 43", fid::GiRiXhVV, "41697", "43", "41***", fid::Visibility},
        {"iRiXhVV 41", fid::GiRiXhVV, "41697", "41", "41***", fid::CloudHeight},
        {"Nddff empty resets 00fff", fid::GNddff, "52599", "", "*****", fid::TrueSpeed},
        {"1SnTTT indicator", fid::G1SnTTT, "10152", "1", "1****", fid::AirTemp},
        {"4PPPP stars blank the barometer", fid::G4PPPP, "40123", "4****", "4****", fid::Barometer},
        {"5appp indicator", fid::G5appp, "52015", "5", "5****", fid::TendencyAmount},
        {"7wwW1W2 indicator", fid::G7wwW1W2, "70261", "7", "7****", fid::PresentWeather},
        {"8NhCLCMCH indicator", fid::G8NhCLCMCH, "85352", "8****", "8****", fid::CL},
        {"9GGgg indicator", fid::G9GGgg, "91150", "9", "9////", 0},
        {"222DsVs", fid::G222DsVs, "22235", "222**", "222**", fid::Ds},
        {"0SsTwTwTw", fid::G0SsTwTwTw, "00123", "0", "0****", fid::SeaTemp},
        {"1PaPaHaHa", fid::G1PaPaHaHa, "10625", "1****", "1****", fid::RecorderHeight},
        {"2PwPwHwHw", fid::G2PwPwHwHw, "20503", "2", "2****", fid::WaveHeight},
        {"3dw1dw1dw2dw2 3**// clears both directions", fid::G3dw1dw2, "33012", "3**//", "3****",
         fid::Swell2Dir},
        {"4Pw1Pw1Hw1Hw1", fid::G4Pw1Hw1, "40804", "4", "4****", fid::Swell1Height},
        {"6IsEsEsRs", fid::G6IsEsEsRs, "61052", "6****", "6****", fid::EsEs},
        {"8SwTbTbTb", fid::G8SwTbTbTb, "80120", "8", "8****", fid::WetBulb},
        {"ciSibiDizi", fid::GIceGroup, "12345", "", "*****", fid::Zi},
    };
    for (const ClearRow& row : rows) {
        SCOPED_TRACE(row.name);
        GroupForm f;
        if (std::string(row.good) == "52599") f.ExpectBox(36003, kResultYes);
        ASSERT_TRUE(f.Decode(row.group, row.good));
        EXPECT_TRUE(f.Decode(row.group, row.clear));
        EXPECT_EQ(f.Shown(row.group), row.placeholder);
        if (row.field) {
            EXPECT_EQ(f.Shown(row.field), CDeruridaDlg::Blanks(row.field));
        }
        EXPECT_EQ(f.view.focus, fid::Year);
    }
}

TEST(GroupDecoders, ClearingTheAirTemperatureTakesTheDewPointWorkedOutFromIt) {
    GroupForm f;
    f.form.record.SnTd = "0";
    f.form.record.TdTdTd = "101";
    f.form.DisplayGroup(fid::G2SnTdTdTd);
    ASSERT_TRUE(f.Decode(fid::G1SnTTT, "10152"));
    EXPECT_TRUE(f.Decode(fid::G1SnTTT, "1****"));
    EXPECT_EQ(f.form.record.TTT, "");
    EXPECT_EQ(f.form.record.TdTdTd, "");
    EXPECT_EQ(f.Shown(fid::G2SnTdTdTd), "2****");
}

struct RefusedRow {
    const char* name;
    int group;
    const char* typed;
    int message;
};

TEST(GroupDecoders, AMalformedOrOutOfRangeGroupIsRefusedAndNothingStored) {
    const RefusedRow rows[] = {
        {"YYGGiw: hour 24", fid::GYYGGiw, "28244", 35002},
        {"YYGGiw: 31 November", fid::GYYGGiw, "31124", 35002},
        {"YYGGiw: iw 1 is not reported by this program", fid::GYYGGiw, "28121", 35002},
        {"too short", fid::GYYGGiw, "2812", 35002},
        {"99LaLaLa: 91 degrees", fid::G99LaLaLa, "99910", 35002},
        {"99LaLaLa: degrees not entered", fid::G99LaLaLa, "99**4", 35002},
        {"QcLoLoLoLo: quadrant 2", fid::GQcLoLoLoLo, "21234", 35002},
        {"QcLoLoLoLo: 181 degrees", fid::GQcLoLoLoLo, "11810", 35002},
        {"iRiXhVV: indicator", fid::GiRiXhVV, "51697", 35002},
        {"iRiXhVV: VV below 90", fid::GiRiXhVV, "41650", 35200},
        {"iRiXhVV: half a visibility", fid::GiRiXhVV, "4128*", 35200},
        {"Nddff: dd 00 with wind", fid::GNddff, "50012", 35002},
        {"Nddff: dd 37", fid::GNddff, "53712", 35002},
        {"1SnTTT: Sn must be 0 or 1", fid::G1SnTTT, "12345", 35002},
        {"1SnTTT: not all figures", fid::G1SnTTT, "1015/", 35002},
        {"2SnTdTdTd: Sn must be 0 or 1", fid::G2SnTdTdTd, "22012", 35009},
        {"4PPPP: 1070 hPa and more", fid::G4PPPP, "40701", 35025},
        {"5appp: type 9", fid::G5appp, "59015", 35026},
        {"5appp: above 25.0 hPa", fid::G5appp, "52251", 35027},
        {"7wwW1W2: W1 below W2", fid::G7wwW1W2, "70236", 35011},
        {"7wwW1W2: 0 and 2 together", fid::G7wwW1W2, "70220", 35010},
        {"8NhCLCMCH: indicator", fid::G8NhCLCMCH, "75352", 35002},
        {"9GGgg: minutes 60", fid::G9GGgg, "91160", 35300},
        {"222DsVs: indicator", fid::G222DsVs, "22135", 35002},
        {"0SsTwTwTw: -2.3 degC", fid::G0SsTwTwTw, "01023", 35017},
        {"0SsTwTwTw: Ss 8", fid::G0SsTwTwTw, "08123", 35002},
        {"1PaPaHaHa: no period with a height", fid::G1PaPaHaHa, "10003", 35028},
        {"2PwPwHwHw: confused sea with a height", fid::G2PwPwHwHw, "29903", 35202},
        {"2PwPwHwHw: calm with a height", fid::G2PwPwHwHw, "20003", 35201},
        {"2PwPwHwHw: 25 m", fid::G2PwPwHwHw, "20550", 35155},
        {"2PwPwHwHw: 30 s", fid::G2PwPwHwHw, "23003", 35154},
        {"2PwPwHwHw: a blank among the period's figures", fid::G2PwPwHwHw, "2 081", 35155},
        {"1PaPaHaHa: a blank among the height's figures", fid::G1PaPaHaHa, "1080 ", 35002},
        {"4Pw1Pw1Hw1Hw1: a blank among the period's figures", fid::G4Pw1Hw1, "4 804", 35002},
        {"3dw1dw1dw2dw2: dw2 37", fid::G3dw1dw2, "33037", 39025},
        {"3dw1dw1dw2dw2: dw1 40", fid::G3dw1dw2, "34012", 35156},
        {"4Pw1Pw1Hw1Hw1: 30 s", fid::G4Pw1Hw1, "43004", 35157},
        {"5Pw2Pw2Hw2Hw2: 25 m", fid::G5Pw2Hw2, "50850", 35158},
        {"4Pw1Pw1Hw1Hw1: 99 is no swell height", fid::G4Pw1Hw1, "40899", 35158},
        {"6IsEsEsRs: Is 6", fid::G6IsEsEsRs, "66052", 35209},
        {"6IsEsEsRs: Rs 5", fid::G6IsEsEsRs, "61055", 35210},
        {"8SwTbTbTb: Sw 3", fid::G8SwTbTbTb, "83012", 35002},
        {"ciSibiDizi: a letter", fid::GIceGroup, "12a45", 35002},
    };
    for (const RefusedRow& row : rows) {
        SCOPED_TRACE(row.name);
        GroupForm f;
        f.form.app().fixedData.DewPointMethod = row.group == fid::G2SnTdTdTd ? 0 : 1;
        Struct_Weather expected = f.form.record;
        // A refused Nddff still keeps the speed typed, for the officer to see
        // while the direction is put right.
        if (row.group == fid::GNddff) expected.ff = std::string(row.typed).substr(3);
        f.view.focus = fid::Year;
        f.ExpectBox(row.message);
        EXPECT_FALSE(f.Decode(row.group, row.typed, fid::Year));
        EXPECT_EQ(f.Shown(row.group), row.typed);
        EXPECT_TRUE(f.form.record == expected);
        if (row.group == fid::GNddff) {
            EXPECT_EQ(f.Shown(fid::TrueSpeed), "012.0");
        }
        EXPECT_EQ(f.view.focus, row.group);
        EXPECT_EQ(f.app.errorFlag, 1);
    }
}

TEST(GroupDecoders, AWarningAnsweredNoStoresNothing) {
    const RefusedRow rows[] = {
        {"Nddff: above 80 knots", fid::GNddff, "52581", 36003},
        {"4PPPP: below 930 hPa", fid::G4PPPP, "49200", 36004},
        {"5appp: above 15.0 hPa", fid::G5appp, "52151", 36005},
        {"1SnTTT: above 40 degC", fid::G1SnTTT, "10401", 36006},
        {"9GGgg: two hours before", fid::G9GGgg, "91050", 36008},
        {"2PwPwHwHw: period of 20 s", fid::G2PwPwHwHw, "22003", 36009},
        {"2PwPwHwHw: height of 17.5 m", fid::G2PwPwHwHw, "20535", 36011},
        {"4Pw1Pw1Hw1Hw1: period of 25 s", fid::G4Pw1Hw1, "42504", 36010},
        {"5Pw2Pw2Hw2Hw2: height of 17.5 m", fid::G5Pw2Hw2, "50835", 36012},
    };
    for (const RefusedRow& row : rows) {
        SCOPED_TRACE(row.name);
        for (int answer : {kResultNo, kResultYes}) {
            GroupForm f;
            const Struct_Weather before = f.form.record;
            f.ExpectBox(row.message, answer);
            EXPECT_EQ(f.Decode(row.group, row.typed), answer == kResultYes);
            EXPECT_EQ(f.view.focus, answer == kResultYes ? fid::Year : row.group);
            if (answer == kResultNo) {
                EXPECT_TRUE(f.form.record == before);
            } else {
                EXPECT_EQ(f.Shown(row.group), row.typed);
            }
        }
    }
}

TEST(GroupDecoders, ABatchShowsNoBoxStoresNothingMalformedAndKeepsTheErrorFlag) {
    GroupForm f;
    f.form.silent = true;
    EXPECT_FALSE(f.Decode(fid::G1SnTTT, "12345"));
    EXPECT_EQ(f.form.record.TTT, "");
    EXPECT_EQ(f.app.errorFlag, 1);
    // Range checks are the officer's: a batch takes what the report says.
    EXPECT_TRUE(f.Decode(fid::G0SsTwTwTw, "01023"));
    EXPECT_EQ(f.form.record.TwTwTw, "023");
    EXPECT_EQ(f.app.errorFlag, 1);
    // But half an element is no code figure, in a batch too.
    EXPECT_FALSE(f.Decode(fid::GiRiXhVV, "4128*"));
    EXPECT_EQ(f.form.record.VV, "");
    EXPECT_FALSE(f.Decode(fid::G2PwPwHwHw, "2 081"));
    EXPECT_EQ(f.form.record.PwPw, "");
}

// Fault: the 9GGgg decoder stored the hour before it checked the minutes and
// never checked the hour.
TEST(GroupDecoders, TheActualTimeIsStoredOnlyWhenHourAndMinutesAreBothValid) {
    const RefusedRow rows[] = {
        {"hour 24 is refused", fid::G9GGgg, "92430", 35002},
        {"hour 99 is refused", fid::G9GGgg, "99900", 35002},
        {"minutes 60 leave the hour alone", fid::G9GGgg, "91260", 35300},
    };
    for (const RefusedRow& row : rows) {
        SCOPED_TRACE(row.name);
        GroupForm f;
        ASSERT_TRUE(f.Decode(fid::G9GGgg, "91150"));
        f.ExpectBox(row.message);
        EXPECT_FALSE(f.Decode(fid::G9GGgg, row.typed));
        EXPECT_EQ(f.form.record.ExactGG, "11");
        EXPECT_EQ(f.form.record.Exactgg, "50");
    }
    // Across midnight the hour before is 23.
    GroupForm f;
    f.form.record.GG = "00";
    EXPECT_TRUE(f.Decode(fid::G9GGgg, "92350"));
}

// Fault: the 9GGgg decoder refused the minutes before it asked about the
// hour. The hour far from the standard hour is asked about first; only a Yes
// goes on to the minutes, and a refused minute still stores nothing.
TEST(GroupDecoders, TheActualHourIsAskedAboutBeforeTheMinutesAreJudged) {
    struct Row {
        const char* name;
        const char* typed;
        int answer;
        std::vector<int> boxes;
        bool stored;
    } rows[] = {
        {"No to the hour: the minutes are not looked at", "90875", kResultNo, {36008}, false},
        {"Yes to the hour, minutes 75 refused", "90875", kResultYes, {36008, 35300}, false},
        {"Yes to the hour, minutes 30 taken", "90830", kResultYes, {36008}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GroupForm f;
        ASSERT_TRUE(f.Decode(fid::G9GGgg, "91150"));
        for (int box : row.boxes) f.ExpectBox(box, box == 36008 ? row.answer : kResultOk);
        EXPECT_EQ(f.Decode(fid::G9GGgg, row.typed), row.stored);
        ASSERT_EQ(f.presenter.shown.size(), row.boxes.size());
        for (std::size_t i = 0; i < row.boxes.size(); ++i)
            EXPECT_EQ(f.presenter.shown[i].message, f.app.LoadText(row.boxes[i]));
        EXPECT_EQ(f.form.record.ExactGG, row.stored ? "08" : "11");
        EXPECT_EQ(f.form.record.Exactgg, row.stored ? "30" : "50");
    }
}

// Fault: 90.x degrees of latitude and 180.x of longitude were accepted.
TEST(GroupDecoders, NoLatitudeBeyondThePoleAndNoLongitudeBeyondTheDateLine) {
    const RefusedRow rows[] = {
        {"latitude 90.1", fid::G99LaLaLa, "99901", 35002},
        {"latitude 90.9", fid::G99LaLaLa, "99909", 35002},
        {"longitude 180.1", fid::GQcLoLoLoLo, "11801", 35002},
        {"longitude 180.5 west", fid::GQcLoLoLoLo, "71805", 35002},
    };
    for (const RefusedRow& row : rows) {
        SCOPED_TRACE(row.name);
        GroupForm f;
        f.ExpectBox(row.message);
        EXPECT_FALSE(f.Decode(row.group, row.typed));
        EXPECT_EQ(f.form.record.LaLa, "");
        EXPECT_EQ(f.form.record.LoLoLo, "");
        EXPECT_EQ(f.view.focus, row.group);
    }
}

TEST(GroupDecoders, ANewObservationPutsEveryGroupIntoItsPlaceholder) {
    GroupForm f;
    EXPECT_EQ(f.Shown(fid::G1SnTTT), "1****");
    EXPECT_EQ(f.Shown(fid::G9GGgg), "9////");
    EXPECT_EQ(f.Shown(fid::G99LaLaLa), "99***");
    EXPECT_EQ(f.Shown(fid::G00fff), "00***");
    EXPECT_EQ(f.Shown(fid::GCallSign), "ABCD7");
    EXPECT_EQ(f.app.errorFlag, 0);
}

// The worked example: the officer types every group of the report into the
// panel and the report built from the record is the example, byte for byte.
TEST(GroupDecoders, TypingTheGroupsOfTheExampleGivesItsReport) {
    GroupForm f([](CDeruridaApp& app) {
        app.fixedData.DewPointMethod = 1;
        app.fixedData.WindMethod = 1;
    });
    f.view.focus = fid::Year;
    // The dew point last: under the psychrometer it is worked out again from
    // every new air or wet-bulb temperature.
    const std::pair<int, const char*> groups[] = {
        {fid::GYYGGiw, "28124"},    {fid::G99LaLaLa, "99302"},  {fid::GQcLoLoLoLo, "11453"},
        {fid::GiRiXhVV, "41697"},   {fid::GNddff, "72718"},     {fid::G1SnTTT, "10152"},
        {fid::G8SwTbTbTb, "80120"}, {fid::G4PPPP, "40123"},     {fid::G5appp, "52015"},
        {fid::G7wwW1W2, "70221"},   {fid::G8NhCLCMCH, "85352"}, {fid::G222DsVs, "22235"},
        {fid::G0SsTwTwTw, "00180"}, {fid::G2PwPwHwHw, "20403"}, {fid::G3dw1dw2, "330//"},
        {fid::G4Pw1Hw1, "40804"},   {fid::G2SnTdTdTd, "20101"},
    };
    for (auto [group, typed] : groups) {
        SCOPED_TRACE(typed);
        // W1W2 "21" passes the past-weather rule only while the officer is on
        // the way to the W1 field to put it right; the example keeps it.
        EXPECT_TRUE(f.Decode(group, typed, group == fid::G7wwW1W2 ? fid::W1 : fid::Year));
        EXPECT_EQ(f.Shown(group), typed);
    }
    EXPECT_EQ(f.form.record.BuildShipMessage(f.app.fixedData, true), examples::kExampleReport);
}

}  // namespace

namespace {

// A report loaded for correction: the loader fills the group edits and the
// batch, silent, turns them back into the observation. Fault: QcLoLoLoLo,
// decoded first, redrew 99LaLaLa from the empty record and the loaded
// latitude was lost.
TEST(GroupDecoders, DecodingAllGroupsOfALoadedReportGivesItBack) {
    GroupForm f([](CDeruridaApp& app) {
        app.fixedData.DewPointMethod = 1;
        app.fixedData.WindMethod = 1;
    });
    const std::pair<int, const char*> groups[] = {
        {fid::GYYGGiw, "28124"},    {fid::G99LaLaLa, "99302"},  {fid::GQcLoLoLoLo, "11453"},
        {fid::GiRiXhVV, "41697"},   {fid::GNddff, "72718"},     {fid::G1SnTTT, "10152"},
        {fid::G2SnTdTdTd, "20101"}, {fid::G4PPPP, "40123"},     {fid::G5appp, "52015"},
        {fid::G7wwW1W2, "70221"},   {fid::G8NhCLCMCH, "85352"}, {fid::G222DsVs, "22235"},
        {fid::G0SsTwTwTw, "00180"}, {fid::G2PwPwHwHw, "20403"}, {fid::G3dw1dw2, "330//"},
        {fid::G4Pw1Hw1, "40804"},   {fid::G8SwTbTbTb, "80120"}, {fid::G1SnTTT, "10152"},
    };
    // The loader fills the form variables of the group edits; the batch writes them out.
    for (auto [group, typed] : groups) f.form.text[group] = typed;
    f.form.silent = true;
    f.form.DecodeAllGroups();
    // Under the psychrometer the air temperature, decoded last, works the dew
    // point out again from the air and wet-bulb temperatures: 9.5 degC, where
    // the example's own dew point is 10.1.
    std::string report = examples::kExampleReport;
    report.replace(report.find(" 20101 "), 7, " 20095 ");
    EXPECT_EQ(f.form.record.BuildShipMessage(f.app.fixedData, true), report);
    for (auto [group, typed] : groups) {
        if (group != fid::G2SnTdTdTd) {
            EXPECT_EQ(f.Shown(group), typed);
        }
    }
    EXPECT_EQ(f.Shown(fid::AirTemp), "15.2");
    EXPECT_EQ(f.Shown(fid::LonDeg), "145");
    EXPECT_EQ(f.app.errorFlag, 0);
}

}  // namespace
