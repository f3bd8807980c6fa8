#pragma once
// The present weather picker (dialog 192, ww): precipitation or not, a group
// of ww figures, then the figure.
#include <QDialog>

#include "screens/PickerValues.h"
#include "screens/PresentWeatherRules.h"

class CDeruridaApp;
class QListWidget;
class QRadioButton;

class CNowWeatherDlg : public QDialog {
  public:
    explicit CNowWeatherDlg(CDeruridaApp& app, const PresentWeatherValues& values, QWidget* parent = nullptr);
    PresentWeatherValues values() const;
    QWidget* control(int id) const;
    void SetTexts();

  private:
    void buildLayout();
    void takeKind(WeatherKind kind);
    void fillLists();
    void fillLines();
    void followKind();

    CDeruridaApp& m_app;
    PresentWeatherChoice m_choice;
    QRadioButton* m_kinds[3] = {};
    QListWidget* m_groups = nullptr;  // 1247
    QListWidget* m_lines = nullptr;   // 1248
};
