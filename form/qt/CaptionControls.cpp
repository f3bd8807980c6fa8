#include "form/qt/CaptionControls.h"

#include <QEvent>
#include <QMouseEvent>

ClickableLabel::ClickableLabel(int id, bool linkStyle, QWidget* parent)
    : QLabel(parent), m_linkStyle(linkStyle) {
    setObjectName(QString::number(id));
    setCursor(Qt::PointingHandCursor);
    applyColour();
}

void ClickableLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) applyColour();
}

// The link colour of most styles is the same blue in the disabled palette:
// a disabled caption takes the disabled text colour instead.
void ClickableLabel::applyColour() {
    setForegroundRole(m_linkStyle && isEnabled() ? QPalette::Link : QPalette::WindowText);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    event->accept();
    emit clicked();
}
