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
    const QWidget* under =
        (QApplication::mouseButtons() & Qt::LeftButton) ? QApplication::widgetAt(QCursor::pos()) : nullptr;
    for (const QWidget* button : buttons) {
        if (!button) continue;
        if (taking == button || under == button) return true;
        if (auto* b = qobject_cast<const QAbstractButton*>(button); b && b->isDown()) return true;
    }
    return false;
}

void SpentPress::Arm(QWidget* button) {
    if (m_button) m_button->removeEventFilter(this);
    m_button = button;
    if (m_button) m_button->installEventFilter(this);
}

bool SpentPress::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_button && event->type() == QEvent::MouseButtonPress) {
        m_button->removeEventFilter(this);
        m_button = nullptr;
        return true;
    }
    return QObject::eventFilter(watched, event);
}

QWidget* ButtonTakingFocus(const QFocusEvent* event) {
    if (event->reason() != Qt::MouseFocusReason) return nullptr;
    return qobject_cast<QAbstractButton*>(QApplication::focusWidget());
}
