// Checks of the Temperature fields of the observation form.
#include "form/CDeruridaDlg.h"
#include "form/FieldChecks.h"
#include "form/FormFields.h"

void RegisterTemperatureChecks(CheckTable&) {}
