#include "files/qt/CQFPrintDlg.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/CDeruridaApp.h"
#include "app/ReportFiles.h"
#include "files/PrintTexts.h"
#include "files/qt/PrintEngine.h"
#include "resources/MessageIds.h"

namespace {
constexpr int kReportLabel = 5001, kReportBox = 1658;

}  // namespace

CQFPrintDlg::CQFPrintDlg(CDeruridaApp& app, QWidget* parent)
    : CPrintFileDlg(app,
                    {202, 5000, 1655, 5002, 5003, 5000, 5003, msg::ReportPrintTitleJapanese,
                     msg::ReportPrintTitleEnglish, ".tlx"},
                    parent) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::number(kReportLabel));
    m_reportBox = new QPlainTextEdit(this);
    m_reportBox->setObjectName(QString::number(kReportBox));
    m_reportBox->setReadOnly(true);
    m_reportBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_reportBox->setFont(PrintFont(font().pointSizeF()));
    const QFontMetrics fm(m_reportBox->font());
    m_reportBox->setMinimumSize(fm.horizontalAdvance(QLatin1Char('0')) * 82, fm.lineSpacing() * 4);
    label->setBuddy(m_reportBox);
    body()->addWidget(label);
    body()->addWidget(m_reportBox);
    SetTexts();
    openOn(app.settings.ReportFolder);
}

void CQFPrintDlg::SetTexts() {
    CPrintFileDlg::SetTexts();
    m_reportBox->setAccessibleName(control(kReportLabel)->accessibleName());
}

void CQFPrintDlg::onFileSelected() {
    const std::string name = SelectedName();
    if (name == m_shownName) return;
    m_shownName = name;
    m_viewText.clear();
    m_reportBox->clear();
    if (name.empty()) return;
    std::string line;
    if (!m_app.observationFiles().ReadFirstLine(pathOf(name), kReportLineReadLimit, line)) {
        // Gone or unreadable since the folder was listed: nothing to show or print.
        m_app.ShowErrorBox("", msg::LoadFileFailed);
        QSignalBlocker quiet(fileList());
        fileList()->clearSelection();
        m_shownName.clear();
        return;
    }
    m_viewText = ReportViewText(ReportLineOf(line), kViewBreak);
    m_reportBox->setPlainText(
        QString::fromStdString(m_viewText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void CQFPrintDlg::OnPrint() {
    const std::string name = SelectedName();
    if (name.empty() || name != m_shownName) {
        m_app.ShowErrorBox("", msg::NoFileSelected);
        return;
    }
    const std::string text = SelectedReportPrintText(name, m_viewText, m_app.platform().clock.localNow());
    const int result = PrintText(m_app, text, kPrintLeftMargin, kPrintTopLines, kPrintPointSize, this);
    ShowPrintResult(m_app, result, msg::PrintFailed);
}
