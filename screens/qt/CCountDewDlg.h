#pragma once
// The psychrometer screen (dialog 195): dry-bulb and wet-bulb readings as
// whole degrees and tenths, "not observed" for each, and whether the wet bulb
// is iced. The form works the dew point out after the screen has closed; the
// screen shows beside the readings what it will work out.
#include <QDialog>

#include "app/qt/PressedButton.h"
#include "form/AuxScreenValues.h"
#include "screens/PsychrometerRules.h"

class CDeruridaApp;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class CCountDewDlg : public QDialog {
  public:
    explicit CCountDewDlg(CDeruridaApp& app, const PsychrometerValues& values, QWidget* parent = nullptr);
    // After OK: the readings (empty when not observed) and the iced wet bulb.
    PsychrometerValues values() const;
    // After OK: the state of the wet bulb, "not observed" included.
    WetBulbState wetBulbState() const { return m_acceptedState; }
    QWidget* control(int id) const;
    void SetTexts();

    // Leaving a box; true when its text was accepted.
    bool CheckBox(QComboBox* box);
    // OK (7012): range questions, the order of the two, then close.
    void OnOK();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildLayout();
    bool refuse(QComboBox* box, int id);
    void chooseState(WetBulbState state);
    PsychrometerScreen current() const;
    QComboBox* boxAt(PsychrometerFocus focus) const;
    void showComputed();

    CDeruridaApp& m_app;
    QComboBox* m_dryWhole = nullptr;   // 1127
    QComboBox* m_dryTenths = nullptr;  // 1126
    QComboBox* m_wetWhole = nullptr;   // 1123
    QComboBox* m_wetTenths = nullptr;  // 1122
    QCheckBox* m_dryNotObserved = nullptr;
    QRadioButton* m_states[3] = {};
    QLabel* m_dewPointFigure = nullptr;  // 7032
    QLabel* m_humidityFigure = nullptr;  // 7033
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_helpButton = nullptr;
    PsychrometerValues m_accepted;
    WetBulbState m_acceptedState = WetBulbState::NotFrozen;
    WetBulbState m_state = WetBulbState::NotFrozen;
    QComboBox* m_errorBox = nullptr;  // the box whose refusal is being handled
    bool m_inRefusal = false;
    SpentPress m_spentPress;
};
