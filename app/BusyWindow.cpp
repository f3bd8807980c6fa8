#include "app/BusyWindow.h"

#include "app/CDeruridaApp.h"
#include "resources/MessageIds.h"

int BusyWindow::ShowBusyWindow(bool done) {
    if (!done) {
        if (m_shown) return 1;
        m_display.SetFormEnabled(false);
        if (m_app.settings.StartMedium != 1) return 0;
        m_display.showStatus(m_app.LoadText(msg::Calculating), m_app.settings.Language == 1);
        m_shown = true;
        return 0;
    }
    m_display.SetFormEnabled(true);
    if (m_shown) {
        m_display.Pause(1000);
        m_display.closeStatus();
        m_shown = false;
    }
    return 0;
}
