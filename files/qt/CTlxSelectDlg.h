#pragma once
// The report chooser (dialog 267) of the report copy: the weather report files
// of the report folder in name order, the last (newest) one selected.
#include <QDialog>
#include <string>

class CDeruridaApp;
class QListWidget;

class CTlxSelectDlg : public QDialog {
    Q_OBJECT
  public:
    CTlxSelectDlg(CDeruridaApp& app, const std::string& folder, QWidget* parent = nullptr);
    // The name chosen with OK (no folder), empty before.
    std::string FileName() const { return m_fileName; }
    QWidget* control(int id) const;
    void SetTexts();
    // OK: hands out the selected name; with nothing selected it does nothing.
    void OnOk();

  private:
    CDeruridaApp& m_app;
    QListWidget* m_list;
    std::string m_fileName;
};
