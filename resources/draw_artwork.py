#!/usr/bin/env python3
"""Writes the SVG drawings of Orvaline's artwork.

    draw_artwork.py MASTER_SVG WORK_DIR

MASTER_SVG receives the scalable sun, the program's icon: twelve pointed
rays, a white ring, the disc. WORK_DIR receives the drawings that
make-artwork.sh turns into the other images:

    sun-medium.svg   the sun redrawn for 48 and 64 pixels: eight broader rays
    sun-16.svg       the sun pixel by pixel, no ring, for the 16-colour icons
    sun-32.svg
    question-red.svg    the input window's question mark, pixel by pixel,
    question-green.svg  32 x 32
    question-mono.svg
    question-red-16.svg the red question mark pixel by pixel, 16 x 16
    question-large.svg  the red question mark drawn to scale, for 48 pixels
                        and more
    banner.svg          the About window's title banner, 400 x 25
    banner@2x.svg       the same banner drawn at 800 x 50 for screens with
                        twice as many pixels

The output depends only on this file: coordinates are written with a fixed
number of decimals, so two runs give the same bytes.
"""

import math
import sys
from pathlib import Path

BLACK = "#000000"
WHITE = "#ffffff"
YELLOW = "#ffdc00"
RED = "#e00000"
DARK_GREEN = "#006400"


def num(value):
    """A coordinate as fixed text: three decimals, trailing zeros dropped."""
    text = f"{value:.3f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def polar(cx, cy, radius, degrees):
    """The point at `radius` from the centre, `degrees` clockwise from the top."""
    a = math.radians(degrees)
    return cx + radius * math.sin(a), cy - radius * math.cos(a)


def svg(size, body, view=None):
    view = view if view is not None else size
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
        f'viewBox="0 0 {num(view)} {num(view)}">\n'
        + "".join(f"  {line}\n" for line in body)
        + "</svg>\n"
    )


# ---------------------------------------------------------------- vector sun

def ray_path(c, base, tip, degrees, half_width):
    """A pointed ray: a triangle whose base hides under the ring or disc."""
    left = polar(c, c, base, degrees - half_width)
    point = polar(c, c, tip, degrees)
    right = polar(c, c, base, degrees + half_width)
    return "M{} {}L{} {}L{} {}Z".format(*map(num, (*left, *point, *right)))


def vector_sun(size, rays, long_tip, short_tip, base, half_width, ring, disc,
               stroke):
    """The sun with its white ring; rays alternate long and short."""
    c = size / 2
    paths = "".join(
        ray_path(c, base, long_tip if i % 2 == 0 else short_tip, i * 360 / rays,
                 half_width)
        for i in range(rays))
    line = f'stroke="{BLACK}" stroke-width="{num(stroke)}"'
    body = [
        "<!-- Orvaline: the sun -->",
        f'<path d="{paths}" fill="{YELLOW}" {line} stroke-linejoin="miter" '
        'stroke-miterlimit="12"/>',
        f'<circle cx="{num(c)}" cy="{num(c)}" r="{num(ring)}" fill="{WHITE}" {line}/>',
        f'<circle cx="{num(c)}" cy="{num(c)}" r="{num(disc)}" fill="{YELLOW}" {line}/>',
    ]
    return svg(size, body)


def master_sun():
    return vector_sun(256, rays=12, long_tip=114, short_tip=95, base=62,
                      half_width=12.5, ring=73, disc=54, stroke=5.5)


def sun_medium():
    return vector_sun(48, rays=8, long_tip=21.2, short_tip=19, base=11.6,
                      half_width=20, ring=12.4, disc=8.4, stroke=1.4)


# ------------------------------------------------------------ pixel pictures

class Pixels:
    """A small picture made pixel by pixel, for the 16-colour icons.

    Each pixel holds a colour or None (transparent). `svg` writes it as one
    rectangle per run of a colour along a row, so that rsvg-convert gives
    back exactly these pixels at 1:1.
    """

    def __init__(self, size):
        self.size = size
        self.px = [[None] * size for _ in range(size)]

    def set(self, cells, colour):
        for x, y in cells:
            if 0 <= x < self.size and 0 <= y < self.size:
                self.px[y][x] = colour

    def svg(self, comment):
        body = [f"<!-- {comment} -->", '<g shape-rendering="crispEdges">']
        for y, row in enumerate(self.px):
            x = 0
            while x < self.size:
                colour, run = row[x], 1
                while x + run < self.size and row[x + run] == colour:
                    run += 1
                if colour is not None:
                    body.append(f'  <rect x="{x}" y="{y}" width="{run}" height="1" '
                                f'fill="{colour}"/>')
                x += run
        body.append("</g>")
        return svg(self.size, body)


