/*
 * Draws a compass rose and turns clicks on it into directions from 1 to 36, in tens of degrees
 * clockwise from north. m_direction is the only state, with 0 for no mark; it changes through
 * setDirection or through a click that WaveDirectionAt places on the rose. Either way a repaint is
 * requested, but only the click emits directionClicked.
 */
#include "screens/qt/CWaveDirStatic.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "screens/SwellRules.h"

CWaveDirStatic::CWaveDirStatic(QWidget* parent) : QWidget(parent) {
    setObjectName("1744");
    setCursor(Qt::PointingHandCursor);
    // The odd size of 181 gives a true middle pixel, 90, with 90 pixels on either side.
    setFixedSize(sizeHint());
}

QSize CWaveDirStatic::sizeHint() const {
    return {181, 181};
}

QSize CWaveDirStatic::minimumSizeHint() const {
    return sizeHint();
}

// Values outside 1 to 36 clear the mark, so 40 is stored as 0. No signal is emitted, so a listener
// that sets the direction back from a click cannot start a loop.
void CWaveDirStatic::setDirection(int direction) {
    const int shown = direction >= 1 && direction <= 36 ? direction : 0;
    if (shown == m_direction) return;
    m_direction = shown;
    update();
}

void CWaveDirStatic::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const int direction = WaveDirectionAt(at.x(), at.y(), width(), height());
    // Zero means the click chose nothing, and the old mark stays. Otherwise the direction is
    // stored before the signal, so a slot calling direction() already sees the new value.
    if (direction != 0) {
        m_direction = direction;
        update();
        emit directionClicked(direction);
    }
    QWidget::mousePressEvent(event);
}

void CWaveDirStatic::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::WindowText);
    const QColor paper = palette().color(QPalette::Base);
    const QColor sea(208, 228, 246);
    const qreal r = width() / 2.0 - 1.5;
    p.translate(width() / 2, height() / 2);

    p.setPen(QPen(ink, 1.5));
    p.setBrush(paper);
    p.drawEllipse(QPointF(0, 0), r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawEllipse(QPointF(0, 0), r * 0.62, r * 0.62);

    // The chosen sector, ten degrees wide round its direction.
    if (m_direction != 0) {
        QPainterPath sector;
        sector.moveTo(0, 0);
        // Qt's angles run counter-clockwise from east; a bearing runs
        // clockwise from north.
        const qreal start = 90.0 - (m_direction * 10.0 + 5.0);
        // East, direction 9, gives a start of 90 - 95 = -5, and the 10 degree sweep ends at 5,
        // centred on Qt's zero at the right.
        sector.arcTo(QRectF(-r, -r, 2 * r, 2 * r), start, 10.0);
        sector.closeSubpath();
        p.setBrush(QColor(255, 190, 60));
        p.drawPath(sector);
    }

    // A tick for every ten degrees, longer every thirty, with the direction
    // figures every thirty degrees as the officer types them.
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    for (int d = 1; d <= 36; ++d) {
        const qreal rad = qDegreesToRadians(d * 10.0);
        // Screen y grows downwards, hence the minus: 36 gives (0, -1), the top, and 9 gives (1,
        // 0), the right.
        const QPointF unit(qSin(rad), -qCos(rad));
        const bool major = d % 3 == 0;
        p.setPen(QPen(ink, major ? 1.5 : 1.0));
        p.drawLine(unit * r, unit * (r - (major ? 9 : 5)));
        if (major) {
            const QPointF at = unit * (r - 20);
            p.setPen(d == 36 ? QColor(180, 0, 0) : ink);
            p.drawText(QRectF(at.x() - 12, at.y() - 8, 24, 16), Qt::AlignCenter,
                       QString("%1").arg(d, 2, 10, QChar('0')));
        }
    }

    // The arrow of the chosen direction points where the swell comes from.
    if (m_direction != 0) {
        p.save();
        // The arrow is drawn pointing north and the painter turned clockwise under it. Its tip at
        // 0.60 of the radius stays inside the sea disc, which reaches 0.62.
        p.rotate(m_direction * 10.0);
        QPainterPath arrow;
        arrow.moveTo(0, -r * 0.60);
        arrow.lineTo(-6, -r * 0.60 + 12);
        arrow.lineTo(-2, -r * 0.60 + 12);
        arrow.lineTo(-2, 0);
        arrow.lineTo(2, 0);
        arrow.lineTo(2, -r * 0.60 + 12);
        arrow.lineTo(6, -r * 0.60 + 12);
        arrow.closeSubpath();
        p.setPen(QPen(ink, 1));
        p.setBrush(QColor(200, 90, 0));
        p.drawPath(arrow);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(0, 0), 2.5, 2.5);
}
