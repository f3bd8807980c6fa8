#pragma once
// The rose of the swell screen (control 1744): a compass of 36 points, north
// up; a click is turned into the tens of degrees the swell comes from, which
// the rose then holds and marks until the next click.
#include <QWidget>

class CWaveDirStatic : public QWidget {
    Q_OBJECT

  public:
    explicit CWaveDirStatic(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The direction of the last click inside the rose, 1-36; 0 before any.
    int direction() const { return m_direction; }
    // The direction marked on the rose (the box's value), 0 or out of 1-36
    // for none.
    void setDirection(int direction);

  signals:
    // A click inside the rose chose direction (1-36).
    void directionClicked(int direction);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    int m_direction = 0;
};
