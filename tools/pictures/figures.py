"""The cast and the small things of the game: faces, the heroine, the boss,
the cat, the bomb, keys, the treasure box and the ladder.

Every function draws onto a Canvas at a given centre and scale, so the same
face serves a 100 px slot symbol, a portrait and a 640 px card.
"""
import math

from PIL import Image

import paint
from paint import OUTLINE, WHITE, mix, text_layer

SKIN = (255, 228, 206)
BLUSH = (255, 160, 170)
MOUTH = (200, 60, 80)

# One look per character.  The slot machine's group A face is ねね and group B is るる.
CAST = {
    "rinne": dict(name="リンネ", hair=(168, 92, 50), style="ponytail", eyes=(40, 150, 100),
                  extra="ribbon", extra_colour=(232, 40, 70), outfit=(255, 128, 170),
                  tint=(255, 214, 226)),
    "nene": dict(name="ねね", hair=(255, 135, 185), style="twintails", eyes=(225, 60, 120),
                 extra="bands", extra_colour=(255, 205, 50), outfit=(255, 200, 80),
                 tint=(255, 226, 238)),
    "ruru": dict(name="るる", hair=(90, 170, 240), style="bob", eyes=(30, 90, 200),
                 extra="star", extra_colour=(255, 215, 50), outfit=(120, 200, 255),
                 tint=(214, 236, 255)),
    "sae": dict(name="サエ", hair=(96, 62, 150), style="long", eyes=(140, 80, 200),
                extra="glasses", extra_colour=(70, 40, 90), outfit=(150, 120, 210),
                tint=(232, 222, 255)),
    "boss": dict(name="ボス", hair=(70, 38, 100), style="spiky", eyes=None,
                 extra="shades", extra_colour=(24, 22, 34), outfit=(40, 36, 52),
                 tint=(120, 40, 70), skin=(236, 208, 188)),
}


def _back_hair(c, cx, cy, r, look, w):
    hair, style = look["hair"], look["style"]
    if style == "ponytail":
        c.polygon([(cx + 0.55 * r, cy - 0.8 * r), (cx + 1.2 * r, cy - 0.45 * r), (cx + 1.38 * r, cy + 0.3 * r),
                   (cx + 1.2 * r, cy + 1.0 * r), (cx + 1.0 * r, cy + 0.35 * r), (cx + 0.7 * r, cy - 0.1 * r)],
                  hair, OUTLINE, w)
    elif style == "twintails":
        for s in (-1, 1):
            c.oval(cx + s * 1.08 * r, cy + 0.3 * r, 0.36 * r, 0.78 * r, hair, OUTLINE, w)
    elif style == "bob":
        c.rect((cx - 1.04 * r, cy - 0.5 * r, cx + 1.04 * r, cy + 0.86 * r), hair, OUTLINE, w, radius=0.35 * r)
    elif style == "long":
        c.rect((cx - 1.0 * r, cy - 0.4 * r, cx + 1.0 * r, cy + 1.7 * r), hair, OUTLINE, w, radius=0.3 * r)
    elif style == "spiky":
        pts = []
        for i in range(11):
            a = math.radians(180 + i * 18)
            k = 1.42 if i % 2 else 1.0
            pts.append((cx + r * k * math.cos(a), cy - 0.1 * r + r * k * math.sin(a)))
        c.polygon(pts, hair, OUTLINE, w)


