#pragma once
// The position checks are operations of the form (CDeruridaDlg): the land
// check against the sea-map tiles, the change of position since the report
// of three hours earlier, the course and speed made good (Ds, Vs), and the
// two sequences that run them, after the position fields and after a change
// of the observation time. This header names what they share with the
// position screen, which reads the same tiles.
#include <string>

// The tile file and the cell of a position given in tenths of a degree,
// truncated toward zero and without sign (south: southern hemisphere, west:
// western). Empty name when no tile covers the position.
std::string SeaMapTileOf(int latTenths, bool south, int lonTenths, bool west);
