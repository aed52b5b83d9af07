#!/usr/bin/python3
"""Cuts the game's Gothic face down to the characters the game can show.

Usage: subset_font.py [--family NAME] [--rendered-like FACE] [--only] FONT OUTPUT SOURCE...
OUTPUT ending in .woff2 is for the web page; .ttf is built into the desktop program, where a face of a
few hundred glyphs costs the process a fraction of the pages the whole 4 MB file does as its glyphs are
drawn. --family renames the face, so that it never stands in for the installed one of the same name.
--rendered-like keeps, beside the sources' characters, those of FACE (another cut of FONT) that a
rasteriser measures the face by, so that the two cuts draw the same glyphs to the same pixels.
Every character of every SOURCE file (the story text, the screens' code, the page's own files, the
translations in po/*.po) is kept,
with printable ASCII and the full-width digits and signs a counter or message may build at run time
(with --only, the sources' characters alone: a cut for what one view shows, as the title's).
Outlines, hinting and metrics are kept as they are: text looks the same in either face.
"""
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont


def characters(paths, built_at_run_time=True):
    kept = set()
    if built_at_run_time:
        kept |= {chr(c) for c in range(0x20, 0x7F)}
        kept |= {chr(c) for c in range(0xFF01, 0xFF5F)}  # full-width forms
        kept |= set('　、。・ー「」『』（）！？…×')
    for path in paths:
        for file in sorted(Path(path).rglob('*')) if Path(path).is_dir() else [Path(path)]:
            if file.is_file() and file.suffix in {'.txt', '.cpp', '.h', '.html', '.js', '.po'}:
                kept |= set(file.read_text(encoding='utf-8'))
    return ''.join(sorted(c for c in kept if c.isprintable() or c == '\u3000'))


# FreeType's auto-hinter (the browser's rasteriser for a web face) sets a face's Han blue zones and stem
# widths from whichever of these characters the face has: two cuts with different ones among them draw
# the same glyph a pixel apart here and there.
MEASURED_BY = ('田囗'
               '他们你來們到和地对對就席我时時會来為能舰說说这這齊军同已愿既星是景民照现現理用置要軍那配里開雷露面顾'
               '个为人他以们你來個們到和大对對就我时時有来為要說说主些因它想意理生當看着置者自著裡过还进進過道還里面')


def measured_characters(face):
    cmap = TTFont(face).getBestCmap()
    return {c for c in MEASURED_BY if ord(c) in cmap}


def rename(font, family):
    for record in font['name'].names:
        if record.nameID in (1, 4, 16):
            record.string = family
        elif record.nameID == 6:
            record.string = family.replace(' ', '')


def cut(font, output, text, family=None):
    """FONT cut down to the characters of TEXT, saved as OUTPUT (WOFF2 by its name)."""
    options = subset.Options()
    options.flavor = 'woff2' if output.endswith('.woff2') else None
    options.layout_features = ['*']
    options.name_IDs = ['*']
    options.notdef_outline = True
    loaded = subset.load_font(font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(loaded)
    if family:
        rename(loaded, family)
    subset.save_font(loaded, output, options)


def main():
    args = sys.argv[1:]
    family = like = None
    only = False
    while args[:1] in (['--family'], ['--rendered-like'], ['--only']):
        flag = args.pop(0)
        if flag == '--only':
            only = True
        elif flag == '--family':
            family = args.pop(0)
        else:
            like = args.pop(0)
    font, output, *sources = args
    text = characters(sources, built_at_run_time=not only) + ''.join(measured_characters(like) if like else ())
    cut(font, output, text, family)


if __name__ == '__main__':
    main()
