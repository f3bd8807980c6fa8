#pragma once
// The message list screen (dialog 250) as the form's logic sees it: the
// findings of the re-check after a new observation time, one a line, which
// the officer reads and closes with OK. The window opens CHour3ErrorDlg;
// tests record what was listed.
#include <string>

class IMessageListScreen {
  public:
    virtual ~IMessageListScreen() = default;
    // text: lines, each ending in CR LF.
    virtual void ShowMessageList(const std::string& text) = 0;
};
