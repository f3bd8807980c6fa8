/*
 * path is written only when the dialog is accepted; otherwise it is left alone.
 */
#include "form/qt/ReportCorrectionScreen.h"

#include "files/qt/CQFModifyDlg.h"

bool QtReportCorrectionScreen::ChooseReport(std::string& path) {
    CQFModifyDlg screen(m_app, m_parent);
    if (screen.exec() != QDialog::Accepted) return false;
    path = screen.ReportPath();
    return true;
}
