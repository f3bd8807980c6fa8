// The FM 13 SHIP report: each group encoder, and the message builder's choice
// of groups, order and fillers, compared byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "core/ObservationExamples.h"
#include "core/Struct_Weather.h"

namespace {

using Encoder = std::string (Struct_Weather::*)() const;
using Fill = void (*)(Struct_Weather&);

// A record with nothing entered at all, not even the indicators the settings give.
Struct_Weather NothingEntered() {
    Struct_Weather w;
    w.iw.clear();
    w.iR.clear();
    w.iX.clear();
    return w;
}

TEST(ShipGroupEncoders, EveryGroupFromNothingEnteredAndFromTheExample) {
    struct Row {
        const char* group;
        Encoder encode;
        const char* nothingEntered;  // indicator figures and a star for every figure
        const char* example;         // the fully observed example
    };
    const Row rows[] = {
        {"YYGGiw", &Struct_Weather::EncodeYYGGiw, "*****", "28124"},
        {"99LaLaLa", &Struct_Weather::Encode99LaLaLa, "99***", "99302"},
        {"QcLoLoLoLo", &Struct_Weather::EncodeQcLoLoLoLo, "*****", "11453"},
        {"iRiXhVV", &Struct_Weather::EncodeiRiXhVV, "*****", "41697"},
        {"Nddff", &Struct_Weather::EncodeNddff, "*****", "72718"},
        {"00fff", &Struct_Weather::Encode00fff, "00***", "00***"},
        {"1SnTTT", &Struct_Weather::Encode1SnTTT, "1****", "10152"},
        {"2SnTdTdTd", &Struct_Weather::Encode2SnTdTdTd, "2****", "20101"},
        {"4PPPP", &Struct_Weather::Encode4PPPP, "4****", "40123"},
        {"5appp", &Struct_Weather::Encode5appp, "5****", "52015"},
        {"7wwW1W2", &Struct_Weather::Encode7wwW1W2, "7****", "70221"},
        {"8NhCLCMCH", &Struct_Weather::Encode8NhCLCMCH, "8****", "85352"},
        {"9GGgg", &Struct_Weather::Encode9GGgg, "9****", "9****"},
        {"222DsVs", &Struct_Weather::Encode222DsVs, "222**", "22235"},
        {"0SsTwTwTw", &Struct_Weather::Encode0SsTwTwTw, "0****", "00180"},
        {"1PaPaHaHa", &Struct_Weather::Encode1PaPaHaHa, "1****", "1****"},
        {"2PwPwHwHw", &Struct_Weather::Encode2PwPwHwHw, "2****", "20403"},
        {"3dw1dw1dw2dw2", &Struct_Weather::Encode3dw1dw1dw2dw2, "3****", "330**"},
        {"4Pw1Pw1Hw1Hw1", &Struct_Weather::Encode4Pw1Pw1Hw1Hw1, "4****", "40804"},
        {"5Pw2Pw2Hw2Hw2", &Struct_Weather::Encode5Pw2Pw2Hw2Hw2, "5****", "5****"},
        {"6IsEsEsRs", &Struct_Weather::Encode6IsEsEsRs, "6****", "6****"},
        {"8SwTbTbTb", &Struct_Weather::Encode8SwTbTbTb, "8****", "80120"},
        {"ciSibiDizi", &Struct_Weather::EncodeIce, "*****", "*****"},
    };
    const Struct_Weather empty = NothingEntered();
    const Struct_Weather example = examples::ExampleObservation();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.group);
        EXPECT_EQ((empty.*row.encode)(), row.nothingEntered);
        EXPECT_EQ((example.*row.encode)(), row.example);
    }
}

