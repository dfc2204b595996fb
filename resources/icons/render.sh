#!/usr/bin/env bash
# Redraws the PNG sizes of the Kurvex icon from kurvex.svg into the folder
# given (this one by default). Needs rsvg-convert, from librsvg2-bin. The PNGs
# are kept in the repository so that building the program needs no SVG
# renderer; the package check redraws them elsewhere to make sure they still
# match the drawing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
folder=${1:-$here}
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" "$here/kurvex.svg" --output "$folder/kurvex-$size.png"
done
