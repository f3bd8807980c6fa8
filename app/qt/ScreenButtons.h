#pragma once
// The buttons at the foot of a ship-settings or folder screen: OK (the
// default button), Cancel and, where the screen has one, Help, right-aligned
// and each named by its resource id. Cancel rejects the screen and Help opens
// the manual at the screen's page; what OK does is the screen's own.
class CDeruridaApp;
class QBoxLayout;
class QDialog;
class QPushButton;

struct ScreenButtons {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* help = nullptr;  // null without a Help button
};

// helpId 0: no Help button. helpTopic: the manual's page without its
// language suffix ("Capter4-1" opens Capter4-1_J.htm or Capter4-1_E.htm).
ScreenButtons AddScreenButtons(QDialog* screen, QBoxLayout* layout, int okId, int cancelId, int helpId = 0,
                               CDeruridaApp* app = nullptr, const char* helpTopic = nullptr);
