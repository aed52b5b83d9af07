#!/usr/bin/python3
"""Writes the web page's own words in every translated language, from po/*.po, as the script
page_words.js, which the page's finishing step writes into index.html ahead of page_language.js:
pageWords[code] maps each Japanese text of the page (its msgid, with ${name} where the page fills
something in) to that language's words.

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


def page_words(po_dir, root):
    wanted = {msgid for msgid, _ in other_texts.page_sites(root)}
    words = {}
    for code in languages(po_dir):
        entries = read_po(os.path.join(po_dir, code + ".po"))
        words[code] = {e.msgid: e.msgstr for e in entries
                       if e.msgid in wanted and e.msgstr and not e.obsolete and "fuzzy" not in e.flags}
    return words


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().split("\n\n")[1], file=sys.stderr)
        return 2
    po_dir, output = argv
    root = os.path.abspath(os.path.join(HERE, "..", ".."))
    text = ("// Made from po/*.po by tools/i18n/page_words.py when the page is built; do not edit.\n"
            "'use strict';\nconst pageWords = %s;\n"
            % json.dumps(page_words(po_dir, root), ensure_ascii=False, indent=1, sort_keys=True))
    write_if_changed(output, text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
