#pragma once
// The message list screen (dialog 250): a list of findings, one a line, read
// and closed with OK. Its title is the fixed one of its layout in both languages.
#include <QDialog>
#include <string>

#include "form/MessageListScreen.h"

class CHour3ErrorDlg : public QDialog {
    Q_OBJECT
  public:
    // text: lines ending in CR LF.
    explicit CHour3ErrorDlg(const std::string& text, QWidget* parent = nullptr);
    QWidget* control(int id) const;
};

// The message list screen of the main window, for the re-check after a new
// observation time.
class QtMessageListScreen final : public IMessageListScreen {
  public:
    explicit QtMessageListScreen(QWidget* parent) : m_parent(parent) {}
    void ShowMessageList(const std::string& text) override;

  private:
    QWidget* m_parent;
};
