#!/bin/sh
# Makes the 33 sea-map tiles of resources/SeaMap/ from the GSHHG shorelines.
#
# Rerun (needs GMT and the high-resolution shorelines, for this only; the
# program and its build use the committed tiles):
#     apt-get install -y gmt gmt-gshhg-high
#     tools/make-seamap.sh [output folder, default resources/SeaMap]
#
# The mask has 0.1-degree cells, cell-registered, top row at 90 N and first
# column at 180 W: 0 sea, 1 land, 2 coast, 3 lake. A tile character "0" is
# sea, any other land or coast; a lake counts as sea, since a ship on the
# Great Lakes or the Caspian reports like one at sea.
#
# The form finds a cell from the truncated tenths of a degree, counted from
# the tile's northern and western edges: for a south or east position that is
# the cell itself, but for a north or west one (counting back towards the
# edge) it is one cell further on, so those rows and columns hold the mask
# shifted by one. Where a north and a south position, or a west and an east
# one, meet in the same character (the equator, the prime meridian, the 180th
# meridian), it holds land when either cell is land or coast.
set -eu
cd "$(dirname "$0")/.."
out=${1:-resources/SeaMap}
mkdir -p "$out"
out=$(cd "$out" && pwd)
. tools/gshhg-mask.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
gshhg_mask "$work" make-seamap
cd "$work"
python3 - "$work/mask.bin" "$work/info" "$out" <<'PY'
import os, sys
mask_path, info_path, out = sys.argv[1:4]
mask = open(mask_path, "rb").read()

def code(rows, cols):
    for r in rows:
        for c in cols:
            v = mask[r * 3600 + c % 3600]
            if v in (1, 2):
                return str(v)
    return "0"

def rows_of(band):
    # Mask rows read by tile row r.
    if band == "N90":   # north: row 900 - tenths, cell one row nearer the pole
        return 500, lambda r: [max(r - 1, 0)]
    if band == "N40":   # north above the equator row, south below it
        return 500, lambda r: [499 + r] if r < 400 else [899, 900] if r == 400 else [500 + r]
    if band == "S10":
        return 500, lambda r: [1000 + r]
    return 300, lambda r: [1500 + r]  # S60

def cols_of(name, width):
    side, deg = name[0], int(name[1:4])
    base = 1800 - 10 * deg if side == "W" else 1800 + 10 * deg
    if name == "W020" or name == "W000":  # west of the prime meridian, then east
        meridian = 1800 - base
        return lambda c: [base + c - 1] if c < meridian else [1799, 1800] if c == meridian else [base + c]
    if name == "W180":
        return lambda c: [3599, 0] if c == 0 else [c - 1]
    if side == "W":
        return lambda c: [base + c - 1]
    return lambda c: [base + c]

tiles = []
for band in ("N90", "N40", "S10"):
    for lon in ("W180", "W140", "W100", "W060", "W020", "E020", "E060", "E100", "E140"):
        tiles.append((lon, band, 400))
for lon in ("W180", "W120", "W060", "W000", "E060", "E120"):
    tiles.append((lon, "S60", 600))
for lon, band, width in tiles:
    height, rows = rows_of(band)
    cols = cols_of(lon, width)
    colmap = [cols(c) for c in range(width)]
    with open(os.path.join(out, lon + band + ".src"), "w", newline="\n") as f:
        for r in range(height):
            rr = rows(r)
            f.write("".join(code(rr, cc) for cc in colmap) + "\n")
print("make-seamap: %d tiles in %s" % (len(tiles), out))
PY
