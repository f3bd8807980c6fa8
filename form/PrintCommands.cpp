/*
 * Two commands run the form's checks first, then open their print screen whatever the checks
 * found.
 */
#include "form/PrintCommands.h"

#include "form/CDeruridaDlg.h"

namespace {
// Leaves silent false whatever it was before, so it is already off when the screen opens.
void checkQuietly(CDeruridaDlg& form) {
    form.silent = true;
    form.CheckAllElements();
    form.silent = false;
}
}  // namespace

void PrintSelectedReportCommand(CDeruridaDlg& form, IPrintScreens& screens) {
    checkQuietly(form);
    screens.SelectedReportScreen();
}

void PrintAllReportsCommand(CDeruridaDlg& form, IPrintScreens& screens) {
    checkQuietly(form);
    screens.AllReportsScreen();
}

void PrintLogbookCommand(CDeruridaDlg&, IPrintScreens& screens) {
    screens.LogbookScreen();
}
