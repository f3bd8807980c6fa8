#pragma once
// The ice stage picker (Si code table 3739, bi code table 0439): two lists of
// eleven lines, figure 0..9 and "/" (position 10).
#include "screens/PickerValues.h"

// A position out of 0..10 opens as no choice.
IceStageValues IceStageOpened(const IceStageValues& values);
// The string-table entries of a line: Si and bi, Japanese or English.
int IceStageSiText(int position, bool japanese);
int IceStageBiText(int position, bool japanese);
