/*
 * Offers a ship's course and speed as two sets of radio buttons and paints the compass that stands
 * amid the course buttons. The two button groups hold the whole state: a button's group id is its
 * code or index, by which the constructor marks the opening choice and values() reads the current
 * one. values() reads the buttons live, so a caller has to look at the dialog's result to tell OK
 * from Cancel.
 */
#include "screens/qt/CDvDsDlg.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtMath>

#include "app/CDeruridaApp.h"
#include "app/qt/Captions.h"
#include "app/qt/LanguageEvents.h"
#include "app/qt/ScreenButtons.h"
#include "screens/RadioCodeRules.h"

using S = ShipMovementScreen;

CompassPicture::CompassPicture(QWidget* parent) : QWidget(parent) {
    setMinimumSize(150, 150);
}

QSize CompassPicture::sizeHint() const {
    return {170, 170};
}

// The origin is moved to the middle of the widget and the rose is scaled from the shorter side, so
// it stays round in an oblong widget.
void CompassPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    p.translate(width() / 2.0, height() / 2.0);
    // The 2 pixels keep the ring's pen inside the widget. At 170 by 170, r is 83, a long point
    // reaches about 51 and a short one about 33.
    const qreal r = side / 2.0 - 2;
    p.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
    p.setBrush(palette().color(QPalette::Base));
    p.drawEllipse(QPointF(0, 0), r, r);
    // Ticks every 45 degrees, then the rose: long points to the cardinal
    // directions, short ones between, the northern half of each point dark.
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(qMax(10, int(side / 12)));
    p.setFont(font);
    const QColor ink = palette().color(QPalette::WindowText);
    for (int code = 1; code <= 8; ++code) {
        const int bearing = CourseBearing(code);
        // A bearing of 90 leaves no remainder and gets a long point; 45 gets a short one.
        const bool cardinal = bearing % 90 == 0;
        const qreal length = cardinal ? r * 0.62 : r * 0.40;
        const qreal half = r * 0.09;
        // The rotation is undone after each point. Otherwise the bearings would add up from one
        // turn to the next and the letters would be tilted.
        p.save();
        p.rotate(bearing);  // clockwise from north: screen y grows downwards
        // Both halves share the line from the centre to the tip and bulge to opposite sides near
        // the centre. The left one, looking outwards, is filled with ink.
        QPainterPath left, right;
        left.moveTo(0, 0);
        left.lineTo(-half, -half);
        left.lineTo(0, -length);
        left.closeSubpath();
        right.moveTo(0, 0);
        right.lineTo(half, -half);
        right.lineTo(0, -length);
        right.closeSubpath();
        p.setPen(QPen(ink, 1));
        p.setBrush(ink);
        p.drawPath(left);
        p.setBrush(palette().color(QPalette::Base));
        p.drawPath(right);
        p.restore();
        // The point's letters, upright, between the rose and the ring.
        const qreal rad = qDegreesToRadians(qreal(bearing));
        const qreal at = cardinal ? r * 0.80 : r * 0.66;
        // Bearings run clockwise from the top, hence sine for x and minus cosine for y: 90 gives
        // (at, 0), right of the centre.
        const QPointF centre(at * qSin(rad), -at * qCos(rad));
        const QString name = QString::fromLatin1(CourseName(code));
        const QRectF box(centre.x() - 16, centre.y() - 9, 32, 18);
        p.setPen(code == 8 ? QColor(180, 0, 0) : ink);
        p.drawText(box, Qt::AlignCenter, name);
    }
    // Drawn last, so that the dot covers the spot where the eight points meet.
    p.setPen(ink);
    p.setBrush(ink);
    p.drawEllipse(QPointF(0, 0), 2.5, 2.5);
}

