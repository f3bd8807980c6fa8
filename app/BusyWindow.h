#pragma once
// The busy window shown while the position check reads the sea map: the form
// is disabled meanwhile, and the window itself appears only when the program
// runs from a CD-ROM, where reading the tiles is slow enough to be noticed.
#include <string>

class CDeruridaApp;

class IBusyDisplay {
  public:
    virtual ~IBusyDisplay() = default;
    virtual void SetFormEnabled(bool enabled) = 0;
    virtual void showStatus(const std::string& text, bool japanese) = 0;  // centred on the form
    virtual void closeStatus() = 0;
    virtual void Pause(int milliseconds) = 0;  // so a short calculation still shows its window
};

class BusyWindow {
  public:
    BusyWindow(CDeruridaApp& app, IBusyDisplay& display) : m_app(app), m_display(display) {}
    // done false: 1 when a busy window is already shown, else 0 (window shown
    // or, off a CD-ROM, just the form disabled). done true: enables the form
    // and closes the window after a second. Always 0.
    int ShowBusyWindow(bool done);
    bool Shown() const { return m_shown; }

  private:
    CDeruridaApp& m_app;
    IBusyDisplay& m_display;
    bool m_shown = false;
};
