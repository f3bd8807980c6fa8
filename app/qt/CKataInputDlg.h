#pragma once
// The barometer card screen (dialog 265): date and port of the last check and
// the corrections and heights of the card the port meteorological officer left.
#include <QDialog>

#include "app/BarometerCard.h"
#include "app/qt/PressedButton.h"

class CDeruridaApp;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

class CKataInputDlg : public QDialog {
  public:
    CKataInputDlg(CDeruridaApp& app, const BarometerCard& card, QWidget* parent = nullptr);
    // The values after OK.
    const BarometerCard& Card() const;
    QWidget* control(int id) const;
    void SetTexts();

    // Leaving a field (ids 1193, 1844, 1845, 1842, 1843, 1192, 1846); false
    // when the text was refused and the focus taken back.
    bool CheckOnLeave(int id);
    // OK (1881): the card's checks in order; closes when all pass.
    void OnOK();
    // Button 1112: another type of card.
    void OnSelectType();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildLayout();
    void layoutByType();
    void writeForm();
    void readForm();
    QLineEdit* edit(int id) const;
    bool leavingChecksSkipped() const;
    bool checkHeightOnLeave(int id);
    bool checkCorrectionOnLeave(int id);
    bool refuseField(int id, int messageId, bool select);
    bool okCorrection(int id, int emptyId, int notNumericId, int rangeId, int high);
    bool okHeight(int id, int emptyId);

    CDeruridaApp& m_app;
    BarometerCard m_card;
    bool m_heightFullLoadError = false;
    bool m_heightInBallastError = false;
    bool m_correctionFullLoadError = false;
    bool m_correctionInBallastError = false;
    bool m_inRefusal = false;
    SpentPress m_spentPress;
    QPushButton* m_okButton = nullptr;      // 1881
    QPushButton* m_cancelButton = nullptr;  // 1882
    QPushButton* m_helpButton = nullptr;    // 1883
    QPushButton* m_typeButton = nullptr;    // 1112
};
