#pragma once
// The one print engine of the program: a list of lines in fixed columns goes
// to the default printer through the system's print dialog, on A4 landscape,
// in a fixed font on a fixed line grid. A screen that prints (the weather
// reports, the logbook, the findings of a logbook check) hands it its lines
// and a title and tells the officer the result.
//
// With no printer installed (as on many a ship's PC) the officer is offered
// the same pages as a PDF file in the report folder, which can be printed
// elsewhere or sent ashore.
#include <string>
#include <vector>

class CDeruridaApp;
class QFont;
class QPrinter;
class QWidget;

// Results of PrintLines and PrintText.
inline constexpr int kPrintFailed = 0;     // no printer device, and no PDF written
inline constexpr int kPrinted = 1;         // a printer device was had and the job was sent
inline constexpr int kPrintCancelled = 2;  // Cancel in the print dialog
inline constexpr int kPrintWrittenToPdf =
    3;  // no printer: the pages went to a PDF file, the officer was told where

// Every printout of the program uses these: the left margin (also kept free
// at the foot of the page) in 1/600 inch, the first line this many line
// heights below the top, and the font size in points.
inline constexpr int kPrintLeftMargin = 600;
inline constexpr int kPrintTopLines = 5;
inline constexpr int kPrintPointSize = 16;

// How the pages were laid out, for the tests and for the officer's notice.
struct PrintedLayout {
    double pointSize = 0;  // the size used: the one asked for, or smaller so that the widest line fits
    int lineHeight = 0;    // device units
    int dpi = 0;           // device units per inch
    int linesPerPage = 0;
    int pages = 0;
};

// The printer side of the engine: the real one asks the system (CUPS) and
// shows the print dialog; tests lend one that prints to a PDF file.
class IPrinterAccess {
  public:
    virtual ~IPrinterAccess() = default;
    // Whether the system knows any printer at all.
    virtual bool PrinterInstalled() const = 0;
    // The print dialog over printer, which starts from the default printer in
    // landscape on A4; false on Cancel.
    virtual bool ChoosePrinter(QPrinter& printer, QWidget* owner) = 0;
};

class SystemPrinterAccess final : public IPrinterAccess {
  public:
    bool PrinterInstalled() const override;
    bool ChoosePrinter(QPrinter& printer, QWidget* owner) override;
};

// The printer access of PrintLines from now on; null gives back the system's.
void SetPrinterAccess(IPrinterAccess* access);

// Prints lines, each at leftMargin from the left of the printable area, the
// first of every page topLines line heights down; an empty line prints
// nothing but takes its row. title names the job in the printer's queue and
// the PDF file. The officer's boxes on the way (no printer, the PDF offer,
// where the PDF went) are shown here; the outcome is the caller's to tell
// (ShowPrintResult).
int PrintLines(CDeruridaApp& app, const std::vector<std::string>& lines, int leftMargin, int topLines,
               int pointSize, QWidget* owner, const std::string& title = "Print");
// The same with the program's margins and font size.
int PrintLines(CDeruridaApp& app, const std::vector<std::string>& lines, const std::string& title,
               QWidget* owner);

// Cuts text into lines at CR LF (SplitPrintText: blank lines dropped) and
// prints them.
int PrintText(CDeruridaApp& app, const std::string& text, int leftMargin, int topLines, int pointSize,
              QWidget* owner, const std::string& title = "Print");

// Paints the pages onto printer, which must not be open yet. False when the
// device could not be opened. The font shrinks from pointSize only as far as
// the widest line needs to fit between the left margin and the right edge of
// the printable area.
bool PaintPrintPages(QPrinter& printer, const std::vector<std::string>& lines, int leftMargin, int topLines,
                     int pointSize, PrintedLayout* layout = nullptr);

// The printing font at pointSize: IPA Gothic, fixed pitch, the same on
// screen where a screen shows what it prints.
QFont PrintFont(double pointSize);

// The layout of the last printout, PDF or paper.
const PrintedLayout& LastPrintLayout();

// The officer's notice of result: msg::PrintSucceeded, msg::PrintCancelled, or for a
// failure entry failedId (or failedText when failedId is 0); nothing more
// after a PDF, whose notice said where it went.
void ShowPrintResult(CDeruridaApp& app, int result, int failedId, const std::string& failedText = "");

// The name of the PDF file for title printed at stamp ("Print_20140507_0905.pdf").
std::string PrintPdfFileName(const std::string& title, int year, int month, int day, int hour, int minute);
