#pragma once
// The true wind screen (dialog 103): direction in 36 points and speed in
// knots, each with "Unknown", for ships that read the true wind directly.
#include <QDialog>

#include "form/AuxScreenValues.h"
#include "screens/TrueWindRules.h"

class CDeruridaApp;
class QCheckBox;
class QComboBox;

class CTrueDirWindDlg : public QDialog {
  public:
    explicit CTrueDirWindDlg(CDeruridaApp& app, const TrueWindValues& values, QWidget* parent = nullptr);
    // After OK: dd and ff ("//" for an unknown value, "00" for a lone "0").
    TrueWindValues values() const { return m_accepted; }
    QWidget* control(int id) const;
    void SetTexts();
    // OK (12007): the calm rules, then close.
    void OnOK();

  private:
    void buildLayout();
    TrueWindScreen current() const;

    CDeruridaApp& m_app;
    QComboBox* m_direction = nullptr;  // 1816
    QComboBox* m_speed = nullptr;      // 1817
    QCheckBox* m_directionUnknown = nullptr;
    QCheckBox* m_speedUnknown = nullptr;
    TrueWindValues m_accepted;
};
