#pragma once
// The ice accretion picker (dialog 153): its cause Is, the thickness EsEs in
// centimetres and the rate Rs.
#include <QDialog>

#include "screens/PickerValues.h"

class CDeruridaApp;
class QComboBox;
class QRadioButton;

class CSeaIceDialog : public QDialog {
  public:
    explicit CSeaIceDialog(CDeruridaApp& app, const IceAccretionValues& values, QWidget* parent = nullptr);
    IceAccretionValues values() const;
    QWidget* control(int id) const;
    void SetTexts();

  private:
    void buildLayout();

    CDeruridaApp& m_app;
    QRadioButton* m_causes[5] = {};
    QRadioButton* m_rates[5] = {};
    QComboBox* m_thickness = nullptr;  // 1251
};
