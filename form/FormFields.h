#pragma once
// The controls of the observation form (dialog 102): the element fields in tab
// order with their typing limits and auxiliary screens, and the group fields
// of the panel below them.
#include <array>

struct ElementField {
    int id;
    int maxChars;
    bool digitsOnly;
    int auxScreen;  // -1: none
    int blanks;     // how many blanks an empty element shows
};

// Element fields in tab order.
inline constexpr std::array<ElementField, 54> kElementFields{{
    {1019, 4, true, 0, 4},    {1020, 2, true, 0, 2},   {1021, 2, true, 0, 2},   {1022, 2, true, 0, 2},
    {1023, 2, false, 1, 2},   {1024, 2, false, 1, 2},  {1028, 3, false, 1, 3},  {1029, 2, false, 1, 2},
    {1032, 1, false, 2, 1},   {1033, 1, false, 2, 1},  {1049, 6, false, 3, 6},  {1054, 1, false, 4, 1},
    {1065, 4, false, 4, 4},   {1075, 5, false, 5, 5},  {1080, 5, false, 5, 5},  {1058, 5, false, 6, 5},
    {1059, 5, false, 6, 5},   {1051, 2, false, 25, 2}, {1052, 5, false, 25, 3}, {1053, 5, false, 7, 5},
    {1060, 3, true, 8, 3},    {1061, 5, false, 8, 3},  {1062, 3, true, 8, 3},   {1063, 4, false, 8, 3},
    {1567, 3, true, 8, 3},    {1036, 2, false, 9, 2},  {1037, 4, false, 9, 4},  {1038, 2, false, 10, 2},
    {1039, 2, false, 10, 2},  {1040, 4, false, 10, 4}, {1041, 2, false, 10, 2}, {1042, 2, false, 10, 2},
    {1043, 4, false, 10, 4},  {1064, 5, false, 11, 5}, {1066, 2, false, 12, 2}, {1067, 1, false, 13, 1},
    {1068, 1, false, 13, 1},  {1069, 1, false, 14, 1}, {1074, 1, false, 15, 1}, {1070, 1, false, 16, 1},
    {1071, 1, false, 17, 1},  {1072, 1, false, 18, 1}, {1073, 4, false, 20, 4}, {1560, 2, false, 99, 2},
    {1561, 4, false, 99, 4},  {1076, 1, false, 19, 1}, {1077, 2, false, 19, 2}, {1078, 1, false, 19, 1},
    {39021, 5, false, -1, 5}, {1079, 1, false, 21, 1}, {1081, 1, false, 22, 1}, {1082, 1, false, 22, 1},
    {1083, 1, false, 23, 1},  {1084, 1, false, 24, 1},
}};

struct GroupField {
    int id;
    int maxChars;
    bool editable;
};

// Group fields in tab order (the panel's rows).
inline constexpr std::array<GroupField, 26> kGroupFields{{
    {1085, 4, false}, {1090, 7, false}, {1094, 5, true}, {1095, 5, true}, {1096, 5, true}, {1097, 5, true},
    {1098, 5, true},  {1099, 5, true},  {1086, 5, true}, {1091, 5, true}, {1100, 5, true}, {1101, 5, true},
    {1102, 5, true},  {1103, 5, true},  {1104, 5, true}, {1105, 5, true}, {1087, 5, true}, {1092, 5, true},
    {1106, 5, true},  {1107, 5, true},  {1108, 5, true}, {1109, 5, true}, {1110, 5, true}, {1111, 5, true},
    {1088, 3, false}, {1093, 5, true},
}};

// Ids by meaning, for the logic's own use.
namespace fid {
inline constexpr int Year = 1019, Month = 1020, Day = 1021, Hour = 1022;
inline constexpr int LatDeg = 1023, LatMin = 1024, LatN = 1027, LatS = 1050;
inline constexpr int LonDeg = 1028, LonMin = 1029, LonE = 1030, LonW = 1031;
inline constexpr int Ds = 1032, Vs = 1033, FullLoad = 1849, InBallast = 1877, LoadingFrame = 1874;
inline constexpr int Barometer = 1049, SeaLevel = 1808, Tendency = 1054, TendencyAmount = 1065;
inline constexpr int AirTemp = 1075, WetBulb = 1080, Freeze = 11016, DryBulb = 1058, DewPoint = 1059;
inline constexpr int TrueDir = 1051, TrueSpeed = 1052, SeaTemp = 1053;
inline constexpr int ApparentDir = 1060, ApparentSpeed = 1061, Heading = 1062, ShipSpeed = 1063,
                     Course = 1567;
inline constexpr int WavePeriod = 1036, WaveHeight = 1037;
inline constexpr int Swell1Dir = 1038, Swell1Period = 1039, Swell1Height = 1040;
inline constexpr int Swell2Dir = 1041, Swell2Period = 1042, Swell2Height = 1043;
inline constexpr int Visibility = 1064, PresentWeather = 1066, W1 = 1067, W2 = 1068;
inline constexpr int TotalCloud = 1069, LowestCloud = 1074, CH = 1070, CM = 1071, CL = 1072,
                     CloudHeight = 1073;
inline constexpr int RecorderPeriod = 1560, RecorderHeight = 1561, Is = 1076, EsEs = 1077, Rs = 1078;
inline constexpr int Humidity = 39021, Ci = 1079, Si = 1081, Bi = 1082, Di = 1083, Zi = 1084;
// Group fields.
inline constexpr int GTransmit = 1085, GCallSign = 1090, GYYGGiw = 1094, G99LaLaLa = 1095, GQcLoLoLoLo = 1096;
inline constexpr int GiRiXhVV = 1097, GNddff = 1098, G00fff = 1099, G1SnTTT = 1086, G2SnTdTdTd = 1091;
inline constexpr int G4PPPP = 1100, G5appp = 1101, G7wwW1W2 = 1102, G8NhCLCMCH = 1103, G9GGgg = 1104;
inline constexpr int G222DsVs = 1105, G0SsTwTwTw = 1087, G1PaPaHaHa = 1092, G2PwPwHwHw = 1106;
inline constexpr int G3dw1dw2 = 1107, G4Pw1Hw1 = 1108, G5Pw2Hw2 = 1109, G6IsEsEsRs = 1110, G8SwTbTbTb = 1111;
inline constexpr int GIce = 1088, GIceGroup = 1093;
}  // namespace fid

// Menu commands the form greys while it is locked.
namespace cmd {
inline constexpr int CorrectReports = 32790, SaveReport = 32794, VosClim = 32797;
}
