#pragma once
// The wind-wave screen (dialog 196): period and height of the wind waves,
// with the boxes for a calm sea, waves not observed and the unknowns, and a
// reference sea: the picture and probable height of the Beaufort force of
// the true wind, or of the height chosen.
#include <QDialog>

#include "app/qt/PressedButton.h"
#include "form/AuxScreenValues.h"
#include "screens/WindWaveRules.h"

class CDeruridaApp;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class SeaStatePicture;

class CWindDlg : public QDialog {
  public:
    explicit CWindDlg(CDeruridaApp& app, const WindWaveValues& values, QWidget* parent = nullptr);
    // After OK: the period and height texts ("< 0.25" as chosen: the form
    // takes it as 0.2 m).
    WindWaveValues values() const { return m_accepted; }
    QWidget* control(int id) const;
    void SetTexts();
    // The reference class shown, -1 for none (the picture's id).
    int shownClass() const { return m_class; }

    // Leaving a list; true when its text was accepted.
    bool CheckHeight();
    bool CheckPeriod();
    // OK (9011): the height, then the period, then close.
    void OnOK();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildLayout();
    void showClass(const SeaStateClass& c);
    void setPeriod(const QString& text);
    void setHeight(const QString& text);
    bool refuse(QComboBox* box, int id);
    bool backTo(QComboBox* box);  // after a range question or refusal

    CDeruridaApp& m_app;
    QComboBox* m_period = nullptr;  // 1637
    QComboBox* m_height = nullptr;  // 1634
    QLineEdit* m_reference = nullptr;
    SeaStatePicture* m_picture = nullptr;
    QCheckBox* m_calm = nullptr;
    QCheckBox* m_notObserved = nullptr;
    QCheckBox* m_periodUnknown = nullptr;
    QCheckBox* m_confused = nullptr;
    QCheckBox* m_heightUnknown = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_helpButton = nullptr;
    WindWaveValues m_accepted;
    int m_class = -1;
    bool m_inRefusal = false;
    bool m_cancelled = false;
    SpentPress m_spentPress;
};
