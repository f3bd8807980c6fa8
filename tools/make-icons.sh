#!/usr/bin/env bash
# Renders the program's icon (resources/desktop/zerudi.svg) at the sizes the
# desktop's icon theme wants, into resources/desktop/icons/<size>/zerudi.png.
# The PNGs are committed, so building needs no SVG renderer; run this again
# after changing the SVG. Needs rsvg-convert (Debian librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../resources/desktop"
for size in 16 24 32 48 64 128 256; do
  mkdir -p "icons/$size"
  rsvg-convert -w "$size" -h "$size" zerudi.svg -o "icons/$size/zerudi.png"
done
echo "icons written to resources/desktop/icons/"
