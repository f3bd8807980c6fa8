#include "form/SeaMap.h"

#include <fstream>

const std::vector<std::string>* SeaMap::Tile(const std::string& folder, const std::string& name) {
    const std::string path = folder + name;
    auto found = m_tiles.find(path);
    if (found == m_tiles.end()) {
        std::optional<std::vector<std::string>> lines;
        std::ifstream file(path, std::ios::binary);
        if (file) {
            lines.emplace();
            std::string line;
            while (std::getline(file, line)) {
                // Tiles written on Windows end their lines with CR LF.
                if (!line.empty() && line.back() == '\r') line.pop_back();
                lines->push_back(std::move(line));
            }
            if (file.bad()) lines.reset();
        }
        found = m_tiles.emplace(path, std::move(lines)).first;
    }
    return found->second ? &*found->second : nullptr;
}
