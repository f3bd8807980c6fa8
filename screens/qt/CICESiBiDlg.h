#pragma once
// The ice stage picker (dialog 139): the stage of development Si (code
// table 3739) and the ice of land origin bi (code table 0439).
#include <QDialog>

#include "screens/PickerValues.h"

class CDeruridaApp;
class QListWidget;

class CICESiBiDlg : public QDialog {
  public:
    explicit CICESiBiDlg(CDeruridaApp& app, const IceStageValues& values, QWidget* parent = nullptr);
    IceStageValues values() const;
    QWidget* control(int id) const;
    void SetTexts();

  private:
    void buildLayout();

    CDeruridaApp& m_app;
    IceStageValues m_values;
    QListWidget* m_si = nullptr;  // 1249
    QListWidget* m_bi = nullptr;  // 1250
};
