#!/usr/bin/python3
"""Writer's checker for the story text of the twelve message screens.

Each screen's text lives in assets/story/<screen>.txt, UTF-8, one story line
per file line:

    <marks><TAB><text>

marks is "-" (none), "q" (quickNext), "p" (pageEnd) or "qp" (both); the text
is everything after the first TAB.

Who speaks each line of speech (a line that opens with 「 or 『) is written in
assets/story/voices.tsv, for the translators: one row a line,

    <screen><TAB><line><TAB><speaker><TAB><addressed, or ->><TAB><voice>

with the voice one of VOICES. The catalogue tools read the story through this
module (story_lines, voices), so the story's rules have one owner.

For every screen this script checks the rules of a story text, not a copy of
it: the marks parse, the text fits the line table, every page holds at most
the twelve lines a page shows (a page ends after a line marked pageEnd, after
its twelfth line, or at the last line of the text), a blank line is one of the
two blank forms, every line keeps to 32 characters and to the width of its
label in the game's face, and every line of speech, and only those, has its
speaker in voices.tsv. It prints a report (with the pages each screen
turns) and exits non-zero on any fault.

Usage:
    /usr/bin/python3 tools/story/check_story.py [--dir DIR] [--font FILE]
                                                [--verbose] [screen ...]

Needs python3-pil (Debian) for the width measurement.
"""

import argparse
import os
import sys
import unicodedata
from dataclasses import dataclass

MAX_LINES = 101          # capacity of the line table
PAGE_SLOTS = 12          # line labels on a page
MAX_CHARS = 32           # longest line of the game
LABEL_PX = 609           # width of a line label
WIDTH_LIMIT_PX = 600     # our own limit, leaving a margin inside the label
FONT_PX = 21             # 15.75 pt at 96 dpi

BLANK_TEXT = {"ideo": "\u3000" * 5, "ascii": " " * 10}
MARKS = {"-": (False, False), "q": (True, False),
         "p": (False, True), "qp": (True, True)}

FONT_CANDIDATES = [
    ("Ume P Gothic", "/usr/share/fonts/truetype/horai-umefont/ume-pgo4.ttf"),
    ("IPAPGothic", "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"),
]


def repo_root():
    return os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


# How a voice reaches Rinne. The Japanese shows live speech in 「」 and every other voice in 『』.
VOICES = {
    "live": ("「", "live, in the same place"),
    "speaker": ("『", "over the building's speakers"),
    "monitor": ("『", "from a monitor on the wall"),
    "phone": ("『", "over the phone"),
    "remembered": ("『", "remembered, not heard"),
    "sign": ("「", "not speech: words written on a sign, quoted in the narration"),
}


@dataclass
class StoryLine:
    screen: str
    number: int      # line of the file, from 1
    marks: str
    text: str
    page: int        # from 1
    slot: int        # line of its page, from 1


@dataclass
class Voice:
    speaker: str
    addressed: str   # "" when it does not matter
    voice: str

    def describe(self):
        if self.voice == "sign":
            return "The %s's words: %s" % (self.speaker, VOICES[self.voice][1])
        to = " to %s" % self.addressed if self.addressed else ""
        return "Spoken by %s%s, %s" % (self.speaker, to, VOICES[self.voice][1])


def is_speech(text):
    return text.startswith(("「", "『"))


def parse_rows(rows):
    """(marks, text) of each row, and the errors of the rows that do not parse."""
    parsed, errors = [], []
    for i, row in enumerate(rows):
        if "\t" not in row:
            errors.append("line %d: no TAB between marks and text" % i)
            parsed.append(("-", row))
            continue
        mark, text = row.split("\t", 1)
        if mark not in MARKS:
            errors.append("line %d: unknown marks %r" % (i, mark))
            mark = "-"
        parsed.append((mark, text))
    return parsed, errors


def story_lines(story_dir):
    """Every line of every screen's story text, screen by screen in file name order, with the page and
    the line of the page the message engine shows it on."""
    found = []
    for screen in sorted(f[:-len(".txt")] for f in os.listdir(story_dir) if f.endswith(".txt")):
        with open(os.path.join(story_dir, screen + ".txt"), encoding="utf-8") as f:
            parsed, _ = parse_rows(f.read().rstrip("\n").split("\n"))
        number = 0
        for page, size in enumerate(compute_pages(len(parsed), [MARKS[m][1] for m, _ in parsed]), 1):
            for slot in range(1, size + 1):
                mark, text = parsed[number]
                number += 1
                found.append(StoryLine(screen, number, mark, text, page, slot))
    return found


