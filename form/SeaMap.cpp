#include "form/SeaMap.h"

#include <cstddef>

#include "platform/AtomicFile.h"

namespace {

// A tile is 500 rows of 400 cells (about 200 KB); anything much larger is
// not a tile of ours.
constexpr std::size_t kMaxTileBytes = 1u << 20;

}  // namespace

const std::vector<std::string>* SeaMap::Tile(const std::string& folder, const std::string& name) {
    const std::string path = folder + name;
    auto found = m_tiles.find(path);
    if (found == m_tiles.end()) {
        // A FIFO or a device in place of a tile is no tile: the read never
        // blocks, and the position is then not checked, as for a missing tile.
        std::optional<std::vector<std::string>> lines;
        std::string bytes;
        if (ReadSmallFile(path, kMaxTileBytes, bytes) == FileReadStatus::Read) {
            lines.emplace();
            std::size_t start = 0;
            while (start < bytes.size()) {
                std::size_t end = bytes.find('\n', start);
                if (end == std::string::npos) end = bytes.size();
                std::string line = bytes.substr(start, end - start);
                // Tiles written on Windows end their lines with CR LF.
                if (!line.empty() && line.back() == '\r') line.pop_back();
                lines->push_back(std::move(line));
                start = end + 1;
            }
        }
        found = m_tiles.emplace(path, std::move(lines)).first;
    }
    return found->second ? &*found->second : nullptr;
}
