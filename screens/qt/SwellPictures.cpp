/*
 * Draws a small picture of a swell: a sine profile over filled water, dashed marks above two
 * crests one wave length apart, an arrow lettered L between them, and two lines of text below. The
 * layout is worked out anew in each paint event and nothing is cached. The caption is looked up by
 * the language setting read at that moment, so a change of language shows with the next repaint.
 */
#include "screens/qt/SwellPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "app/CDeruridaApp.h"

namespace {
// The caption of the wave-length box, "Wave length (m)" or its Japanese.
constexpr int kLengthCaptionJapanese = 11320;
constexpr int kLengthCaptionEnglish = 11344;
}  // namespace

WaveLengthPicture::WaveLengthPicture(const CDeruridaApp& app, QWidget* parent) : QWidget(parent), m_app(app) {
    setObjectName("1743");
    // A virtual call in a constructor stays in this class, so an override of sizeHint further down
    // would not change the size fixed here.
    setFixedSize(sizeHint());
}

QSize WaveLengthPicture::sizeHint() const {
    return {230, 120};
}

void WaveLengthPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::WindowText);
    const QColor water(70, 130, 190);
    const QRectF area = QRectF(rect()).adjusted(4, 4, -4, -4);
    p.fillRect(rect(), QColor(236, 244, 251));

    // Two and a half swells; the crests stand at a quarter and one and a
    // quarter of the wave length from the left.
    const qreal left = area.left() + 6, right = area.right() - 6;
    // With the widget 230 pixels wide, left is 10 and right 220, so one wave length is 210 / 2.2,
    // about 95 pixels.
    const qreal length = (right - left) / 2.2;
    const qreal level = area.top() + 62, amplitude = 13;
    QPainterPath surface;
    QPainterPath sea;
    sea.moveTo(left, area.bottom());
    for (qreal x = left; x <= right; x += 1.0) {
        const qreal y = level - amplitude * qSin(2 * M_PI * (x - left) / length);
        // The exact comparison holds on the first pass alone, as x starts as a copy of left; the
        // outline thus begins with a move.
        if (x == left)
            surface.moveTo(x, y);
        else
            surface.lineTo(x, y);
        sea.lineTo(x, y);
    }
    sea.lineTo(right, area.bottom());
    sea.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 205, 235));
    p.drawPath(sea);
    p.setPen(QPen(water, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(surface);

    // Crest to crest, with the length's letter over the arrow.
    const qreal crest1 = left + length / 4, crest2 = crest1 + length;
    const qreal top = level - amplitude;
    p.setPen(QPen(ink, 1, Qt::DashLine));
    p.drawLine(QPointF(crest1, top - 26), QPointF(crest1, top));
    p.drawLine(QPointF(crest2, top - 26), QPointF(crest2, top));
    const qreal arrowY = top - 18;
    p.setPen(QPen(ink, 1.3));
    p.drawLine(QPointF(crest1, arrowY), QPointF(crest2, arrowY));
    p.setBrush(ink);
    for (const auto& [tip, back] : {std::pair{crest1, crest1 + 7}, std::pair{crest2, crest2 - 7}}) {
        QPolygonF head;
        head << QPointF(tip, arrowY) << QPointF(back, arrowY - 3.5) << QPointF(back, arrowY + 3.5);
        p.drawPolygon(head);
    }
    QFont font = p.font();
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(crest1, arrowY - 17, crest2 - crest1, 15), Qt::AlignCenter, "L");

    // What the box below the picture asks for, and how the period follows.
    font.setBold(false);
    font.setPixelSize(11);
    p.setFont(font);
    const bool japanese = m_app.settings.Language == 1;
    const QString caption =
        QString::fromStdString(m_app.LoadText(japanese ? kLengthCaptionJapanese : kLengthCaptionEnglish));
    p.setPen(QColor(20, 40, 70));
    // The troughs reach down to 66 + 13 = 79 and this line starts at 116 - 34 = 82, so the text
    // clears the curve.
    p.drawText(QRectF(area.left(), area.bottom() - 34, area.width(), 16), Qt::AlignCenter, "L: " + caption);
    p.drawText(QRectF(area.left(), area.bottom() - 17, area.width(), 16), Qt::AlignCenter,
               QString::fromUtf8("P = 0.8 \u00d7 \u221aL (s)"));
}
