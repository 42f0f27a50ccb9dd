#!/bin/bash
# Regenerates Orvaline's artwork in this directory from draw_artwork.py.
#
# Needs, from Debian: python3, librsvg2-bin (rsvg-convert), imagemagick
# (convert) and fonts-dejavu-core.
# Building the program does not run this: its outputs are committed.
# Two runs give the same bytes: no timestamps, no metadata.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in python3 rsvg-convert convert fc-match; do
    command -v "$tool" >/dev/null || { echo "make-artwork.sh: $tool is missing" >&2; exit 1; }
done
case "$(fc-match -f '%{file}' 'DejaVu Sans:bold')" in
    */DejaVuSans-Bold.ttf) ;;
    *) echo "make-artwork.sh: the DejaVu Sans Bold font is missing" >&2; exit 1 ;;
esac

# PNG without dates, text chunks or other metadata. $1: input, $2: output with
# its ImageMagick format prefix (PNG32: full colour, PNG8: palette).
png() {
    convert "$1" -strip -define png:exclude-chunks=date,time,tIME,zTXt,tEXt,iTXt \
        +set date:create +set date:modify "$2"
}

python3 -B "$here/draw_artwork.py" "$here/sun.svg" "$work"
mkdir -p "$here/icons"

# The sun in full colour: the master for the large sizes, a drawing with
# fewer, broader rays for 48 and 64 pixels.
for size in 128 256; do
    rsvg-convert -w "$size" -h "$size" "$here/sun.svg" -o "$work/sun-$size.png"
done
for size in 48 64; do
    rsvg-convert -w "$size" -h "$size" "$work/sun-medium.svg" -o "$work/sun-$size.png"
done
for size in 48 64 128 256; do
    png "$work/sun-$size.png" "PNG32:$here/icons/sun-$size.png"
done

# The 16-colour images, drawn pixel by pixel: palette PNGs. (The drawing script also draws the
# green and the black-and-white question marks of the classic icon; the program uses neither.)
for pair in sun-16:sun-16 sun-32:sun-32 question-red:question-red-32; do
    drawing=${pair%%:*} name=${pair#*:}
    rsvg-convert "$work/$drawing.svg" -o "$work/$name.png"
    png "$work/$name.png" "PNG8:$here/icons/$name.png"
done
# The input window's question mark at the sun's other sizes: 16 pixel by pixel, the larger ones
# drawn to scale.
rsvg-convert "$work/question-red-16.svg" -o "$work/question-red-16.png"
png "$work/question-red-16.png" "PNG8:$here/icons/question-red-16.png"
for size in 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" "$work/question-large.svg" -o "$work/question-red-$size.png"
    png "$work/question-red-$size.png" "PNG32:$here/icons/question-red-$size.png"
done
# The About window's banner: exactly 400 x 25, JPEG, no chroma subsampling so
# that the yellow letters keep sharp edges.
# The same banner drawn at 800 x 50 for screens with twice as many pixels.
for name in banner banner@2x; do
    rsvg-convert "$work/$name.svg" -o "$work/$name.png"
    convert "$work/$name.png" -background '#808080' -alpha remove -alpha off -strip \
        -quality 92 -sampling-factor 1x1 -interlace none "$here/$name.jpg"
done
