#include "form/qt/FormMenus.h"

#include <QMenu>
#include <QMenuBar>

#include "core/NumberText.h"

namespace {

std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
        parts.push_back(line.substr(start, tab - start));
    parts.push_back(line.substr(start));
    return parts;
}

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

bool MenuResources::Parse(std::string_view file, std::string* error) {
    menus.clear();
    accelerators.clear();
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = "line " + numtext::FormatInt(lineNo) + ": " + why;
        return false;
    };
    std::size_t start = 0;
    while (start < file.size()) {
        std::size_t end = file.find('\n', start);
        if (end == std::string_view::npos) end = file.size();
        std::string_view line = file.substr(start, end - start);
        start = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#' || line == "menu\tdepth\tid\tcaption") continue;
        const std::vector<std::string_view> parts = splitTabs(line);
        if (parts.size() != 4) return fail("four tab-separated columns expected");
        if (parts[0] == "accel") {
            if (!allDigits(parts[1]) || parts[2].empty() || !allDigits(parts[3]))
                return fail("an accelerator is \"accel\", its table, its keys and its command");
            accelerators.push_back(
                {numtext::LeadingInt(parts[1]), std::string(parts[2]), numtext::LeadingInt(parts[3])});
            continue;
        }
        if (!allDigits(parts[0]) || !allDigits(parts[1]) || (parts[2] != "popup" && !allDigits(parts[2])))
            return fail("an item is its menu, its depth, its command or \"popup\", and its caption");
        std::vector<MenuItem>& items = menus[numtext::LeadingInt(parts[0])];
        MenuItem item;
        item.depth = numtext::LeadingInt(parts[1]);
        item.command = parts[2] == "popup" ? 0 : numtext::LeadingInt(parts[2]);
        item.caption = std::string(parts[3]);
        // An item one level below the bar needs a popup above it.
        const int deepest = items.empty() ? 1 : items.back().depth + (items.back().command == 0 ? 1 : 0);
        if (item.depth < 1 || item.depth > deepest) return fail("the depth skips a level");
        items.push_back(item);
    }
    return true;
}

const MenuResources& BuiltinMenus() {
    static const MenuResources resources = [] {
        MenuResources r;
        r.Parse(BuiltinMenuFile());
        return r;
    }();
    return resources;
}

std::map<int, QAction*> FillMenuBar(QMenuBar* bar, int menuId) {
    // The popups of the menu replaced go once the command that replaced it
    // (a language item in one of them) has returned.
    for (QMenu* old : bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) old->deleteLater();
    bar->clear();
    std::map<int, QAction*> actions;
    auto found = BuiltinMenus().menus.find(menuId);
    if (found == BuiltinMenus().menus.end()) return actions;
    // The popup open at each depth; depth 1 is the bar.
    std::vector<QMenu*> open;
    for (const MenuItem& item : found->second) {
        open.resize(static_cast<std::size_t>(item.depth - 1));
        const QString caption = QString::fromStdString(item.caption);
        QMenu* parent = open.empty() ? nullptr : open.back();
        if (item.command == 0) {
            QMenu* popup = parent ? parent->addMenu(caption) : bar->addMenu(caption);
            open.push_back(popup);
            continue;
        }
        QAction* action = parent ? parent->addAction(caption) : bar->addAction(caption);
        action->setObjectName(QString::number(item.command));
        action->setData(item.command);
        actions[item.command] = action;
    }
    return actions;
}
