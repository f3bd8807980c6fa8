#pragma once
// The three cloud type pickers (low CL, middle CM, high CH) share one shape:
// nine picture buttons for the figures 1-9, a "none of that layer" button
// ("0") and an "unknown" button ("/"). What tells them apart is here: their
// resource ids, caption block, title, manual page and pictures.
#include <string>

#include "screens/PickerValues.h"

enum class CloudLayer { Low, Middle, High };

struct CloudTypeScreen {
    int dialogId;       // the screen's object name
    int firstCaption;   // "No CL clouds"; "unknown" follows, then OK, Cancel, Help, the nine texts
    int englishOffset;  // English caption = control id + this
    int titleJapanese;  // window title entries
    int titleEnglish;
    const char* helpTopic;  // the manual page without its language suffix
    const char* prefix;     // "CL", "CM", "CH": the picture buttons say "CL 1" .. "CL 9"
};

const CloudTypeScreen& CloudTypeScreenOf(CloudLayer layer);

// The choice on the screen: 0 the none button, 1..9 the picture buttons,
// 10 the unknown button, -1 nothing checked.
constexpr int kCloudTypeNone = 0;
constexpr int kCloudTypeUnknown = 10;
constexpr int kCloudTypeNoChoice = -1;

// Control ids of a screen: the none and unknown buttons, OK, Cancel, Help,
// and the description under picture n (n = 1..9) are the caption block; the
// picture buttons and the pictures themselves have ids past the block.
int CloudTypeNoneId(const CloudTypeScreen& s);
int CloudTypeUnknownId(const CloudTypeScreen& s);
int CloudTypeOkId(const CloudTypeScreen& s);
int CloudTypeCancelId(const CloudTypeScreen& s);
int CloudTypeHelpId(const CloudTypeScreen& s);
int CloudTypeDescriptionId(const CloudTypeScreen& s, int figure);
int CloudTypeButtonId(const CloudTypeScreen& s, int figure);
int CloudTypePictureId(const CloudTypeScreen& s, int figure);
int CloudTypeLastCaption(const CloudTypeScreen& s);

// The button checked when the screen opens with values: the first character
// decides ("/" unknown, "0" none, "1".."9" that picture); anything else, or
// an empty code, checks nothing.
int CloudTypeChoiceFor(const CloudTypeValues& values);
// The code a choice stands for; no choice gives an empty code.
CloudTypeValues CloudTypeValuesFor(int choice);

// The picture of figure 1..9 of a layer by its alias ("CL1" .. "CH9").
std::string CloudPictureAlias(CloudLayer layer, int figure);
