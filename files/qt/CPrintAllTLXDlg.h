#pragma once
// The all weather reports screen (dialog 203): every report file of the
// selected folder printed one after another under one date header and ruler.
#include "files/qt/CPrintFileDlg.h"

class CPrintAllTLXDlg : public CPrintFileDlg {
    Q_OBJECT
  public:
    explicit CPrintAllTLXDlg(CDeruridaApp& app, QWidget* parent = nullptr);
    void OnPrint() override;
};
