#pragma once
// A field of a card or VOSClim screen is not checked as it loses the focus to
// a mouse press on Help, Cancel or the card type button: the officer is
// leaving the screen or asking for help, not confirming what he typed.
#include <QFocusEvent>
#include <initializer_list>

class QWidget;

// True when the focus left for a mouse press on one of buttons: the widget
// that takes the focus, or the one under a pressed left button.
bool FocusTakenByPress(const QFocusEvent* event, std::initializer_list<const QWidget*> buttons);

// True when a focus change is the officer leaving a field: not the window
// losing activation to a box or another window, and not a popup menu.
inline bool LeavesField(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

// When a field refuses its text as a mouse press on a button takes the focus,
// that press was spent on leaving the field: the box has answered it, and the
// button must not be pressed as well (OK would only repeat the same refusal).
// Arm names the button; its next mouse press is dropped.
class SpentPress : public QObject {
  public:
    void Arm(QWidget* button);
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* m_button = nullptr;
};

// The button that a focus change by mouse hands the focus to, else nullptr.
QWidget* ButtonTakingFocus(const QFocusEvent* event);
