#!/usr/bin/python3
"""The translations' check: every catalogue is valid gettext, the template is what the sources make
today, every language translates every message of the template and nothing else, and every
translation fits where it is shown.

For each language listed in po/LINGUAS (one a line; a language is po/<code>.po) it fails naming every
message that is missing, untranslated, fuzzy or stale (in the catalogue but no longer in the template),
and every translation that is wider than its label, button or story line in the game's Gothic faces
or uses a character they do not have.

Usage: /usr/bin/python3 tools/i18n/check_catalogue.py [--po-dir DIR]
Needs gettext (msgfmt) and python3-pil.
"""

import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import make_template  # noqa: E402
import text_fit  # noqa: E402
from messages import read_po  # noqa: E402


def languages(po_dir):
    with open(os.path.join(po_dir, "LINGUAS"), encoding="utf-8") as f:
        return [line.split("#")[0].strip() for line in f if line.split("#")[0].strip()]


def msgfmt_problems(path):
    run = subprocess.run(["msgfmt", "--check", "-o", os.devnull, path], capture_output=True, text=True)
    return [] if run.returncode == 0 else [line for line in run.stderr.splitlines() if line]


def coverage_problems(entries, messages):
    """Messages missing, untranslated, fuzzy or stale, each named."""
    wanted = {message.key() for message in messages}
    problems = []
    found = set()
    for entry in entries:
        if entry.msgid == "":
            continue
        if entry.obsolete or entry.key() not in wanted:
            problems.append("stale (no longer in the template): " + entry.describe())
            continue
        found.add(entry.key())
        if "fuzzy" in entry.flags:
            problems.append("fuzzy: " + entry.describe())
        elif entry.msgstr == "":
            problems.append("untranslated: " + entry.describe())
    for message in messages:
        if message.key() not in found:
            context = " [%s]" % message.msgctxt if message.msgctxt else ""
            problems.append("missing: %r%s (%s)" % (message.msgid, context, message.sites[0].reference))
    return problems


def fit_problems(entries, messages, faces):
    """Translations that do not fit a place they are shown, or use a letter the faces lack."""
    translated = {e.key(): e for e in entries if e.msgstr and not e.obsolete and e.msgid}
    problems = []
    for message in messages:
        entry = translated.get(message.key())
        if entry is None:
            continue
        in_pictures_only = all(site.fit.kind == "picture" for site in message.sites)
        for face in faces:
            missing = [] if in_pictures_only else face.missing(entry.msgstr.replace("\0", ""))
            if missing:
                problems.append("no glyph in %s for %s: %s" % (
                    face.name, " ".join("U+%04X" % ord(c) for c in missing), entry.describe()))
            for site in message.sites:
                if site.fit.kind == "picture" and face is not faces[0]:
                    continue  # drawn in the pictures' own face, measured once
                why = text_fit.misfit(face, entry.msgstr, site.fit)
                if why:
                    problems.append("does not fit %s (%s) in %s: %s: %r" % (
                        site.reference, site.what, face.name, why, entry.msgstr))
    return problems


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--po-dir", default=os.path.join(make_template.ROOT, "po"))
    args = ap.parse_args(argv)

    failures = 0
    template_path = os.path.join(args.po_dir, "rinne-rescue.pot")
    text, errors = make_template.template_text()
    for error in errors:
        print("FAIL template: " + error)
        failures += 1
    with open(template_path, encoding="utf-8") as f:
        if f.read() != text:
            print("FAIL template: %s is not what the sources make: run tools/i18n/make_template.py" % template_path)
            failures += 1
    messages, _ = make_template.collect_messages()

    faces = text_fit.installed_faces()
    if not faces:
        print("FAIL: neither Gothic face is installed (fonts-horai-umefont, fonts-ipafont-gothic)")
        return 1
    for language in languages(args.po_dir):
        path = os.path.join(args.po_dir, language + ".po")
        if not os.path.exists(path):
            print("FAIL %s: %s is listed in LINGUAS but missing" % (language, path))
            failures += 1
            continue
        problems = ["msgfmt: " + p for p in msgfmt_problems(path)]
        entries = read_po(path)
        problems += coverage_problems(entries, messages)
        problems += fit_problems(entries, messages, faces)
        for problem in problems:
            print("FAIL %s: %s" % (language, problem))
        failures += len(problems)
        print("%s %s: %d messages, %d problem(s)" % ("ok  " if not problems else "FAIL", path, len(messages),
                                                     len(problems)))
    if failures:
        print("%d problem(s)" % failures)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