def voices(story_dir):
    """{(screen, line): Voice} from voices.tsv, and the errors of its rows."""
    table, errors = {}, []
    path = os.path.join(story_dir, "voices.tsv")
    if not os.path.exists(path):
        return table, ["voices.tsv missing"]
    with open(path, encoding="utf-8") as f:
        for number, row in enumerate(f.read().split("\n"), 1):
            if not row or row.startswith("#"):
                continue
            cells = row.split("\t")
            if len(cells) != 5 or not cells[1].isdigit() or cells[4] not in VOICES:
                errors.append("voices.tsv:%d: not <screen> <line> <speaker> <addressed> <voice>: %r" % (number, row))
                continue
            addressed = "" if cells[3] == "-" else cells[3]
            table[(cells[0], int(cells[1]))] = Voice(cells[2], addressed, cells[4])
    return table, errors


def voice_errors(story_dir):
    """Lines of speech without a speaker, rows for lines that are not speech, and brackets that do not
    say the voice."""
    table, errors = voices(story_dir)
    lines = {(line.screen, line.number): line for line in story_lines(story_dir)}
    for key, line in lines.items():
        if is_speech(line.text) and key not in table:
            errors.append("%s line %d: speech with no speaker in voices.tsv: %s" % (key[0], key[1], line.text))
    for key, voice in table.items():
        line = lines.get(key)
        if line is None or not is_speech(line.text):
            errors.append("voices.tsv: %s line %d is not a line of speech" % key)
        elif not line.text.startswith(VOICES[voice.voice][0]):
            errors.append("voices.tsv: %s line %d is %s, but opens with %s" % (key[0], key[1], voice.voice,
                                                                              line.text[0]))
    return errors


def compute_pages(line_count, page_end):
    """Lines per page, as the message engine turns them."""
    pages = []
    slot = 0
    for i in range(line_count):
        slot += 1
        if i == line_count - 1:
            pages.append(slot)          # text end: final button / picture
        elif page_end[i] or slot >= PAGE_SLOTS:
            pages.append(slot)          # NEXT PAGE
            slot = 0
    return pages


def is_blankish(text):
    return text != "" and all(ch in " \u3000" for ch in text)


class Measurer:
    def __init__(self, font_path=None):
        self.name = None
        self.font = None
        self.error = None
        try:
            from PIL import ImageFont
        except ImportError:
            self.error = ("python3-pil is not installed "
                          "(apt-get install -y python3-pil)")
            return
        candidates = FONT_CANDIDATES
        if font_path:
            candidates = [(os.path.basename(font_path), font_path)]
        for name, path in candidates:
            if os.path.exists(path):
                self.font = ImageFont.truetype(path, FONT_PX)
                self.name = "%s (%s)" % (name, path)
                break
        if self.font is None:
            self.error = ("no font found; apt-get install -y "
                          "fonts-horai-umefont fonts-ipafont-gothic")
            return
        self._notdef = self._mask_key("\uffff")
        self._glyph_cache = {}

    def _mask_key(self, ch):
        mask = self.font.getmask(ch)
        return (mask.size, bytes(mask))

    def width(self, text):
        return self.font.getlength(text)

    def missing_glyphs(self, text):
        missing = []
        for ch in set(text):
            if ch in " \u3000":
                continue
            if ch not in self._glyph_cache:
                self._glyph_cache[ch] = self._mask_key(ch) == self._notdef
            if self._glyph_cache[ch]:
                missing.append(ch)
        return sorted(missing)


