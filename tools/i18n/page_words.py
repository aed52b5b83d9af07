#!/usr/bin/python3
"""Writes the web page's own words by key in every language the page is built in, from
app/web/page/words.json (the keys and the Japanese) and po/*.po (their translations, in the page's
context), as JSON: {"ja": {key: text}, "en": {key: text}, ...}. The page's finishing step writes it
into index.html, where the page's words module reads it.

The Japanese page, the original, shows each of its words with the English beside them
("読み込み中… / Loading…"), for a player who does not read Japanese and whose browser does not ask
for English.
A key a catalogue has not translated shows in Japanese. ${name} marks what the page fills in.

Usage: page_words.py PO_DIR OUTPUT
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import other_texts  # noqa: E402
from compile_catalogues import languages  # noqa: E402
from messages import read_po, write_if_changed  # noqa: E402

ORIGINAL = "ja"
BESIDE_ORIGINAL = "en"
# How a word and its English stand together on the Japanese page: the tab's title as a name and its
# reading; the close box's tooltip, which sits on a box every player knows, the description search
# engines show, and the keys' hint, which only a screen reader reads (in one voice), in Japanese alone.
JOINED = {"title": "%s — %s", "close": None, "description": None, "keys-hint": None}


def translations(po_path):
    return {e.msgid: e.msgstr for e in read_po(po_path)
            if e.msgctxt == other_texts.PAGE_CONTEXT and e.msgstr and not e.obsolete and "fuzzy" not in e.flags}


def joined(key, text, english):
    form = JOINED.get(key, "%s / %s")
    return text if form is None or english == text else form % (text, english)


def page_words(po_dir, root):
    original = other_texts.page_words(root)
    words = {}
    for code in languages(po_dir):
        translated = translations(os.path.join(po_dir, code + ".po"))
        words[code] = {key: translated.get(text, text) for key, text in original.items()}
    beside = words.get(BESIDE_ORIGINAL, {})
    words[ORIGINAL] = {key: joined(key, text, beside.get(key, text)) for key, text in original.items()}
    return words


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().split("\n\n")[2], file=sys.stderr)
        return 2
    po_dir, output = argv
    root = os.path.abspath(os.path.join(HERE, "..", ".."))
    write_if_changed(output, json.dumps(page_words(po_dir, root), ensure_ascii=False, indent=1) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
