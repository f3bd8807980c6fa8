#pragma once
// Screens add their own pictures to the screenshot tool: a file of
// tools/screenshots/ defines a function and registers it with
//   static ShotRegistrar reg("folder screens", &ShotFolderScreens);
// main() runs every registered function after its own pictures.
#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

class CDeruridaApp;
using ShotFunction = void (*)(CDeruridaApp& app, const QString& folder);

std::vector<std::pair<const char*, ShotFunction>>& RegisteredShots();

struct ShotRegistrar {
    ShotRegistrar(const char* name, ShotFunction f) { RegisteredShots().emplace_back(name, f); }
};

// Grabs widget (shown and painted first) to folder/name.png and prints the path.
void SaveShot(QWidget* widget, const QString& path);
