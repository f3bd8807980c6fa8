#pragma once
// A frame the officer clicks to open what lies behind it: the frames of the
// observation form that open an auxiliary screen, and the areas of the fixed
// data screen (the barometer card and the two save folders).
#include <QGroupBox>
#include <QPoint>

// A clickable frame reports a left click anywhere on its background (position
// in its own coordinates); the others pass the click on to the frame around
// them. With keyboard activation the frame is reached with Tab, draws a focus
// rectangle, and Enter or Space count as a click at its centre.
class ClickableFrame : public QGroupBox {
    Q_OBJECT
  public:
    ClickableFrame(int id, bool clickable, QWidget* parent = nullptr);
    int id() const { return m_id; }
    bool clickable() const { return m_clickable; }
    void setKeyboardActivation(bool on);

  signals:
    void clicked(ClickableFrame* frame, QPoint pos);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    int m_id;
    bool m_clickable;
    bool m_keyboard = false;
};
