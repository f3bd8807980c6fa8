#include "form/qt/CMyCheckBox.h"

#include <QFocusEvent>

CMyCheckBox::CMyCheckBox(int id, const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent), m_id(id) {
    setObjectName(QString::number(id));
    setAccessibleName(caption);
}

void CMyCheckBox::focusInEvent(QFocusEvent* event) {
    QRadioButton::focusInEvent(event);
    emit focusEntered(this, event->reason());
}

void CMyCheckBox::focusOutEvent(QFocusEvent* event) {
    QRadioButton::focusOutEvent(event);
    emit focusLeft(this, event->reason());
}
