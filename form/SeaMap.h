#pragma once
// The sea-map tiles: the land/sea mask of the globe in 0.1-degree cells, in
// 33 text files of the folder SeaMap beside the program. Each tile is read
// the first time a position falls in it and kept, so that the check run on
// every change of the position does not read megabytes of text again.
#include <map>
#include <optional>
#include <string>
#include <vector>

class SeaMap {
  public:
    // The lines of tile file name in folder (line ends stripped), or null
    // when the file cannot be read; a failed read is not retried.
    const std::vector<std::string>* Tile(const std::string& folder, const std::string& name);

  private:
    std::map<std::string, std::optional<std::vector<std::string>>> m_tiles;  // by folder + name
};
