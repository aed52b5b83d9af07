#!/usr/bin/python3
"""Splits the page's face in two parts of one family, told apart by unicode-range: the early part, all
that the title and the first page of the story show (the program waits for it), and the rest, which the
page asks for once the game is ready.

Usage: split_face.py WHOLE FONT EARLY REST RANGES PO_DIR SOURCE[:PAGES]...
WHOLE is the page's whole face (a cut of FONT by subset_font.py); EARLY and REST are cut from FONT.
The early part holds every character of WHOLE below U+3000 (Latin and the signs: an English page needs
nothing more) and those of each SOURCE with their translations (the msgstr of every entry of
PO_DIR/*.po whose msgid the SOURCE holds); a story text (assets/story/*.txt) with :PAGES, those of its
first PAGES pages alone. The rest holds the other characters of WHOLE. RANGES gets
each part's unicode-range as JSON, {"early": "U+20-7E, U+D7, ...", "rest": "..."}: the early part's
characters, and for the rest every code point outside them, so that a character in neither part still
shows (in a fallback face) and the browser never asks for both parts for one character.
"""
import json
import re
import sys
from pathlib import Path

from fontTools.ttLib import TTFont

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'i18n'))
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'story'))
from check_story import story_lines  # noqa: E402  (the story's pages as the message engine turns them)
from messages import read_po  # noqa: E402
from subset_font import cut, measured_characters  # noqa: E402

# FreeType's auto-hinter measures a Latin glyph by the face's Latin letters: every character below the
# CJK blocks stays in the part that has them.
CJK_FROM = 0x3000


def source_text(source):
    story = re.fullmatch(r'(.*\.txt):(\d+)', source)
    if story:
        path = Path(story[1])
        return '\n'.join(line.text for line in story_lines(str(path.parent))
                         if line.screen == path.stem and line.page <= int(story[2]))
    return Path(source).read_text(encoding='utf-8')


def translations(po_dir, text):
    found = set()
    for catalogue in sorted(Path(po_dir).glob('*.po')):
        for entry in read_po(catalogue):
            if entry.msgid and entry.msgstr and not entry.obsolete and entry.msgid in text:
                found |= set(entry.msgstr)
    return found


def css_range(code_points):
    """Code points as a CSS unicode-range: runs as ranges, single ones alone."""
    runs = []
    for point in sorted(code_points):
        if runs and runs[-1][1] == point - 1:
            runs[-1][1] = point
        else:
            runs.append([point, point])
    return ', '.join('U+%X' % a if a == b else 'U+%X-%X' % (a, b) for a, b in runs)


def main():
    whole, font, early_out, rest_out, ranges_out, po_dir, *sources = sys.argv[1:]
    has = {chr(c) for c in TTFont(whole).getBestCmap()}
    text = '\n'.join(source_text(source) for source in sources)
    early = {c for c in has if ord(c) < CJK_FROM} | (has & (set(text) | translations(po_dir, text)))
    rest = has - early
    # Each part drawn to the pixels the whole face draws: the same measuring characters in both.
    measured = ''.join(sorted(measured_characters(whole)))
    cut(font, early_out, ''.join(sorted(early)) + measured)
    cut(font, rest_out, ''.join(sorted(rest)) + measured)
    early_points = {ord(c) for c in early}
    outside = set(range(0x110000)) - early_points
    Path(ranges_out).write_text(json.dumps({'early': css_range(early_points), 'rest': css_range(outside)}) + '\n')


if __name__ == '__main__':
    main()
