#pragma once
// The VOSClim screen (dialog 130): height of deck cargo above the summer
// maximum load line and the departure of that line from the actual sea level.
#include <QDialog>
#include <string>

#include "app/qt/PressedButton.h"

class CDeruridaApp;
class QLineEdit;
class QPushButton;

class CVosClimDlg : public QDialog {
  public:
    CVosClimDlg(CDeruridaApp& app, const std::string& deckCargoHeight, const std::string& loadLineDeparture,
                QWidget* parent = nullptr);
    // The two texts as the checks left them ("07", "+05"), after OK.
    std::string DeckCargoHeight() const;
    std::string LoadLineDeparture() const;
    QWidget* control(int id) const;
    void SetTexts();

    // Leaving a field; true when the text was accepted (and normalised).
    bool CheckDeckCargoHeight();
    bool CheckLoadLineDeparture();
    // OK (11203): both checks in turn, then close.
    void OnOK();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildLayout();
    bool leavingChecksSkipped() const;
    bool refuse(QLineEdit* edit);

    CDeruridaApp& m_app;
    QLineEdit* m_deckCargoEdit = nullptr;   // 1159
    QLineEdit* m_loadLineEdit = nullptr;    // 1160
    QPushButton* m_cancelButton = nullptr;  // 11204
    QPushButton* m_helpButton = nullptr;    // 11205
    int m_errorField = 0;                   // the field whose refusal is being handled, 0 for none
    bool m_inRefusal = false;
    SpentPress m_spentPress;
};
