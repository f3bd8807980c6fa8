#pragma once
// The cloud type pickers: low (CBottomCloudDlg, dialog 149), middle
// (CMidCloudDlg, 152) and high (CTopCloudDlg, 146). Nine picture buttons,
// each under its picture and above its description, then "No CL clouds" and
// "CL unknown" (CM, CH likewise). A click sets the code at once; OK hands it
// back.
#include <QDialog>
#include <array>

#include "screens/CloudTypeRules.h"
#include "screens/PickerValues.h"

class CDeruridaApp;
class QRadioButton;
class QLabel;

class CCloudTypeDlg : public QDialog {
  public:
    CCloudTypeDlg(CDeruridaApp& app, CloudLayer layer, const CloudTypeValues& values,
                  QWidget* parent = nullptr);
    // The code chosen (after OK); the opening code while nothing was clicked.
    CloudTypeValues values() const;
    QWidget* control(int id) const;
    void SetTexts();
    CloudLayer layer() const { return m_layer; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildLayout();
    void choose(int choice);

    CDeruridaApp& m_app;
    CloudLayer m_layer;
    const CloudTypeScreen& m_screen;
    CloudTypeValues m_values;
    // By choice: 0 none, 1..9 pictures, 10 unknown.
    std::array<QRadioButton*, 11> m_buttons{};
    std::array<QLabel*, 10> m_pictures{};  // 1..9
};

class CBottomCloudDlg : public CCloudTypeDlg {
  public:
    explicit CBottomCloudDlg(CDeruridaApp& app, const CloudTypeValues& values, QWidget* parent = nullptr)
        : CCloudTypeDlg(app, CloudLayer::Low, values, parent) {}
};

class CMidCloudDlg : public CCloudTypeDlg {
  public:
    explicit CMidCloudDlg(CDeruridaApp& app, const CloudTypeValues& values, QWidget* parent = nullptr)
        : CCloudTypeDlg(app, CloudLayer::Middle, values, parent) {}
};

class CTopCloudDlg : public CCloudTypeDlg {
  public:
    explicit CTopCloudDlg(CDeruridaApp& app, const CloudTypeValues& values, QWidget* parent = nullptr)
        : CCloudTypeDlg(app, CloudLayer::High, values, parent) {}
};
