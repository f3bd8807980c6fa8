#pragma once
// The program's screen for choosing the report to correct: CQFModifyDlg
// over the form, opened for one choice.
#include "form/ReportCorrection.h"

class CDeruridaApp;
class QWidget;

class QtReportCorrectionScreen final : public IReportCorrectionScreen {
  public:
    QtReportCorrectionScreen(CDeruridaApp& app, QWidget* parent) : m_app(app), m_parent(parent) {}
    bool ChooseReport(std::string& path) override;

  private:
    CDeruridaApp& m_app;
    QWidget* m_parent;
};
