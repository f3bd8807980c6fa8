#pragma once
// The pressure tendency screen (dialog 144): the characteristic a picked in
// two steps, the comparison with three hours before and then the type of
// change, with the barograph trace of the choice beside them, and the amount
// ppp typed below.
#include <QDialog>

#include "app/qt/PressedButton.h"
#include "form/AuxScreenValues.h"
#include "screens/PressureTendencyRules.h"

class CDeruridaApp;
class CDynamicPicture;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class CPresureTendencyDlg : public QDialog {
  public:
    explicit CPresureTendencyDlg(CDeruridaApp& app, const TendencyValues& values, QWidget* parent = nullptr);
    // After OK: a and ppp.
    TendencyValues values() const;
    QWidget* control(int id) const;
    void SetTexts();

    // Leaving the amount (1287); true when accepted.
    bool CheckAmount();
    // OK (10906): a from the choice, the amount checks, then close.
    void OnOK();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildLayout();
    void onComparison(int row);
    void onType(int row);
    void fillTypes();
    void showPicture();
    bool amountPasses(const std::string& a, const std::string& ppp);
    void refuseAmount(int id);

    CDeruridaApp& m_app;
    TendencyValues m_accepted;
    std::string m_a;  // a as opened, blanks removed: kept when the choice names none
    TendencyChoice m_choice;
    bool m_opening = true;
    QListWidget* m_comparisons = nullptr;  // 1284
    QListWidget* m_types = nullptr;        // 1285
    QGroupBox* m_typeFrame = nullptr;      // 10902
    QLineEdit* m_amount = nullptr;         // 1287
    CDynamicPicture* m_picture = nullptr;  // 1566
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_helpButton = nullptr;
    bool m_inRefusal = false;
    SpentPress m_spentPress;
};
