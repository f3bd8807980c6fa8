#pragma once
// The logbook screen (dialog 205): the selected "immt5.log" printed with a
// numbered entry of three lines per record under a file/date header and a
// ruler.
#include "files/qt/CPrintFileDlg.h"

class CLogPrintDlg : public CPrintFileDlg {
    Q_OBJECT
  public:
    explicit CLogPrintDlg(CDeruridaApp& app, QWidget* parent = nullptr);
    void OnPrint() override;
};
