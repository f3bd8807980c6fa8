#pragma once
// The program's icon for its windows: the sizes built into the program,
// each decoded only when a window system asks for it (an offscreen start
// decodes none).
#include <QIcon>

QIcon ProgramIcon();
