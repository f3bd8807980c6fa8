#pragma once
// The busy window (dialog 239): no title bar and no controls, one line of
// text on a pale yellow ground while the sea map is read.
#include <QDialog>
#include <QPointer>

#include "app/BusyWindow.h"

class CShowStatusDlg : public QDialog {
  public:
    CShowStatusDlg(const QString& text, bool japanese, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString m_text;
    bool m_japanese;
};

// The busy window of the main form.
class QtBusyDisplay final : public IBusyDisplay {
  public:
    explicit QtBusyDisplay(QWidget* form) : m_form(form) {}
    ~QtBusyDisplay() override;
    void SetFormEnabled(bool enabled) override;
    void showStatus(const std::string& text, bool japanese) override;
    void closeStatus() override;
    void Pause(int milliseconds) override;

  private:
    QWidget* m_form;
    CShowStatusDlg* m_window = nullptr;
    // Where the officer's focus was when the form was disabled: Qt drops the
    // focus of a disabled form and would not give it back.
    QPointer<QWidget> m_focus;
};
