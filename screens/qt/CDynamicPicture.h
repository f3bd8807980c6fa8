#pragma once
// The barograph picture of the pressure tendency screen: a strip of
// barograph chart covering the three hours before the observation, with the
// trace of the characteristic a chosen, or the bare grey chart when the
// tendency is unknown. Nothing is drawn until both a comparison and a type
// are set.
#include <QWidget>

class CDynamicPicture : public QWidget {
  public:
    explicit CDynamicPicture(QWidget* parent = nullptr);
    // Comparison 0-3 and type item, -1 for none; the owner repaints.
    void set(int comparison, int type);
    int comparison() const { return m_comparison; }
    int type() const { return m_type; }
    // The picture shown: 226-236 a trace, 249 the blank chart, 0 nothing.
    int picture() const;
    QSize sizeHint() const override;

    // The chart of a picture at its natural size (138 x 112), also for the
    // help pages and the screenshots; a null image for 0 and unknown numbers.
    static QImage Render(int picture);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int m_comparison = -1;
    int m_type = -1;
};
