#pragma once
// The sea-ice concentration picker (ci, code table 0639): where the ship is
// against the ice edge (beyond or within half a nautical mile), whether the
// concentration is uniform, and a line of the list those two leave.
#include <vector>

#include "screens/PickerValues.h"

struct IceConcentrationChoice {
    int edge = -1;        // 0 beyond 0.5 nautical mile, 1 within; -1 neither
    int uniformity = -1;  // with edge 1: 0 uniform, 1 not uniform
    int line = -1;
};

// The ci figures the list shows for a choice, in list order (-1 is "/").
std::vector<int> IceConcentrationCodes(const IceConcentrationChoice& choice);
// The string-table entry of a line of code table 0639 (ci -1 is "/").
int IceConcentrationLineText(int ci, bool japanese);

IceConcentrationChoice IceConcentrationFromValue(const IceConcentrationValues& values);
// A radio button changed: the list is refilled and its first line taken.
// "Within" without a uniformity yet takes "uniform", the first of the pair,
// so that the list and OK always have a figure.
IceConcentrationChoice IceConcentrationAfterRadio(IceConcentrationChoice choice);
IceConcentrationValues IceConcentrationToValue(const IceConcentrationChoice& choice);
