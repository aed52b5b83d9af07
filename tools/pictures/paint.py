"""Canvas, fonts, text and the GIF writer shared by every picture, and SvgCanvas,
which writes the same shapes as SVG.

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


def _num(v):
    """A coordinate as short, fixed text: the same drawing always writes the same file."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def _paint(fill=None, outline=None, width=0, caps="round"):
    """SVG paint attributes for a Canvas colour (alpha as opacity) and outline."""
    out = []
    for attr, colour in (("fill", fill), ("stroke", outline if width else None)):
        if colour is None:
            out.append(f'{attr}="none"')
            continue
        out.append(f'{attr}="#{colour[0]:02x}{colour[1]:02x}{colour[2]:02x}"')
        if len(colour) == 4 and colour[3] != 255:
            out.append(f'{attr}-opacity="{_num(colour[3] / 255)}"')
    if outline is not None and width:
        out.append(f'stroke-width="{_num(width)}" stroke-linejoin="round" stroke-linecap="{caps}"')
    return " ".join(out)


class SvgCanvas:
    """The shape calls of Canvas, written as SVG rather than painted, so one drawing function gives
    both a bitmap and a scalable picture.  Each shape covers what Canvas paints: PIL lays an outline
    inside an ellipse, rectangle or arc's box, SVG centres a stroke on its path, so those paths are
    drawn half a stroke further in.  Text and pasted layers have no vector form and are refused."""

    def __init__(self, w, h, bg=None):
        self.w, self.h = w, h
        self.items = []
        if bg:
            self.rect((0, 0, w, h), bg)

    def _add(self, element):
        self.items.append(element)

    def rect(self, box, fill=None, outline=None, width=0, radius=0):
        x0, y0, x1, y1 = box
        inset = width / 2 if outline else 0
        r = max(0, radius - inset)
        corner = f' rx="{_num(r)}"' if r else ""
        self._add(f'<rect x="{_num(x0 + inset)}" y="{_num(y0 + inset)}" width="{_num(x1 - x0 - 2 * inset)}" '
                  f'height="{_num(y1 - y0 - 2 * inset)}"{corner} {_paint(fill, outline, width)}/>')

    def ellipse(self, box, fill=None, outline=None, width=0):
        x0, y0, x1, y1 = box
        inset = width / 2 if outline else 0
        self._add(f'<ellipse cx="{_num((x0 + x1) / 2)}" cy="{_num((y0 + y1) / 2)}" '
                  f'rx="{_num((x1 - x0) / 2 - inset)}" ry="{_num((y1 - y0) / 2 - inset)}" '
                  f'{_paint(fill, outline, width)}/>')

    def circle(self, cx, cy, r, fill=None, outline=None, width=0):
        self.ellipse((cx - r, cy - r, cx + r, cy + r), fill, outline, width)

    def oval(self, cx, cy, rx, ry, fill=None, outline=None, width=0):
        self.ellipse((cx - rx, cy - ry, cx + rx, cy + ry), fill, outline, width)

    @staticmethod
    def _arc_path(box, start, end, inset):
        """Path data of an arc of the ellipse in box (angles clockwise from three o'clock, as PIL's)."""
        x0, y0, x1, y1 = box
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        rx, ry = (x1 - x0) / 2 - inset, (y1 - y0) / 2 - inset
        a, b = math.radians(start), math.radians(end)
        large = 1 if (end - start) % 360 > 180 else 0
        return (f"M{_num(cx + rx * math.cos(a))} {_num(cy + ry * math.sin(a))} A{_num(rx)} {_num(ry)} 0 {large} 1 "
                f"{_num(cx + rx * math.cos(b))} {_num(cy + ry * math.sin(b))}"), (cx, cy)

    def arc(self, box, start, end, fill, width):
        path, _ = self._arc_path(box, start, end, width / 2)
        self._add(f'<path d="{path}" {_paint(None, fill, width, caps="butt")}/>')

    def chord(self, box, start, end, fill=None, outline=None, width=0):
        path, _ = self._arc_path(box, start, end, width / 2 if outline else 0)
        self._add(f'<path d="{path} Z" {_paint(fill, outline, width)}/>')

    def pieslice(self, box, start, end, fill):
        path, (cx, cy) = self._arc_path(box, start, end, 0)
        self._add(f'<path d="M{_num(cx)} {_num(cy)} L{path[1:]} Z" {_paint(fill)}/>')

    def polygon(self, pts, fill=None, outline=None, width=0):
        points = " ".join(f"{_num(x)},{_num(y)}" for x, y in pts)
        self._add(f'<polygon points="{points}" {_paint(fill, outline, width)}/>')

    def line(self, pts, fill, width, caps=True):
        points = " ".join(f"{_num(x)},{_num(y)}" for x, y in pts)
        self._add(f'<polyline points="{points}" {_paint(None, fill, width, "round" if caps else "butt")}/>')

    def star(self, cx, cy, r_out, r_in, points, fill=None, outline=None, width=0, turn=-90):
        self.polygon(star_points(cx, cy, r_out, r_in, points, turn), fill, outline, width)

    def rays(self, cx, cy, r, n, colour, turn=0.0):
        Canvas.rays(self, cx, cy, r, n, colour, turn)

    def __getattr__(self, name):
        raise AttributeError(f"SvgCanvas cannot {name}: only shapes have a scalable form")

    def result(self):
        body = "\n".join("  " + item for item in self.items)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">\n{body}\n</svg>\n')
