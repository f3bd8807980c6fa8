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
