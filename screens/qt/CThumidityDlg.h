#pragma once
// The relative humidity screen (dialog 39027): the humidity measured
// directly, whole per cent and tenths, or "not observed".
#include <QDialog>

#include "app/qt/PressedButton.h"
#include "form/AuxScreenValues.h"

class CDeruridaApp;
class QCheckBox;
class QComboBox;
class QPushButton;

class CThumidityDlg : public QDialog {
  public:
    explicit CThumidityDlg(CDeruridaApp& app, const HumidityValues& values, QWidget* parent = nullptr);
    // After OK: whole per cent and tenths, both empty when not observed.
    HumidityValues values() const;
    QWidget* control(int id) const;
    void SetTexts();

    // Leaving a box; true when its text was accepted.
    bool CheckBox(QComboBox* box);
    // OK (12104): at most 100.0 %, then close.
    void OnOK();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildLayout();
    bool refuse(QComboBox* box);

    CDeruridaApp& m_app;
    QComboBox* m_whole = nullptr;   // 12107
    QComboBox* m_tenths = nullptr;  // 12108
    QCheckBox* m_notObserved = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_helpButton = nullptr;
    HumidityValues m_accepted;
    QComboBox* m_errorBox = nullptr;
    bool m_inRefusal = false;
    SpentPress m_spentPress;
};
