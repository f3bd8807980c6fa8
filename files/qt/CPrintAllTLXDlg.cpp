#include "files/qt/CPrintAllTLXDlg.h"

#include <QListWidget>

#include "app/CDeruridaApp.h"
#include "files/PrintTexts.h"
#include "files/qt/PrintEngine.h"
#include "resources/MessageIds.h"

namespace {
constexpr int kInstruction = 21100;
}  // namespace

CPrintAllTLXDlg::CPrintAllTLXDlg(CDeruridaApp& app, QWidget* parent)
    : CPrintFileDlg(app,
                    {203, 21101, 1661, 21102, 21103, 21100, 21103, msg::PrintAllReportsTitleJapanese,
                     msg::PrintAllReportsTitleEnglish, ".tlx"},
                    parent) {
    addInstruction(kInstruction);
    // The list is for information: the whole folder is printed.
    fileList()->setSelectionMode(QAbstractItemView::NoSelection);
    SetTexts();
    openOn(app.settings.ReportFolder);
}

void CPrintAllTLXDlg::OnPrint() {
    if (FileNames().empty()) {
        m_app.ShowErrorBox("", msg::NoFileExists);
        return;
    }
    std::vector<ListedReport> reports;
    for (const std::string& name : FileNames()) {
        std::string line;
        // A file gone since the listing prints its name alone.
        if (!m_app.observationFiles().ReadFirstLine(pathOf(name), kReportLineReadLimit, line)) line.clear();
        reports.push_back({name, line});
    }
    const std::string text = AllReportsPrintText(reports, m_app.platform().clock.localNow());
    const int result = PrintText(m_app, text, kPrintLeftMargin, kPrintTopLines, kPrintPointSize, this);
    ShowPrintResult(m_app, result, msg::PrintFailed);
}
