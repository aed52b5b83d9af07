#!/usr/bin/python3
"""Writes the translators' template po/rinne-rescue.pot from the sources: every text a player sees in
the C++ sources, every story line, and the web page's own words, each with where it is shown and how
much room it has there.

Usage:
    tools/i18n/make_template.py            write po/rinne-rescue.pot
    tools/i18n/make_template.py --check    exit 1 when the committed template differs from the sources
    tools/i18n/make_template.py --stdout   print the template
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cpp_texts  # noqa: E402
import other_texts  # noqa: E402
from messages import Message, write_if_changed, write_template  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TEMPLATE = os.path.join(ROOT, "po", "rinne-rescue.pot")
CODE_FOLDERS = ["runtime", "flow", "story", "games", "app"]

# The same Japanese that reads differently in English on different screens: the screen becomes the
# message's context. 残り is "left" beside a count of boxes and keys, but "to go" before a count of cats;
# Challenge takes on a story's next room, but on the sugoroku it tries for the key.
CONTEXT_BY_SCREEN = {"残り", "Challenge"}


def collect_messages(root=ROOT):
    """Every message in the order the template lists them, and the extraction errors."""
    code, errors = cpp_texts.extract(root, CODE_FOLDERS)
    sites = code + other_texts.story_sites(root) + other_texts.page_sites(root) + other_texts.picture_sites(root)
    messages = {}
    for msgid, site in sites:
        context = site.context or (site.screen if msgid in CONTEXT_BY_SCREEN else None)
        message = messages.setdefault((context, msgid), Message(msgid, context))
        message.count = message.count or site.fit.kind == "count"
        message.sites.append(site)
    return list(messages.values()), errors


def template_text(root=ROOT):
    messages, errors = collect_messages(root)
    return write_template(messages), errors


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--stdout", action="store_true")
    args = ap.parse_args(argv)
    text, errors = template_text()
    for error in errors:
        print("error: " + error, file=sys.stderr)
    if errors:
        return 1
    if args.stdout:
        sys.stdout.write(text)
        return 0
    if args.check:
        with open(TEMPLATE, encoding="utf-8") as f:
            if f.read() != text:
                print("po/rinne-rescue.pot is out of date: run tools/i18n/make_template.py", file=sys.stderr)
                return 1
        return 0
    write_if_changed(TEMPLATE, text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