def covered(size, test, samples=4):
    """The pixels whose area lies at least half inside the region `test`."""
    cells = set()
    for y in range(size):
        for x in range(size):
            hits = sum(test(x + (i + 0.5) / samples, y + (j + 0.5) / samples)
                       for j in range(samples) for i in range(samples))
            if 2 * hits >= samples * samples:
                cells.add((x, y))
    return cells


def neighbours(x, y):
    return ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1))


def edge(cells):
    """The cells of `cells` that touch, side by side, a cell outside it."""
    return {c for c in cells if any(n not in cells for n in neighbours(*c))}


def halo(cells):
    """The cells outside `cells` that touch it side by side."""
    return {n for c in cells for n in neighbours(*c) if n not in cells}


def octants(offsets):
    """The offsets, from the centre pixel, repeated in the eight directions."""
    out = set()
    for dx, dy in offsets:
        for x, y in ((dx, dy), (dy, dx)):
            out |= {(x, y), (-x, y), (x, -y), (-x, -y)}
    return out


def pixel_sun(size, centre, disc, straight, slanting, slant_tip):
    """The small sun, pixel by pixel: pointed rays outlined in black round
    a disc outlined in black, without the ring.

    `straight` gives the half-widths of the upward ray, row by row from its
    tip (at `len(straight)` pixels above the disc's top) inwards;
    `slanting` gives, for the ray up and to the left, the widths either side
    of the diagonal, pixel by pixel from its tip, which lies `slant_tip`
    pixels left of and above the centre, inwards. Both are repeated
    round the sun in the eight directions."""
    c = centre
    radius = disc
    top = -int(radius) - len(straight)
    ray = [(dx, top + i) for i, hw in enumerate(straight) for dx in range(-hw, hw + 1)]
    for i, hw in enumerate(slanting):
        t = slant_tip - i
        for k in range(hw + 1):
            ray += [(-t, -t + k), (-t + k, -t)]
    disc_cells = covered(size, lambda x, y: math.hypot(x - c - 0.5, y - c - 0.5) < radius)
    shape = disc_cells | {(c + dx, c + dy) for dx, dy in octants(ray)}
    pic = Pixels(size)
    pic.set(halo(shape), BLACK)
    pic.set(shape, YELLOW)
    pic.set(edge(disc_cells), BLACK)
    return pic.svg(f"Orvaline: the sun, {size} pixels")


# The 16 pixel sun: "o" yellow, "#" black. Every pixel that touches the
# drawing side by side is black too, which outlines the rays.
TINY_SUN = """
...............
.......o.......
..o...ooo...o..
...o.#####.o...
....#ooooo#....
...#ooooooo#...
..o#ooooooo#o..
.oo#ooooooo#oo.
..o#ooooooo#o..
...#ooooooo#...
....#ooooo#....
...o.#####.o...
..o...ooo...o..
.......o.......
...............
"""


def cells_of(drawing, mark, left=0, top=0):
    rows = drawing.strip("\n").splitlines()
    return {(left + x, top + y) for y, row in enumerate(rows)
            for x, ch in enumerate(row) if ch == mark}


def tiny_sun():
    yellow, black = cells_of(TINY_SUN, "o"), cells_of(TINY_SUN, "#")
    pic = Pixels(16)
    pic.set(halo(yellow | black) | black, BLACK)
    pic.set(yellow, YELLOW)
    return pic.svg("Orvaline: the sun, 16 pixels")


# The question mark, 12 columns by 18 rows.
QUESTION_MARK = """
....####....
..########..
.##########.
####....####
####....####
####....####
........####
.......####.
......####..
.....####...
....####....
....####....
....####....
............
............
....####....
....####....
....####....
"""


