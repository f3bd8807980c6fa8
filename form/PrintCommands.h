#pragma once
// The print commands of the File menu: the weather reports are printed from
// a form whose checks have run quietly, so that the field the officer left
// for the menu is stored first; the logbook is printed as it stands.
class CDeruridaDlg;

namespace cmd {
inline constexpr int PrintSelectedReport = 32791, PrintAllReports = 32807, PrintLogbook = 32809;
}

// The three print screens, opened modally over the form; tests record them.
class IPrintScreens {
  public:
    virtual ~IPrintScreens() = default;
    virtual void SelectedReportScreen() = 0;  // CQFPrintDlg
    virtual void AllReportsScreen() = 0;      // CPrintAllTLXDlg
    virtual void LogbookScreen() = 0;         // CLogPrintDlg
};

// "Selected weather report": Check all elements without boxes, then the screen.
void PrintSelectedReportCommand(CDeruridaDlg& form, IPrintScreens& screens);
// "All weather reports": the same, then its screen.
void PrintAllReportsCommand(CDeruridaDlg& form, IPrintScreens& screens);
// "Marine meteorological logbook": the screen, no checks.
void PrintLogbookCommand(CDeruridaDlg& form, IPrintScreens& screens);
