#pragma once
// The position screen (dialog 132): latitude and longitude in degrees and
// minutes with their hemispheres, the quadrant of the globe Qc shown at once,
// and the position as a red dot on the world map. OK checks the parts, then
// asks before it accepts a position on land or on the coast.
#include <QDialog>

#include "app/qt/PressedButton.h"
#include "form/AuxScreenValues.h"

class CDeruridaApp;
class CPictureStatic;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CPositionDlg : public QDialog {
  public:
    explicit CPositionDlg(CDeruridaApp& app, const PositionValues& values, QWidget* parent = nullptr);
    // After OK: the four parts, Qc and the hemispheres.
    PositionValues values() const;
    QWidget* control(int id) const;
    void SetTexts();

    // Leaving a field; true when its text was accepted.
    bool CheckField(QLineEdit* field);
    // Qc, the map and the land state brought up to the fields.
    void Refresh();
    // OK (11412): the parts, the land question, then close.
    void OnOK();
    // The result of the last land check: 0 sea, 1 land or coast, 2 not
    // checked (or a position on land the officer has confirmed).
    int landState() const { return m_landState; }
    // Cancel, Escape or the close box: no field is checked on the way out.
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildLayout();
    bool refuse(QLineEdit* field, int message);
    QLineEdit* fieldAt(int focus) const;
    PositionValues current() const;

    CDeruridaApp& m_app;
    QLineEdit* m_latDegrees = nullptr;  // 1181
    QLineEdit* m_latMinutes = nullptr;  // 1182
    QLineEdit* m_lonDegrees = nullptr;  // 1188
    QLineEdit* m_lonMinutes = nullptr;  // 1189
    QLineEdit* m_qc = nullptr;          // 1190
    QRadioButton* m_north = nullptr;
    QRadioButton* m_south = nullptr;
    QRadioButton* m_east = nullptr;
    QRadioButton* m_west = nullptr;
    CPictureStatic* m_map = nullptr;  // 11415
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_helpButton = nullptr;
    PositionValues m_accepted;
    int m_northFlag = 1, m_eastFlag = 1;
    int m_landState = 2;
    bool m_cancelled = false;
    bool m_inRefusal = false;
    SpentPress m_spentPress;
};