def face(c, cx, cy, r, who, mood="smile"):
    """A front-facing head of radius r centred at (cx, cy)."""
    look = CAST[who]
    hair = look["hair"]
    skin = look.get("skin", SKIN)
    w = max(0.9, 0.07 * r)
    _back_hair(c, cx, cy, r, look, w)
    c.ellipse((cx - r, cy - r, cx + r, cy + 0.6 * r), hair, OUTLINE, w)
    c.ellipse((cx - 0.8 * r, cy - 0.45 * r, cx + 0.8 * r, cy + 0.92 * r), skin, OUTLINE, w)
    # Bangs: a zigzag fringe over the forehead.
    zig = [(cx + 0.84 * r, cy + 0.12 * r), (cx + 0.55 * r, cy - 0.14 * r), (cx + 0.36 * r, cy + 0.06 * r),
           (cx + 0.12 * r, cy - 0.18 * r), (cx - 0.1 * r, cy + 0.04 * r), (cx - 0.34 * r, cy - 0.16 * r),
           (cx - 0.56 * r, cy + 0.05 * r), (cx - 0.84 * r, cy + 0.12 * r)]
    if look["style"] == "spiky":
        zig = [(cx + 0.84 * r, cy - 0.05 * r), (cx + 0.5 * r, cy - 0.3 * r), (cx + 0.3 * r, cy - 0.05 * r),
               (cx + 0.0 * r, cy - 0.32 * r), (cx - 0.3 * r, cy - 0.05 * r), (cx - 0.5 * r, cy - 0.3 * r),
               (cx - 0.84 * r, cy - 0.05 * r)]
    c.polygon([(cx - 0.86 * r, cy - 0.62 * r), (cx + 0.86 * r, cy - 0.62 * r)] + zig, hair)
    c.line(zig, OUTLINE, w)
    if look["style"] != "spiky":
        for s in (-1, 1):
            lock = [(cx + s * 0.88 * r, cy - 0.12 * r), (cx + s * 0.62 * r, cy - 0.02 * r),
                    (cx + s * 0.66 * r, cy + 0.62 * r), (cx + s * 0.82 * r, cy + 0.88 * r),
                    (cx + s * 0.94 * r, cy + 0.45 * r)]
            c.polygon(lock, hair, OUTLINE, w)
    _eyes(c, cx, cy, r, look, mood, w)
    _mouth(c, cx, cy, r, mood, w)
    _extra(c, cx, cy, r, look, w)


def _eyes(c, cx, cy, r, look, mood, w):
    if look["extra"] == "shades":
        for s in (-1, 1):
            c.rect((cx + s * 0.08 * r - (0.62 * r if s < 0 else 0), cy + 0.08 * r,
                    cx + s * 0.08 * r + (0.62 * r if s > 0 else 0), cy + 0.42 * r),
                   look["extra_colour"], OUTLINE, w, radius=0.1 * r)
            c.line([(cx + s * 0.55 * r, cy + 0.16 * r), (cx + s * 0.36 * r, cy + 0.3 * r)], WHITE, 0.05 * r)
        c.line([(cx - 0.1 * r, cy + 0.16 * r), (cx + 0.1 * r, cy + 0.16 * r)], OUTLINE, w)
        for s in (-1, 1):   # heavy angry brows above the glasses
            c.line([(cx + s * 0.7 * r, cy - 0.12 * r), (cx + s * 0.14 * r, cy + 0.04 * r)], OUTLINE, 0.12 * r)
        return
    eye = look["eyes"]
    for s in (-1, 1):
        ex, ey = cx + s * 0.34 * r, cy + 0.26 * r
        if mood == "happy":
            c.arc((ex - 0.16 * r, ey - 0.1 * r, ex + 0.16 * r, ey + 0.22 * r), 200, 340, OUTLINE, 0.08 * r)
            continue
        c.ellipse((ex - 0.16 * r, ey - 0.22 * r, ex + 0.16 * r, ey + 0.2 * r), eye, OUTLINE, w)
        c.oval(ex, ey + 0.05 * r, 0.08 * r, 0.11 * r, mix(eye, (0, 0, 0), 0.55))
        c.circle(ex - 0.06 * r, ey - 0.08 * r, 0.065 * r, WHITE)
        c.arc((ex - 0.2 * r, ey - 0.25 * r, ex + 0.2 * r, ey + 0.2 * r), 205, 335, OUTLINE, 0.075 * r)
        if mood in ("angry", "shout"):
            c.line([(ex - s * 0.2 * r, ey - 0.4 * r), (ex + s * 0.16 * r, ey - 0.28 * r)], OUTLINE, 0.07 * r)
    if look["style"] != "spiky":
        for s in (-1, 1):
            c.oval(cx + s * 0.54 * r, cy + 0.55 * r, 0.13 * r, 0.065 * r, BLUSH)


