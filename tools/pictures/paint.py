"""Canvas, fonts, text and the GIF writer shared by every picture.

Pictures are drawn four times larger than their final size and reduced at
the end: that gives smooth edges with plain PIL drawing calls.  All
coordinates given to a Canvas are in final pixels (floats allowed).

set_scale(2) draws the same pictures for HiDPI screens: every coordinate
stays in the final pixels of the 1x picture, and the output has twice as
many pixels each way.
"""
import math
import os

from PIL import Image, ImageChops, ImageDraw, ImageFont

# Canvas pixels per output pixel, each way. A 2x picture is seen at the same size as a 1x one, so
# 3 x 3 per output pixel smooths it more finely than 4 x 4 does the 1x picture, for 2.25 rather than
# 4 times the drawing work.
SMOOTHING = {1: 4, 2: 3}
SCALE = 1
SS = SMOOTHING[SCALE] * SCALE   # canvas pixels per final 1x pixel


def set_scale(scale):
    """Draw every following picture with `scale` output pixels per final 1x pixel."""
    global SCALE, SS
    SCALE = scale
    SS = SMOOTHING[scale] * scale

FONTS = {
    # Japanese Gothic faces; bold for anything the player must read at a glance.
    "bold": ("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 0),
    "regular": ("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0),
    "ipa": ("/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf", 0),
}
EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
# The colour emoji font is a bitmap font that only renders at this size.
EMOJI_SIZE = 109

OUTLINE = (46, 32, 40)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)

_font_cache = {}


def font(kind, px):
    key = (kind, px)
    if key not in _font_cache:
        path, index = FONTS[kind]
        if not os.path.exists(path):
            raise SystemExit(f"missing font {path}: install fonts-noto-cjk and fonts-ipafont-gothic")
        _font_cache[key] = ImageFont.truetype(path, px, index=index)
    return _font_cache[key]


def rgba(colour, alpha=255):
    if colour is None:
        return None
    return tuple(colour[:3]) + ((colour[3],) if len(colour) == 4 else (alpha,))


def mix(a, b, t):
    """Colour between a (t=0) and b (t=1)."""
    return tuple(round(x + (y - x) * t) for x, y in zip(a[:3], b[:3]))


def text_layer(s, size, fill, kind="bold", stroke=0, stroke_fill=OUTLINE, direction=None):
    """Text rendered at supersampled scale, cropped to its ink."""
    f = font(kind, max(1, round(size * SS)))
    sw = round(stroke * SS)
    probe = ImageDraw.Draw(Image.new("RGBA", (1, 1)))
    box = probe.textbbox((0, 0), s, font=f, stroke_width=sw, direction=direction)
    w, h = box[2] - box[0] + 4 * SS, box[3] - box[1] + 4 * SS
    layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(layer).text((2 * SS - box[0], 2 * SS - box[1]), s, font=f, fill=rgba(fill),
                               stroke_width=sw, stroke_fill=rgba(stroke_fill), direction=direction)
    return layer.crop(layer.getbbox())


_emoji_cache = {}


def emoji_layer(ch, height):
    """A Noto colour emoji scaled to the given height (final pixels)."""
    if ch not in _emoji_cache:
        f = ImageFont.truetype(EMOJI_FONT, EMOJI_SIZE)
        im = Image.new("RGBA", (200, 200), (0, 0, 0, 0))
        ImageDraw.Draw(im).text((10, 10), ch, font=f, embedded_color=True)
        _emoji_cache[ch] = im.crop(im.getbbox())
    im = _emoji_cache[ch]
    h = round(height * SS)
    w = round(im.width * h / im.height)
    return im.resize((w, h), Image.LANCZOS)


def shear(layer, amount):
    """Lean a layer to the right by amount * its height (a cheap italic)."""
    dx = abs(amount) * layer.height
    w = layer.width + math.ceil(dx)
    off = dx if amount > 0 else 0
    return layer.transform((w, layer.height), Image.AFFINE, (1, amount, -off, 0, 1, 0), Image.BICUBIC)


class Canvas:
    def __init__(self, w, h, bg=None):
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w * SS, h * SS), rgba(bg) if bg else (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    # coordinate helpers
    @staticmethod
    def _pts(pts):
        return [(x * SS, y * SS) for x, y in pts]

    @staticmethod
    def _box(box):
        x0, y0, x1, y1 = box
        return [x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1]

    @staticmethod
    def _w(width):
        return max(0, round(width * SS))

    # shapes
    def rect(self, box, fill=None, outline=None, width=0, radius=0):
        self.d.rounded_rectangle(self._box(box), radius=radius * SS, fill=rgba(fill),
                                 outline=rgba(outline), width=self._w(width) if outline else 0)

    def ellipse(self, box, fill=None, outline=None, width=0):
        self.d.ellipse(self._box(box), fill=rgba(fill), outline=rgba(outline),
                       width=self._w(width) if outline else 0)

    def circle(self, cx, cy, r, fill=None, outline=None, width=0):
        self.ellipse((cx - r, cy - r, cx + r, cy + r), fill, outline, width)

    def oval(self, cx, cy, rx, ry, fill=None, outline=None, width=0):
        self.ellipse((cx - rx, cy - ry, cx + rx, cy + ry), fill, outline, width)

    def pieslice(self, box, start, end, fill):
        self.d.pieslice(self._box(box), start, end, fill=rgba(fill))

    def chord(self, box, start, end, fill=None, outline=None, width=0):
        self.d.chord(self._box(box), start, end, fill=rgba(fill), outline=rgba(outline),
                     width=self._w(width) if outline else 0)

    def arc(self, box, start, end, fill, width):
        self.d.arc(self._box(box), start, end, fill=rgba(fill), width=self._w(width))

    def polygon(self, pts, fill=None, outline=None, width=0):
        self.d.polygon(self._pts(pts), fill=rgba(fill))
        if outline and width:
            self.line(list(pts) + [pts[0]], outline, width)

    def line(self, pts, fill, width, caps=True):
        w = self._w(width)
        self.d.line(self._pts(pts), fill=rgba(fill), width=w, joint="curve")
        if caps and w > 2:
            for x, y in (pts[0], pts[-1]):
                r = w / 2
                self.d.ellipse([x * SS - r, y * SS - r, x * SS + r, y * SS + r], fill=rgba(fill))

    def star(self, cx, cy, r_out, r_in, points, fill=None, outline=None, width=0, turn=-90):
        self.polygon(star_points(cx, cy, r_out, r_in, points, turn), fill, outline, width)

    def rays(self, cx, cy, r, n, colour, turn=0.0):
        """Every other wedge of a sunburst of 2n wedges."""
        for i in range(n):
            a0 = math.radians(turn + i * 360 / n)
            a1 = math.radians(turn + (i + 0.5) * 360 / n)
            self.polygon([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)),
                          (cx + r * math.cos(a1), cy + r * math.sin(a1))], colour)

    # layers
    def paste(self, layer, x, y, anchor="mm"):
        """Paste a supersampled layer; (x, y) in final pixels, anchor as in PIL text anchors."""
        w, h = layer.size
        px = x * SS - {"l": 0, "m": w / 2, "r": w}[anchor[0]]
        py = y * SS - {"t": 0, "m": h / 2, "b": h}[anchor[1]]
        self.img.alpha_composite(layer, (round(px), round(py)))

    def text(self, x, y, s, size, fill=BLACK, kind="bold", stroke=0, stroke_fill=OUTLINE,
             anchor="mm", max_w=None, lean=0.0, direction=None):
        """Text placed by its ink box; shrinks to max_w final pixels if given."""
        layer = text_layer(s, size, fill, kind, stroke, stroke_fill, direction)
        if lean:
            layer = shear(layer, lean)
        if max_w and layer.width > max_w * SS:
            k = max_w * SS / layer.width
            layer = layer.resize((round(layer.width * k), round(layer.height * k)), Image.LANCZOS)
        self.paste(layer, x, y, anchor)
        return layer.width / SS, layer.height / SS

    def measure(self, s, size, kind="bold", stroke=0):
        layer = text_layer(s, size, BLACK, kind, stroke)
        return layer.width / SS, layer.height / SS

    def emoji(self, ch, x, y, height, anchor="mm"):
        self.paste(emoji_layer(ch, height), x, y, anchor)

    def paste_clipped(self, part, mask, x=0, y=0):
        """Paste a canvas with its top left at (x, y), keeping only what lies inside
        the drawing of mask, a canvas of the same size."""
        img = part.img.copy()
        img.putalpha(ImageChops.multiply(img.getchannel("A"), mask.img.getchannel("A")))
        self.img.alpha_composite(img, (round(x * SS), round(y * SS)))

    def place(self, draw, w, h, x, y, scale, *args):
        """Draw a whole picture (w x h, by its own drawing function) scaled, centred at (x, y)."""
        part = Canvas(w, h)
        draw(part, *args)
        size = (max(1, round(w * scale * SS)), max(1, round(h * scale * SS)))
        self.paste(part.img.resize(size, Image.LANCZOS), x, y)

    def sub(self, w, h):
        """A blank canvas to draw a part on, then rotate or paste it."""
        return Canvas(w, h)

    def result(self):
        return self.img.resize((self.w * SCALE, self.h * SCALE), Image.BOX)


