#pragma once
// The version box of the Help menu: the program's name and version, and what
// it is for, with one OK button.
#include <QDialog>

class CDeruridaApp;

class VersionDlg : public QDialog {
    Q_OBJECT
  public:
    explicit VersionDlg(CDeruridaApp& app, QWidget* parent = nullptr);
    void SetTexts();
    QWidget* control(int id) const;

  private:
    CDeruridaApp& m_app;
};
