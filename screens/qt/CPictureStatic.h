#pragma once
// The world map of the position screen: the picture of the globe with the
// ship's position as a red dot, and the land check of that position against
// the sea-map tiles. The map keeps the last complete position it was given.
#include <QPixmap>
#include <QWidget>
#include <string>

#include "form/SeaMap.h"

// The land state of the position screen, as the map's land check gives it.
enum PositionLandState { kLandStateSea = 0, kLandStateLand = 1, kLandStateNotChecked = 2 };

// The world map picture beside the program (programFolder ends in "/"); the
// build places it there from resources/, as it does the sea-map tiles.
std::string WorldMapFile(const std::string& programFolder);

class CPictureStatic : public QWidget {
  public:
    // programFolder: where the world map picture and the sea-map tiles lie.
    explicit CPictureStatic(const std::string& programFolder, QWidget* parent = nullptr);

    void SetPosition(const std::string& latDegrees, const std::string& latMinutes,
                     const std::string& lonDegrees, const std::string& lonMinutes);
    // 1 for east (north), 0 for west (south).
    void SetHemispheres(int eastFlag, int northFlag);
    void SetOwner(QWidget* owner) { m_owner = owner; }
    // The position on the tiles: kLandStateSea, kLandStateLand, or
    // kLandStateNotChecked beyond 90 deg or 180 deg and where no tile can be
    // read (as the form's own check, which then asks nothing).
    int LandCheck();
    // False when the picture could not be read (the map is then drawn plain).
    bool HasPicture() const { return !m_picture.isNull(); }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::string m_programFolder;
    QPixmap m_picture;
    std::string m_latDegrees, m_latMinutes, m_lonDegrees, m_lonMinutes;
    int m_eastFlag = 1, m_northFlag = 1;
    QWidget* m_owner = nullptr;
    SeaMap m_seaMap;
};
