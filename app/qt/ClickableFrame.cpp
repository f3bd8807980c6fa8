#include "app/qt/ClickableFrame.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

ClickableFrame::ClickableFrame(int id, bool clickable, QWidget* parent)
    : QGroupBox(parent), m_id(id), m_clickable(clickable) {
    setObjectName(QString::number(id));
}

void ClickableFrame::setKeyboardActivation(bool on) {
    m_keyboard = on;
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

void ClickableFrame::mousePressEvent(QMouseEvent* event) {
    if (!m_clickable || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    emit clicked(this, event->position().toPoint());
}

void ClickableFrame::mouseReleaseEvent(QMouseEvent* event) {
    event->ignore();
}

bool ClickableFrame::event(QEvent* event) {
    // Taken before QGroupBox, which keeps Space for the check box of a
    // checkable frame, and before the dialog, which keeps Enter for OK.
    if (m_keyboard && m_clickable &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool activating =
            key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
        if (activating && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            event->accept();
            if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
                emit clicked(this, rect().center());
            return true;
        }
    }
    return QGroupBox::event(event);
}

void ClickableFrame::focusInEvent(QFocusEvent* event) {
    QGroupBox::focusInEvent(event);
    update();
}

void ClickableFrame::focusOutEvent(QFocusEvent* event) {
    QGroupBox::focusOutEvent(event);
    update();
}

void ClickableFrame::paintEvent(QPaintEvent* event) {
    QGroupBox::paintEvent(event);
    if (!m_keyboard || !hasFocus()) return;
    // Group boxes draw no focus of their own: a dotted rectangle inside the
    // frame shows where Enter will act.
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect().adjusted(2, 2, -2, -2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
