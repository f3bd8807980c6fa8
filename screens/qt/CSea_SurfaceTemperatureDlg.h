#pragma once
// The sea surface temperature picker (dialog 142, TwTwTw): whole degrees and
// tenths, "not observed", and how the temperature was measured.
#include <QDialog>

#include "app/qt/PressedButton.h"
#include "screens/PickerValues.h"

class CDeruridaApp;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

class CSea_SurfaceTemperatureDlg : public QDialog {
  public:
    explicit CSea_SurfaceTemperatureDlg(CDeruridaApp& app, const SeaTemperatureValues& values,
                                        QWidget* parent = nullptr);
    SeaTemperatureValues values() const;
    QWidget* control(int id) const;
    void SetTexts();

    // Leaving a box; true when its text was accepted.
    bool CheckDegrees();
    bool CheckTenths();
    // OK (10809): both texts together, then close.
    void OnOK();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildLayout();
    bool refuse(QComboBox* box);
    SeaTemperatureValues current() const;

    CDeruridaApp& m_app;
    QComboBox* m_degrees = nullptr;  // 1254
    QComboBox* m_tenths = nullptr;   // 1255
    QCheckBox* m_notObserved = nullptr;
    QRadioButton* m_methods[4] = {};
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_helpButton = nullptr;
    SeaTemperatureValues m_accepted;
    int m_errorField = 0;  // the box whose refusal is being handled, 0 for none
    bool m_inRefusal = false;
    SpentPress m_spentPress;
};
