#!/bin/sh
# Makes the world map picture of the position screen, resources/WorldMap.png,
# from the same GSHHG shorelines as the sea-map tiles (tools/make-seamap.sh).
#
# Rerun (needs GMT and the high-resolution shorelines, for this only; the
# program and its build use the committed picture):
#     apt-get install -y gmt gmt-gshhg-high
#     tools/make-worldmap.sh [output file, default resources/WorldMap.png]
#
# The picture is 579 x 239 pixels, equirectangular and centred on the 180th
# meridian: 446 pixels for 360 degrees of longitude and 212 for 180 degrees of
# latitude, Greenwich at x = 69 and again at x = 515, the equator at y = 116.
# The screen puts the ship's dot on it by those numbers, so they must not
# change. Left of x = 69 and right of x = 515 the map goes on round the
# globe, paler, since no dot is ever drawn there. A pixel is land when at
# least two fifths of the 0.1-degree cells inside it are land or coast; lakes
# are water, as in the sea map. Pure red is left out of the palette: it is
# the colour of the dot.
set -eu
cd "$(dirname "$0")/.."
out=${1:-resources/WorldMap.png}
mkdir -p "$(dirname "$out")"
out=$(cd "$(dirname "$out")" && pwd)/$(basename "$out")
. tools/gshhg-mask.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
gshhg_mask "$work" make-worldmap
cd "$work"
python3 - "$work/mask.bin" "$work/info" "$out" <<'PY'
import struct, sys, zlib
mask_path, info_path, out = sys.argv[1:4]
mask = open(mask_path, "rb").read()

W, H = 579, 239
EQUATOR, GREENWICH, GREENWICH_WEST = 116, 69, 515
KX, KY = 1.238888888888889, 1.1777777777777778  # pixels per degree
TOP, BOTTOM = EQUATOR - 106, EQUATOR + 106     # rows 10 to 221 hold 90 N to 90 S
LEFT = 26                                      # left of it: the latitude labels

# Land cells counted with a summed-area table: any block of cells in O(1).
cols = 3600
sat = [[0] * (cols + 1)]
for r in range(1800):
    row = mask[r * cols:(r + 1) * cols]
    prev = sat[-1]
    acc = 0
    line = [0] * (cols + 1)
    for c in range(cols):
        acc += 1 if row[c] in (1, 2) else 0
        line[c + 1] = prev[c + 1] + acc
    sat.append(line)

def land_cells(r0, r1, c0, c1):  # rows r0..r1-1, columns c0..c1-1, within the grid
    return sat[r1][c1] - sat[r0][c1] - sat[r1][c0] + sat[r0][c0]

def cell_range(lo, hi):  # cells whose centres lie in [lo, hi) tenths
    import math
    return math.ceil(lo - 0.5), math.ceil(hi - 0.5)

def land_fraction(x, y):
    # Longitude east of Greenwich covered by column x, latitude by row y.
    e0 = (x - GREENWICH) / KX
    e1 = (x + 1 - GREENWICH) / KX
    n1 = (EQUATOR - y) / KY
    n0 = (EQUATOR - y - 1) / KY
    r0, r1 = cell_range((90 - min(n1, 90)) * 10, (90 - max(n0, -90)) * 10)
    total = land = 0
    # Columns of the grid start at 180 W; the span may wrap round.
    c0, c1 = cell_range(((e0 + 180) % 360) * 10, ((e0 + 180) % 360) * 10 + (e1 - e0) * 10)
    spans = [(c0, min(c1, cols))] + ([(0, c1 - cols)] if c1 > cols else [])
    for a, b in spans:
        if b > a and r1 > r0:
            land += land_cells(r0, r1, a, b)
            total += (r1 - r0) * (b - a)
    return land / total if total else 0.0

# Palette.
SEA, LAND, SEA_PALE, LAND_PALE, LINE, LINE_PALE, AXIS, MARGIN, TEXT = range(9)
palette = [(0xbf, 0xd9, 0xec), (0xa7, 0xc4, 0x86), (0xe0, 0xec, 0xf4), (0xd2, 0xe0, 0xc4),
           (0x93, 0xb4, 0xcc), (0xc2, 0xd4, 0xe2), (0x4f, 0x72, 0x8c), (0xff, 0xff, 0xff), (0x30, 0x30, 0x30)]
img = [[MARGIN] * W for _ in range(H)]
for y in range(TOP, BOTTOM):
    for x in range(LEFT, W):
        main = GREENWICH <= x < GREENWICH_WEST
        land = land_fraction(x, y) >= 0.4
        img[y][x] = (LAND if land else SEA) if main else (LAND_PALE if land else SEA_PALE)

def column_of(east):  # the pixel of a longitude east of Greenwich, 0-360
    return int(GREENWICH + east * KX)

def row_of(north):
    return int(EQUATOR - north * KY)

# The graticule every 30 degrees; the equator and the meridians 0, 90 and 180
# (labelled below) in the axis colour.
for deg in range(-60, 361, 30):
    x = column_of(deg)
    if LEFT <= x < W:
        axis = deg % 90 == 0 and 0 <= deg <= 360
        for y in range(TOP, BOTTOM):
            main = GREENWICH <= x <= GREENWICH_WEST
            if axis and main:
                img[y][x] = AXIS
            elif y % 2 == 0:
                img[y][x] = LINE if main else LINE_PALE
for lat in range(-60, 61, 30):
    y = row_of(lat)
    for x in range(LEFT, W):
        main = GREENWICH <= x <= GREENWICH_WEST
        if lat == 0 and main:
            img[y][x] = AXIS
        elif x % 2 == 0:
            img[y][x] = LINE if main else LINE_PALE
# A frame round the map.
for x in range(LEFT, W):
    img[TOP - 1][x] = img[BOTTOM][x] = AXIS
for y in range(TOP - 1, BOTTOM + 1):
    img[y][LEFT - 1] = AXIS

# The labels, in a 5 x 7 figure font of our own.
FONT = {
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
}

def text(s, x, y):  # top left corner
    for i, ch in enumerate(s):
        for r, bits in enumerate(FONT[ch]):
            for c, bit in enumerate(bits):
                if bit == "1" and 0 <= x + 6 * i + c < W and 0 <= y + r < H:
                    img[y + r][x + 6 * i + c] = TEXT

def centred(s, x, y):
    text(s, x - (6 * len(s) - 1) // 2, y)

for label, east in (("0", 0), ("90E", 90), ("180", 180), ("90W", 270), ("0", 360)):
    centred(label, column_of(east), BOTTOM + 5)
for label, north in (("90N", 90), ("EQ", 0), ("90S", -90)):
    y = min(max(row_of(north) - 3, 0), H - 7)
    text(label, LEFT - 2 - (6 * len(label) - 1), y)

def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

raw = b"".join(b"\x00" + bytes(row) for row in img)
png = b"\x89PNG\r\n\x1a\n"
png += chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 3, 0, 0, 0))
png += chunk(b"PLTE", b"".join(bytes(c) for c in palette))
png += chunk(b"IDAT", zlib.compress(raw, 9))
png += chunk(b"IEND", b"")
with open(out, "wb") as f:
    f.write(png)
print("make-worldmap: %s, %d x %d pixels" % (out, W, H))
PY
