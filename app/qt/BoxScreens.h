#pragma once
// The box screens as Qt dialogs: the error box, dialog 241 (two buttons),
// dialog 242 (three buttons) and dialog 254 (long text, two buttons). Controls
// keep their ids as object names: the message 1765 / 1766 / 1815, the buttons
// 1 (left), 3 (middle) and 2 (right).
#include <QDialog>

#include "app/MessageBoxes.h"

class QPlainTextEdit;
class QWidget;

// A read-only list of messages wraps its long lines at the box's width, so
// that nothing needs scrolling sideways: at a blank where there is one, and
// between any two characters where there is none (Japanese has no blanks).
void WrapLongLines(QPlainTextEdit* text);

// Builds the dialog of a box; exec() returns the box's result code.
QDialog* CreateBoxDialog(const BoxRequest& box, QWidget* parent);

// Shows every box of the program modally over the active window.
class QtBoxPresenter final : public IBoxPresenter {
  public:
    int Present(const BoxRequest& box) override;
};