TEST(ShipGroupEncoders, FigureRules) {
    struct Row {
        const char* name;
        Fill fill;
        Encoder encode;
        const char* expected;
    };
    const Row rows[] = {
        {"a missing element keeps its place with stars", [](Struct_Weather& w) { w.TTT = "152"; },
         &Struct_Weather::Encode1SnTTT, "1*152"},
        {"blanks inside an element are removed",
         [](Struct_Weather& w) {
             w.SnT = "0";
             w.TTT = "15 2";
         },
         &Struct_Weather::Encode1SnTTT, "10152"},
        {"stored slashes are code figures, not stars",
         [](Struct_Weather& w) {
             w.ww = "//";
             w.W1 = "/";
             w.W2 = "/";
         },
         &Struct_Weather::Encode7wwW1W2, "7////"},
        {"latitude minutes 0-5 give tenth 0",
         [](Struct_Weather& w) {
             w.LaLa = "35";
             w.LaMinutes = "05";
         },
         &Struct_Weather::Encode99LaLaLa, "99350"},
        {"latitude minutes 54-59 give tenth 9",
         [](Struct_Weather& w) {
             w.LaLa = "35";
             w.LaMinutes = "59";
         },
         &Struct_Weather::Encode99LaLaLa, "99359"},
        {"latitude without minutes has no tenth", [](Struct_Weather& w) { w.LaLa = "35"; },
         &Struct_Weather::Encode99LaLaLa, "9935*"},
        {"longitude tenth from the minutes",
         [](Struct_Weather& w) {
             w.Qc = "1";
             w.LoLoLo = "139";
             w.LoMinutes = "47";
         },
         &Struct_Weather::EncodeQcLoLoLoLo, "11397"},
        {"longitude without quadrant",
         [](Struct_Weather& w) {
             w.LoLoLo = "139";
             w.LoMinutes = "47";
         },
         &Struct_Weather::EncodeQcLoLoLoLo, "*1397"},
        {"iR and iX as the settings set them",
         [](Struct_Weather& w) {
             w.iR = "4";
             w.iX = "3";
         },
         &Struct_Weather::EncodeiRiXhVV, "43***"},
        {"a wind of 99 knots or more in 00fff", [](Struct_Weather& w) { w.fff = "105"; },
         &Struct_Weather::Encode00fff, "00105"},
        {"iw typed as a star stays a star on the panel",
         [](Struct_Weather& w) {
             w.YY = "28";
             w.GG = "12";
             w.iw = "*";
         },
         &Struct_Weather::EncodeYYGGiw, "2812*"},
        {"actual time of observation",
         [](Struct_Weather& w) {
             w.ExactGG = "11";
             w.Exactgg = "50";
         },
         &Struct_Weather::Encode9GGgg, "91150"},
        {"actual time without its hour keeps five figures", [](Struct_Weather& w) { w.Exactgg = "50"; },
         &Struct_Weather::Encode9GGgg, "9**50"},
        {"no swell: both directions 00",
         [](Struct_Weather& w) {
             w.dw1dw1 = "00";
             w.dw2dw2 = "00";
         },
         &Struct_Weather::Encode3dw1dw1dw2dw2, "30000"},
        {"second direction 00 beside a real first swell is not a swell from the north",
         [](Struct_Weather& w) {
             w.dw1dw1 = "27";
             w.dw2dw2 = "00";
         },
         &Struct_Weather::Encode3dw1dw1dw2dw2, "327**"},
        {"second direction 00 beside a missing first swell", [](Struct_Weather& w) { w.dw2dw2 = "00"; },
         &Struct_Weather::Encode3dw1dw1dw2dw2, "3****"},
        {"two swell directions",
         [](Struct_Weather& w) {
             w.dw1dw1 = "27";
             w.dw2dw2 = "18";
         },
         &Struct_Weather::Encode3dw1dw1dw2dw2, "32718"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Struct_Weather w = NothingEntered();
        row.fill(w);
        EXPECT_EQ((w.*row.encode)(), row.expected);
    }
}

TEST(ShipMessage, WorkedExampleByteForByte) {
    const FixedShipData fixed = examples::ExampleShip();
    EXPECT_EQ(examples::ExampleObservation().BuildShipMessage(fixed, fixed.DewPointMethod == 1),
              examples::kExampleReport);
}

TEST(ShipMessage, EmptyRecordSendsOnlyTheGroupsEveryReportCarries) {
    FixedShipData fixed = examples::ExampleShip();
    fixed.DewPointMethod = 0;
    EXPECT_EQ(Struct_Weather(fixed, ObservationItems{}).BuildShipMessage(fixed, false),
              "BBXX ABCD7 ////4 99/// ///// 41/// ///// 8//// 222// .....");
    fixed.WindMethod = 0;
    EXPECT_EQ(Struct_Weather(fixed, ObservationItems{}).BuildShipMessage(fixed, false),
              "BBXX ABCD7 ////3 99/// ///// 41/// ///// 8//// 222// .....");
}

TEST(ShipMessage, GroupChoice) {
    struct Row {
        const char* name;
        Fill fill;
        bool includeWetBulbGroup;
        const char* expected;
    };
    // Each row enters a few elements into an otherwise empty record.
    const Row rows[] = {
        {"a wind of 99 knots or more follows Nddff in 00fff",
         [](Struct_Weather& w) {
             w.N = "7";
             w.dd = "27";
             w.ff = "99";
             w.fff = "105";
         },
         false, "BBXX ABCD7 ////4 99/// ///// 41/// 72799 00105 8//// 222// ....."},
        {"a partly entered 1SnTTT is sent with slashes", [](Struct_Weather& w) { w.TTT = "152"; }, false,
         "BBXX ABCD7 ////4 99/// ///// 41/// ///// 1/152 8//// 222// ....."},
        {"1SnTTT with every element stored as slashes is sent",
         [](Struct_Weather& w) {
             w.SnT = "/";
             w.TTT = "///";
         },
         false, "BBXX ABCD7 ////4 99/// ///// 41/// ///// 1//// 8//// 222// ....."},
        {"the dew-point sign alone sends 2SnTdTdTd", [](Struct_Weather& w) { w.SnTd = "1"; }, false,
         "BBXX ABCD7 ////4 99/// ///// 41/// ///// 21/// 8//// 222// ....."},
        {"4PPPP stored as slashes is sent", [](Struct_Weather& w) { w.PPPP = "////"; }, false,
         "BBXX ABCD7 ////4 99/// ///// 41/// ///// 4//// 8//// 222// ....."},
        {"5appp without the characteristic", [](Struct_Weather& w) { w.ppp = "015"; }, false,
         "BBXX ABCD7 ////4 99/// ///// 41/// ///// 5/015 8//// 222// ....."},
        {"7wwW1W2 of slashes only is left out",
         [](Struct_Weather& w) {
             w.ww = "//";
             w.W1 = "/";
             w.W2 = "/";
         },
         false, "BBXX ABCD7 ////4 99/// ///// 41/// ///// 8//// 222// ....."},
        {"past weather alone sends 7wwW1W2",
         [](Struct_Weather& w) {
             w.W1 = "2";
             w.W2 = "1";
         },
         false, "BBXX ABCD7 ////4 99/// ///// 41/// ///// 7//21 8//// 222// ....."},
        {"9GGgg closes section 1 after 8NhCLCMCH",
         [](Struct_Weather& w) {
             w.ExactGG = "11";
             w.Exactgg = "50";
         },
         false, "BBXX ABCD7 ////4 99/// ///// 41/// ///// 8//// 91150 222// ....."},
        {"9GGgg without minutes is left out", [](Struct_Weather& w) { w.ExactGG = "11"; }, false,
         "BBXX ABCD7 ////4 99/// ///// 41/// ///// 8//// 222// ....."},
        {"9GGgg without its hour stays a five-figure group", [](Struct_Weather& w) { w.Exactgg = "50"; },
         false, "BBXX ABCD7 ////4 99/// ///// 41/// ///// 8//// 9//50 222// ....."},
        {"the sea-temperature sign alone sends 0SsTwTwTw", [](Struct_Weather& w) { w.Ss = "1"; }, false,
         "BBXX ABCD7 ////4 99/// ///// 41/// ///// 8//// 222// 01/// ....."},
        {"an instrument wave period alone sends 1PaPaHaHa", [](Struct_Weather& w) { w.PaPa = "05"; }, false,
         "BBXX ABCD7 ////4 99/// ///// 41/// ///// 8//// 222// 105// ....."},
        {"2PwPwHwHw of slashes only is left out",
         [](Struct_Weather& w) {
             w.PwPw = "//";
             w.HwHw = "//";
         },
         false, "BBXX ABCD7 ////4 99/// ///// 41/// ///// 8//// 222// ....."},
        {"no swell sends 30000 and no period or height group",
         [](Struct_Weather& w) {
             w.dw1dw1 = "00";
             w.dw2dw2 = "00";
             w.Pw1Pw1 = "08";
             w.Hw1Hw1 = "04";
         },
         false, "BBXX ABCD7 ////4 99/// ///// 41/// ///// 8//// 222// 30000 ....."},
        {"second direction 00 is written // and the empty second swell left out",
         [](Struct_Weather& w) {
             w.dw1dw1 = "27";
             w.dw2dw2 = "00";
             w.Pw1Pw1 = "08";
             w.Hw1Hw1 = "04";
         },
         false, "BBXX ABCD7 ////4 99/// ///// 41/// ///// 8//// 222// 327// 40804 ....."},
        {"a swell direction without period and height still sends 4////",
         [](Struct_Weather& w) { w.dw1dw1 = "27"; }, false,
         "BBXX ABCD7 ////4 99/// ///// 41/// ///// 8//// 222// 327// 4//// ....."},
        {"a real second direction sends 5//// as well",
         [](Struct_Weather& w) {
             w.dw1dw1 = "27";
             w.dw2dw2 = "18";
         },
         false, "BBXX ABCD7 ////4 99/// ///// 41/// ///// 8//// 222// 32718 4//// 5//// ....."},
        {"a second direction of slashes sends no empty 5////",
         [](Struct_Weather& w) {
             w.dw1dw1 = "27";
             w.dw2dw2 = "//";
         },
         false, "BBXX ABCD7 ////4 99/// ///// 41/// ///// 8//// 222// 327// 4//// ....."},
        {"second-swell period and height alone send all three swell groups",
         [](Struct_Weather& w) {
             w.Pw2Pw2 = "06";
             w.Hw2Hw2 = "02";
         },
         false, "BBXX ABCD7 ////4 99/// ///// 41/// ///// 8//// 222// 3//// 4//// 50602 ....."},
        {"a lone second direction 00 sends no swell group", [](Struct_Weather& w) { w.dw2dw2 = "00"; }, false,
         "BBXX ABCD7 ////4 99/// ///// 41/// ///// 8//// 222// ....."},
        {"ice accretion cause alone sends 6IsEsEsRs", [](Struct_Weather& w) { w.Is = "1"; }, false,
         "BBXX ABCD7 ////4 99/// ///// 41/// ///// 8//// 222// 61/// ....."},
        {"a psychrometer ship reports the wet bulb",
         [](Struct_Weather& w) {
             w.Sw = "0";
             w.TbTbTb = "120";
         },
         true, "BBXX ABCD7 ////4 99/// ///// 41/// ///// 8//// 222// 80120 ....."},
        {"a dew-point hygrometer ship does not report the wet bulb",
         [](Struct_Weather& w) {
             w.Sw = "0";
             w.TbTbTb = "120";
         },
         false, "BBXX ABCD7 ////4 99/// ///// 41/// ///// 8//// 222// ....."},
        {"a wet bulb without its sign", [](Struct_Weather& w) { w.TbTbTb = "120"; }, true,
         "BBXX ABCD7 ////4 99/// ///// 41/// ///// 8//// 222// 8/120 ....."},
        {"no wet bulb entered sends no 8////", [](Struct_Weather&) {}, true,
         "BBXX ABCD7 ////4 99/// ///// 41/// ///// 8//// 222// ....."},
        {"sea ice in plain language after ICE", [](Struct_Weather& w) { w.ci = "1"; }, false,
         "BBXX ABCD7 ////4 99/// ///// 41/// ///// 8//// 222// ICE 1//// ....."},
        {"iw typed as a star is sent as a slash",
         [](Struct_Weather& w) {
             w.YY = "28";
             w.GG = "12";
             w.iw = "*";
         },
         false, "BBXX ABCD7 2812/ 99/// ///// 41/// ///// 8//// 222// ....."},
    };
    const FixedShipData fixed = examples::ExampleShip();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Struct_Weather w(fixed, ObservationItems{});
        row.fill(w);
        EXPECT_EQ(w.BuildShipMessage(fixed, row.includeWetBulbGroup), row.expected);
    }
}

TEST(ShipMessage, CallSignHasAtMostSevenCharacters) {
    struct Row {
        const char* name;
        const char* callSign;
        const char* expected;
    };
    const Row rows[] = {
        {"seven characters are sent as they are", "ABCDEF7",
         "BBXX ABCDEF7 ////4 99/// ///// 41/// ///// 8//// 222// ....."},
        {"eight characters are cut to the first seven", "ABCDEFG8",
         "BBXX ABCDEFG ////4 99/// ///// 41/// ///// 8//// 222// ....."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FixedShipData fixed;
        fixed.CallSign = row.callSign;
        EXPECT_EQ(Struct_Weather(fixed, ObservationItems{}).BuildShipMessage(fixed, false), row.expected);
    }
}

}  // namespace
