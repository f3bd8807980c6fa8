#pragma once
// The dew-point hygrometer screen (dialog 145): air temperature and dew point
// as whole degrees and tenths, "not observed" for each. The form works out the
// wet bulb and humidity after the screen has closed.
#include <QDialog>

#include "app/qt/PressedButton.h"
#include "form/AuxScreenValues.h"
#include "screens/HygrometerRules.h"

class CDeruridaApp;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class CTemperatureAndDewDlg : public QDialog {
  public:
    explicit CTemperatureAndDewDlg(CDeruridaApp& app, const HygrometerValues& values,
                                   QWidget* parent = nullptr);
    // After OK: the readings, empty when not observed.
    HygrometerValues values() const;
    QWidget* control(int id) const;
    void SetTexts();

    // Leaving a box; true when its text was accepted.
    bool CheckBox(QComboBox* box);
    // OK (10710): range questions, the order of the two, then close.
    void OnOK();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildLayout();
    bool refuse(QComboBox* box, int id);
    HygrometerScreen current() const;
    void showComputed();

    CDeruridaApp& m_app;
    QComboBox* m_airWhole = nullptr;   // 1292
    QComboBox* m_airTenths = nullptr;  // 1117
    QComboBox* m_dewWhole = nullptr;   // 1122
    QComboBox* m_dewTenths = nullptr;  // 1118
    QCheckBox* m_airNotObserved = nullptr;
    QCheckBox* m_dewNotObserved = nullptr;
    QLabel* m_humidityFigure = nullptr;  // 7033
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_helpButton = nullptr;
    HygrometerValues m_accepted;
    QComboBox* m_errorBox = nullptr;
    bool m_inRefusal = false;
    SpentPress m_spentPress;
};
