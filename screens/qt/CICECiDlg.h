#pragma once
// The sea-ice concentration picker (dialog 141, ci): the ship against the ice
// edge, whether the concentration is uniform, and the line of code table 0639.
#include <QDialog>

#include "screens/IceConcentrationRules.h"
#include "screens/PickerValues.h"

class CDeruridaApp;
class QListWidget;
class QRadioButton;

class CICECiDlg : public QDialog {
  public:
    explicit CICECiDlg(CDeruridaApp& app, const IceConcentrationValues& values, QWidget* parent = nullptr);
    IceConcentrationValues values() const;
    QWidget* control(int id) const;
    void SetTexts();

  private:
    void buildLayout();
    void radioChanged();
    void showChoice();

    CDeruridaApp& m_app;
    IceConcentrationChoice m_choice;
    QRadioButton* m_edge[2] = {};
    QRadioButton* m_uniformity[2] = {};
    QListWidget* m_list = nullptr;  // 1246
};
