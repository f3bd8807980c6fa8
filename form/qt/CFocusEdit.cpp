#include "form/qt/CFocusEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>

CFocusEdit::CFocusEdit(int id, QWidget* parent) : QLineEdit(parent), m_id(id) {
    setObjectName(QString::number(id));
}

void CFocusEdit::SetSelectionRange(int start, int end, bool noScroll) {
    m_selStart = start;
    m_selEnd = end;
    m_noScroll = noScroll;
}

void CFocusEdit::selectRange() {
    if (m_selStart < 0) {
        // The whole text: the longest field holds six characters, ten is ample.
        setSelection(0, qMin(10, text().size()));
        return;
    }
    const int start = qMin(m_selStart, int(text().size()));
    const int end = qMin(qMax(m_selEnd, start), int(text().size()));
    // Selecting backwards leaves the cursor at the start, so the start stays in view.
    if (m_noScroll)
        setSelection(end, start - end);
    else
        setSelection(start, end - start);
}

void CFocusEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::PopupFocusReason) selectRange();
    emit focusEntered(this, event->reason());
}

void CFocusEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    emit focusLeft(this, event->reason());
}

void CFocusEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) selectRange();
}

void CFocusEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        if (m_auxScreen >= 0) emit auxScreenRequested(m_auxScreen);
        event->accept();
        return;
    }
    // Digits only, as the officer types: a blank or a letter is dropped, while
    // the blanks the form writes for an empty element stay.
    const QString typed = event->text();
    if (m_digitsOnly && !typed.isEmpty() && typed.at(0).isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        for (QChar c : typed)
            if (c < u'0' || c > u'9') {
                event->accept();
                return;
            }
    }
    QLineEdit::keyPressEvent(event);
}

void CFocusEdit::paintEvent(QPaintEvent* event) {
    if (isEnabled() || text().isEmpty()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // A disabled element is not part of the observation: show the empty box
    // only, and keep the text, which the form's variables still hold.
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
}
