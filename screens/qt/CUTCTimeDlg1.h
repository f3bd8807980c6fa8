#pragma once
// The observation time screen (dialog 137): the date and hour of the
// observation in UTC, what the form left empty taken from the clock.
#include <QDialog>

#include "app/qt/PressedButton.h"
#include "form/AuxScreenValues.h"

class CDeruridaApp;
class QComboBox;
class QLineEdit;
class QPushButton;

class CUTCTimeDlg1 : public QDialog {
  public:
    explicit CUTCTimeDlg1(CDeruridaApp& app, const TimeValues& values, QWidget* parent = nullptr);
    TimeValues values() const;
    QWidget* control(int id) const;
    void SetTexts();

    // Leaving a field; true when its text was accepted.
    bool CheckYear();
    bool CheckMonth();
    bool CheckDay();
    // OK (20006): the date as a whole, then close.
    void OnOK();
    // Cancel, Escape or the close box: sets the cancelled flag, then closes.
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildLayout();
    bool refuse(QWidget* field, int message);
    TimeValues current() const;

    CDeruridaApp& m_app;
    QLineEdit* m_year = nullptr;   // 1216
    QComboBox* m_month = nullptr;  // 1217
    QComboBox* m_day = nullptr;    // 1218
    QComboBox* m_hour = nullptr;   // 1219
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_helpButton = nullptr;
    TimeValues m_accepted;
    bool m_cancelled = false;  // Cancel pressed: the leave checks stay silent
    bool m_inRefusal = false;
    SpentPress m_spentPress;
};
