#include "app/qt/CardPictures.h"

#include <QFont>
#include <QPainter>
#include <QStringList>

namespace {

constexpr int kWidth = 340;
constexpr int kHeight = 200;

// A card: cream board, a dark border and a title band, as the certificates
// the port meteorological officers hand over look in outline.
void DrawBoard(QPainter& p, const QString& title) {
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(0, 0, kWidth, kHeight, Qt::white);
    const QRectF card(4.5, 4.5, kWidth - 9, kHeight - 9);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(QColor(255, 252, 236));
    p.drawRoundedRect(card, 6, 6);
    p.setBrush(QColor(32, 74, 135));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(5.5, 5.5, kWidth - 11, 22));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(5.5, 5.5, kWidth - 11, 22), Qt::AlignCenter, title);
}

QFont SmallFont(int pixels, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

}  // namespace

QPixmap TwoLoadingStatesCardPicture() {
    QPixmap picture(kWidth, kHeight);
    QPainter p(&picture);
    DrawBoard(p, QStringLiteral("BAROMETER CORRECTION CARD"));
    // Columns: true value, barometer reading, correction for instrumental
    // error, height above draft, correction to sea level, total correction.
    const QStringList heads = {"True\nvalue",          "Baro.\nreading", "Instr.\nerror",
                               "Height\nabove\ndraft", "To sea\nlevel",  "Total\ncorr."};
    const QStringList full = {"1013.2", "1012.6", "+0.6", "18 m", "+2.2", "+2.8"};
    const QStringList ballast = {"1013.2", "1012.6", "+0.6", "24 m", "+2.9", "+3.5"};
    const double left = 12, top = 36, rowHead = 44, rowHeight = 30;
    const double labelWidth = 62;
    const double columnWidth = (kWidth - 2 * left - labelWidth) / heads.size();
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::NoBrush);
    const double tableHeight = rowHead + 2 * rowHeight;
    p.drawRect(QRectF(left, top, kWidth - 2 * left, tableHeight));
    p.drawLine(QPointF(left, top + rowHead), QPointF(kWidth - left, top + rowHead));
    p.drawLine(QPointF(left, top + rowHead + rowHeight), QPointF(kWidth - left, top + rowHead + rowHeight));
    for (int c = 0; c <= heads.size(); ++c) {
        const double x = left + labelWidth + c * columnWidth;
        p.drawLine(QPointF(x, top), QPointF(x, top + tableHeight));
    }
    p.setPen(QColor(30, 30, 30));
    p.setFont(SmallFont(9, true));
    for (int c = 0; c < heads.size(); ++c)
        p.drawText(QRectF(left + labelWidth + c * columnWidth, top, columnWidth, rowHead), Qt::AlignCenter,
                   heads[c]);
    p.drawText(QRectF(left, top + rowHead, labelWidth, rowHeight), Qt::AlignCenter,
               QStringLiteral("Full load"));
    p.drawText(QRectF(left, top + rowHead + rowHeight, labelWidth, rowHeight), Qt::AlignCenter,
               QStringLiteral("In ballast"));
    p.setFont(SmallFont(9));
    p.setPen(QColor(20, 40, 110));
    for (int c = 0; c < heads.size(); ++c) {
        const double x = left + labelWidth + c * columnWidth;
        p.drawText(QRectF(x, top + rowHead, columnWidth, rowHeight), Qt::AlignCenter, full[c]);
        p.drawText(QRectF(x, top + rowHead + rowHeight, columnWidth, rowHeight), Qt::AlignCenter, ballast[c]);
    }
    p.setPen(QColor(30, 30, 30));
    p.setFont(SmallFont(10));
    const double below = top + tableHeight + 14;
    p.drawText(QPointF(left, below + 8), QStringLiteral("Date: 2013/06/14"));
    p.drawText(QPointF(left, below + 26), QStringLiteral("Port: YOKOHAMA"));
    p.drawText(QPointF(kWidth / 2.0 + 10, below + 26), QStringLiteral("PMO: ________"));
    return picture;
}

QPixmap SingleValueCardPicture() {
    QPixmap picture(kWidth, kHeight);
    QPainter p(&picture);
    DrawBoard(p, QStringLiteral("BAROMETER CORRECTION CARD"));
    struct Line {
        const char* label;
        const char* value;
    } lines[] = {
        {"Barometer No.", "A-12345"}, {"Height", "21 m"}, {"Total correction to\nmean sea level", "+2.6 hPa"},
        {"Date", "2013/06/14"},       {"Port", "KOBE"},
    };
    const double left = 16, labelWidth = 150, top = 38, rowHeight = 30;
    const double valueLeft = left + labelWidth;
    const double valueWidth = kWidth - valueLeft - 16;
    double y = top;
    for (const Line& line : lines) {
        p.setPen(QColor(30, 30, 30));
        p.setFont(SmallFont(10, true));
        p.drawText(QRectF(left, y, labelWidth, rowHeight), Qt::AlignVCenter | Qt::AlignLeft, line.label);
        p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DotLine));
        p.drawLine(QPointF(valueLeft, y + rowHeight - 6), QPointF(valueLeft + valueWidth, y + rowHeight - 6));
        p.setPen(QColor(20, 40, 110));
        p.setFont(SmallFont(11));
        p.drawText(QRectF(valueLeft + 4, y, valueWidth - 4, rowHeight - 4), Qt::AlignBottom | Qt::AlignLeft,
                   line.value);
        y += rowHeight;
    }
    return picture;
}
