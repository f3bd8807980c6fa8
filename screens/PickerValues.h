#pragma once
// What each code picker is opened with and hands back on OK, in the picker's
// own terms (radio or list positions, code texts). The form's dispatcher
// turns an element's field text into these and back; a picker knows nothing
// of the form. Positions follow one convention unless a member says
// otherwise: the position is the code figure, 10 is "/", -1 is no choice.
#include <string>

// CEyeShotDlg (VV, code table 4377): 0 = "//", i = 100 - i (99..90).
struct VisibilityValues {
    int index = -1;
};

// CCloudHeightDlg (h, code table 1600): 0 = "/", i = 10 - i (9..0).
struct CloudHeightValues {
    int index = -1;
};

// CCloudAgeDlg (N, code table 2700) and CBottomLayerCloudDlg (Nh): code 0..9,
// 10 = "/". confirmed is set by OK (cleared when the screen opens).
// noLowClouds (Nh only) chooses the caption for a sky with no CL clouds.
struct CloudAmountValues {
    int index = -1;
    bool noLowClouds = false;
    bool confirmed = false;
};

// CBottomCloudDlg, CMidCloudDlg, CTopCloudDlg (CL 0513, CM 0515, CH 0509):
// one character, "0" none of that layer, "/" unknown, "1".."9"; anything
// else opens with nothing chosen.
struct CloudTypeValues {
    std::string code;
};

// CNowWeatherDlg (ww, code table 4677): "00".."99", "//", or empty for none.
struct PresentWeatherValues {
    std::string ww;
};

// CPastWeatherDlg1 (W1 W2, code table 4561): 0..9, 10 = "/", -1 = none.
struct PastWeatherValues {
    int W1 = -1;
    int W2 = -1;
};

// CDvDsDlg (Ds code table 0700, vs code table 4451): code 0..9, 10 = "/".
struct ShipMovementValues {
    int dsIndex = -1;
    int vsIndex = -1;
};

// CSea_SurfaceTemperatureDlg (TwTwTw and the way it was measured): the two
// texts as typed ("-0" and "5" for -0.5), the not-observed switch, and the
// method index 0..3 (condenser intake, bucket, hull contact sensor, other).
struct SeaTemperatureValues {
    std::string degrees;
    std::string tenths;
    bool notObserved = false;
    int method = 0;
};

// CSeaIceDialog (ice accretion): Is position 0..4 = codes 1..5 (table 1751),
// EsEs thickness in cm as typed ("00".."99"), Rs position = code 0..4
// (table 3551); -1 = none.
struct IceAccretionValues {
    int isIndex = -1;
    std::string esEs;
    int rsIndex = -1;
};

// CICECiDlg (ci, code table 0639): 0..9, -1 = "/", -2 = no choice.
struct IceConcentrationValues {
    int ci = -2;
};

// CICESiBiDlg (Si code table 3739, bi code table 0439): list positions 0..10
// (10 = "/"), -1 = none.
struct IceStageValues {
    int si = -1;
    int bi = -1;
};

// CICEDiDlg (Di, code table 0739) and CNewZiDlg (zi, code table 5239): code
// 0..9, 10 = "/", -1 = none.
struct IceCodeValues {
    int index = -1;
};
