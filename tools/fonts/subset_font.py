#!/usr/bin/python3
"""Cuts the game's Gothic face down to the characters the game can show.

Usage: subset_font.py [--family NAME] FONT OUTPUT SOURCE...
OUTPUT ending in .woff2 is for the web page; .ttf is built into the desktop program, where a face of a
few hundred glyphs costs the process a fraction of the pages the whole 4 MB file does as its glyphs are
drawn. --family renames the face, so that it never stands in for the installed one of the same name.
Every character of every SOURCE file (the story text, the screens' code, the page's own files, the
translations in po/*.po) is kept,
with printable ASCII and the full-width digits and signs a counter or message may build at run time.
Outlines, hinting and metrics are kept as they are: text looks the same in either face.
"""
import sys
from pathlib import Path

from fontTools import subset


def characters(paths):
    kept = {chr(c) for c in range(0x20, 0x7F)}
    kept |= {chr(c) for c in range(0xFF01, 0xFF5F)}  # full-width forms
    kept |= set('　、。・ー「」『』（）！？…×')
    for path in paths:
        for file in sorted(Path(path).rglob('*')) if Path(path).is_dir() else [Path(path)]:
            if file.is_file() and file.suffix in {'.txt', '.cpp', '.h', '.html', '.js', '.po'}:
                kept |= set(file.read_text(encoding='utf-8'))
    return ''.join(sorted(c for c in kept if c.isprintable() or c == '\u3000'))


def rename(font, family):
    for record in font['name'].names:
        if record.nameID in (1, 4, 16):
            record.string = family
        elif record.nameID == 6:
            record.string = family.replace(' ', '')


def main():
    args = sys.argv[1:]
    family = None
    if args[:1] == ['--family']:
        family, args = args[1], args[2:]
    font, output, *sources = args
    options = subset.Options()
    options.flavor = 'woff2' if output.endswith('.woff2') else None
    options.layout_features = ['*']
    options.name_IDs = ['*']
    options.notdef_outline = True
    loaded = subset.load_font(font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters(sources))
    subsetter.subset(loaded)
    if family:
        rename(loaded, family)
    subset.save_font(loaded, output, options)


if __name__ == '__main__':
    main()
