/*
 * Turns an alias such as "CM5" into a layer letter and a figure, then paints two drawings of it
 * into one pixmap: the chart symbol on the left, the sky on the right. Each drawing function works
 * in its own grid units, and CloudPicture sets the scale before calling it. Both choose by layer
 * and then by figure, and in both the last branch stands for the H layer and the default case for
 * figure 9, so they depend on ParseAlias having refused anything else. The small shape helpers
 * paint in call order, later shapes covering earlier ones, and several leave their pen and brush
 * set on the painter.
 */
#include "screens/qt/CloudPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

namespace {

// The symbol is drawn on a 100 x 100 grid, the sky on a 100 x 80 grid with
// the sea horizon at 70; low clouds sit near the horizon, high ones near the
// top, as an observer on deck sees them.
constexpr double kHorizon = 70;

const QColor kSkyTop(86, 150, 214);
const QColor kSkyLow(178, 212, 240);
const QColor kWhite(255, 255, 255);
const QColor kShade(196, 205, 214);
const QColor kGrey(150, 158, 168);
const QColor kDark(92, 98, 108);

// ---- the symbols ----

QPen SymbolPen() {
    // The width is in grid units and scales with the painter: in a picture 80 pixels high the
    // stroke is 6.5 * 0.8 = 5.2 pixels wide. Round caps and joins let strokes drawn by separate
    // calls meet at a shared point without a notch.
    QPen pen(Qt::black, 6.5);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void Line(QPainter& p, double x1, double y1, double x2, double y2) {
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// An arc over a chord from (x1, y) to (x2, y), bulging up (height > 0) or down.
void Hump(QPainter& p, double x1, double x2, double y, double height) {
    // y grows downwards. A cubic whose two control points lie at the same height reaches three
    // quarters of the way to them, so the factor 1.33 makes the top come out at about height: from
    // y 66 with height 20 the controls are at 39.4 and the top at about 46.
    QPainterPath path(QPointF(x1, y));
    path.cubicTo(QPointF(x1, y - 1.33 * height), QPointF(x2, y - 1.33 * height), QPointF(x2, y));
    p.drawPath(path);
}

// The altocumulus sign: two small bowls side by side.
void Bowls(QPainter& p, double x, double y, double w) {
    // The negative height turns the humps into bowls. With w 64 each is 32 wide and 16 deep, and
    // the second starts where the first ends.
    Hump(p, x, x + w / 2, y, -w / 4);
    Hump(p, x + w / 2, x + w, y, -w / 4);
}

// The cirrus sign: a stroke ending in a hook that curls back.
void Hook(QPainter& p, double x1, double y1, double x2, double y2) {
    // Only the stroke follows the arguments; the curl has a fixed size and ends 2 right of and 16
    // above (x2, y2). Leave about 14 units free to the right of x2 to keep it on the grid.
    QPainterPath path(QPointF(x1, y1));
    path.lineTo(QPointF(x2, y2));
    path.cubicTo(QPointF(x2 + 14, y2 - 2), QPointF(x2 + 12, y2 - 18), QPointF(x2 + 2, y2 - 16));
    p.drawPath(path);
}

// The cirrostratus sign: an angle whose rising stroke ends in a hook.
void VeilSign(QPainter& p, double top) {
    // The base line and the foot of the angle at (18, 74) are fixed, so top alone sets how steep
    // the sign looks: 52 for figure 5, 28 for figure 6.
    Line(p, 18, 74, 82, 74);
    QPainterPath path(QPointF(18, 74));
    path.lineTo(QPointF(58, top));
    path.cubicTo(QPointF(68, top - 10), QPointF(80, top), QPointF(72, top + 10));
    p.drawPath(path);
}

// Expects a figure from 1 to 9 and a painter already scaled to the 100 x 100 grid. Pen and brush
// are set once here, because the symbol helpers draw with whatever is current.
void DrawSymbol(QPainter& p, char layer, int figure) {
    p.setPen(SymbolPen());
    // drawPath fills an open path as if it were closed, so a brush would turn the humps and hooks
    // into solid shapes.
    p.setBrush(Qt::NoBrush);
    if (layer == 'L') {
        switch (figure) {
            case 1:  // a flat fair-weather cumulus
                Line(p, 18, 66, 82, 66);
                Hump(p, 28, 72, 66, 20);
                break;
            case 2:  // cumulus with a tower
                Line(p, 16, 74, 84, 74);
                Hump(p, 22, 78, 74, 18);
                // The tower starts at 58, just below the top of the lower hump at 74 - 18 = 56, so
                // the two shapes overlap instead of floating apart.
                Hump(p, 36, 64, 58, 22);
                break;
            case 3:  // cumulonimbus with a smooth top
                Line(p, 16, 80, 84, 80);
                // The sides lean inwards and end at x 36 and 64, the ends of the hump that closes
                // the top.
                Line(p, 26, 80, 36, 30);
                Line(p, 74, 80, 64, 30);
                Hump(p, 36, 64, 30, 10);
                Line(p, 30, 30, 70, 30);
                break;
            case 4:  // stratocumulus spread out from cumulus
                Line(p, 12, 62, 88, 62);
                Hump(p, 36, 64, 62, 16);
                Line(p, 50, 62, 50, 80);
                break;
            case 5:  // stratocumulus
                Line(p, 12, 64, 88, 64);
                Hump(p, 16, 50, 64, 14);
                Hump(p, 50, 84, 64, 14);
                break;
            case 6:  // stratus: one sheet
                Line(p, 12, 54, 88, 54);
                break;
            case 7:  // fractus of bad weather
                // The round caps add 3.25 at both ends of a stroke, so the gaps of 13 in this row
                // show as 6.5. Dashes set much closer would run together.
                Line(p, 10, 54, 28, 54);
                Line(p, 41, 54, 59, 54);
                Line(p, 72, 54, 90, 54);
                Line(p, 18, 72, 34, 72);
                Line(p, 66, 72, 82, 72);
                break;
            case 8:  // cumulus below a layer of stratocumulus
                Line(p, 26, 44, 74, 44);
                Hump(p, 32, 68, 44, 16);
                Line(p, 12, 76, 88, 76);
                Hump(p, 16, 50, 76, 12);
                Hump(p, 50, 84, 76, 12);
                break;
            default:  // cumulonimbus with an anvil
                Line(p, 16, 84, 84, 84);
                Line(p, 28, 84, 38, 36);
                Line(p, 72, 84, 62, 36);
                Line(p, 38, 36, 62, 36);
                Line(p, 14, 22, 86, 22);
                Line(p, 38, 36, 26, 22);
                Line(p, 62, 36, 74, 22);
                Line(p, 14, 22, 10, 12);
                Line(p, 86, 22, 90, 12);
                break;
        }
    } else if (layer == 'M') {
        switch (figure) {
            case 1:  // thin altostratus
                Line(p, 18, 72, 82, 72);
                Line(p, 18, 72, 70, 30);
                break;
            case 2:  // thick altostratus or nimbostratus
                Line(p, 14, 74, 86, 74);
                Line(p, 14, 74, 62, 28);
                // The second stroke is the first one moved 20 to the right, which keeps the two
                // parallel.
                Line(p, 34, 74, 82, 28);
                break;
            case 3:  // altocumulus at one level
                Bowls(p, 18, 48, 64);
                break;
            case 4:  // patches of altocumulus, changing
                Bowls(p, 12, 48, 56);
                // The hook takes over where the bowls end, at 12 + 56 = 68. Move one and the other
                // has to follow; figure 9 of this layer and of the high clouds are joined in the
                // same way.
                Hook(p, 68, 48, 74, 48);
                Line(p, 20, 74, 60, 74);
                break;
            case 5:  // altocumulus in bands, thickening
                Bowls(p, 18, 58, 64);
                Hump(p, 14, 86, 34, 12);
                break;
            case 6:  // altocumulus spread out from cumulus
                Bowls(p, 18, 70, 64);
                Hump(p, 34, 66, 38, 18);
                Line(p, 26, 38, 74, 38);
                break;
            case 7:  // altocumulus in layers or with altostratus
                Bowls(p, 18, 34, 64);
                // The bowls are 16 deep, so the rows fill 34 to 50 and 64 to 80, clear of each
                // other and of the line at 86.
                Bowls(p, 18, 64, 64);
                Line(p, 14, 86, 86, 86);
                break;
            case 8:  // altocumulus with turrets
                Hump(p, 14, 50, 66, 16);
                Hump(p, 50, 86, 66, 16);
                Line(p, 14, 66, 86, 66);
                // The turrets stand on the tops of the humps: the middle of 14 to 50 is x 32, and
                // the top is at 66 - 16 = 50.
                Line(p, 32, 50, 32, 30);
                Line(p, 68, 50, 68, 30);
                break;
            default:  // altocumulus of a chaotic sky
                Bowls(p, 12, 62, 56);
                Hook(p, 68, 62, 72, 50);
                Line(p, 16, 34, 32, 24);
                Line(p, 32, 24, 48, 34);
                Line(p, 48, 34, 64, 24);
                break;
        }
    } else {
        switch (figure) {
            case 1:  // cirrus filaments and hooks
                Hook(p, 14, 64, 66, 64);
                break;
            case 2:  // dense cirrus in patches
                Hook(p, 14, 60, 62, 60);
                Line(p, 14, 76, 62, 76);
                // Joins the right ends of the two strokes, at the point where the hook begins to
                // curl.
                Line(p, 62, 60, 62, 76);
                break;
            case 3:  // dense cirrus from cumulonimbus
                Hook(p, 14, 50, 62, 50);
                Line(p, 22, 80, 62, 80);
                Hump(p, 26, 58, 80, 16);
                break;
            case 4:  // hooks spreading and thickening
                Line(p, 12, 78, 40, 78);
                Hook(p, 40, 78, 64, 38);
                break;
            case 5:  // veil spreading, below 45 degrees
                VeilSign(p, 52);
                break;
            case 6:  // veil spreading, above 45 degrees
                VeilSign(p, 28);
                Line(p, 30, 88, 70, 88);
                break;
            case 7:  // veil over the whole sky
                VeilSign(p, 40);
                Line(p, 18, 20, 82, 20);
                // Comes down to (82, 74), the right end of the base line that VeilSign draws.
                Line(p, 82, 20, 82, 74);
                break;
            case 8:  // veil not over the whole sky
                VeilSign(p, 40);
                Line(p, 20, 88, 34, 88);
                Line(p, 46, 88, 60, 88);
                break;
            default:  // cirrocumulus
                Bowls(p, 12, 60, 52);
                Hook(p, 64, 60, 70, 48);
                break;
        }
    }
}

// ---- the skies ----

// A heap cloud with a flat base at baseY, width w, lumps up to height h.
void Heap(QPainter& p, double cx, double baseY, double w, double h, const QColor& fill = kWhite,
          const QColor& base = kShade) {
    // The two side puffs reach 0.7 h above the base and the middle one the full h, so a heap with
    // base 58 and height 14 tops out at 44. The pen stays off and the brush stays at the base
    // colour afterwards, so a caller that goes on drawing sets its own.
    p.setPen(Qt::NoPen);
    p.setBrush(base);
    p.drawRect(QRectF(cx - w / 2, baseY - h * 0.25, w, h * 0.25));
    p.setBrush(fill);
    const double r = w / 4;
    p.drawEllipse(QPointF(cx - w / 4, baseY - h * 0.35), r, h * 0.35);
    p.drawEllipse(QPointF(cx + w / 4, baseY - h * 0.35), r, h * 0.35);
    p.drawEllipse(QPointF(cx, baseY - h * 0.55), w / 3, h * 0.45);
    // The puffs reach down over the first base rectangle; this thinner strip on top of them makes
    // the underside flat again.
    p.setBrush(base);
    p.drawRect(QRectF(cx - w / 2 + 1, baseY - h * 0.12, w - 2, h * 0.12));
}

// A row of small rounded cells between x1 and x2 at height y.
void Cells(QPainter& p, double x1, double x2, double y, double size, const QColor& fill, double gap = 1.25) {
    // x1 and x2 bound the centres of the cells, so the outer ones reach half a size further. A
    // cell is size wide and two thirds of that high. A gap of 1.0 makes neighbours touch and a
    // larger one lets the sky through; size and gap must be above zero for the loop to advance.
    p.setPen(QPen(kShade, 0.6));
    p.setBrush(fill);
    for (double x = x1; x <= x2; x += size * gap) p.drawEllipse(QPointF(x, y), size / 2, size / 3);
}

// A sheet of cloud between top and bottom, colour at the given opacity.
void Sheet(QPainter& p, double top, double bottom, const QColor& colour, double opacity) {
    // The opacity would otherwise stay on the painter and make the clouds drawn next translucent.
    // The restore brings back the caller's pen and brush too.
    p.save();
    p.setOpacity(opacity);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(QRectF(0, top, 100, bottom - top));
    p.restore();
}

void Rain(QPainter& p, double x1, double x2, double top) {
    // The streaks lean 2 to the left on their way down and stop at the horizon, so top has to be
    // less than kHorizon. From 32 to 68 there are eleven, the last at 67.
    p.setPen(QPen(kDark, 0.8));
    for (double x = x1; x <= x2; x += 3.5) p.drawLine(QPointF(x, top), QPointF(x - 2, kHorizon));
}

// A cirrus filament from (x, y) across, ending in an upturned hook.
void Filament(QPainter& p, double x, double y, double length, double width = 1.2) {
    p.setPen(QPen(kWhite, width, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath path(QPointF(x, y));
    // The stroke sags slightly below y before its end lifts to y - 4. These offsets do not grow
    // with length, so a longer filament looks flatter.
    path.cubicTo(QPointF(x + length * 0.4, y + 2), QPointF(x + length * 0.8, y + 1),
                 QPointF(x + length, y - 4));
    p.drawPath(path);
}

void Sun(QPainter& p, double x, double y, double opacity, bool halo = false) {
    p.save();
    p.setOpacity(opacity);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 246, 200));
    p.drawEllipse(QPointF(x, y), 4, 4);
    p.restore();
    // Drawn after the restore, so the ring has its own alpha of 200 and is not dimmed by the
    // opacity of the disc.
    if (halo) {
        p.setPen(QPen(QColor(255, 255, 255, 200), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(x, y), 16, 16);
    }
}

// Paints from back to front: air, sea, then clouds. Expects the painter to be moved and scaled to
// the 100 x 80 grid, and leaves a clip on it that the caller's restore removes.
void DrawSky(QPainter& p, char layer, int figure) {
    QLinearGradient sky(0, 0, 0, kHorizon);
    sky.setColorAt(0, kSkyTop);
    sky.setColorAt(1, kSkyLow);
    // Bad weather and thick layers darken the whole sky.
    const bool overcast = (layer == 'L' && (figure == 6 || figure == 7)) || (layer == 'M' && figure == 2);
    // Setting a stop again at the same position replaces its colour. This has to happen before the
    // gradient is handed to setBrush, which takes a copy.
    if (overcast) {
        sky.setColorAt(0, QColor(120, 126, 134));
        sky.setColorAt(1, QColor(170, 175, 182));
    }
    // Cloud rows run past the edges on purpose: a cell of size 14 centred at x 0 reaches to -7.
    // Without the clip it would be painted onto the symbol panel to the left.
    p.setClipRect(QRectF(0, 0, 100, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(QRectF(0, 0, 100, kHorizon));
    p.setBrush(QColor(34, 72, 118));
    p.drawRect(QRectF(0, kHorizon, 100, 80 - kHorizon));

    if (layer == 'L') {
        switch (figure) {
            case 1:
                Heap(p, 20, 62, 24, 12);
                Heap(p, 58, 58, 30, 14);
                Heap(p, 88, 64, 16, 8);
                break;
            case 2:
                Heap(p, 20, 64, 16, 7);
                // Three heaps on one axis make the tower. Their tops are at 42, 30 and 22, and the
                // upper two have their bases at 46 and 32, a little inside the heap below, so no
                // sky shows between them.
                Heap(p, 56, 62, 30, 20);
                Heap(p, 56, 46, 18, 16);
                Heap(p, 56, 32, 10, 10);
                break;
            case 3:
                Heap(p, 50, 62, 56, 30, kWhite, kGrey);
                Heap(p, 50, 36, 38, 24);
                Rain(p, 32, 68, 62);
                break;
            case 4:
                // With a gap of 1.0 the cells touch, and the rows cover 48 to 56 and 54 to 62, so
                // they overlap into a closed layer.
                Cells(p, 4, 100, 52, 12, QColor(228, 232, 236), 1.0);
                Cells(p, 8, 100, 58, 12, QColor(212, 217, 223), 1.0);
                Heap(p, 70, 64, 18, 12);
                break;
            case 5:
                // The cells shrink from 14 to 10 and darken towards the horizon, which makes the
                // layer seem to recede. The rows of the middle clouds shrink in the same way.
                Cells(p, 2, 100, 44, 14, QColor(214, 219, 225), 1.05);
                Cells(p, 8, 100, 52, 12, QColor(196, 202, 210), 1.05);
                Cells(p, 4, 100, 60, 10, QColor(184, 190, 198), 1.05);
                break;
            case 6:
                Sheet(p, 30, 66, QColor(200, 204, 210), 0.9);
                break;
            case 7:
                Sheet(p, 0, 40, kDark, 0.7);
                // Sheet has restored the painter, so the colour of these scraps has to be set
                // here.
                p.setBrush(QColor(70, 74, 82));
                p.setPen(Qt::NoPen);
                p.drawEllipse(QPointF(22, 52), 14, 4);
                p.drawEllipse(QPointF(60, 48), 18, 5);
                p.drawEllipse(QPointF(88, 56), 10, 3);
                Rain(p, 6, 96, 40);
                break;
            case 8:
                Cells(p, 0, 100, 34, 14, QColor(210, 215, 222), 1.1);
                Heap(p, 30, 64, 18, 12);
                Heap(p, 72, 62, 20, 12);
                break;
            default:
                Heap(p, 44, 64, 44, 30, kWhite, kGrey);
                p.setPen(Qt::NoPen);
                p.setBrush(kWhite);
                {
                    // The foot of the anvil, 30 to 58 at y 36, lies inside the body, whose top is
                    // at 64 - 30 = 34.
                    QPainterPath anvil(QPointF(30, 36));
                    anvil.lineTo(QPointF(6, 14));
                    anvil.lineTo(QPointF(94, 12));
                    anvil.lineTo(QPointF(58, 36));
                    anvil.closeSubpath();
                    p.drawPath(anvil);
                }
                // This heap is centred at 44 and 28 wide, so it spans 30 to 58 exactly like the
                // foot of the anvil and hides the seam. It has to come after the anvil.
                Heap(p, 44, 40, 28, 12);
                Rain(p, 28, 60, 64);
                break;
        }
    } else if (layer == 'M') {
        switch (figure) {
            case 1:
                Sheet(p, 6, 60, QColor(225, 229, 234), 0.6);
                // Drawn over the sheet, not under it; the reduced opacity is what makes the sun
                // look veiled.
                Sun(p, 70, 26, 0.7);
                break;
            case 2:
                Sheet(p, 0, 66, QColor(110, 116, 124), 0.9);
                Rain(p, 4, 98, 50);
                break;
            case 3:
                Cells(p, 6, 96, 30, 8, kWhite);
                Cells(p, 10, 96, 37, 7, kWhite);
                Cells(p, 6, 96, 43, 6, kWhite);
                break;
            case 4:
                p.setPen(QPen(kShade, 0.6));
                p.setBrush(kWhite);
                p.drawEllipse(QPointF(24, 24), 14, 4);
                p.drawEllipse(QPointF(66, 34), 18, 5);
                p.drawEllipse(QPointF(40, 48), 12, 3);
                p.drawEllipse(QPointF(84, 18), 9, 3);
                break;
            case 5:
                // From row to row the cells get smaller, the gaps wider and, in the lower two, the
                // span shorter, so the layer is dense overhead and breaks up lower down.
                Cells(p, 0, 100, 20, 9, kWhite, 1.1);
                Cells(p, 0, 100, 32, 8, kWhite, 1.2);
                Cells(p, 20, 80, 44, 6, kWhite, 1.4);
                Cells(p, 36, 64, 54, 5, kWhite, 1.6);
                break;
            case 6:
                Cells(p, 0, 100, 24, 10, QColor(236, 239, 242), 1.05);
                Cells(p, 4, 100, 31, 9, QColor(226, 230, 235), 1.05);
                Heap(p, 30, 64, 12, 10);
                Heap(p, 76, 62, 10, 8);
                break;
            case 7:
                Cells(p, 0, 100, 16, 8, kWhite, 1.2);
                Sheet(p, 22, 36, QColor(214, 218, 224), 0.6);
                Cells(p, 4, 100, 44, 7, QColor(220, 224, 230), 1.2);
                break;
            case 8:
                // Small turrets rising from a common base.
                Cells(p, 4, 100, 44, 9, kWhite, 1.0);
                // Five turrets, at x 12, 31, 50, 69 and 88. Their bases at 42 sink into the row of
                // cells, which covers 41 to 47.
                for (double x = 12; x < 100; x += 19) Heap(p, x, 42, 7, 14);
                break;
            default:
                Sheet(p, 6, 22, QColor(170, 176, 184), 0.7);
                Cells(p, 0, 100, 30, 9, kWhite, 1.3);
                Cells(p, 12, 88, 46, 7, QColor(205, 210, 216), 1.5);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(130, 136, 146));
                p.drawEllipse(QPointF(70, 56), 14, 4);
                break;
        }
    } else {
        switch (figure) {
            case 1:
                Filament(p, 8, 16, 30);
                Filament(p, 52, 10, 26);
                Filament(p, 30, 32, 34);
                Filament(p, 66, 40, 24);
                break;
            case 2:
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(255, 255, 255, 220));
                p.drawEllipse(QPointF(28, 20), 16, 6);
                p.drawEllipse(QPointF(70, 30), 14, 7);
                Filament(p, 10, 40, 30, 2.5);
                Filament(p, 56, 12, 30, 2.5);
                break;
            case 3:
                // The anvil of a far shower cloud, drifting off as dense cirrus.
                Heap(p, 80, 68, 24, 22, kWhite, kGrey);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(255, 255, 255, 225));
                {
                    // The braces end the life of plume before the next case label; a jump past its
                    // initialisation would not compile. The outline starts at (92, 48) and comes
                    // back at (70, 52), across the top of the heap, which is at 46.
                    QPainterPath plume(QPointF(92, 48));
                    plume.cubicTo(QPointF(70, 26), QPointF(40, 18), QPointF(4, 16));
                    plume.cubicTo(QPointF(30, 26), QPointF(54, 34), QPointF(70, 52));
                    plume.closeSubpath();
                    p.drawPath(plume);
                }
                Filament(p, 6, 30, 22, 1.4);
                break;
            case 4:
                // The filaments climb from 58 at the left to 14 at the right, so they read as one
                // band spreading up from the horizon.
                Filament(p, 4, 58, 20, 1.6);
                Filament(p, 20, 48, 26, 1.6);
                Filament(p, 40, 38, 30, 1.6);
                Filament(p, 58, 26, 34, 1.6);
                Filament(p, 70, 14, 28, 1.6);
                break;
            case 5:
                // The upper edge of the veil tells figures 5, 6 and 7 apart: 48 here, then 18,
                // then 0 for the whole sky.
                Sheet(p, 48, kHorizon, kWhite, 0.55);
                Filament(p, 10, 40, 30);
                Filament(p, 56, 36, 28);
                break;
            case 6:
                Sheet(p, 18, kHorizon, kWhite, 0.5);
                Filament(p, 20, 14, 30);
                Sun(p, 66, 36, 0.9);
                break;
            case 7:
                Sheet(p, 0, kHorizon, kWhite, 0.5);
                Sun(p, 50, 30, 0.9, true);
                break;
            case 8:
                // A single ellipse that leaves blue around it, unlike the sheets of figures 5 to
                // 7. The opacity is kept inside the save and restore.
                p.save();
                p.setOpacity(0.55);
                p.setPen(Qt::NoPen);
                p.setBrush(kWhite);
                p.drawEllipse(QPointF(40, 30), 34, 18);
                p.restore();
                break;
            // The rows close in as they go down: row 0 runs from 10 to 90 at y 10 with cells of
            // 5.5, row 4 from 26 to 74 at y 34 with cells of 3.1.
            default:
                // Rows of small grains, the ripples of cirrocumulus.
                for (int row = 0; row < 5; ++row)
                    Cells(p, 10 + 4 * row, 90 - 4 * row, 10 + 6 * row, 5.5 - 0.6 * row, kWhite, 1.35);
                break;
        }
    }
}

// Accepts exactly three characters, in capitals; "cl1", "CL0" and "CL10" are refused. layer and
// figure are written only on success. The length is tested first, so the indexing below is valid
// for an empty alias too.
bool ParseAlias(const QString& alias, char& layer, int& figure) {
    if (alias.size() != 3 || alias[0] != 'C') return false;
    const QChar l = alias[1];
    if (l != 'L' && l != 'M' && l != 'H') return false;
    // A character that is no digit gives -1, which the range test refuses together with 0.
    const int f = alias[2].digitValue();
    if (f < 1 || f > 9) return false;
    layer = char(l.toLatin1());
    figure = f;
    return true;
}

}  // namespace

// Lists the layers in the order low, middle, high, with the figures rising within each. ParseAlias
// accepts every alias made here.
QStringList CloudPictureAliases() {
    QStringList aliases;
    for (const char* layer : {"CL", "CM", "CH"})
        for (int f = 1; f <= 9; ++f) aliases << QString("%1%2").arg(layer).arg(f);
    return aliases;
}

QSize CloudPictureSize() {
    // Gives the symbol a square of 80 x 80 and leaves 112 x 80 for the sky.
    return {192, 80};
}

// Paints a new pixmap on each call and keeps none, so a caller that needs the same picture often
// should hold on to it.
QPixmap CloudPicture(const QString& alias, QSize size) {
    char layer = 0;
    int figure = 0;
    // An empty size would give a null pixmap, on which a painter cannot begin.
    if (!ParseAlias(alias, layer, figure) || size.isEmpty()) return {};
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The symbol panel is square, the height of the picture; the sky takes the rest.
    const double side = size.height();
    // Each drawing gets its own save and restore, so the scale of the symbol does not multiply
    // into that of the sky.
    p.save();
    p.scale(side / 100.0, side / 100.0);
    DrawSymbol(p, layer, figure);
    p.restore();
    p.save();
    // Moving before scaling keeps side in pixels. The size has to be wider than it is high, or no
    // width is left for the sky. At 192 x 80 the scales are 1.12 and 1, so the halo of radius 16
    // comes out about 18 pixels wide to each side and 16 high.
    p.translate(side, 0);
    p.scale((size.width() - side) / 100.0, size.height() / 80.0);
    DrawSky(p, layer, figure);
    p.restore();
    p.setPen(QPen(kGrey, 1));
    p.setBrush(Qt::NoBrush);
    // The half pixel puts the line on pixel centres, so the antialiased frame stays one sharp
    // pixel wide. It is drawn last, in plain pixels, so neither panel covers it.
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    return pixmap;
}