def _mouth(c, cx, cy, r, mood, w):
    if mood == "smile":
        c.arc((cx - 0.13 * r, cy + 0.5 * r, cx + 0.13 * r, cy + 0.7 * r), 20, 160, OUTLINE, w)
    elif mood == "happy" or mood == "open":
        c.chord((cx - 0.15 * r, cy + 0.5 * r, cx + 0.15 * r, cy + 0.8 * r), 0, 180, MOUTH, OUTLINE, w)
    elif mood == "shout" or mood == "angry":
        c.oval(cx, cy + 0.66 * r, 0.13 * r, 0.14 * r, MOUTH, OUTLINE, w)
    elif mood == "sad":
        c.arc((cx - 0.12 * r, cy + 0.62 * r, cx + 0.12 * r, cy + 0.8 * r), 200, 340, OUTLINE, w)
    elif mood == "grin":
        c.chord((cx - 0.36 * r, cy + 0.46 * r, cx + 0.36 * r, cy + 0.8 * r), 0, 180, WHITE, OUTLINE, w)
        for k in (-0.18, 0.0, 0.18):
            c.line([(cx + k * r, cy + 0.63 * r), (cx + k * r, cy + 0.78 * r)], OUTLINE, w * 0.7, caps=False)


def _extra(c, cx, cy, r, look, w):
    kind, col = look["extra"], look["extra_colour"]
    if kind == "ribbon":
        bx, by = cx + 0.6 * r, cy - 0.8 * r
        for s in (-1, 1):
            c.polygon([(bx, by), (bx + s * 0.38 * r, by - 0.26 * r), (bx + s * 0.34 * r, by + 0.24 * r)],
                      col, OUTLINE, w)
        c.circle(bx, by, 0.11 * r, col, OUTLINE, w)
    elif kind == "bands":
        for s in (-1, 1):
            c.circle(cx + s * 0.92 * r, cy - 0.42 * r, 0.15 * r, col, OUTLINE, w)
    elif kind == "star":
        c.star(cx - 0.55 * r, cy - 0.62 * r, 0.24 * r, 0.11 * r, 5, col, OUTLINE, w)
    elif kind == "glasses":
        for s in (-1, 1):
            c.circle(cx + s * 0.34 * r, cy + 0.26 * r, 0.25 * r, None, col, 0.06 * r)
        c.line([(cx - 0.09 * r, cy + 0.22 * r), (cx + 0.09 * r, cy + 0.22 * r)], col, 0.06 * r)


def bust(c, cx, cy, r, who, mood="smile"):
    """Head and shoulders: the face at (cx, cy) with the outfit below it."""
    look = CAST[who]
    w = max(0.9, 0.07 * r)
    body = look["outfit"]
    c.rect((cx - 1.5 * r, cy + 0.95 * r, cx + 1.5 * r, cy + 3.0 * r), body, OUTLINE, w, radius=0.7 * r)
    c.rect((cx - 0.22 * r, cy + 0.6 * r, cx + 0.22 * r, cy + 1.1 * r), look.get("skin", SKIN), OUTLINE, w)
    if who == "boss":
        c.polygon([(cx - 0.4 * r, cy + 0.98 * r), (cx + 0.4 * r, cy + 0.98 * r), (cx, cy + 1.7 * r)],
                  WHITE, OUTLINE, w)
        c.polygon([(cx - 0.1 * r, cy + 1.02 * r), (cx + 0.1 * r, cy + 1.02 * r), (cx + 0.14 * r, cy + 1.55 * r),
                   (cx, cy + 1.72 * r), (cx - 0.14 * r, cy + 1.55 * r)], (210, 20, 40), OUTLINE, w * 0.7)
    else:
        for s in (-1, 1):
            c.polygon([(cx, cy + 1.0 * r), (cx + s * 0.6 * r, cy + 0.92 * r), (cx + s * 0.5 * r, cy + 1.3 * r)],
                      WHITE, OUTLINE, w)
    face(c, cx, cy, r, who, mood)


def heroine_figure(c, cx, top, h):
    """リンネ standing, full length, h pixels tall."""
    k = h / 57.0
    look = CAST["rinne"]
    w = max(0.8, 0.9 * k)
    dress = look["outfit"]
    y = lambda v: top + v * k
    x = lambda v: cx + v * k
    for s in (-1, 1):   # legs and shoes
        c.rect((x(s * 3.5 - 1.6), y(44), x(s * 3.5 + 1.6), y(53)), SKIN, OUTLINE, w * 0.8)
        c.oval(x(s * 4.2), y(54.2), 2.9 * k, 1.9 * k, (150, 60, 50), OUTLINE, w * 0.8)
    for s in (-1, 1):   # arms
        c.line([(x(s * 5), y(28)), (x(s * 9.5), y(39))], OUTLINE, 3.4 * k)
        c.line([(x(s * 5), y(28)), (x(s * 9.5), y(39))], SKIN, 1.8 * k)
    c.polygon([(x(-5.5), y(25)), (x(5.5), y(25)), (x(10.5), y(46)), (x(-10.5), y(46))], dress, OUTLINE, w)
    c.polygon([(x(-3.5), y(25.5)), (x(3.5), y(25.5)), (x(0), y(30))], WHITE, OUTLINE, w * 0.7)
    face(c, cx - 1 * k, y(13.5), 11 * k, "rinne")


