#pragma once
// The pictures of the wind screens, drawn with QPainter: the sea of each
// Beaufort force for the wind-wave screen, and the wind triangle of the
// apparent wind screen (the ship, her movement, the apparent and the true
// wind, north up).
#include <QColor>
#include <QWidget>

// The sea of a Beaufort force (0 to 12), seen from the bridge wing: a calm
// mirror at 0, ripples, wavelets, white horses from 3, spray and foam streaks
// from 7, a sea white with driving spray at 12.
class SeaStatePicture : public QWidget {
  public:
    explicit SeaStatePicture(QWidget* parent = nullptr);
    // -1 clears the picture.
    void SetBeaufort(int force);
    int Beaufort() const { return m_force; }
    QSize sizeHint() const override { return {230, 172}; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    int m_force = -1;
};

// The colours the diagram and its legend share.
namespace windcolour {
inline QColor Ship() {
    return QColor(0x2e, 0x5e, 0x8c);
}
inline QColor Apparent() {
    return QColor(0xd0, 0x7a, 0x10);
}
inline QColor True() {
    return QColor(0x1f, 0x8a, 0x4c);
}
}  // namespace windcolour

// The wind triangle: the ship drawn on her heading, her movement along the
// course made good, the apparent wind and the true wind worked out from
// them, each arrow blowing towards where the wind goes. Directions in
// degrees true (the apparent one from the bow), speeds in knots; an arrow
// whose values are missing is left out.
class WindDiagram : public QWidget {
  public:
    explicit WindDiagram(QWidget* parent = nullptr);
    struct Vectors {
        bool ship = false, apparent = false, trueWind = false;
        double headingDeg = 0, courseDeg = 0, shipKt = 0;
        double apparentFromBowDeg = 0, apparentKt = 0;
        double trueFromDeg = 0, trueKt = 0;
    };
    void SetVectors(const Vectors& v);
    const Vectors& vectors() const { return m_v; }
    QSize sizeHint() const override { return {360, 300}; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Vectors m_v;
};
