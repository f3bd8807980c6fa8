#pragma once
// The main form's menus (129 Japanese, 199 English, 276 English without the
// "Language" popup) and its accelerator table, as stored in resources/menus.txt.
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QMenuBar;
class QAction;

struct MenuItem {
    int depth = 1;    // 1: on the menu bar itself
    int command = 0;  // 0: a popup
    std::string caption;
};

struct Accelerator {
    int table = 0;
    std::string keys;  // as QKeySequence reads them, "Shift+F10"
    int command = 0;
};

struct MenuResources {
    std::map<int, std::vector<MenuItem>> menus;
    std::vector<Accelerator> accelerators;

    // Reads the file; false, with the first fault in error, on a line that is
    // neither an item nor an accelerator, or on a depth that skips a level.
    bool Parse(std::string_view file, std::string* error = nullptr);
};

// The menus compiled into the program, read once.
const MenuResources& BuiltinMenus();
std::string_view BuiltinMenuFile();  // generated from resources/menus.txt

inline constexpr int kMenuJapanese = 129, kMenuEnglish = 199, kMenuEnglishOnly = 276;
inline constexpr int kFormAccelerators = 243;

// Fills bar with menu menuId (cleared first) and returns its command actions by id.
std::map<int, QAction*> FillMenuBar(QMenuBar* bar, int menuId);
