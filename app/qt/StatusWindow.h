#pragma once
// The program's window until the observation form exists: it states what
// start-up loaded (call sign, folders, settings), so the officer can see that
// the ship's files were found.
#include <QDialog>

class CDeruridaApp;

class StatusWindow : public QDialog {
    Q_OBJECT
  public:
    explicit StatusWindow(const CDeruridaApp& app, QWidget* parent = nullptr);
};
