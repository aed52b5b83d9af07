#!/usr/bin/python3
"""Lays every picture of assets/pictures out on one PNG with its name, for review.

usage: contact_sheet.py [output.png] [name-prefix ...]
Transparent areas show as a grey checkerboard.  Pictures larger than 320 px
are shown at half size (marked "1/2") so the whole set fits on a screen.
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PICTURES = os.path.join(ROOT, "assets", "pictures")
SHEET_WIDTH = 1700
GAP = 14
LABEL = 16


def checkerboard(w, h, cell=8):
    board = Image.new("RGB", (w, h), (236, 236, 236))
    d = ImageDraw.Draw(board)
    for y in range(0, h, cell):
        for x in range((y // cell) % 2 * cell, w, 2 * cell):
            d.rectangle([x, y, x + cell - 1, y + cell - 1], fill=(200, 200, 200))
    return board


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "contact-sheet.png"
    prefixes = tuple(sys.argv[2:])
    with open(os.path.join(PICTURES, "pictures.tsv"), encoding="utf-8") as tsv:
        names = [line.split("\t")[0] for line in tsv if line.strip()]
    names = [n for n in names if not prefixes or n.startswith(prefixes)]
    font = ImageFont.truetype("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 12)

    tiles, x, y, row_h = [], GAP, GAP, 0
    for name in names:
        im = Image.open(os.path.join(PICTURES, name + ".gif")).convert("RGBA")
        if max(im.size) > 320:
            im = im.resize((im.width // 2, im.height // 2), Image.LANCZOS)
            name += " (1/2)"
        w = max(im.width, round(font.getlength(name.replace("sozai_", "s_"))))
        if x + w > SHEET_WIDTH - GAP:
            x, y, row_h = GAP, y + row_h + GAP, 0
        tiles.append((name, im, x, y))
        x += w + GAP
        row_h = max(row_h, im.height + LABEL)
    sheet = Image.new("RGB", (SHEET_WIDTH, y + row_h + GAP), (255, 255, 255))
    d = ImageDraw.Draw(sheet)
    for name, im, x, y in tiles:
        back = checkerboard(im.width, im.height)
        back.paste(im, (0, 0), im)
        sheet.paste(back, (x, y))
        d.text((x, y + im.height + 1), name.replace("sozai_", "s_"), fill=(0, 0, 0), font=font)
    sheet.save(out)


if __name__ == "__main__":
    main()
