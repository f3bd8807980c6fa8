#pragma once
// The print screens as the form's File menu opens them.
#include "form/PrintCommands.h"

class CDeruridaApp;
class QWidget;

class QtPrintScreens final : public IPrintScreens {
  public:
    QtPrintScreens(CDeruridaApp& app, QWidget* parent) : m_app(app), m_parent(parent) {}
    void SelectedReportScreen() override;
    void AllReportsScreen() override;
    void LogbookScreen() override;

  private:
    CDeruridaApp& m_app;
    QWidget* m_parent;
};
