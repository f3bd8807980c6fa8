// Checks of the Wind fields of the observation form.
#include "form/CDeruridaDlg.h"
#include "form/FieldChecks.h"
#include "form/FormFields.h"

void RegisterWindChecks(CheckTable&) {}