CDvDsDlg::CDvDsDlg(CDeruridaApp& app, const ShipMovementValues& values, QWidget* parent)
    : QDialog(parent), m_app(app) {
    setObjectName(QString::number(S::kDialog));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* outer = new QVBoxLayout(this);
    auto* frames = new QHBoxLayout;
    outer->addLayout(frames);

    // Ds: the courses stand where they point, round the compass.
    auto* dsFrame = new QGroupBox(this);
    dsFrame->setObjectName(QString::number(S::kDsFrame));
    auto* ds = new QVBoxLayout(dsFrame);
    auto* rose = new QGridLayout;
    m_ds = new QButtonGroup(this);
    struct Place {
        int code, row, column;
    };
    // Row and column in a three by three grid whose middle cell is left for the picture. Code 8
    // stands above it and code 2, at row 1 and column 2, to its right.
    const Place places[] = {{8, 0, 1}, {1, 0, 2}, {2, 1, 2}, {3, 2, 2},
                            {4, 2, 1}, {5, 2, 0}, {6, 1, 0}, {7, 0, 0}};
    for (const Place& place : places) {
        auto* radio = new QRadioButton(
            QString::fromLatin1(CourseName(place.code)) + QString(" (%1)").arg(place.code), dsFrame);
        radio->setObjectName(QString::number(DsControlId(place.code)));
        m_ds->addButton(radio, place.code);
        // The outer columns lean towards the picture, so the buttons stay close to it when the
        // frame is wide.
        const Qt::Alignment align = place.column == 0   ? Qt::AlignRight
                                    : place.column == 2 ? Qt::AlignLeft
                                                        : Qt::AlignHCenter;
        rose->addWidget(radio, place.row, place.column, align | Qt::AlignVCenter);
    }
    rose->addWidget(new CompassPicture(dsFrame), 1, 1, Qt::AlignCenter);
    ds->addLayout(rose);
    // These choices have no direction and stand below the compass, but share its group, so picking
    // one clears a chosen course.
    for (int code : {0, 9, 10}) {
        auto* radio = new QRadioButton(dsFrame);
        radio->setObjectName(QString::number(DsControlId(code)));
        m_ds->addButton(radio, code);
        ds->addWidget(radio);
    }
    ds->addStretch(1);
    frames->addWidget(dsFrame);

    auto* vsFrame = new QGroupBox(this);
    vsFrame->setObjectName(QString::number(S::kVsFrame));
    auto* vs = new QVBoxLayout(vsFrame);
    m_vs = new QButtonGroup(this);
    // The index is both the group id and the offset from kFirstVs, so the ids of the speed buttons
    // must be consecutive.
    for (int index = 0; index < kRadioCodeCount; ++index) {
        auto* radio = new QRadioButton(vsFrame);
        radio->setObjectName(QString::number(S::kFirstVs + index));
        m_vs->addButton(radio, index);
        vs->addWidget(radio);
    }
    vs->addStretch(1);
    frames->addWidget(vsFrame);

    // button() gives nullptr for an id that is not in the group; nothing is marked then, and
    // checkedId() stays -1 until a click.
    if (QAbstractButton* b = m_ds->button(CheckedRadio(values.dsIndex))) b->setChecked(true);
    if (QAbstractButton* b = m_vs->button(CheckedRadio(values.vsIndex))) b->setChecked(true);

    const ScreenButtons buttons =
        AddScreenButtons(this, outer, S::kOk, S::kCancel, S::kHelp, &m_app, S::kHelpTopic);
    connect(buttons.ok, &QPushButton::clicked, this, [this] { accept(); });
    SetTexts();
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

ShipMovementValues CDvDsDlg::values() const {
    ShipMovementValues out;
    out.dsIndex = ValueOfRadio(m_ds->checkedId());
    out.vsIndex = ValueOfRadio(m_vs->checkedId());
    return out;
}

QWidget* CDvDsDlg::control(int id) const {
    // findChild looks only among the children, so the dialog's own id needs this case.
    if (id == S::kDialog) return const_cast<CDvDsDlg*>(this);
    return findChild<QWidget*>(QString::number(id));
}

// The captions come first, because the frame title read below must already be in the new language.
void CDvDsDlg::SetTexts() {
    SetCaptionText(this, m_app.settings.Language == 1 ? S::kTitleJapanese : S::kTitleEnglish, m_app);
    ApplyCaptionBlock(this, S::kFirst, S::kLast, S::kEnglishOffset, m_app);
    // A compass button says only its point: its frame goes with it.
    const QString frame = findChild<QGroupBox*>(QString::number(S::kDsFrame))->title();
    for (int code = 1; code <= 8; ++code) {
        QAbstractButton* radio = m_ds->button(code);
        radio->setAccessibleName(frame + " " + radio->text());
    }
}
