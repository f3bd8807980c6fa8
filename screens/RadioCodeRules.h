#pragma once
// The pickers that are one frame of eleven radio buttons over one code table
// (VV, h, N, Nh, Di, zi) and the course-and-speed picker (Ds, vs). Each
// screen's resources and the code figure printed beside each radio button;
// the value a screen is opened with is the radio position itself, so the
// rules are which button a value checks and which value a button gives.
#include <array>

#include "resources/MessageIds.h"

constexpr int kRadioCodeCount = 11;

// A screen of the shape: frame (first), heading (first + 1), the eleven radio
// buttons (first + 2 ..), then OK, Cancel and Help (first + 13 .. first + 15).
struct RadioCodeScreen {
    int dialogId;
    int firstControl;
    int englishOffset;  // English caption = control id + offset
    int titleJapanese;
    int titleEnglish;
    const char* helpTopic;                           // without its language suffix
    std::array<const char*, kRadioCodeCount> codes;  // in radio order
};

extern const RadioCodeScreen kVisibilityScreen;    // CEyeShotDlg, table 4377
extern const RadioCodeScreen kCloudHeightScreen;   // CCloudHeightDlg, table 1600
extern const RadioCodeScreen kCloudCoverScreen;    // CCloudAgeDlg, table 2700
extern const RadioCodeScreen kLowestCloudScreen;   // CBottomLayerCloudDlg, table 2700
extern const RadioCodeScreen kIceEdgeScreen;       // CICEDiDlg, table 0739
extern const RadioCodeScreen kIceSituationScreen;  // CNewZiDlg, table 5239

inline int RadioControlId(const RadioCodeScreen& screen, int position) {
    return screen.firstControl + 2 + position;
}
inline int OkControlId(const RadioCodeScreen& screen) {
    return screen.firstControl + 13;
}
inline int CancelControlId(const RadioCodeScreen& screen) {
    return screen.firstControl + 14;
}
inline int HelpControlId(const RadioCodeScreen& screen) {
    return screen.firstControl + 15;
}

// The radio position a value checks: the value itself when it is a position,
// else none (-1); a value out of range must not check a neighbour.
int CheckedRadio(int index);
// The value a checked radio gives back: its position, -1 with none checked.
int ValueOfRadio(int position);

// The Nh frame's caption: with no CL clouds in the sky the amount reported
// is that of the CM clouds.
constexpr int kLowestCloudCaption = msg::LowestCloudAmountNh;
constexpr int kMiddleCloudAmountCaption = msg::MiddleCloudAmountNh;
int LowestCloudFrameCaption(bool noLowClouds);

// The course-and-speed picker (dialog 197). Ds: hove to (code 0), unknown
// (code 9) and not observed ("/") are captioned radio buttons of the block;
// the eight courses 1..8 (NE .. N) stand round the compass picture.
struct ShipMovementScreen {
    static constexpr int kDialog = 197;
    static constexpr int kFirst = 6000;
    static constexpr int kLast = 6018;
    static constexpr int kEnglishOffset = 19;
    static constexpr int kTitleJapanese = msg::CourseAndSpeedTitleJapanese;
    static constexpr int kTitleEnglish = msg::CourseAndSpeedTitleEnglish;
    static constexpr int kDsFrame = 6000;
    static constexpr int kHoveTo = 6001;
    static constexpr int kDsUnknown = 6002;
    static constexpr int kDsNotObserved = 6003;
    static constexpr int kVsFrame = 6004;
    static constexpr int kFirstVs = 6005;  // 6005 + code, 6015 = "/"
    static constexpr int kOk = 6016;
    static constexpr int kCancel = 6017;
    static constexpr int kHelp = 6018;
    // The compass buttons have no caption entry: ids after the block.
    static constexpr int kFirstCourse = 6040;  // 6040 + code - 1, codes 1..8
    static constexpr const char* kHelpTopic = "Capter11-3";
};

// The control of a Ds value (0..10), 0 for a value that checks nothing.
int DsControlId(int dsIndex);
// The Ds value of a control, -1 for a control that is none of Ds.
int DsIndexOfControl(int id);
// The compass point of a course code 1..8 ("NE" .. "N"), else "".
const char* CourseName(int code);
// The bearing of a course code 1..8 in degrees from north (45 .. 360).
int CourseBearing(int code);
