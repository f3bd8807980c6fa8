#pragma once
// The sea-level pressure screen (dialog 189): the barometer reading picked as
// whole hectopascals and tenths, the total correction of the ship's card and
// the sea-level pressure shown as the officer picks, whether the reading was
// taken ten minutes or more away from the observation time (then its hour and
// minute), and the renewal of the barometer card.
#include <QDialog>

#include "app/qt/PressedButton.h"
#include "core/FixedShipData.h"
#include "form/AuxScreenValues.h"
#include "screens/SeaLevelPressureRules.h"

class CDeruridaApp;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CSeaSurfacePressureDlg : public QDialog {
  public:
    explicit CSeaSurfacePressureDlg(CDeruridaApp& app, const SeaLevelPressureValues& values,
                                    QWidget* parent = nullptr);
    ~CSeaSurfacePressureDlg() override;
    // After OK: the reading (whole "." tenth, empty when none), the time choice
    // and the actual hour and minute. The card is then in the ship's fixed data.
    SeaLevelPressureValues values() const;
    QWidget* control(int id) const;
    void SetTexts();

    // Leaving (or picking in) one of the reading lists; true when accepted.
    bool CheckReadingBox(QComboBox* box);
    // Renew barometer check result (8008): the card screen over this one.
    void OnRenewCard();
    // OK (8015): the checks; on success the card is stored and the screen closes.
    void OnOK();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildLayout();
    void recompute();
    void showCard();
    SeaLevelScreen current() const;
    void refuse(PressureFocus focus, int id);

    CDeruridaApp& m_app;
    SeaLevelPressureValues m_accepted;
    FixedShipData m_card;               // the screen's own copy of the card, stored on the closing OK
    QComboBox* m_whole = nullptr;       // 1487
    QComboBox* m_tenth = nullptr;       // 1488
    QLineEdit* m_seaLevel = nullptr;    // 1501
    QLineEdit* m_correction = nullptr;  // 1502
    QLabel* m_checkDate = nullptr;      // 1568
    QLabel* m_checkPort = nullptr;      // 1494
    QButtonGroup* m_timeChoice = nullptr;
    QComboBox* m_hour = nullptr;    // 1497
    QComboBox* m_minute = nullptr;  // 1485
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_helpButton = nullptr;
    bool m_inRefusal = false;
    SpentPress m_spentPress;
};
