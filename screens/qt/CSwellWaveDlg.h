#pragma once
// The swell screen (dialog 131): direction, period and height of the first
// and second swell, the swell mode, the rose to click a direction on, and the
// period worked out from the wave length the officer estimates.
#include <QDialog>

#include "app/qt/PressedButton.h"
#include "form/AuxScreenValues.h"
#include "screens/SwellRules.h"

class CDeruridaApp;
class CWaveDirStatic;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CSwellWaveDlg : public QDialog {
  public:
    explicit CSwellWaveDlg(CDeruridaApp& app, const SwellValues& values, QWidget* parent = nullptr);
    // After OK: the six texts as the form's fields take them.
    SwellValues values() const { return m_accepted; }
    SwellMode mode() const { return m_mode; }
    QWidget* control(int id) const;
    void SetTexts();

    // Leaving a box; true when its text was accepted.
    bool CheckBox(QWidget* box);
    // OK (11321).
    void OnOK();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildLayout();
    void setMode(SwellMode mode);
    void directionUnknown(bool on);
    void directionChosen(int swell);
    void periodChosen(int swell);
    void waveLengthTyped(const QString& text);
    void roseClicked(int direction);
    // Enables each control from the mode, the unknown boxes and the
    // directions; texts are left as they are.
    void refresh();
    void showRose();
    bool refuse(QWidget* box, int id);
    bool backTo(QWidget* box);
    static QString text(const QComboBox* box);

    CDeruridaApp& m_app;
    QComboBox* m_direction[2] = {};           // 1167, 1174
    QComboBox* m_period[2] = {};              // 1168, 1123
    QComboBox* m_height[2] = {};              // 1169, 1124
    QCheckBox* m_directionUnknown = nullptr;  // 11309
    QCheckBox* m_periodUnknown[2] = {};       // 11310, 11317
    QCheckBox* m_heightUnknown[2] = {};       // 11311, 11318
    QRadioButton* m_modes[4] = {};            // 11301-11304
    CWaveDirStatic* m_rose = nullptr;         // 1744
    QLineEdit* m_waveLength = nullptr;        // 1745
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_helpButton = nullptr;
    SwellMode m_mode = SwellMode::TwoOrMore;
    // Which swell's direction box and period box last had the focus: where a
    // click on the rose and a worked-out period go.
    int m_directionFocus = 1;
    int m_periodFocus = 1;
    SwellValues m_accepted;
    QWidget* m_errorBox = nullptr;  // the box whose refusal is being handled
    bool m_inRefusal = false;
    bool m_leaving = false;  // Cancel pressed: no more messages
    SpentPress m_spentPress;
};
