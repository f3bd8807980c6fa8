/*
 * Draws a position as a red dot on a world map and tells whether it lies on sea or land. The
 * position texts and hemisphere flags are only stored by their setters; painting and the land
 * check both work from the stored values. A caller therefore sets both first, then runs LandCheck
 * and calls update(), because neither setter repaints.
 */
#include "screens/qt/CPictureStatic.h"

#include <QPainter>

#include "form/PositionChecks.h"
#include "screens/PositionRules.h"

std::string WorldMapFile(const std::string& programFolder) {
    return programFolder + "WorldMap.png";
}

CPictureStatic::CPictureStatic(const std::string& programFolder, QWidget* parent)
    : QWidget(parent), m_programFolder(programFolder) {
    m_picture.load(QString::fromStdString(WorldMapFile(programFolder)));
    setFixedSize(worldmap::kWidth, worldmap::kHeight);
    // The picture covers the whole control: nothing to erase before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize CPictureStatic::sizeHint() const {
    return {worldmap::kWidth, worldmap::kHeight};
}

void CPictureStatic::SetPosition(const std::string& latDegrees, const std::string& latMinutes,
                                 const std::string& lonDegrees, const std::string& lonMinutes) {
    m_latDegrees = latDegrees;
    m_latMinutes = latMinutes;
    m_lonDegrees = lonDegrees;
    m_lonMinutes = lonMinutes;
}

void CPictureStatic::SetHemispheres(int eastFlag, int northFlag) {
    m_eastFlag = eastFlag;
    m_northFlag = northFlag;
}

int CPictureStatic::LandCheck() {
    // The flags are compared with 0 here, so the last two members are true for south and west;
    // PositionPixel in paintEvent gets the opposite sense.
    const SeaMapPosition position{m_latDegrees, m_latMinutes,     m_lonDegrees,
                                  m_lonMinutes, m_northFlag == 0, m_eastFlag == 0};
    switch (SeaMapLandOf(m_seaMap, SeaMapFolder(m_programFolder), position)) {
        case SeaMapLand::Sea:
            return kLandStateSea;
        case SeaMapLand::Land:
            return kLandStateLand;
        case SeaMapLand::OutOfRange:
        case SeaMapLand::NoMap:
            break;
    }
    return kLandStateNotChecked;
}

void CPictureStatic::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Qt does not clear the background of an opaque widget, so a missing picture needs the plain
    // fill.
    if (!m_picture.isNull())
        painter.drawPixmap(0, 0, m_picture);
    else
        painter.fillRect(rect(), QColor(0xd4, 0xe6, 0xf1));
    // One empty part is enough to leave the map without a dot, as it is before the first
    // SetPosition.
    if (m_latDegrees.empty() || m_latMinutes.empty() || m_lonDegrees.empty() || m_lonMinutes.empty()) return;
    const MapPixel dot = PositionPixel(m_latDegrees, m_latMinutes, m_lonDegrees, m_lonMinutes,
                                       m_northFlag == 1, m_eastFlag == 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 0, 0));
    // The ellipse inscribed in the box from (x - 4, y - 4) to (x + 4, y + 4).
    painter.drawEllipse(QRect(dot.x - 4, dot.y - 4, 8, 8));
}
