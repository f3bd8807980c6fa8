#pragma once
// The loading-state question (dialog 266): at full load or in ballast, asked
// by the card screen when a two-state card is entered without a choice.
#include <QDialog>

class CDeruridaApp;
class QRadioButton;

class CFullEmptySelect : public QDialog {
  public:
    // preset 0 full load, 1 in ballast, -1 nothing chosen.
    CFullEmptySelect(CDeruridaApp& app, int preset, QWidget* parent = nullptr);
    // 0 full load, 1 in ballast.
    int LoadState() const;
    QWidget* control(int id) const;
    void SetTexts();

    // OK (1883): refuses with msg::LoadStateNotChosen while neither state is chosen.
    void OnOK();

  private:
    void buildLayout();

    CDeruridaApp& m_app;
    int m_loadState;
    QRadioButton* m_fullLoadRadio = nullptr;   // 1849
    QRadioButton* m_inBallastRadio = nullptr;  // 1877
};
