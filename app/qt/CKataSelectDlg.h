#pragma once
// The card type screen (dialog 256): which kind of barometer correction card
// the port meteorological officer left on board, chosen by its picture.
#include <QDialog>

class CDeruridaApp;
class QRadioButton;
class QLabel;
class QPushButton;

class CKataSelectDlg : public QDialog {
  public:
    // cardType presets the choice: 0 the card with full-load and in-ballast
    // values, 1 the card with one total correction, -1 nothing chosen.
    CKataSelectDlg(CDeruridaApp& app, int cardType, QWidget* parent = nullptr);
    // 0 or 1 after OK.
    int CardType() const;
    QWidget* control(int id) const;
    // Title, captions and accessible names in the language in force.
    void SetTexts();

    // OK (1869): refuses with msg::CardTypeNotChosen while no card is chosen.
    void OnOK();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildLayout();

    CDeruridaApp& m_app;
    int m_cardType;
    QRadioButton* m_twoStatesRadio = nullptr;    // 1840, left picture
    QRadioButton* m_singleValueRadio = nullptr;  // 1841, right picture
    QLabel* m_twoStatesPicture = nullptr;
    QLabel* m_singleValuePicture = nullptr;
};
