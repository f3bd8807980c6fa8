#pragma once
// The selected weather report screen (dialog 202): the officer picks a report
// file, reads it with section 2 on a line of its own, and prints it under a
// file/date line and a ruler.
#include <string>

#include "files/qt/CPrintFileDlg.h"

class QPlainTextEdit;

class CQFPrintDlg : public CPrintFileDlg {
    Q_OBJECT
  public:
    explicit CQFPrintDlg(CDeruridaApp& app, QWidget* parent = nullptr);
    // The report of the selected file as shown, lines ending in CR LF; empty
    // when none is selected.
    const std::string& ReportText() const { return m_viewText; }
    void OnPrint() override;
    void SetTexts() override;

  protected:
    void onFileSelected() override;

  private:
    QPlainTextEdit* m_reportBox = nullptr;
    std::string m_viewText;
    std::string m_shownName;
};
