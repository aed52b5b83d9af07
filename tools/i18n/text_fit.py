"""Does a text fit the room it has (messages.Fit), measured in the game's Gothic faces?

Measured as the game lays text out: a label wraps at spaces and shows as many lines as its height holds
(one at least: a label a pixel or two short of the line spacing still shows its one line); a button and a
story line show one line.
"""

import os

from messages import design_px

# Ume P Gothic first, as the game picks it; IPA P Gothic where a machine has only that one.
FACES = [
    ("Ume P Gothic", "/usr/share/fonts/truetype/horai-umefont/ume-pgo4.ttf"),
    ("IPAPGothic", "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"),
]


class Face:
    def __init__(self, name, path):
        self.name, self.path = name, path
        self._fonts = {}
        self._glyphs = {}
        self._notdef = self._mask(self.font(12), "\uffff")

    def font(self, px):
        if px not in self._fonts:
            from PIL import ImageFont
            self._fonts[px] = ImageFont.truetype(self.path, px)
        return self._fonts[px]

    @staticmethod
    def _mask(font, ch):
        mask = font.getmask(ch)
        return (mask.size, bytes(mask))

    def missing(self, text):
        return sorted({c for c in text if c not in " \u3000" and not self._has(c)})

    def _has(self, ch):
        if ch not in self._glyphs:
            self._glyphs[ch] = self._mask(self.font(12), ch) != self._notdef
        return self._glyphs[ch]

    def wrap(self, text, width, px):
        """The lines a label of this width makes of the text, broken at spaces."""
        font = self.font(px)
        lines, current = [], ""
        for word in text.split(" "):
            candidate = word if not current else current + " " + word
            if current and font.getlength(candidate) > width:
                lines.append(current)
                current = word
            else:
                current = candidate
        lines.append(current)
        return lines

    def line_spacing(self, px):
        ascent, descent = self.font(px).getmetrics()
        return ascent + descent


def installed_faces():
    return [Face(name, path) for name, path in FACES if os.path.exists(path)]


PICTURE_FACE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"


def picture_misfit(text, fit):
    """Words drawn into a picture: at most its lines, each as wide as the room at the picture's size."""
    lines = text.split("\n")
    if len(lines) > fit.height:
        return "%d lines, the picture has room for %d" % (len(lines), fit.height)
    if not fit.width:
        return None
    from PIL import ImageFont
    font = ImageFont.truetype(PICTURE_FACE, round(fit.points * 4))
    for line in lines:
        width = font.getlength(line) / 4
        if width > fit.width:
            return "%r is %.0f px wide at %g px, room for %d: drawn smaller than its neighbours" % (
                line, width, fit.points, fit.width)
    return None


def count_misfit(face, text, fit):
    """A count's forms (each ended by a NUL, as the program holds them): each says its number once,
    and its words before and after the number fit the labels that hold them."""
    for form in text.split("\0")[:-1]:
        if form.count("%1") != 1:
            return "%r says its number %d times, not once" % (form, form.count("%1"))
        for side, words, room in zip(("before", "after"), form.split("%1"), fit.sides):
            words = words.strip(" ")
            if words and room is None:
                return "%r has words %s its number, where the screen has no label for them" % (form, side)
            why = words and misfit(face, words, room)
            if why:
                return "%r, the words %s the number: %s" % (form, side, why)
    return None


def misfit(face, text, fit):
    """Why the text does not fit, or None when it does."""
    if fit.kind == "free":
        return None
    if fit.kind == "count":
        return count_misfit(face, text, fit)
    if fit.kind == "picture":
        return picture_misfit(text, fit)
    px = design_px(fit.points)
    font = face.font(px)
    if fit.kind in ("button", "line"):
        width = font.getlength(text)
        if width > fit.room_px():
            return "%.0f px wide, room for %d px" % (width, fit.room_px())
        return None
    lines = face.wrap(text, fit.width, px)
    widest = max(font.getlength(line) for line in lines)
    shown = max(1, fit.height // face.line_spacing(px))
    if widest > fit.width:
        return "a word %.0f px wide, the label is %d px" % (widest, fit.width)
    if len(lines) > shown:
        return "%d lines (%s), the label shows %d" % (len(lines), " / ".join(lines), shown)
    return None
