#pragma once
// CCloudAgeDlg is one of the radio-button code pickers.
#include "screens/qt/RadioCodePicker.h"