def cat_face(c, cx, cy, r, mood="smile"):
    """A calico cat's head."""
    w = max(0.9, 0.07 * r)
    orange, dark, pink = (250, 160, 60), (80, 66, 66), (255, 170, 180)
    for s, col in ((-1, orange), (1, dark)):
        ear = [(cx + s * 0.92 * r, cy - 0.25 * r), (cx + s * 0.78 * r, cy - 1.08 * r), (cx + s * 0.2 * r, cy - 0.74 * r)]
        c.polygon(ear, col, OUTLINE, w)
        c.polygon([(cx + s * 0.8 * r, cy - 0.38 * r), (cx + s * 0.74 * r, cy - 0.86 * r), (cx + s * 0.38 * r, cy - 0.66 * r)], pink)
    head = (cx - r, cy - 0.86 * r, cx + r, cy + 0.82 * r)
    c.ellipse(head, WHITE)
    c.pieslice(head, 185, 262, orange)
    c.pieslice(head, 292, 338, dark)
    c.ellipse(head, None, OUTLINE, w)
    for s in (-1, 1):
        ex, ey = cx + s * 0.4 * r, cy + 0.02 * r
        if mood == "happy":
            c.arc((ex - 0.16 * r, ey - 0.1 * r, ex + 0.16 * r, ey + 0.22 * r), 200, 340, OUTLINE, 0.09 * r)
        else:
            c.oval(ex, ey, 0.14 * r, 0.19 * r, (40, 44, 60), OUTLINE, w * 0.6)
            c.circle(ex - 0.05 * r, ey - 0.07 * r, 0.06 * r, WHITE)
        for dy in (-0.06, 0.1):
            c.line([(cx + s * 0.62 * r, cy + (0.3 + dy) * r), (cx + s * 1.12 * r, cy + (0.24 + 2 * dy) * r)],
                   OUTLINE, w * 0.7)
    c.polygon([(cx - 0.1 * r, cy + 0.22 * r), (cx + 0.1 * r, cy + 0.22 * r), (cx, cy + 0.33 * r)], pink, OUTLINE, w * 0.6)
    for s in (-1, 1):
        c.arc((cx + (s - 1) * 0.13 * r, cy + 0.24 * r, cx + (s + 1) * 0.13 * r, cy + 0.48 * r), 20, 160, OUTLINE, w * 0.8)


def bomb(c, cx, cy, r):
    """A round black bomb with a lit fuse; (cx, cy) is the centre of the ball."""
    w = max(0.9, 0.08 * r)
    c.line([(cx + 0.5 * r, cy - 0.85 * r), (cx + 0.75 * r, cy - 1.25 * r), (cx + 1.0 * r, cy - 1.2 * r)],
           (180, 140, 90), 0.16 * r)
    c.polygon([(cx + 0.22 * r, cy - 0.95 * r), (cx + 0.62 * r, cy - 1.1 * r), (cx + 0.86 * r, cy - 0.66 * r),
               (cx + 0.5 * r, cy - 0.5 * r)], (120, 120, 140), OUTLINE, w)
    c.circle(cx, cy, r, (44, 44, 62), OUTLINE, w)
    c.oval(cx - 0.38 * r, cy - 0.4 * r, 0.22 * r, 0.15 * r, (150, 150, 185))
    c.star(cx + 1.02 * r, cy - 1.22 * r, 0.42 * r, 0.16 * r, 8, (255, 210, 40), (230, 90, 20), w * 0.7)
    c.circle(cx + 1.02 * r, cy - 1.22 * r, 0.1 * r, WHITE)


