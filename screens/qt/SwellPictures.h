#pragma once
// The picture of the wave-length frame of the swell screen (area 1743): a
// swell's profile with its wave length marked from crest to crest, and the
// rule the period is worked out by, captioned in the language in force.
#include <QWidget>

class CDeruridaApp;

class WaveLengthPicture : public QWidget {
  public:
    WaveLengthPicture(const CDeruridaApp& app, QWidget* parent = nullptr);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const CDeruridaApp& m_app;
};
