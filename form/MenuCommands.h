#pragma once
// What the main form does around the ship-settings commands of its menu:
// the screens they open come through IShipSettingsScreens, so that the form's
// part (silent checks, settings applied again, groups decoded again, focus)
// runs in tests without a display.
#include <string>

#include "core/FixedShipData.h"
#include "core/ObservationItems.h"

class CDeruridaDlg;

class IShipSettingsScreens {
  public:
    virtual ~IShipSettingsScreens() = default;
    // The fixed data screen for a change from the menu: it reads FIXDATA.DAT
    // itself and starts from the VOSClim values given in values. True on OK,
    // values then hold what the officer confirmed.
    virtual bool FixedDataScreen(FixedShipData& values) = 0;
    // The observation item screen from the menu; its OK writes MOKSDATA.DAT.
    virtual bool ObservationItemsScreen(ObservationItems& values) = 0;
    // The VOSClim screen, starting from the two texts; true on OK.
    virtual bool VosClimScreen(std::string& deckCargoHeight, std::string& loadLineDeparture) = 0;
};

// "Fixed data": the record, FIXDATA.DAT, and every field and group that
// depends on the methods, units and barometer card brought in line.
void FixedDataCommand(CDeruridaDlg& form, IShipSettingsScreens& screens);
// "Observation item": the switches, and the fields of the elements observed.
void ObservationItemsCommand(CDeruridaDlg& form, IShipSettingsScreens& screens);
// " VOSClim": the two VOSClim values of the record and FIXDATA.DAT.
void VosClimCommand(CDeruridaDlg& form, IShipSettingsScreens& screens);
// The state of " VOSClim" in the menu: a registered ship on a form unlocked.
bool VosClimCommandEnabled(const CDeruridaDlg& form);
