#!/usr/bin/python3
"""The translations' test: first that the checks name each kind of fault in a catalogue (coverage, fit,
counts, typography) and the extractor each kind of text in the code (tables of small faults made in
copies), then the real check of po/ (check_catalogue.py).

Usage: /usr/bin/python3 tools/i18n/test_catalogue.py
"""

import contextlib
import io
import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check_catalogue  # noqa: E402
import check_typography  # noqa: E402
import cpp_texts  # noqa: E402
import make_template  # noqa: E402

PO_DIR = os.path.join(make_template.ROOT, "po")


def first_entry(text, msgid):
    """The span of the entry of msgid in a PO text (comment lines to msgstr)."""
    m = re.search(r'(?:#[^\n]*\n)*msgid "%s"\nmsgstr "[^\n]*"\n' % re.escape(msgid), text)
    assert m, msgid
    return m


def translate(msgid, english):
    def change(text):
        m = first_entry(text, msgid)
        return text[:m.start()] + re.sub(r'msgstr "[^\n]*"', lambda _: 'msgstr "%s"' % english, m.group()) \
            + text[m.end():]
    return change


def fuzzy(msgid):
    def change(text):
        m = first_entry(text, msgid)
        return text[:m.start()] + m.group().replace("msgid", "#, fuzzy\nmsgid", 1) + text[m.end():]
    return change


def drop(msgid):
    def change(text):
        m = first_entry(text, msgid)
        return text[:m.start()] + text[m.end():]
    return change


def count_forms(msgid, *forms):
    """A count's translation given new forms."""
    def change(text):
        m = re.search(r'msgid "%s"\nmsgid_plural "[^\n]*"\n(msgstr\[\d\] "[^\n]*"\n)+' % re.escape(msgid), text)
        assert m, msgid
        head = m.group().split("msgstr[0]")[0]
        return text[:m.start()] + head + "".join('msgstr[%d] "%s"\n' % (n, f) for n, f in enumerate(forms)) \
            + text[m.end():]
    return change


def append(entry):
    return lambda text: text + "\n" + entry


# (what, file changed, change, what the check must say)
CATALOGUE_FAULTS = [
    ("an untranslated message", "en.po", translate("ボス", ""), "untranslated: line"),
    ("a fuzzy message", "en.po", fuzzy("ボス"), "fuzzy: line"),
    ("a message missing from the catalogue", "en.po", drop("ボス"), "missing: 'ボス'"),
    ("a message no longer in the template", "en.po", append('msgid "消えた"\nmsgstr "Gone"\n'),
     "stale (no longer in the template): line"),
    ("an obsolete entry kept", "en.po", append('#~ msgid "昔の"\n#~ msgstr "Old"\n'), "stale (no longer"),
    ("a message given twice", "en.po", append('msgid "ボス"\nmsgstr "Boss"\n'), "msgfmt: "),
    ("a button caption too wide", "en.po", translate("戻る", "Go back to the title screen"),
     "does not fit flow/warpzone.cpp"),
    ("a label caption that wraps", "en.po", translate("（例）", "For example"), "does not fit games/ninepazzle"),
    ("a story line too long for its label", "en.po",
     translate("返事はない。", "No answer came, not even a sound, however long she waited there."),
     "does not fit assets/story/mesarea1.txt:4"),
    ("a count's form that says no number", "en.po", count_forms("%1ゲーム", "%1 spin left", "spins left"),
     "says its number 0 times"),
    ("a count's words where its screen has no label", "en.po",
     count_forms("%1ゲーム", "only %1 spin left", "only %1 spins left"), "has words before its number"),
    ("a count's words too wide for their label", "en.po",
     count_forms("残り%1回", "%1 more to win the key", "%1 more to win the key"), "the words after the number"),
    ("a letter the faces lack", "en.po", translate("ボス", "Boss \u0e01"), "no glyph in Ume P Gothic for U+0E01"),
    ("a template the sources no longer make", "rinne-rescue.pot", drop("ボス"), "is not what the sources make"),
]


# (what, change to en.po, what the typography check must say)
TYPOGRAPHY_FAULTS = [
    ("two hyphens for a dash", translate("でも――。", "But--"), "two hyphens for a dash"),
    ("the ellipsis character", translate("返事はない。", "No answer\u2026"), "an ellipsis character"),
    ("a straight double quote", translate("「ソウタ！？」", '\\"Souta?!\\"'), "a straight double quote"),
    ("a speaker's name inside the quote", translate("「私の実力はこんなもんよ。ｂｙサエ」", "\u201cThat's me. - Sae\u201d"),
     "a speaker's name inside the quote"),
    ("a full-width digit left", translate("／１２", "／12"), "a full-width letter, digit or sign"),
    ("a name not as the glossary has it", translate("「ソウタ！？」", "\u201cSota?!\u201d"), "ソウタ is Souta"),
    ("a caption not in Title Case", translate("ネコを選べ", "Find the cat"), "not in Title Case"),
    ("!! on a button", translate("ＯＫ", "OK!!"), "!! on a caption or button"),
]


