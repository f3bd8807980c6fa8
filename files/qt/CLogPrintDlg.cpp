#include "files/qt/CLogPrintDlg.h"

#include "app/CDeruridaApp.h"
#include "files/PrintTexts.h"
#include "files/qt/PrintEngine.h"
#include "resources/MessageIds.h"

namespace {
constexpr int kInstruction = 2001;
// A logbook of a long voyage is a few megabytes; a file past this is not one.
constexpr std::size_t kLogbookReadLimit = std::size_t{256} << 20;
}  // namespace

CLogPrintDlg::CLogPrintDlg(CDeruridaApp& app, QWidget* parent)
    : CPrintFileDlg(app,
                    {205, 2000, 1667, 2002, 2003, 2000, 2003, msg::LogbookPrintTitleJapanese,
                     msg::LogbookPrintTitleEnglish, "immt5.log"},
                    parent) {
    addInstruction(kInstruction);
    SetTexts();
    openOn(app.settings.LogbookFolder);
}

void CLogPrintDlg::OnPrint() {
    const std::string name = SelectedName();
    if (name.empty()) {
        m_app.ShowErrorBox("", msg::CopyNoFileSelected);
        return;
    }
    std::string bytes;
    const std::string path = pathOf(name);
    if (!m_app.observationFiles().ReadWhole(path, kLogbookReadLimit, bytes)) {
        // An empty page and "PRINT SUCCESS" would tell the officer the
        // logbook was printed; it was not read at all.
        m_app.ShowErrorBox("", msg::LoadFileFailed);
        return;
    }
    const std::vector<std::string> lines =
        LogbookPrintLines(SplitFileLines(bytes), m_app.platform().clock.localNow());
    const int result = PrintLines(m_app, lines, kPrintLeftMargin, kPrintTopLines, kPrintPointSize, this);
    ShowPrintResult(m_app, result, 0, "Print Failed");
}
