#include "screens/qt/WindPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

// How the sea of each force looks: the height of the swell of waves on the
// picture, the wave length, the share of crests breaking white, foam streaks
// and spray.
struct SeaLook {
    double amplitude;  // of the nearest waves, in pixels
    double length;     // of the nearest waves, in pixels
    double whiteCaps;  // 0..1
    bool streaks;
    double spray;  // 0..1
};
const SeaLook kLooks[13] = {
    {0.0, 60, 0.0, false, 0.0},   {0.6, 18, 0.0, false, 0.0},  {1.5, 26, 0.0, false, 0.0},
    {3.0, 34, 0.15, false, 0.0},  {4.5, 42, 0.3, false, 0.0},  {6.5, 52, 0.45, false, 0.0},
    {9.0, 62, 0.6, false, 0.05},  {11.0, 70, 0.7, true, 0.15}, {13.0, 78, 0.8, true, 0.25},
    {15.0, 86, 0.85, true, 0.4},  {18.0, 96, 0.9, true, 0.55}, {21.0, 104, 0.95, true, 0.7},
    {24.0, 112, 1.0, true, 0.9},
};

}  // namespace

SeaStatePicture::SeaStatePicture(QWidget* parent) : QWidget(parent) {
    setMinimumSize(230, 172);
}

void SeaStatePicture::SetBeaufort(int force) {
    m_force = force < 0 || force > 12 ? -1 : force;
    update();
}

void SeaStatePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    if (m_force < 0) {
        p.setBrush(palette().color(QPalette::Base));
        p.drawRect(r);
        return;
    }
    const SeaLook& look = kLooks[m_force];
    const double horizon = r.top() + r.height() * 0.34;
    // Sky: clear in light airs, greyer as the wind rises.
    const double grey = m_force / 12.0;
    QLinearGradient sky(r.topLeft(), QPointF(r.left(), horizon));
    sky.setColorAt(0, QColor::fromRgbF(0.45 + 0.2 * grey, 0.66 + 0.05 * grey, 0.88 - 0.2 * grey));
    sky.setColorAt(1, QColor::fromRgbF(0.82, 0.88 - 0.04 * grey, 0.94 - 0.1 * grey));
    p.fillRect(QRectF(r.left(), r.top(), r.width(), horizon - r.top()), sky);
    // Sea: darker water under a stronger wind, lighter towards the horizon.
    QLinearGradient sea(QPointF(r.left(), horizon), r.bottomLeft());
    sea.setColorAt(0, QColor::fromRgbF(0.36 - 0.08 * grey, 0.55 - 0.12 * grey, 0.68 - 0.12 * grey));
    sea.setColorAt(1, QColor::fromRgbF(0.10, 0.28 - 0.08 * grey, 0.42 - 0.1 * grey));
    p.fillRect(QRectF(r.left(), horizon, r.width(), r.bottom() - horizon), sea);

    QRandomGenerator random(static_cast<quint32>(1000 + m_force));  // the same sea on every paint
    p.setClipRect(r);
    if (m_force == 0) {
        // A sea like a mirror: the sky's light in long calm bands.
        p.setPen(QPen(QColor(255, 255, 255, 70), 1));
        for (double y = horizon + 8; y < r.bottom(); y += 12 + (y - horizon) * 0.2)
            p.drawLine(QPointF(r.left() + 20, y), QPointF(r.right() - 20, y));
    }
    // Rows of waves from the horizon to the foreground, larger as they come near.
    const int rows = 9;
    for (int row = 0; row < rows; ++row) {
        const double depth = (row + 1.0) / rows;  // 0 far, 1 near
        const double y = horizon + (r.bottom() - horizon) * (depth * depth * 0.95 + 0.03);
        const double amplitude = look.amplitude * (0.25 + 0.75 * depth);
        const double length = look.length * (0.35 + 0.65 * depth);
        if (amplitude <= 0.0) continue;
        const double phase = random.bounded(length);
        QPainterPath crest;
        QPainterPath body;
        body.moveTo(r.left(), r.bottom());
        bool first = true;
        for (double x = r.left() - length; x <= r.right() + length; x += 2.0) {
            const double t = (x + phase) / length * 2.0 * M_PI;
            // Sharper crests and wide troughs, as a wind sea has.
            const double wave = -amplitude * (std::pow((std::sin(t) + 1.0) / 2.0, 1.6) * 2.0 - 1.0);
            const QPointF pt(x, y + wave);
            if (first) {
                crest.moveTo(pt);
                first = false;
            } else {
                crest.lineTo(pt);
            }
            body.lineTo(pt);
        }
        body.lineTo(r.right(), r.bottom());
        body.closeSubpath();
        QColor water = QColor::fromRgbF(0.12 + 0.16 * (1 - depth), 0.30 + 0.2 * (1 - depth) - 0.1 * grey,
                                        0.45 + 0.18 * (1 - depth) - 0.1 * grey);
        p.fillPath(body, water);
        p.setPen(QPen(QColor(200, 225, 240, 120), 1.0));
        p.drawPath(crest);
        // White horses on the crests: more of them, and longer, with the force.
        if (look.whiteCaps > 0.0) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(250, 252, 255, 230));
            for (double x = r.left() - phase; x < r.right() + length; x += length) {
                if (random.generateDouble() > look.whiteCaps) continue;
                const double w = length * (0.15 + 0.35 * look.whiteCaps) * (0.6 + 0.4 * random.generateDouble());
                const double cx = x + length * 0.25;
                p.drawEllipse(QPointF(cx, y - amplitude + 1.0), w / 2.0, 1.0 + amplitude * 0.18);
            }
        }
        // Foam blown in streaks along the wind.
        if (look.streaks && depth > 0.3) {
            p.setPen(QPen(QColor(240, 246, 250, 150), 1.2));
            for (int k = 0; k < 3 + m_force; ++k) {
                const double sx = r.left() + random.bounded(r.width());
                const double sy = y + random.bounded(std::max(1.0, amplitude));
                p.drawLine(QPointF(sx, sy), QPointF(sx + 10 + 2 * m_force, sy + 1));
            }
        }
    }
    // Spray driven off the crests; at force 12 the air is full of it.
    if (look.spray > 0.0) {
        p.setPen(Qt::NoPen);
        const int drops = static_cast<int>(look.spray * 260);
        for (int k = 0; k < drops; ++k) {
            const QPointF at(r.left() + random.bounded(r.width()),
                             horizon - 10 + random.bounded(r.bottom() - horizon + 10));
            p.setBrush(QColor(255, 255, 255, 60 + random.bounded(120)));
            p.drawEllipse(at, 0.8 + random.generateDouble() * 1.5, 0.6 + random.generateDouble());
        }
        if (m_force == 12) p.fillRect(r, QColor(255, 255, 255, 70));
    }
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.drawRect(r);
}

