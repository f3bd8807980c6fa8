#include "files/qt/PrintEngine.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QtMath>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/CDeruridaApp.h"
#include "app/ReportFiles.h"
#include "core/NumberText.h"
#include "files/FolderPaths.h"
#include "files/PrintPages.h"
#include "files/PrintTexts.h"
#include "resources/MessageIds.h"

namespace {

// IPA Gothic: fixed columns for the figures and rulers, the Japanese of a
// finding when one is printed, and a text layer in the PDF that reads back
// exactly (Noto Sans CJK loses digits there).
const char* const kPrintFontFamily = "IPAGothic";
// The smallest size the engine shrinks to; below it a printout is no use.
constexpr double kSmallestPointSize = 6.0;
// A PDF written instead of paper keeps the margins an office printer cannot
// print into, so that it prints elsewhere as it would have here.
constexpr double kPdfHardMarginMm = 6.35;

SystemPrinterAccess g_systemAccess;
IPrinterAccess* g_access = nullptr;
PrintedLayout g_lastLayout;

IPrinterAccess& access() {
    return g_access ? *g_access : g_systemAccess;
}

}  // namespace

QFont PrintFont(double pointSize) {
    QFont font(QString::fromLatin1(kPrintFontFamily));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setKerning(false);
    font.setPointSizeF(pointSize);
    return font;
}

namespace {

void startFromDefaults(QPrinter& printer) {
    // A4 only when the printer has it: a US letter printer keeps its paper.
    const QPrinterInfo info(printer);
    const QList<QPageSize> sizes = info.isNull() ? QList<QPageSize>() : info.supportedPageSizes();
    if (info.isNull() || sizes.isEmpty() ||
        std::any_of(sizes.begin(), sizes.end(), [](const QPageSize& s) { return s.id() == QPageSize::A4; }))
        printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
}

std::string pdfFolder(const CDeruridaApp& app) {
    const std::string& reports = app.settings.ReportFolder;
    return FolderWithSlash(reports.empty() ? app.settings.DefaultSaveFolder : reports);
}

// A name not yet taken in folder, so that no earlier printout is written over.
std::string freePdfPath(const std::string& folder, const std::string& name) {
    std::error_code ec;
    std::string path = folder + name;
    const std::string stem = name.substr(0, name.size() - 4);
    for (int n = 2; std::filesystem::exists(path, ec) && n < 1000; ++n)
        path = folder + stem + "_" + numtext::FormatInt(n) + ".pdf";
    return path;
}

// No printer took the pages: the officer may have them as a PDF instead.
int offerPdf(CDeruridaApp& app, const std::vector<std::string>& lines, int leftMargin, int topLines,
             int pointSize, const std::string& title) {
    if (app.AskYesNo(msg::PrintToPdfInstead) != kResultYes) return kPrintFailed;
    const DateTime now = app.platform().clock.localNow();
    const std::string path = freePdfPath(
        pdfFolder(app), PrintPdfFileName(title, now.year, now.month, now.day, now.hour, now.minute));
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(QString::fromStdString(path));
    pdf.setDocName(QString::fromStdString(title));
    pdf.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                    QMarginsF(kPdfHardMarginMm, kPdfHardMarginMm, kPdfHardMarginMm, kPdfHardMarginMm),
                    QPageLayout::Millimeter));
    if (!PaintPrintPages(pdf, lines, leftMargin, topLines, pointSize, &g_lastLayout)) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        std::string text = app.LoadText(msg::FileNotWritten);
        if (const std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, path);
        app.ShowErrorBox(text, 0);
        return kPrintFailed;
    }
    std::string text = app.LoadText(msg::PrintWrittenToPdf);
    if (const std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, path);
    app.ShowErrorBox(text, 0);
    return kPrintWrittenToPdf;
}

}  // namespace

