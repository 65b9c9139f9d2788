#!/usr/bin/env bash
# Regenerates the committed raster pictures from their SVG sources. A maintainer step: the
# build only packs the rendered files, so it needs none of these tools.
#
# Needs the Debian packages librsvg2-bin (rsvg-convert), libjpeg-turbo-progs (cjpeg, djpeg),
# imagemagick (convert) and optipng:
#   apt-get install librsvg2-bin libjpeg-turbo-progs imagemagick optipng
set -euo pipefail
cd "$(dirname "$0")"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# jpeg SVG OUT WIDTH HEIGHT: renders SVG at WIDTH x HEIGHT into the JPEG OUT. Full-resolution
# colour (no chroma subsampling) keeps the one-pixel red and green marks of the schematic red
# and green; the picture has no transparency, so flattening on black changes nothing.
jpeg() {
  rsvg-convert -w "$4" -h "$5" "$2" -o "$work/$1.png"
  convert "$work/$1.png" -background black -flatten ppm:- |
    cjpeg -quality "$6" -sample 1x1 -optimize -outfile "$3"
}

# decoded JPEG OUT: the pixels that JPEG decodes to (libjpeg's default integer transform, as
# the program's decoder), stored losslessly as a PNG. The program carries the schematic so,
# because the main window's first frame shows it; pictures_test checks that the two agree.
decoded() {
  djpeg -dct int -outfile "$work/decoded.ppm" "$1"
  optipng -quiet -o2 -clobber -out "$2" "$work/decoded.ppm"
}

jpeg schematic    schematic.svg schematic.jpg    280 298 92
jpeg schematic2x  schematic.svg schematic@2x.jpg 560 596 92
jpeg banner       banner.svg    banner.jpg       330 55  92
jpeg banner2x     banner.svg    banner@2x.jpg    660 110 92
decoded schematic.jpg    schematic.png
decoded schematic@2x.jpg schematic@2x.png

for size in 16 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" icon.svg -o "icon-$size.png"
  # Without loss, to a palette (each size has fewer than 256 colours): it decodes faster.
  optipng -quiet -o2 "icon-$size.png"
done