def key(c, cx, cy, size, colour, label=None, turn=-40):
    """A key leaning with its bow at the upper left; label is printed upright on the bow."""
    n = size * 1.12
    sub = c.sub(round(n), round(n * 0.56))
    br = n * 0.25
    bx, by = br + 0.04 * n, n * 0.28
    w = max(1.0, 0.035 * n)
    dark = mix(colour, (60, 30, 0), 0.55)
    sub.rect((bx + br * 0.6, by - 0.08 * n, n * 0.96, by + 0.08 * n), colour, dark, w, radius=0.03 * n)
    for tx in (0.66, 0.83):
        sub.rect((n * tx, by, n * (tx + 0.11), by + 0.24 * n), colour, dark, w, radius=0.02 * n)
    sub.rect((bx + br * 0.9, by - 0.045 * n, n * 0.92, by - 0.015 * n), mix(colour, WHITE, 0.5))
    sub.circle(bx, by, br, colour, dark, w)
    sub.circle(bx, by, br * 0.74, mix(colour, WHITE, 0.35))
    if label:
        # Turned the other way first, so that it stands upright once the key is turned.
        ink = (90, 40, 0) if sum(colour) > 450 else WHITE
        sub.paste(text_layer(label, br * 1.25, ink, stroke=max(1, br * 0.08), stroke_fill=dark)
                  .rotate(-turn, resample=Image.BICUBIC, expand=True), bx, by)
    else:
        sub.circle(bx, by, br * 0.3, dark)
    turned = sub.img.rotate(turn, resample=Image.BICUBIC, expand=True)
    turned = turned.crop(turned.getbbox())
    k = size * paint.SS / max(turned.size)
    c.paste(turned.resize((round(turned.width * k), round(turned.height * k)), Image.LANCZOS), cx, cy)


def treasure_box(c, x0, y0, x1, y1):
    """A closed wooden treasure box with gold bands and a lock."""
    wd, ht = x1 - x0, y1 - y0
    w = max(1.0, 0.05 * wd)
    wood, wood_l, gold = (170, 98, 48), (204, 128, 66), (250, 200, 60)
    ym = y0 + 0.42 * ht
    c.rect((x0, y0, x1, ym + 0.15 * ht), wood_l, OUTLINE, w, radius=0.32 * wd)
    c.rect((x0, ym, x1, y1), wood, OUTLINE, w, radius=0.06 * wd)
    for fx in (0.14, 0.74):
        c.rect((x0 + fx * wd, y0 + 0.02 * ht, x0 + (fx + 0.12) * wd, y1), gold, OUTLINE, w * 0.7)
    c.rect((x0, ym - 0.05 * ht, x1, ym + 0.07 * ht), gold, OUTLINE, w * 0.7)
    c.line([(x0 + 0.3 * wd, y0 + 0.7 * ht), (x0 + 0.7 * wd, y0 + 0.7 * ht)], mix(wood, OUTLINE, 0.4), w * 0.6, caps=False)
    c.line([(x0 + 0.3 * wd, y0 + 0.86 * ht), (x0 + 0.7 * wd, y0 + 0.86 * ht)], mix(wood, OUTLINE, 0.4), w * 0.6, caps=False)
    c.rect((x0 + 0.38 * wd, ym - 0.12 * ht, x0 + 0.62 * wd, ym + 0.2 * ht), gold, OUTLINE, w * 0.8, radius=0.04 * wd)
    c.circle(x0 + 0.5 * wd, ym + 0.01 * ht, 0.045 * wd, OUTLINE)
    c.polygon([(x0 + 0.48 * wd, ym + 0.02 * ht), (x0 + 0.52 * wd, ym + 0.02 * ht), (x0 + 0.5 * wd, ym + 0.13 * ht)], OUTLINE)


def ladder(c, x0, y0, x1, y1):
    wd, ht = x1 - x0, y1 - y0
    wood, dark = (214, 150, 80), (110, 66, 30)
    for fx in (0.18, 0.82):
        c.line([(x0 + fx * wd, y0 + 0.04 * ht), (x0 + fx * wd, y1 - 0.04 * ht)], dark, 0.16 * wd)
        c.line([(x0 + fx * wd, y0 + 0.04 * ht), (x0 + fx * wd, y1 - 0.04 * ht)], wood, 0.09 * wd)
    for k in range(5):
        yy = y0 + (0.14 + 0.18 * k) * ht
        c.line([(x0 + 0.18 * wd, yy), (x0 + 0.82 * wd, yy)], dark, 0.12 * wd, caps=False)
        c.line([(x0 + 0.2 * wd, yy), (x0 + 0.8 * wd, yy)], wood, 0.06 * wd, caps=False)


def sparkle(c, cx, cy, r, colour=WHITE):
    c.star(cx, cy, r, r * 0.25, 4, colour)
