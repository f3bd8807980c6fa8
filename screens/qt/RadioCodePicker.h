#pragma once
// A code picker that is one frame of eleven radio buttons over one code
// table, the code figure printed beside each button (VV, h, N, Nh, Di, zi).
// The screens differ only in their resources (screens/RadioCodeRules.h).
#include <QDialog>
#include <array>

#include "screens/PickerValues.h"
#include "screens/RadioCodeRules.h"

class CDeruridaApp;
class QButtonGroup;
class QRadioButton;

class RadioCodePicker : public QDialog {
    Q_OBJECT

  public:
    RadioCodePicker(CDeruridaApp& app, const RadioCodeScreen& screen, int index, QWidget* parent);
    QWidget* control(int id) const;
    // The title and every caption by the language in force.
    virtual void SetTexts();

  protected:
    // The checked position, -1 with none.
    int checkedIndex() const;
    CDeruridaApp& m_app;
    const RadioCodeScreen& m_screen;

  private:
    std::array<QRadioButton*, kRadioCodeCount> m_radios{};
    QButtonGroup* m_group = nullptr;
};

class CEyeShotDlg : public RadioCodePicker {
    Q_OBJECT

  public:
    explicit CEyeShotDlg(CDeruridaApp& app, const VisibilityValues& values, QWidget* parent = nullptr);
    VisibilityValues values() const;
};

class CCloudHeightDlg : public RadioCodePicker {
    Q_OBJECT

  public:
    explicit CCloudHeightDlg(CDeruridaApp& app, const CloudHeightValues& values, QWidget* parent = nullptr);
    CloudHeightValues values() const;
};

// N and Nh: OK also confirms the amount (the dispatcher reads the flag).
class CloudAmountPicker : public RadioCodePicker {
    Q_OBJECT

  public:
    CloudAmountPicker(CDeruridaApp& app, const RadioCodeScreen& screen, const CloudAmountValues& values,
                      QWidget* parent);
    CloudAmountValues values() const;
    void accept() override;

  protected:
    bool m_noLowClouds;
    bool m_confirmed = false;
};

class CCloudAgeDlg : public CloudAmountPicker {
    Q_OBJECT

  public:
    explicit CCloudAgeDlg(CDeruridaApp& app, const CloudAmountValues& values, QWidget* parent = nullptr);
};

class CBottomLayerCloudDlg : public CloudAmountPicker {
    Q_OBJECT

  public:
    explicit CBottomLayerCloudDlg(CDeruridaApp& app, const CloudAmountValues& values,
                                  QWidget* parent = nullptr);
    void SetTexts() override;
};

class CICEDiDlg : public RadioCodePicker {
    Q_OBJECT

  public:
    explicit CICEDiDlg(CDeruridaApp& app, const IceCodeValues& values, QWidget* parent = nullptr);
    IceCodeValues values() const;
};

class CNewZiDlg : public RadioCodePicker {
    Q_OBJECT

  public:
    explicit CNewZiDlg(CDeruridaApp& app, const IceCodeValues& values, QWidget* parent = nullptr);
    IceCodeValues values() const;
};
