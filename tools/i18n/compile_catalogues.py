#!/usr/bin/python3
"""Turns the translations into C++ the program is built with, so no file is looked up at run time: for
each language of po/LINGUAS, its messages (sorted by context and Japanese, byte by byte, for a binary
search) and the pictures drawn again in that language (assets/pictures/<code>/*.gif).

Usage: compile_catalogues.py PO_DIR PICTURES_DIR OUTPUT

A message without a translation, or marked fuzzy, is left out: the game then shows the Japanese, and the
catalogue check (tools/i18n/check_catalogue.py) names it.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from messages import read_po, write_if_changed  # noqa: E402


def languages(po_dir):
    with open(os.path.join(po_dir, "LINGUAS"), encoding="utf-8") as f:
        codes = [line.split("#", 1)[0].strip() for line in f]
    return [code for code in codes if code]


def cpp_string(text):
    """A C++ string literal holding the UTF-8 bytes of text; octal escapes for every byte outside ASCII's
    printable range, so the generated file is plain ASCII."""
    out = []
    for byte in text.encode("utf-8"):
        c = chr(byte)
        if c in '"\\':
            out.append("\\" + c)
        elif 0x20 <= byte < 0x7F:
            out.append(c)
        else:
            out.append("\\%03o" % byte)
    return '"%s"' % "".join(out)


def plural_rule(po_path):
    """The C expression of the header's Plural-Forms, which C++ reads alike; None without one."""
    header = next((e.msgstr for e in read_po(po_path) if e.msgid == ""), "")
    m = re.search(r"^Plural-Forms:.*\bplural\s*=\s*([^;]+);", header, re.M)
    return m.group(1).strip() if m else None


def translated(po_path):
    entries = [e for e in read_po(po_path)
               if e.msgid and e.msgstr and not e.obsolete and "fuzzy" not in e.flags]
    return sorted(entries, key=lambda e: ((e.msgctxt or "").encode("utf-8"), e.msgid.encode("utf-8")))


def pictures(pictures_dir, code):
    folder = os.path.join(pictures_dir, code)
    if not os.path.isdir(folder):
        return []
    names = (name[:-len(".gif")] for name in os.listdir(folder) if name.endswith(".gif"))
    return sorted((name for name in names if not name.endswith("@2x")), key=lambda n: n.encode("utf-8"))


def generate(po_dir, pictures_dir):
    codes = languages(po_dir)
    out = ["// Generated from po/*.po by tools/i18n/compile_catalogues.py; do not edit.",
           '#include "runtime/language.h"', "", "namespace rt {", "namespace {", "",
           "// A count's forms are held apart by NULs, which only a literal of known length keeps.",
           "using namespace std::string_view_literals;", ""]
    rows = []
    for code in codes:
        name = code.replace("-", "_").replace("@", "_")
        po_path = os.path.join(po_dir, code + ".po")
        rule = plural_rule(po_path)
        if rule:
            out.append("int %sPlural(long n)" % name)
            out += ["{", "    return static_cast<int>(%s);" % rule, "}"]
        out.append("constexpr Translation %sMessages[] = {" % name)
        for entry in translated(po_path):
            out.append("    {%ssv, %ssv, %ssv}," % (cpp_string(entry.msgctxt or ""), cpp_string(entry.msgid),
                                                   cpp_string(entry.msgstr)))
        out.append("};")
        picture_names = pictures(pictures_dir, code)
        if picture_names:
            out.append("constexpr std::string_view %sPictures[] = {" % name)
            out.extend("    %s," % cpp_string(picture) for picture in picture_names)
            out.append("};")
        out.append("")
        rows.append("    Language(%s, %sMessages, %s, %s)," % (
            cpp_string(code), name, "%sPictures" % name if picture_names else "{}",
            "%sPlural" % name if rule else "nullptr"))
    out += ["} // namespace", "", "const std::vector<Language>& translatedLanguages()", "{",
            "    static const std::vector<Language> languages = {"]
    out += ["    " + row for row in rows]
    out += ["    };", "    return languages;", "}", "", "} // namespace rt", ""]
    return "\n".join(out)


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().split("\n\n")[1], file=sys.stderr)
        return 2
    po_dir, pictures_dir, output = argv
    write_if_changed(output, generate(po_dir, pictures_dir))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
