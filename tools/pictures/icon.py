#!/usr/bin/python3
"""Draws the game's icon: the head of the heroine リンネ on a pink tile, in every size a desktop's
menus, task bars and file managers ask for, and as a scalable SVG.

    /usr/bin/python3 tools/pictures/icon.py --id APP_ID --sizes N... [--out DIR]

writes DIR/<N>x<N>/APP_ID.png for each size N and DIR/scalable/APP_ID.svg (DIR defaults to
app/desktop/icons, laid out as the hicolor theme is, less its "apps" level).  The id and the sizes are
the build's (APP_ID and ICON_SIZES in CMakeLists.txt): `cmake --build <build-dir> --target
desktop-icons` passes them.  The output is the same byte for byte on every run.

    /usr/bin/python3 tools/pictures/icon.py --web DIR

writes the web page's icons instead, DIR/icon-<N>.png for each size in WEB_SIZES (DIR defaults to
app/web/page/icons): the tab's icon (32) and the sizes a browser asks of an installable page.

From 32 px up the icon is the game's own face of リンネ (figures.face), and the SVG is that same drawing
written as shapes.  Below 32 px that face's eyes, lashes and zigzag fringe melt into a blur, so the small
sizes draw a plainer head whose edges fall on whole pixels.
"""
import argparse
import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from figures import CAST, SKIN, face
from paint import OUTLINE, Canvas, SvgCanvas

WEB_SIZES = (32, 192, 512)
SMALLEST_FULL = 32
SVG_SIZE = 256

TILE, RING = CAST["rinne"]["tint"], CAST["rinne"]["outfit"]


def full_icon(c, n):
    """The icon on an n x n canvas (a bitmap Canvas or an SvgCanvas)."""
    k = n / 64
    c.rect((2 * k, 2 * k, 62 * k, 62 * k), TILE, RING, max(1, 2.5 * k), radius=13 * k)
    face(c, 29 * k, 33 * k, 21 * k, "rinne")


def small_icon(c, n):
    """The plain head for 16 to 24 px, laid out on a 16 x 16 grid and snapped to whole pixels."""
    u = n / 16

    def px(v):
        return math.floor(v * u + 0.5)

    def box(x0, y0, x1, y1):
        return px(x0), px(y0), px(x1), px(y1)

    def pts(points):
        return [(px(x), px(y)) for x, y in points]

    look = CAST["rinne"]
    hair = look["hair"]
    c.rect(box(0, 0, 16, 16), TILE, RING, 1, radius=3.5 * u)
    c.polygon(pts([(11, 3), (14.5, 5), (15, 10), (14, 14.5), (12.5, 10), (11, 7)]), hair, OUTLINE, 1)
    c.ellipse(box(2, 2, 14, 12), hair, OUTLINE, 1)
    c.ellipse(box(3.5, 5, 12.5, 14.5), SKIN, OUTLINE, 1)
    # A straight fringe and a lock down each cheek, so the face reads as framed by hair.
    c.polygon(pts([(3, 4), (13, 4), (13, 8), (11, 7), (8, 8), (5, 7), (3, 8)]), hair)
    for x in (3, 11):
        c.rect(box(x, 6, x + 2, 12), hair)
    # Both eyes the same whole number of pixels wide, or the face looks lopsided.
    eye_w = max(1, round(u))
    for x in (6, 9):
        c.rect((px(x), px(9), px(x) + eye_w, px(11)), (30, 60, 50))
    for side in (8.5, 13.5):
        c.polygon(pts([(11, 3), (side, 1), (side, 5)]), look["extra_colour"])


def draw(c, n):
    (full_icon if n >= SMALLEST_FULL else small_icon)(c, n)


def bitmap(n):
    c = Canvas(n, n)
    draw(c, n)
    return c.result()


def svg():
    c = SvgCanvas(SVG_SIZE, SVG_SIZE)
    full_icon(c, SVG_SIZE)
    return c.result()


def png_path(out, app_id, n):
    return os.path.join(out, f"{n}x{n}", app_id + ".png")


def svg_path(out, app_id):
    return os.path.join(out, "scalable", app_id + ".svg")


def web_path(out, n):
    return os.path.join(out, f"icon-{n}.png")


def save(image, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # No text chunks or time: the same drawing gives the same file.
    image.save(path, "PNG", optimize=False)


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    if argv[:1] == ["--web"]:
        out = argv[1] if len(argv) > 1 else os.path.join(root, "app", "web", "page", "icons")
        for n in WEB_SIZES:
            save(bitmap(n), web_path(out, n))
            # Every visit to the page keeps them: packed as tight as the same pixels go.
            subprocess.run(["optipng", "-quiet", "-o7", "-strip", "all", web_path(out, n)], check=True)
        return
    parser = argparse.ArgumentParser(description="Draws the desktop icon in each size and as an SVG.")
    parser.add_argument("--id", required=True, help="the application id the files are named after")
    parser.add_argument("--sizes", required=True, type=int, nargs="+", help="the sizes in pixels")
    parser.add_argument("--out", default=os.path.join(root, "app", "desktop", "icons"))
    args = parser.parse_args(argv)
    for n in args.sizes:
        image = bitmap(n)
        assert image.size == (n, n)
        save(image, png_path(args.out, args.id, n))
    os.makedirs(os.path.dirname(svg_path(args.out, args.id)), exist_ok=True)
    with open(svg_path(args.out, args.id), "w", encoding="utf-8", newline="\n") as f:
        f.write(svg())


if __name__ == "__main__":
    main(sys.argv[1:])
