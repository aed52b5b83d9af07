#!/usr/bin/python3
"""Runs translate-toolkit's pofilter, the checks a localisation project runs, over every language of
po/LINGUAS, set up for a Japanese original; fails naming every message a check flags.

Left out, as they only fire on the difference between Japanese and a Western language: capitals
(simplecaps, startcaps: Japanese has none), punctuation at the ends and spacing (startpunc, endpunc,
puncspacing, sentencecount, doublequoting: 。、「」『』 against . , “ ” ‘ ’), numbers (full-width digits
and numbers written in kanji), acronyms (the original's English in capitals, NEXT PAGE) and printf (%1
is a count's number, checked by check_catalogue.py, not a printf conversion). The original's own English
on the slot machine's buttons stays (notranslatewords). The names, which the original writes in kana,
are held to the glossary by check_typography.py: pofilter splits words at spaces, which Japanese has
none of.

Usage: /usr/bin/python3 tools/i18n/check_pofilter.py [--po-dir DIR]
"""

import argparse
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from compile_catalogues import languages  # noqa: E402
from messages import po_unquote, read_po  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
JAPANESE_ONLY = ["simplecaps", "startcaps", "startpunc", "endpunc", "puncspacing", "sentencecount",
                 "doublequoting", "numbers", "acronyms", "printf"]
KEPT_AS_WRITTEN = ["START", "STOP"]


# (check, msgid) a check flags that a reader has accepted, with why.
ACCEPTED = {
    # The original's own English on a button, in Title Case as every English button is.
    ("unchanged", "NEXT PAGE"),
    ("unchanged", "NEXT AREA"),
    # A shout the picture stacks a line at a time; Japanese stacks it a letter at a time, unbroken.
    ("newlines", "異議あり！"),
    # The epilogue's pause, a line of one middle dot at a time: full stops, as English sets a pause.
    ("purepunc", "・"),
    # One kanji against the shortest English for it.
    ("long", "例"),
}


def flagged(po_path):
    """(checks, entry) of every message of po_path that pofilter flags and no reader has accepted."""
    entries = {e.key(): e for e in read_po(po_path)}
    with tempfile.TemporaryDirectory() as work:
        kept = os.path.join(work, "kept.txt")
        with open(kept, "w", encoding="utf-8") as f:
            f.write("\n".join(KEPT_AS_WRITTEN) + "\n")
        out = os.path.join(work, "flagged.po")
        command = ["pofilter", "--progress=none", "--nofuzzy", "--notranslatefile=" + kept,
                   "--language=" + os.path.basename(po_path)[:-len(".po")]]
        command += ["--excludefilter=" + name for name in JAPANESE_ONLY]
        subprocess.run(command + [po_path, out], check=True)
        with open(out, encoding="utf-8") as f:
            blocks = f.read().split("\n\n")
    found = []
    for block in blocks:
        lines = block.split("\n")
        checks = [l[len("# (pofilter) "):].split(":", 1)[0] for l in lines if l.startswith("# (pofilter) ")]
        field = {l.split(" ", 1)[0]: po_unquote(l.split(" ", 1)[1]) for l in lines
                 if l.startswith(("msgctxt ", "msgid "))}
        entry = entries.get((field.get("msgctxt"), field.get("msgid")))
        checks = [c for c in checks if entry and (c, entry.msgid) not in ACCEPTED]
        if checks and entry and entry.msgid:
            found.append((checks, entry))
    return found


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--po-dir", default=os.path.join(ROOT, "po"))
    args = ap.parse_args(argv)
    failures = 0
    for code in languages(args.po_dir):
        path = os.path.join(args.po_dir, code + ".po")
        found = flagged(path)
        for notes, entry in found:
            print("FAIL %s: pofilter %s: %s: %r" % (code, ", ".join(notes), entry.describe(), entry.msgstr))
        print("%s %s: %d message(s) flagged by pofilter" % ("ok  " if not found else "FAIL", path, len(found)))
        failures += len(found)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
