#!/usr/bin/python3
"""Cuts the game's Gothic face down to the characters the game can show, as WOFF2 for the web page.

Usage: subset_font.py FONT OUTPUT SOURCE...
Every character of every SOURCE file (the story text, the screens' code, the page's own files) is kept,
with printable ASCII and the full-width digits and signs a counter or message may build at run time.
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
            if file.is_file() and file.suffix in {'.txt', '.cpp', '.h', '.html', '.js'}:
                kept |= set(file.read_text(encoding='utf-8'))
    return ''.join(sorted(c for c in kept if c.isprintable() or c == '\u3000'))


def main():
    font, output, *sources = sys.argv[1:]
    options = subset.Options()
    options.flavor = 'woff2'
    options.layout_features = ['*']
    options.name_IDs = ['*']
    options.notdef_outline = True
    loaded = subset.load_font(font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters(sources))
    subsetter.subset(loaded)
    subset.save_font(loaded, output, options)


if __name__ == '__main__':
    main()
