#include "screens/qt/CDynamicPicture.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <vector>

#include "screens/PressureTendencyRules.h"

namespace {

constexpr int kWidth = 138, kHeight = 112;
constexpr int kBlankPicture = 249;

// A trace over the three hours: x from 0 (three hours ago) to 1 (now), y the
// pressure above (+) or below (-) the level of three hours ago, in half the
// chart's height. The turning points are joined by smooth curves.
struct Trace {
    int picture;
    std::vector<QPointF> points;
};

const std::vector<Trace>& Traces() {
    static const std::vector<Trace> traces = {
        {236, {{0, 0}, {0.6, 0.75}, {1, 0.35}}},                 // 0 rising, then falling; higher than before
        {228, {{0, 0}, {0.55, 0.7}, {1, 0.72}}},                 // 1 rising, then steady
        {229, {{0, 0}, {0.35, 0.3}, {0.65, 0.5}, {1, 0.8}}},     // 2 rising
        {230, {{0, 0}, {0.45, -0.15}, {1, 0.7}}},                // 3 falling or steady, then rising
        {227, {{0, 0}, {0.5, 0.6}, {1, 0}}},                     // 0 rising, then falling; as before
        {231, {{0, 0}, {1, 0}}},                                 // 4 steady
        {233, {{0, 0}, {0.5, -0.6}, {1, 0}}},                    // 5 falling, then rising; as before
        {232, {{0, 0}, {0.6, -0.75}, {1, -0.35}}},               // 5 falling, then rising; lower than before
        {234, {{0, 0}, {0.55, -0.7}, {1, -0.72}}},               // 6 falling, then steady
        {235, {{0, 0}, {0.35, -0.3}, {0.65, -0.5}, {1, -0.8}}},  // 7 falling
        {226, {{0, 0}, {0.45, 0.15}, {1, -0.7}}},                // 8 steady or rising, then falling
    };
    return traces;
}

const Trace* TraceOf(int picture) {
    for (const Trace& t : Traces())
        if (t.picture == picture) return &t;
    return nullptr;
}

// The chart paper: grey ground, hour lines across the time, pressure lines
// along it, and the level of three hours ago dashed.
void DrawChart(QPainter& p, const QRectF& plot) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(0xd4, 0xd4, 0xd4));
    p.fillRect(plot, QColor(0xf2, 0xf2, 0xea));
    p.setPen(QPen(QColor(0xb8, 0xc8, 0xb8), 1));
    for (int i = 1; i < 6; ++i) {
        const double x = plot.left() + plot.width() * i / 6.0;
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    for (int i = 1; i < 8; ++i) {
        const double y = plot.top() + plot.height() * i / 8.0;
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    p.setPen(QPen(QColor(0x70, 0x80, 0x70), 1));
    for (int i = 0; i <= 3; ++i) {
        const double x = plot.left() + plot.width() * i / 3.0;
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.drawRect(plot);
}

void DrawTrace(QPainter& p, const QRectF& plot, const Trace& trace) {
    const double mid = plot.center().y(), half = plot.height() / 2.0 - 4;
    auto at = [&](const QPointF& t) {
        return QPointF(plot.left() + t.x() * plot.width(), mid - t.y() * half);
    };
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DashLine));
    p.drawLine(QPointF(plot.left(), mid), QPointF(plot.right(), mid));

    QPainterPath path(at(trace.points.front()));
    for (std::size_t i = 1; i < trace.points.size(); ++i) {
        const QPointF a = at(trace.points[i - 1]), b = at(trace.points[i]);
        // Horizontal tangents at the turning points: the pen of a barograph
        // rounds a change of direction.
        const double dx = (b.x() - a.x()) / 2.0;
        const bool straight = trace.points.size() == 2 || trace.points.size() == 4;
        if (straight)
            path.lineTo(b);
        else
            path.cubicTo(QPointF(a.x() + dx, a.y()), QPointF(b.x() - dx, b.y()), b);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0x20, 0x30, 0x90), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setBrush(QColor(0x20, 0x30, 0x90));
    p.drawEllipse(at(trace.points.back()), 2.5, 2.5);
}

}  // namespace

CDynamicPicture::CDynamicPicture(QWidget* parent) : QWidget(parent) {
    setMinimumSize(kWidth, kHeight);
}

void CDynamicPicture::set(int comparison, int type) {
    m_comparison = comparison;
    m_type = type;
}

int CDynamicPicture::picture() const {
    return BarographPicture({m_comparison, m_type});
}

QSize CDynamicPicture::sizeHint() const {
    return {kWidth, kHeight};
}

QImage CDynamicPicture::Render(int picture) {
    const Trace* trace = TraceOf(picture);
    if (!trace && picture != kBlankPicture) return {};
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    const QRectF plot(6, 6, kWidth - 12, kHeight - 12);
    DrawChart(p, plot);
    if (trace)
        DrawTrace(p, plot, *trace);
    else
        p.fillRect(plot, QColor(0x90, 0x90, 0x90, 0x60));  // unknown: the chart greyed, no trace
    return image;
}

void CDynamicPicture::paintEvent(QPaintEvent*) {
    const QImage image = Render(picture());
    if (image.isNull()) return;
    QPainter p(this);
    p.drawImage(QPoint(0, 0), image);
}