def question(mark, disc, rim):
    """A question mark on a disc, 32 x 32; `rim` is the rim colour or None."""
    size, centre = 32, 16
    disc_cells = covered(size, lambda x, y: math.hypot(x - centre, y - centre) < 15.9)
    pic = Pixels(size)
    pic.set(disc_cells, disc)
    if rim is not None:
        pic.set(edge(disc_cells), rim)
    rows = QUESTION_MARK.strip("\n").splitlines()
    left, top = (size - len(rows[0])) // 2, (size - len(rows)) // 2
    pic.set(cells_of(QUESTION_MARK, "#", left, top), mark)
    return pic.svg("Orvaline: the input window's question mark")


# The question mark for 16 pixels, 6 columns by 8 rows.
SMALL_QUESTION_MARK = """
.####.
##..##
....##
...##.
..##..
..##..
......
..##..
"""


def small_question():
    """The red question mark on a white disc with a black rim, 16 x 16."""
    size, centre = 16, 8
    disc_cells = covered(size, lambda x, y: math.hypot(x - centre, y - centre) < 7.9)
    pic = Pixels(size)
    pic.set(disc_cells, WHITE)
    pic.set(edge(disc_cells), BLACK)
    rows = SMALL_QUESTION_MARK.strip("\n").splitlines()
    left, top = (size - len(rows[0])) // 2, (size - len(rows)) // 2
    pic.set(cells_of(SMALL_QUESTION_MARK, "#", left, top), RED)
    return pic.svg("Orvaline: the input window's question mark, 16 pixels")


def large_question():
    """The red question mark on a white disc with a black rim, drawn to scale:
    the hook and stem as one broad stroke, the dot as a disc, in the
    proportions of the 32 pixel drawing."""
    body = [
        "<!-- Orvaline: the input window's question mark -->",
        f'<circle cx="128" cy="128" r="122" fill="{WHITE}" stroke="{BLACK}" '
        'stroke-width="9"/>',
        f'<path d="M76 96A52 52 0 1 1 156 140Q128 156 128 178" fill="none" '
        f'stroke="{RED}" stroke-width="34" stroke-linecap="butt" stroke-linejoin="round"/>',
        f'<rect x="111" y="196" width="34" height="34" fill="{RED}"/>',
    ]
    return svg(256, body)


# ------------------------------------------------------------------- banner

BANNER_FONT = "DejaVu Sans"


def banner(scale=1):
    """The About window's title: 400 x 25, "Orvaline" in bold yellow letters
    outlined in near-black, on a grey ground that darkens slightly downwards.
    The letters are drawn by rsvg-convert with the font above. `scale` gives
    the pixels per unit: the drawing stays the same, only finer."""
    body = [
        "<!-- Orvaline: the About window's title banner -->",
        '<defs><linearGradient id="ground" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#8c8c8c"/>'
        '<stop offset="1" stop-color="#6e6e6e"/></linearGradient></defs>',
        '<rect width="400" height="25" fill="url(#ground)"/>',
        f'<text x="200" y="19.5" text-anchor="middle" font-family="{BANNER_FONT}" '
        'font-weight="bold" font-size="19" letter-spacing="1" '
        f'fill="{YELLOW}" stroke="#1e1e1e" stroke-width="3" stroke-linejoin="round" '
        'paint-order="stroke">Orvaline</text>',
    ]
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{400 * scale}" '
        f'height="{25 * scale}" viewBox="0 0 400 25">\n'
        + "".join(f"  {line}\n" for line in body)
        + "</svg>\n"
    )


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: draw_artwork.py MASTER_SVG WORK_DIR")
    master, work = Path(sys.argv[1]), Path(sys.argv[2])
    work.mkdir(parents=True, exist_ok=True)
    drawings = {
        "sun-medium.svg": sun_medium(),
        "sun-32.svg": pixel_sun(32, 15, disc=7.6, straight=[0, 0, 1, 1, 2, 2],
                                slanting=[0, 0, 1, 1, 2], slant_tip=10),
        "sun-16.svg": tiny_sun(),
        "question-red.svg": question(RED, WHITE, BLACK),
        "question-green.svg": question(WHITE, DARK_GREEN, None),
        "question-mono.svg": question(BLACK, WHITE, BLACK),
        "question-red-16.svg": small_question(),
        "question-large.svg": large_question(),
        "banner.svg": banner(),
        "banner@2x.svg": banner(2),
    }
    master.write_text(master_sun(), encoding="utf-8")
    for name, text in drawings.items():
        (work / name).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
