#pragma once
// The past weather picker (dialog 138, W1 W2): a check box for every kind of
// weather of the period.
#include <QDialog>

#include "screens/PastWeatherRules.h"
#include "screens/PickerValues.h"

class CDeruridaApp;
class QCheckBox;

class CPastWeatherDlg1 : public QDialog {
  public:
    explicit CPastWeatherDlg1(CDeruridaApp& app, const PastWeatherValues& values, QWidget* parent = nullptr);
    PastWeatherValues values() const;
    QWidget* control(int id) const;
    void SetTexts();

  private:
    void buildLayout();
    void showChecks();

    CDeruridaApp& m_app;
    PastWeatherChecks m_checks;
    QCheckBox* m_boxes[11] = {};  // by figure, 10 = not observed
};