def check_with(filename, change, check=None):
    """Output and exit status of the check run on a copy of po/ with one file changed."""
    with tempfile.TemporaryDirectory() as copy:
        for name in os.listdir(PO_DIR):
            shutil.copy(os.path.join(PO_DIR, name), copy)
        path = os.path.join(copy, filename)
        with open(path, encoding="utf-8") as f:
            text = change(f.read())
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            status = check(path) if check else check_catalogue.main(["--po-dir", copy])
        return out.getvalue(), status


# (what, C++ source, texts found as (text, room), errors expected)
SOURCE_CASES = [
    ("a label of a layout table, with its size and face",
     'Layout l = {label("Label1", pxRect(8, 8, 113, 17), "開けられる数は").points(18).hidden()};',
     [("開けられる数は", "label 113x17 18pt")], []),
    ("a button whose rectangle is a variable",
     'const Rect r = pxRect(1, 2, 121, 33);\nvoid f() { button("Command2", r, "NEXT PAGE"); }',
     [("NEXT PAGE", "button 121x33 0pt")], []),
    ("a message box's title and text",
     'constexpr BoxMessage m{.title = "ヒント", .text = "タイトルを押す"};',
     [("ヒント", "free 0x0 0pt"), ("タイトルを押す", "free 0x0 0pt")], []),
    ("control, screen and picture names are not texts",
     'void f() { label("Label1"); handOver("mesarea2"); image("Image1", pxRect(0, 0, 9, 9), "sozai_Image1"); }',
     [], []),
    ("numbers held as text are not texts", 'Layout l = {label("hp", pxRect(1, 1, 73, 25), "480")};', [], []),
    ("the original's full-width signs are texts", 'Layout l = {label("Label1", pxRect(1, 1, 81, 25), "／480")};',
     [("／480", "label 81x25 0pt")], []),
    ("a marked text takes the room of the layout row that shows it",
     'constexpr const char* keys[] = {shownIn("keys", "０")};\n'
     'Layout l = {button("numbutton", pxRect(1, 1, 65, 57), keys[k]), label("message", pxRect(1, 1, 513, 41))};\n'
     'constexpr const char* lines[] = {shownIn("message", "通常攻撃")};',
     [("０", "button 65x57 0pt"), ("通常攻撃", "label 513x41 0pt")], []),
    ("a marked text no layout row shows is an error", 'const char* t = shownIn("nowhere", "ボス");', [],
     ["games/sample/sample.cpp:1: no layout row of games/sample/ shows 'nowhere'"]),
    ("a count said as one phrase, its words' rooms from the labels it names",
     'const CountPhrase c{"残り%1回", "Label2", "Label3", "Label4"};\n'
     'Layout l = {label("Label2", pxRect(1, 1, 65, 41), "残り").points(24), label("Label3", pxRect(1, 1, 65, 65), "6"),'
     ' label("Label4", pxRect(1, 1, 41, 41), "回").points(24).widthTranslatedPx(136)};',
     [("残り%1回", "count 0x0 0pt")], []),
    ("diagnostics are not texts", 'void f() { RT_CHECK(ok, "ＯＫ is only shown after a cell was marked"); }', [], []),
    ("Japanese where no rule knows it is an error", 'const char* greeting = "こんにちは";', [],
     ["games/sample/sample.cpp:1: Japanese text in a place no rule knows"]),
]


def extract_from(source):
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "games", "sample"))
        with open(os.path.join(root, "games", "sample", "sample.cpp"), "w", encoding="utf-8") as f:
            f.write(source)
        found, errors = cpp_texts.extract(root, ["games"])
    rooms = [(text, "%s %dx%d %gpt" % (site.fit.kind, site.fit.width, site.fit.height, site.fit.points))
             for text, site in found]
    return rooms, errors


def main():
    failed = 0
    for what, filename, change, expected in CATALOGUE_FAULTS:
        output, status = check_with(filename, change)
        if status == 0 or expected not in output:
            failed += 1
            print("FAIL %s: the check %s\n%s" % (
                what, "passed" if status == 0 else "did not say %r" % expected, output))
        else:
            print("ok   %s is named" % what)
    for what, change, expected in TYPOGRAPHY_FAULTS:
        output, status = check_with("en.po", change, lambda path: check_typography.main(["--po", path]))
        if status == 0 or expected not in output:
            failed += 1
            print("FAIL typography, %s: the check %s\n%s" % (
                what, "passed" if status == 0 else "did not say %r" % expected, output))
        else:
            print("ok   typography: %s is named" % what)
    for what, source, texts, errors in SOURCE_CASES:
        found, got_errors = extract_from(source)
        if found != texts or [e for e in errors if not any(g.startswith(e) for g in got_errors)] \
                or (not errors and got_errors):
            failed += 1
            print("FAIL %s: found %r, errors %r" % (what, found, got_errors))
        else:
            print("ok   %s" % what)
    print()
    status = check_catalogue.main([])
    return 1 if failed or status else 0


if __name__ == "__main__":
    sys.exit(main())