bool SystemPrinterAccess::PrinterInstalled() const {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool SystemPrinterAccess::ChoosePrinter(QPrinter& printer, QWidget* owner) {
    QPrintDialog dialog(&printer, owner);
    // One printout is printed whole; copies and collation are the driver's.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

void SetPrinterAccess(IPrinterAccess* printerAccess) {
    g_access = printerAccess;
}

const PrintedLayout& LastPrintLayout() {
    return g_lastLayout;
}

bool PaintPrintPages(QPrinter& printer, const std::vector<std::string>& lines, int leftMargin, int topLines,
                     int pointSize, PrintedLayout* layout) {
    const int dpi = printer.resolution();
    // The margin is given for a 600 dpi printer, as the printouts were laid
    // out: an inch, whatever the device.
    const int marginPx = static_cast<int>(static_cast<long long>(leftMargin) * dpi / 600);
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    const int available = page.width() - marginPx;

    std::vector<QString> texts;
    texts.reserve(lines.size());
    for (const std::string& line : lines) texts.push_back(QString::fromStdString(PrinterLine(line)));

    // The widest line decides the size: at 16 pt the 92 columns of a date
    // header do not fit every A4 landscape page; a line cut at the paper's
    // edge loses figures.
    double size = pointSize;
    const auto widest = [&](double s) {
        const QFontMetricsF fm(PrintFont(s), &printer);
        qreal w = 0;
        for (const QString& t : texts) w = std::max(w, fm.horizontalAdvance(t));
        return w;
    };
    if (const qreal w = widest(size); w > available && w > 0) {
        // Widths grow with the size: the first guess is all but right, and
        // tenths of a point are taken off until the widest line fits.
        int tenths = std::max(static_cast<int>(std::floor(size * available / w * 10)), 1);
        while (tenths > kSmallestPointSize * 10 && widest(tenths / 10.0) > available) --tenths;
        size = std::max(tenths / 10.0, kSmallestPointSize);
    }

    const QFont font = PrintFont(size);
    const QFontMetricsF fm(font, &printer);
    const int lineHeight = std::max(1, qCeil(fm.height() + std::max<qreal>(fm.leading(), 0)));
    const PrintPagination pagination =
        PaginatePrint(static_cast<int>(lines.size()), page.height(), lineHeight, marginPx, topLines);

    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.setFont(font);
    painter.setPen(Qt::black);
    bool firstPage = true;
    for (const PrintPage& p : pagination.pages) {
        if (!firstPage && !printer.newPage()) {
            painter.end();
            return false;
        }
        firstPage = false;
        for (int row = 0; row < p.lineCount; ++row) {
            const QString& text = texts[static_cast<std::size_t>(p.firstLine + row)];
            if (text.isEmpty()) continue;
            const qreal top = PrintLineTop(row, lineHeight, topLines);
            painter.drawText(QPointF(marginPx, top + fm.ascent()), text);
        }
    }
    const bool ended = painter.end();
    if (layout)
        *layout = {size, lineHeight, dpi, pagination.linesPerPage, static_cast<int>(pagination.pages.size())};
    return ended;
}

int PrintLines(CDeruridaApp& app, const std::vector<std::string>& lines, int leftMargin, int topLines,
               int pointSize, QWidget* owner, const std::string& title) {
    IPrinterAccess& printers = access();
    if (printers.PrinterInstalled()) {
        QPrinter printer(QPrinter::HighResolution);
        startFromDefaults(printer);
        if (!printers.ChoosePrinter(printer, owner)) return kPrintCancelled;
        printer.setDocName(QString::fromStdString(title));
        if ((printer.outputFormat() == QPrinter::PdfFormat || printer.isValid()) &&
            PaintPrintPages(printer, lines, leftMargin, topLines, pointSize, &g_lastLayout))
            return kPrinted;
    }
    app.ShowErrorBox("", msg::NoPrinter);
    return offerPdf(app, lines, leftMargin, topLines, pointSize, title);
}

int PrintLines(CDeruridaApp& app, const std::vector<std::string>& lines, const std::string& title,
               QWidget* owner) {
    return PrintLines(app, lines, kPrintLeftMargin, kPrintTopLines, kPrintPointSize, owner, title);
}

int PrintText(CDeruridaApp& app, const std::string& text, int leftMargin, int topLines, int pointSize,
              QWidget* owner, const std::string& title) {
    return PrintLines(app, SplitPrintText(text), leftMargin, topLines, pointSize, owner, title);
}

void ShowPrintResult(CDeruridaApp& app, int result, int failedId, const std::string& failedText) {
    switch (result) {
        case kPrinted:
            app.ShowErrorBox("", msg::PrintSucceeded);
            break;
        case kPrintCancelled:
            app.ShowErrorBox("", msg::PrintCancelled);
            break;
        case kPrintWrittenToPdf:
            break;
        default:
            app.ShowErrorBox(failedText, failedId);
            break;
    }
}

std::string PrintPdfFileName(const std::string& title, int year, int month, int day, int hour, int minute) {
    std::string stem;
    for (char c : title)
        stem +=
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ? c : '_';
    if (stem.empty()) stem = "Print";
    return stem + "_" + numtext::FormatInt(year, 4, true) + numtext::FormatInt(month, 2, true) +
           numtext::FormatInt(day, 2, true) + "_" + numtext::FormatInt(hour, 2, true) +
           numtext::FormatInt(minute, 2, true) + ".pdf";
}
