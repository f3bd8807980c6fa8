#pragma once
// What the pressure checks offer the rest of the form: the sea-level pressure
// worked out again when something it depends on changed (air temperature,
// loading state, barometer card), the tendency from the report of three hours
// earlier, the range checks the 4PPPP and 5appp groups share with the fields,
// and the reading of that earlier report.
#include <string>

class CDeruridaDlg;

// Sea-level pressure from the barometer reading as it stands, without asking
// about its range and without rewriting the reading: the sea-level field,
// PPPP (a emptied when PPPP changes) and 4PPPP, then the dew point or wet bulb
// that depend on the pressure, then the tendency fill. An empty reading
// empties the sea-level pressure and PPPP.
void RecomputeSeaLevelPressure(CDeruridaDlg& form);

// a and ppp from the difference to the pressure of three hours earlier, when
// the sea-level pressure is known, the record's a is empty (as after every
// change of PPPP) and the earlier pressure is known. Not while a menu command runs.
void FillTendency(CDeruridaDlg& form);

// The sea-level pressure in hPa: below 870.0 or from 1070.0 up refused (msg::SeaLevelPressureOutOfRange),
// below 930.0 or above 1050.0 asked (msg::SeaLevelPressureUnusual). True when accepted. Silent: no
// box, a refusal still sets the error flag, the question passes.
bool CheckSeaLevelPressure(CDeruridaDlg& form, double seaLevelHpa);
// The same on the four PPPP figures: 0701-8699 refused, 0501-0700 and 8700-9299 asked.
bool CheckSeaLevelPressurePPPP(CDeruridaDlg& form, const std::string& pppp);

// ppp in tenths of hPa: more than 250 refused (msg::TendencyAmountOutOfRange), 151-250 asked
// (msg::TendencyAmountUnusual).
bool CheckTendencyAmount(CDeruridaDlg& form, int pppTenths);

// The air temperature that reduces the reading through the column of air
// below the barometer: the dry bulb of the instrument the ship uses (the
// psychrometer's 1075 or the hygrometer's 1058). Both directions of the
// reduction take this one, or a 4PPPP group read back into a reading would not
// give the same group again.
const std::string& ReductionAirTemperature(CDeruridaDlg& form);

// The barometer reading shown for a sea-level pressure typed as 4PPPP: the
// inverse reduction at the same air temperature, in tenths of hPa. Of the
// tenths next to it, the one that gives back exactly this sea-level pressure
// is taken when there is one, so that the typed group is the one reported.
double ReadingForSeaLevel(CDeruridaDlg& form, double seaLevelHpa);

// Reads the report saved three hours before the observation time of the
// form's date fields: the pressure three hours earlier and the previous
// 99LaLaLa and QcLoLoLoLo groups, all emptied first.
void LoadPreviousReport(CDeruridaDlg& form);
