#pragma once
// The form's frames (ClickableFrame) and the captions that open an auxiliary
// screen when the officer clicks them.
#include <QLabel>

#include "app/qt/ClickableFrame.h"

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
