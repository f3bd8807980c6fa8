#pragma once
// The position checks are operations of the form (CDeruridaDlg): the land
// check against the sea-map tiles, the change of position since the report
// of three hours earlier, the course and speed made good (Ds, Vs), and the
// two sequences that run them, after the position fields and after a change
// of the observation time. This header names what they share with the
// position screen, which reads the same tiles.
#include <string>

class SeaMap;

// The tile file and the cell of a position given in tenths of a degree,
// truncated toward zero and without sign (south: southern hemisphere, west:
// western). Empty name when no tile covers the position.
std::string SeaMapTileOf(int latTenths, bool south, int lonTenths, bool west);

// A position as the fields hold it: degrees and minutes as typed (trimmed),
// the hemispheres as buttons.
struct SeaMapPosition {
    std::string latDegrees, latMinutes, lonDegrees, lonMinutes;
    bool south = false, west = false;
};

// The cell of position within tileName, counted from the tile's western and
// northern edges.
void SeaMapCellOf(const std::string& tileName, const SeaMapPosition& position, int& column, int& row);

// What the tiles say about a position whose four parts are all present.
enum class SeaMapLand {
    Sea,         // the cell is "0", or no tile covers the position
    OutOfRange,  // beyond 90 deg or 180 deg: nothing is read
    NoMap,       // the tile cannot be read, or is too short for the cell
    Land,        // land or coast
};

// The land check of position on the tiles of folder (ending in "/"),
// through the tiles already read into seaMap.
SeaMapLand SeaMapLandOf(SeaMap& seaMap, const std::string& folder, const SeaMapPosition& position);

// The folder of the sea-map tiles beside the program (programFolder ends in "/").
std::string SeaMapFolder(const std::string& programFolder);
