"""What a translatable text is, where it is shown, and how it is written in a PO file.

A message is one Japanese text (with a context where the same Japanese needs different words in
another language); it is shown at one or more sites, each with the room it has there (Fit), which the
template tells the translator and the catalogue check measures.
"""

import os
import re
import unicodedata
from dataclasses import dataclass, field


def is_japanese(text):
    return any("HIRAGANA" in n or "KATAKANA" in n or "CJK" in n
               for n in (unicodedata.name(c, "") for c in text))


def has_words(text):
    """True when a text has something to translate: letters, or the original's full-width digits and
    signs and its middle dot, which another language writes its own way (／１２ is /12 in English);
    not digits, signs and spaces alone."""
    return any(unicodedata.category(c).startswith("L") or "\uff01" <= c <= "\uff5e" or c == "\u30fb"
               for c in text)


def design_px(points):
    """A design point size as the game sets it, in pixels; 0 is the default face of 9 pt."""
    return round((points if points > 0 else 9.0) * 96.0 / 72.0)


@dataclass(frozen=True)
class Fit:
    """The room a text has where it is shown. kind: 'label' (wraps at words over its height),
    'button' (one line, inside the frame), 'line' (one typed story line, a writer's limit inside the
    label) or 'free' (the window or box grows to hold it)."""
    kind: str
    width: int = 0
    height: int = 0
    points: float = 0.0
    limit: int = 0
    # A count: the labels of the words before and after its number, (Fit or None, Fit or None).
    sides: tuple = ()

    @staticmethod
    def label(width, height, points=0.0):
        return Fit("label", width, height, points)

    @staticmethod
    def button(width, height, points=0.0):
        return Fit("button", width, height, points)

    @staticmethod
    def line(width, limit, points):
        return Fit("line", width, 0, points, limit)

    @staticmethod
    def free():
        return Fit("free")

    @staticmethod
    def picture(width, px, lines):
        return Fit("picture", width, lines, px)

    @staticmethod
    def count(before, after):
        return Fit("count", sides=(before, after))

    # Inside a button's frame: the face's padding on each side.
    BUTTON_MARGIN_PX = 4

    def room_px(self):
        if self.kind == "button":
            return self.width - 2 * self.BUTTON_MARGIN_PX
        if self.kind == "line":
            return self.limit
        return self.width

    def describe(self):
        size = "%g pt" % self.points if self.points > 0 else "the default 9 pt"
        if self.kind == "label":
            return "Room: %d x %d px at %s; wraps at spaces over the label's height." % (
                self.width, self.height, size)
        if self.kind == "button":
            return "Room: one line of %d px at %s (the button is %d px wide)." % (
                self.room_px(), size, self.width)
        if self.kind == "line":
            return ("Room: one line of %d px at %s (the label is %d px), typed letter by letter; "
                    "it must not wrap." % (self.limit, size, self.width))
        if self.kind == "picture":
            measure = "%d px wide at %g px in the pictures' bold face (Noto Sans CJK Bold); a wider line is " \
                      "drawn smaller than its neighbours" % (self.width, self.points) if self.width else \
                      "sized by the drawing"
            lines = "; up to %d lines, broken with \\n" % self.height if self.height > 1 else "; one line"
            return "Room: drawn into the picture, %s%s." % (measure, lines)
        if self.kind == "count":
            rooms = ["the words %s the number: %s" % (side, fit.describe()[len("Room: "):].split(";")[0].rstrip("."))
                     if fit else "no words may stand %s the number" % side
                     for side, fit in zip(("before", "after"), self.sides)]
            return "Room: %s." % "; ".join(rooms)
        return "Room: free (the window, box or page grows to hold it)."


@dataclass
class Site:
    reference: str
    what: str
    fit: Fit
    screen: str = None
    context: str = None  # a message context of its own, whatever the screen


@dataclass
class Message:
    msgid: str
    msgctxt: str = None
    sites: list = field(default_factory=list)
    # A count's phrase, "残り%1回": one translation per plural form of the language, %1 the number.
    count: bool = False

    def key(self):
        return (self.msgctxt, self.msgid)


# --- PO files ------------------------------------------------------------------------------------

def po_quote(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t")
    return '"%s"' % escaped


def po_unquote(text):
    body = text.strip()
    assert body.startswith('"') and body.endswith('"'), body
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), body[1:-1])


