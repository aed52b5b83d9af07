#!/usr/bin/python3
"""The English's typography, as po/STYLE.md sets it: what an English reader expects to see where the
Japanese has its own marks. Fails naming every message that breaks a rule.

Usage: /usr/bin/python3 tools/i18n/check_typography.py [--po FILE]
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import make_template  # noqa: E402
from messages import read_po  # noqa: E402

# (what is wrong, the pattern that finds it): everywhere in the English.
EVERYWHERE = [
    ("an ellipsis character (the Gothic faces draw it at mid height, as Japanese sets it): write ...", "\u2026"),
    ("two hyphens for a dash: write \u2014", "--"),
    ("a Japanese dash (\u2015): write \u2014", "\u2015"),
    ('a straight double quote: write \u201c \u201d', '"'),
    ("a full-width letter, digit or sign", "[\uff01-\uff5e]"),
    ("a Japanese middle dot or mark", "[\u3000-\u30ff\u4e00-\u9fff]"),
    ("a space before an ellipsis, ! or ?", r"\S \.\.\.|\s[!?]"),
    ("a speaker's name inside the quote: put it after, \u201c...\u201d \u2014Name",
     r"(?:[-\u2013\u2014]\s*|\bby\s+)(?:Rinne|Sae|Souta|Genma)[\u201d\u2019]"),
    ("an opening and closing quote that do not pair", None),
]
# The glossary's names and terms (po/STYLE.md): where the original says one, the English says it so.
GLOSSARY = {"リンネ": "Rinne", "ソウタ": "Souta", "ゲンマ": "Genma", "サエ": "Sae", "ねね": "Nene",
            "るる": "Ruru", "黒狐団": "Black Fox Gang", "ダイスパレス": "Dice Palace", "スゴロク": "Dice Race",
            "ドボン": "pit", "高確率モード": "Lucky Mode"}
# Where the game speaks in its own voice: a caption, a button or a label.
OWN_WORDS = ("Window caption", "Button", "Label", "Final button", "Title of the message box")
MINOR_WORDS = {"a", "an", "the", "and", "or", "for", "to", "of", "in", "on", "at", "by", "as"}


def quotes_pair(text):
    return text.count("\u201c") == text.count("\u201d") and text.count("\u2018") <= text.count("\u2019")


def title_case(text):
    words = re.findall(r"[A-Za-z][A-Za-z']*", text)
    return all(w[0].isupper() or (i > 0 and w in MINOR_WORDS) for i, w in enumerate(words))


def problems(po_path):
    messages, _ = make_template.collect_messages()
    sites = {m.key(): m.sites for m in messages}
    found = []
    for entry in read_po(po_path):
        if not entry.msgid or not entry.msgstr or entry.obsolete or entry.key() not in sites:
            continue
        text = entry.msgstr.replace("\0", " ")
        for why, pattern in EVERYWHERE:
            if pattern is None:
                if not quotes_pair(text):
                    found.append((why, entry))
            elif re.search(pattern, text):
                found.append((why, entry))
        for japanese, english in GLOSSARY.items():
            if japanese in entry.msgid and english.lower() not in text.lower():
                found.append(("%s is %s in the glossary" % (japanese, english), entry))
        whats = [site.what for site in sites[entry.key()]]
        own = [w for w in whats if w.startswith(OWN_WORDS)]
        if own and "!!" in text and not re.search(r"[\u201c\u2018]", text) and "！！" not in entry.msgid:
            found.append(("!! in the game's own words", entry))
        if own and "!!" in text and all(w.startswith(("Window caption", "Button", "Final button")) for w in own):
            found.append(("!! on a caption or button", entry))
        headings = [w for w in whats if w.startswith(("Window caption", "Button", "Final button",
                                                       "Title of the message box"))]
        if headings and not title_case(text):
            found.append(("a caption, button or box title not in Title Case", entry))
    return found


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--po", default=os.path.join(make_template.ROOT, "po", "en.po"))
    args = ap.parse_args(argv)
    found = problems(args.po)
    for why, entry in found:
        print("FAIL %s: %s: %r" % (why, entry.describe(), entry.msgstr))
    print("%s %s: %d problem(s)" % ("ok  " if not found else "FAIL", args.po, len(found)))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
