#include "form/qt/CaptionControls.h"

#include <QMouseEvent>

ClickableFrame::ClickableFrame(int id, bool clickable, QWidget* parent)
    : QGroupBox(parent), m_id(id), m_clickable(clickable) {
    setObjectName(QString::number(id));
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

ClickableLabel::ClickableLabel(int id, bool linkStyle, QWidget* parent) : QLabel(parent) {
    setObjectName(QString::number(id));
    setCursor(Qt::PointingHandCursor);
    if (linkStyle) setForegroundRole(QPalette::Link);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    event->accept();
    emit clicked();
}
