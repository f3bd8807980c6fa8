#include "screens/qt/WindPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <initializer_list>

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
    {0.0, 60, 0.0, false, 0.0},  {0.6, 18, 0.0, false, 0.0},  {1.5, 26, 0.0, false, 0.0},
    {3.0, 34, 0.15, false, 0.0}, {4.5, 42, 0.3, false, 0.0},  {6.5, 52, 0.45, false, 0.0},
    {9.0, 62, 0.6, false, 0.05}, {11.0, 70, 0.7, true, 0.15}, {13.0, 78, 0.8, true, 0.25},
    {15.0, 86, 0.85, true, 0.4}, {18.0, 96, 0.9, true, 0.55}, {21.0, 104, 0.95, true, 0.7},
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
        p.setPen(QPen(QColor(255, 255, 255, 60), 1));
        for (double y = horizon + 6; y < r.bottom(); y += 6 + (y - horizon) * 0.35)
            p.drawLine(QPointF(r.left() + 30, y), QPointF(r.right() - 30, y));
    }
    // Rows of waves from the horizon to the foreground, larger and farther
    // apart as they come near; each lit on its crest and dark in its trough.
    const int rows = 14;
    for (int row = 0; row < rows && look.amplitude > 0.0; ++row) {
        const double depth = (row + 1.0) / rows;  // 0 far, 1 near
        const double y = horizon + (r.bottom() - horizon) * (depth * depth * 0.92 + 0.04);
        const double amplitude = look.amplitude * (0.15 + 0.85 * depth * depth);
        const double length = look.length * (0.3 + 0.7 * depth);
        const double phase = random.bounded(length);
        const double phase2 = random.generateDouble() * 2.0 * M_PI;
        // Sharp crests and wide troughs as a wind sea has, a second, shorter
        // wave on the first so no two crests are alike.
        auto surface = [&](double x) {
            const double t = (x + phase) / length * 2.0 * M_PI;
            const double main = std::pow((std::sin(t) + 1.0) / 2.0, 1.8) * 2.0 - 1.0;
            return y - amplitude * (0.8 * main + 0.2 * std::sin(t * 2.3 + phase2));
        };
        QPainterPath crest, body;
        body.moveTo(r.left() - 4, r.bottom() + 4);
        for (double x = r.left() - 4; x <= r.right() + 4; x += 1.5) {
            const QPointF pt(x, surface(x));
            if (crest.isEmpty())
                crest.moveTo(pt);
            else
                crest.lineTo(pt);
            body.lineTo(pt);
        }
        body.lineTo(r.right() + 4, r.bottom() + 4);
        body.closeSubpath();
        QLinearGradient face(QPointF(0, y - amplitude), QPointF(0, y + amplitude * 1.5 + 6));
        const double light = 1.0 - depth;
        face.setColorAt(0, QColor::fromRgbF(0.30 + 0.2 * light, 0.52 + 0.15 * light - 0.1 * grey,
                                            0.64 + 0.12 * light - 0.1 * grey));
        face.setColorAt(1, QColor::fromRgbF(0.08 + 0.12 * light, 0.24 + 0.12 * light - 0.06 * grey,
                                            0.38 + 0.12 * light - 0.08 * grey));
        p.fillPath(body, face);
        p.setPen(QPen(QColor(225, 238, 246, 90 + static_cast<int>(60 * depth)), 0.8));
        p.drawPath(crest);
        // White horses: foam on the crests, more of them and larger with the
        // force, and running down the face of the wave in a strong wind.
        if (look.whiteCaps > 0.0) {
            p.setPen(Qt::NoPen);
            for (double peak = r.left() - phase + length * 0.25; peak < r.right() + length; peak += length) {
                if (random.generateDouble() > look.whiteCaps) continue;
                const int flecks = 3 + static_cast<int>(6 * look.whiteCaps * depth);
                for (int k = 0; k < flecks; ++k) {
                    const double dx =
                        (random.generateDouble() - 0.3) * length * 0.35 * (0.5 + look.whiteCaps);
                    const double down = random.generateDouble() * amplitude * look.whiteCaps * 0.9;
                    const QPointF at(peak + dx, surface(peak + dx) + down + 0.5);
                    p.setBrush(QColor(255, 255, 255, 150 + random.bounded(100)));
                    p.drawEllipse(at, 1.0 + length * 0.05 * random.generateDouble(),
                                  0.6 + amplitude * 0.06 * random.generateDouble());
                }
            }
        }
        // Foam blown in streaks along the wind, on the backs of the waves.
        if (look.streaks && depth > 0.25) {
            p.setPen(QPen(QColor(240, 246, 250, 130), 1.0));
            for (int k = 0; k < 2 + m_force / 2; ++k) {
                const double sx = r.left() + random.bounded(r.width());
                const double sy = surface(sx) + amplitude * (0.3 + random.generateDouble());
                p.drawLine(QPointF(sx, sy), QPointF(sx + 8 + 2.5 * m_force * depth, sy - 0.5));
            }
        }
    }
    // Spray driven off the crests; in a hurricane the air is full of it and
    // the horizon is lost.
    if (look.spray > 0.0) {
        p.setPen(Qt::NoPen);
        const int drops = static_cast<int>(look.spray * 220);
        for (int k = 0; k < drops; ++k) {
            const QPointF at(r.left() + random.bounded(r.width()),
                             horizon - 6 + random.bounded(r.bottom() - horizon + 6));
            p.setBrush(QColor(255, 255, 255, 50 + random.bounded(110)));
            p.drawEllipse(at, 0.6 + random.generateDouble() * 1.2, 0.5 + random.generateDouble() * 0.7);
        }
        if (m_force >= 11) {
            QLinearGradient haze(QPointF(0, horizon - 20), QPointF(0, r.bottom()));
            haze.setColorAt(0, QColor(235, 240, 244, m_force == 12 ? 200 : 120));
            haze.setColorAt(1, QColor(235, 240, 244, m_force == 12 ? 70 : 20));
            p.fillRect(r, haze);
        }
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
    const QPointF apparent =
        m_v.apparent ? towards(m_v.headingDeg + m_v.apparentFromBowDeg + 180.0) * m_v.apparentKt * scale
                     : QPointF();
    const QPointF trueWind = m_v.trueWind ? towards(m_v.trueFromDeg + 180.0) * m_v.trueKt * scale : QPointF();
    const QPointF tip = ship + apparent;
    const double left = std::min({0.0, ship.x(), tip.x(), trueWind.x()});
    const double right = std::max({0.0, ship.x(), tip.x(), trueWind.x()});
    const double top = std::min({0.0, ship.y(), tip.y(), trueWind.y()});
    const double bottom = std::max({0.0, ship.y(), tip.y(), trueWind.y()});
    const QPointF o = c - QPointF((left + right) / 2.0, (top + bottom) / 2.0);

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
    if (m_v.apparent && m_v.apparentKt > 0)
        arrow(p, o + ship, o + ship + apparent, windcolour::Apparent(), 2.5);
    if (m_v.trueWind && m_v.trueKt > 0) arrow(p, o, o + trueWind, windcolour::True(), 3.5);
}
