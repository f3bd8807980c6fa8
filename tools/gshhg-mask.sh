# Sourced by make-seamap.sh and make-worldmap.sh: the one land mask both are
# drawn from. gshhg_mask WORK NAME writes WORK/mask.bin, the GSHHG
# high-resolution shorelines as 3600 x 1800 cells of 0.1 degree, one byte a
# cell, north row first, from 180 W eastwards: 0 ocean, 1 land, 2 lake shore
# or coast, 3 lake (counted as water). It stops with NAME in the message when
# GMT is missing or the grid is not that whole globe, which would shift every
# picture drawn from it.
gshhg_mask() {
  work=$1 name=$2
  command -v gmt >/dev/null || { echo "$name: gmt is missing (apt-get install gmt gmt-gshhg-high)" >&2; exit 1; }
  (
    cd "$work"  # GMT leaves its history file in the current folder
    gmt grdlandmask -Rd -I6m -r -Dh -N0/1/3/1/3 -E2/2/2/2 -G"$work/mask.nc"
    gmt grdinfo -C "$work/mask.nc" > "$work/info"
    gmt grd2xyz "$work/mask.nc" -ZTLc > "$work/mask.bin"
  )
  python3 - "$work/mask.bin" "$work/info" "$name" <<'PY'
import sys
mask_path, info_path, name = sys.argv[1:4]
info = open(info_path).read().split()
want = ["-180", "180", "-90", "90", "0", "3", "0.1", "0.1", "3600", "1800"]
if info[1:11] != want:
    sys.exit(name + ": unexpected grid " + " ".join(info[1:11]))
mask = open(mask_path, "rb").read()
if len(mask) != 3600 * 1800 or set(mask) - {0, 1, 2, 3}:
    sys.exit(name + ": the mask is not 3600 x 1800 cells of 0-3")
PY
}