def star_points(cx, cy, r_out, r_in, points, turn=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def burst_points(cx, cy, rx, ry, points, depth, wobble=0.0, turn=-90):
    """A jagged comic-style burst; wobble varies the spikes without any randomness."""
    pts = []
    for i in range(points * 2):
        a = math.radians(turn + i * 180 / points)
        if i % 2 == 0:
            k = 1.0 - wobble * (0.5 + 0.5 * math.sin(i * 2.3 + 0.7))
        else:
            k = 1.0 - depth
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return pts


def save_gif(image, path, clear):
    """Write a GIF with an adaptive palette and no dithering, so flat colours stay flat
    and text keeps crisp edges.  Pictures that stand over something else keep palette
    index 255 for transparency; a half-covered edge pixel counts as covered."""
    if clear:
        alpha = image.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
        rgb = image.convert("RGB")
        # Fill the clear area with a colour the picture already uses, so it costs no palette entry.
        used = rgb.copy()
        used.putalpha(alpha)
        counts = [(n, c[:3]) for n, c in used.getcolors(1 << 20) if c[3]]
        common = max(counts)[1] if counts else WHITE
        base = Image.new("RGB", rgb.size, common)
        base.paste(rgb, (0, 0), alpha)
        pal = base.quantize(255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
        palette = pal.getpalette()[:255 * 3]
        palette += [0] * (255 * 3 - len(palette)) + [255, 0, 255]
        pal.putpalette(palette)
        pal.paste(255, (0, 0), alpha.point(lambda a: 255 - a))
        pal.save(path, "GIF", transparency=255, optimize=False)
    else:
        rgb = image.convert("RGB")
        pal = rgb.quantize(256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
        pal.save(path, "GIF", optimize=False)
