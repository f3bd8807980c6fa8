#pragma once
// The printer of the tests: a PDF file in place of the paper, or Cancel in
// the print dialog, or no printer at all. No test reaches a real printer.
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <string>

#include "files/qt/PrintEngine.h"

struct PdfPrinter : IPrinterAccess {
    bool installed = true;
    bool cancel = false;
    double marginMm = 5;  // the printer's hard margins
    std::string path;
    int dialogs = 0;
    QPageLayout::Orientation orientationOffered = QPageLayout::Portrait;
    QPageSize::PageSizeId sizeOffered = QPageSize::Custom;
    bool PrinterInstalled() const override { return installed; }
    bool ChoosePrinter(QPrinter& printer, QWidget*) override {
        ++dialogs;
        orientationOffered = printer.pageLayout().orientation();
        sizeOffered = printer.pageLayout().pageSize().id();
        if (cancel) return false;
        const QPageLayout offered = printer.pageLayout();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path));
        printer.setPageLayout(QPageLayout(offered.pageSize(), offered.orientation(),
                                          QMarginsF(marginMm, marginMm, marginMm, marginMm),
                                          QPageLayout::Millimeter));
        return true;
    }
};

// The text of a PDF as pdftotext lays it out; empty when it cannot be read.
inline std::string PdfText(const std::string& path) {
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(path), "-"});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) return {};
    return p.readAllStandardOutput().toStdString();
}
