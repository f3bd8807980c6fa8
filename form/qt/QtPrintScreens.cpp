/*
 * Each print screen lives on the stack for one modal run, and its result is ignored because
 * nothing is read back.
 */
#include "form/qt/QtPrintScreens.h"

#include "files/qt/CLogPrintDlg.h"
#include "files/qt/CPrintAllTLXDlg.h"
#include "files/qt/CQFPrintDlg.h"

void QtPrintScreens::SelectedReportScreen() {
    CQFPrintDlg screen(m_app, m_parent);
    screen.exec();
}

void QtPrintScreens::AllReportsScreen() {
    CPrintAllTLXDlg screen(m_app, m_parent);
    screen.exec();
}

void QtPrintScreens::LogbookScreen() {
    CLogPrintDlg screen(m_app, m_parent);
    screen.exec();
}