@dataclass
class Entry:
    msgid: str
    msgstr: str = ""
    msgctxt: str = None
    flags: set = field(default_factory=set)
    obsolete: bool = False
    line: int = 0
    # A count's phrase: msgid_plural, and the translation's forms (msgstr[0], msgstr[1], ...).
    msgid_plural: str = None
    forms: list = None

    def text(self):
        """The translation as the program holds it: a count's forms each ended by a NUL, as a MO file
        holds them; "" while any form is untranslated."""
        if self.forms is None:
            return self.msgstr
        return "".join(form + "\0" for form in self.forms) if all(self.forms) else ""

    def key(self):
        return (self.msgctxt, self.msgid)

    def describe(self):
        context = " [%s]" % self.msgctxt if self.msgctxt else ""
        return "line %d: %r%s" % (self.line, self.msgid, context)


def read_po(path):
    """The entries of a PO file (header included, as msgid ""), obsolete ones marked so."""
    entries = []
    current, last_field = None, None

    def finish():
        if current is not None and current.get("msgid") is not None:
            forms = None
            if "msgid_plural" in current:
                count = 1 + max((int(k[7:-1]) for k in current if k.startswith("msgstr[")), default=0)
                forms = [current.get("msgstr[%d]" % n, "") for n in range(count)]
            entry = Entry(current["msgid"], current.get("msgstr", ""), current.get("msgctxt"),
                          current.get("flags", set()), current.get("obsolete", False), current["line"],
                          current.get("msgid_plural"), forms)
            if forms is not None:
                entry.msgstr = entry.text()
            entries.append(entry)

    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for number, raw in enumerate(lines, 1):
        line = raw
        obsolete = line.startswith("#~")
        if obsolete:
            line = line[2:].strip()
        if not line.strip():
            finish()
            current, last_field = None, None
            continue
        if current is None:
            current = {"line": number}
        if obsolete:
            current["obsolete"] = True
        if line.startswith("#,"):
            current.setdefault("flags", set()).update(f.strip() for f in line[2:].split(","))
            continue
        if line.startswith("#"):
            continue
        m = re.match(r"(msgctxt|msgid_plural|msgid|msgstr\[\d+\]|msgstr)\s+(\".*\")$", line)
        if m:
            if m.group(1) == "msgid" and current.get("msgid") is not None:
                finish()
                current = {"line": number, "obsolete": obsolete}
            last_field = m.group(1)
            current[last_field] = po_unquote(m.group(2))
            current.setdefault("line", number)
        elif line.startswith('"') and last_field:
            current[last_field] += po_unquote(line)
        else:
            raise ValueError("%s:%d: not PO syntax: %s" % (path, number, raw))
    finish()
    return entries


HEADER = """# Translations of Rinne's Rescue Mission (リンネの救出ミッション).
# The template is made from the sources by tools/i18n/make_template.py; do not edit it by hand.
# msgids are the Japanese original. "Room" comments say how much space a text has where it is shown,
# measured in Ume P Gothic at the given size; tools/i18n/check_catalogue.py measures every translation.
#
#, fuzzy
msgid ""
msgstr ""
"Project-Id-Version: rinne-rescue\\n"
"Report-Msgid-Bugs-To: \\n"
"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n"
"Last-Translator: \\n"
"Language-Team: \\n"
"Language: \\n"
"MIME-Version: 1.0\\n"
"Content-Type: text/plain; charset=UTF-8\\n"
"Content-Transfer-Encoding: 8bit\\n"
"""


def write_template(messages):
    """The template's text: the header, then every message with its sites' comments and references."""
    out = [HEADER]
    for message in messages:
        out.append("")
        seen = set()
        for site in message.sites:
            comment = "%s. %s" % (site.what, site.fit.describe())
            if comment not in seen:
                seen.add(comment)
                out.append("#. " + comment)
        out.append("#: " + " ".join(dict.fromkeys(site.reference for site in message.sites)))
        if message.msgctxt is not None:
            out.append("msgctxt " + po_quote(message.msgctxt))
        out.append("msgid " + po_quote(message.msgid))
        if message.count:
            # Japanese says every count alike; the plural is there for the languages that do not.
            out.append("msgid_plural " + po_quote(message.msgid))
            out.append('msgstr[0] ""')
            out.append('msgstr[1] ""')
        else:
            out.append('msgstr ""')
    return "\n".join(out) + "\n"


def write_if_changed(path, text):
    """Writes text to path unless it holds it already, so a build that runs the writer again rebuilds
    nothing that did not change."""
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
