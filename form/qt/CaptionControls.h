#pragma once
// The form's frames and the captions that open an auxiliary screen when the
// officer clicks them.
#include <QGroupBox>
#include <QLabel>

// A frame of the form. A clickable frame reports a left click anywhere on its
// background (position in its own coordinates); the others pass the click on
// to the frame around them.
class ClickableFrame : public QGroupBox {
    Q_OBJECT
  public:
    ClickableFrame(int id, bool clickable, QWidget* parent = nullptr);
    int id() const { return m_id; }
    bool clickable() const { return m_clickable; }

  signals:
    void clicked(ClickableFrame* frame, QPoint pos);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int m_id;
    bool m_clickable;
};

// A caption whose left click is a command; drawn like a link when it is one
// of the captions that open their own screen, and grey like every other
// caption while the form is locked (a disabled link still looks clickable).
class ClickableLabel : public QLabel {
    Q_OBJECT
  public:
    ClickableLabel(int id, bool linkStyle, QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void applyColour();
    bool m_linkStyle;
};
