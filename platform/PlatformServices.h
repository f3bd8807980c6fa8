#pragma once
// The operating system as the program sees it: one object per service, handed
// to the application object at start. Tests hand it the fakes of platform/fake/.
#include "platform/Clock.h"
#include "platform/Drives.h"
#include "platform/Locale.h"
#include "platform/Paths.h"

struct PlatformServices {
    IPaths& paths;
    IDrives& drives;
    ILocale& locale;
    IClock& clock;
};