def check_screen(name, path, measurer, verbose):
    """Returns (errors, info) for one screen."""
    errors = []
    info = {"lines": 0, "pages": [], "widest": None}

    if not os.path.exists(path):
        return ["file missing: %s" % path], info
    with open(path, "rb") as f:
        raw = f.read()
    try:
        data = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        return ["not valid UTF-8: %s" % e], info
    if data.startswith("\ufeff"):
        errors.append("file starts with a byte order mark")
        data = data[1:]
    if "\r" in data:
        errors.append("file contains CR characters (use LF line ends)")
    if not data.endswith("\n"):
        errors.append("file does not end with a newline")
    elif data.endswith("\n\n"):
        errors.append("file has trailing empty line(s)")
    rows = data.rstrip("\n").split("\n") if data.strip("\n") else []

    parsed, parse_errors = parse_rows(rows)
    errors += parse_errors
    texts = [text for _, text in parsed]
    quick = [MARKS[mark][0] for mark, _ in parsed]
    page_end = [MARKS[mark][1] for mark, _ in parsed]

    n = len(texts)
    info["lines"] = n
    if n == 0:
        errors.append("no story lines")
    if n > MAX_LINES:
        errors.append("more than %d lines" % MAX_LINES)

    pages = compute_pages(n, page_end)
    info["pages"] = pages
    if any(p > PAGE_SLOTS for p in pages):
        errors.append("a page holds more than %d lines" % PAGE_SLOTS)

    widest = (-1.0, -1, "")
    for i, text in enumerate(texts):
        where = "line %d" % i
        if len(text) < 1:
            errors.append("%s: empty (a blank line must be spaces)" % where)
            continue
        if is_blankish(text) and text not in BLANK_TEXT.values():
            errors.append("%s: a blank line is five U+3000 or ten ASCII spaces" % where)
        if "\t" in text:
            errors.append("%s: TAB inside the text" % where)
        if len(text) > MAX_CHARS:
            errors.append("%s: %d characters (max %d)" % (where, len(text), MAX_CHARS))
        for ch in text:
            if ord(ch) > 0xFFFF:
                errors.append("%s: character outside the BMP U+%04X" % (where, ord(ch)))
            elif unicodedata.category(ch) in ("Cc", "Cf", "Cs", "Co", "Cn"):
                errors.append("%s: control/unassigned character U+%04X" % (where, ord(ch)))
        if not is_blankish(text) and text != text.strip(" \u3000"):
            errors.append("%s: leading or trailing spaces" % where)
        if measurer.font is not None:
            w = measurer.width(text)
            if w > widest[0]:
                widest = (w, i, text)
            if w > WIDTH_LIMIT_PX:
                errors.append("%s: %.1f px wide (limit %d px, label %d px): %s" % (
                    where, w, WIDTH_LIMIT_PX, LABEL_PX, text))
            miss = measurer.missing_glyphs(text)
            if miss:
                errors.append("%s: no glyph in the font for %s" % (
                    where, " ".join("U+%04X" % ord(c) for c in miss)))
            if verbose:
                print("    %2d %-2s %6.1f px %2d ch  %s" % (
                    i, (("q" if quick[i] else "") + ("p" if page_end[i] else "")) or "-",
                    w, len(text), text))
    if widest[1] >= 0:
        info["widest"] = widest
    return errors, info


def main(argv):
    ap = argparse.ArgumentParser(description="Check the story text files.")
    ap.add_argument("screens", nargs="*", help="screens to check (default: every <screen>.txt of --dir)")
    ap.add_argument("--dir", default=os.path.join(repo_root(), "assets", "story"),
                    help="directory of the <screen>.txt files")
    ap.add_argument("--font", default=None, help="font file to measure with")
    ap.add_argument("--verbose", "-v", action="store_true",
                    help="list every line with its width")
    args = ap.parse_args(argv)

    screens = args.screens or sorted(
        f[:-len(".txt")] for f in os.listdir(args.dir) if f.endswith(".txt"))
    if not screens:
        print("no story text in %s" % args.dir)
        return 2

    measurer = Measurer(args.font)
    failed = 0
    print("story text check: %s" % args.dir)
    if measurer.error:
        print("ERROR: %s" % measurer.error)
        failed += 1
    else:
        print("font: %s at %d px; width limit %d px (label %d px); max %d chars"
              % (measurer.name, FONT_PX, WIDTH_LIMIT_PX, LABEL_PX, MAX_CHARS))
    print()
    for name in screens:
        path = os.path.join(args.dir, name + ".txt")
        if args.verbose:
            print("  %s" % name)
        errors, info = check_screen(name, path, measurer, args.verbose)
        status = "OK  " if not errors else "FAIL"
        widest = info["widest"]
        wtxt = ("widest %.1f px (line %d)" % (widest[0], widest[1])) if widest else "widest -"
        print("%s %-12s lines %3d  pages %-22s %s" % (
            status, name, info["lines"], ",".join(str(p) for p in info["pages"]), wtxt))
        for e in errors:
            print("       - %s" % e)
        if errors:
            failed += 1
    speech = voice_errors(args.dir)
    for e in speech:
        print("FAIL %s" % e)
    print()
    if failed or speech:
        print("%d screen(s) failed, %d fault(s) in who speaks" % (failed, len(speech)))
        return 1
    print("all %d screen(s) pass" % len(screens))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
