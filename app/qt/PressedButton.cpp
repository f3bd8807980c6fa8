#include "app/qt/PressedButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QWidget>

bool FocusTakenByPress(const QFocusEvent* event, std::initializer_list<const QWidget*> buttons) {
    if (event->reason() != Qt::MouseFocusReason) return false;
    // Qt records the widget taking the focus before it tells the one losing
    // it, so during the focus-out the pressed button already holds it.
    const QWidget* taking = QApplication::focusWidget();
    const QWidget* under = (QApplication::mouseButtons() & Qt::LeftButton) ? QApplication::widgetAt(QCursor::pos()) : nullptr;
    for (const QWidget* button : buttons) {
        if (!button) continue;
        if (taking == button || under == button) return true;
        if (auto* b = qobject_cast<const QAbstractButton*>(button); b && b->isDown()) return true;
    }
    return false;
}