WindDiagram::WindDiagram(QWidget* parent) : QWidget(parent) {
    setMinimumSize(300, 260);
}

void WindDiagram::SetVectors(const Vectors& v) {
    m_v = v;
    update();
}

namespace {

// A unit vector on the screen for a direction in degrees true (north up).
QPointF towards(double degrees) {
    const double a = qDegreesToRadians(degrees);
    return {std::sin(a), -std::cos(a)};
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, double width) {
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    if (length < 1.0) return;
    const QPointF u = d / length, n(-u.y(), u.x());
    const double head = std::min(14.0, length * 0.45);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to - u * head * 0.6);
    QPolygonF tip;
    tip << to << to - u * head + n * head * 0.45 << to - u * head - n * head * 0.45;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(tip);
}

}  // namespace

void WindDiagram::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.setBrush(QColor(0xf4, 0xf8, 0xfb));
    p.drawRoundedRect(r, 6, 6);
    const QPointF c = r.center();
    const double radius = std::min(r.width(), r.height()) / 2.0 - 18.0;
    // The compass ring with its cardinal points; north is up.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xb8, 0xc6, 0xd2), 1));
    p.drawEllipse(c, radius, radius);
    for (int deg = 0; deg < 360; deg += 10) {
        const double tick = deg % 90 == 0 ? 9 : deg % 30 == 0 ? 6 : 3;
        p.drawLine(c + towards(deg) * radius, c + towards(deg) * (radius - tick));
    }
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    p.setFont(small);
    p.setPen(QColor(0x5a, 0x6b, 0x7a));
    const char* points[] = {"N", "E", "S", "W"};
    for (int k = 0; k < 4; ++k) {
        const QPointF at = c + towards(k * 90) * (radius + 10);
        p.drawText(QRectF(at.x() - 10, at.y() - 8, 20, 16), Qt::AlignCenter, points[k]);
    }

    // Arrows to one scale: the longest fills most of the ring.
    double longest = 1.0;
    if (m_v.ship) longest = std::max(longest, m_v.shipKt);
    if (m_v.apparent) longest = std::max(longest, m_v.apparentKt);
    if (m_v.trueWind) longest = std::max(longest, m_v.trueKt);
    const double scale = radius * 0.85 / longest;

    // The wind triangle: the true wind is the apparent wind plus the ship's
    // own motion. The ship's arrow runs from her position, the apparent
    // wind's from the end of it, and the true wind's from her position to
    // where the apparent one ends, so the three close; the whole is centred.
    const QPointF ship = m_v.ship ? towards(m_v.courseDeg) * m_v.shipKt * scale : QPointF();
    const QPointF apparent = m_v.apparent
                                 ? towards(m_v.headingDeg + m_v.apparentFromBowDeg + 180.0) * m_v.apparentKt * scale
                                 : QPointF();
    const QPointF trueWind = m_v.trueWind ? towards(m_v.trueFromDeg + 180.0) * m_v.trueKt * scale : QPointF();
    const QPointF o = c - (ship + apparent) / 3.0 - trueWind / 3.0;

    // The ship on her heading at her position.
    p.save();
    p.translate(o);
    p.rotate(m_v.headingDeg);
    QPainterPath hull;
    const double L = radius * 0.22, B = L * 0.34;
    hull.moveTo(0, -L);
    hull.cubicTo(B, -L * 0.55, B, L * 0.2, B * 0.8, L * 0.75);
    hull.lineTo(-B * 0.8, L * 0.75);
    hull.cubicTo(-B, L * 0.2, -B, -L * 0.55, 0, -L);
    p.setPen(QPen(windcolour::Ship().darker(130), 1.2));
    p.setBrush(QColor(0xdc, 0xe6, 0xf0));
    p.drawPath(hull);
    p.setBrush(windcolour::Ship().lighter(150));
    p.drawRect(QRectF(-B * 0.55, L * 0.25, B * 1.1, L * 0.3));  // the bridge aft
    p.restore();

    if (m_v.ship && m_v.shipKt > 0) arrow(p, o, o + ship, windcolour::Ship(), 3.0);
    if (m_v.apparent && m_v.apparentKt > 0) arrow(p, o + ship, o + ship + apparent, windcolour::Apparent(), 2.5);
    if (m_v.trueWind && m_v.trueKt > 0) arrow(p, o, o + trueWind, windcolour::True(), 3.5);
}
