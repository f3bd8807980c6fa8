#pragma once
// The ice accretion picker (Is code table 1751, EsEs thickness in cm, Rs code
// table 3551) takes any choice; these say what it shows for the value it is
// opened with.
#include <string>
#include <vector>

#include "screens/PickerValues.h"

// Positions out of their range open as no choice; a thickness keeps at most
// the four characters the box takes.
IceAccretionValues IceAccretionOpened(const IceAccretionValues& values);
// The thickness box's list: "00" to "99".
std::vector<std::string> IceThicknessEntries();
