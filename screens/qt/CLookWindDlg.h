#pragma once
// The apparent wind screen (dialog 244): the ship's heading, course made good
// and speed, and the apparent wind read on board. The diagram beside the
// edits shows the wind triangle and the true wind they give, worked out
// afresh at every key; the form works the true wind out again after OK.
#include <QDialog>

#include "app/qt/PressedButton.h"
#include "form/AuxScreenValues.h"
#include "screens/ApparentWindRules.h"

class CDeruridaApp;
class QLabel;
class QLineEdit;
class QPushButton;
class WindDiagram;

class CLookWindDlg : public QDialog {
  public:
    explicit CLookWindDlg(CDeruridaApp& app, const ApparentWindValues& values, QWidget* parent = nullptr);
    // After OK: the five texts, speeds with one decimal.
    ApparentWindValues values() const { return m_accepted; }
    QWidget* control(int id) const;
    void SetTexts();

    // Leaving an edit; true when its text was accepted.
    bool CheckEdit(ApparentEdit edit);
    // OK (30008): the five checks in order, then close.
    void OnOK();
    // The true wind of the texts as they stand (what the diagram shows).
    TrueWindFigures shownTrueWind() const { return m_trueWind; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildLayout();
    void recompute();
    ApparentReadings current() const;
    QLineEdit* edit(ApparentEdit e) const { return m_edits[static_cast<int>(e)]; }

    CDeruridaApp& m_app;
    QLineEdit* m_edits[5] = {};
    WindDiagram* m_diagram = nullptr;
    QLabel* m_trueWindValue = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_helpButton = nullptr;
    ApparentWindValues m_accepted;
    TrueWindFigures m_trueWind;
    bool m_inRefusal = false;
    SpentPress m_spentPress;
};
