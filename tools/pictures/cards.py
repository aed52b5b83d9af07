"""Full-window cards, result banners, bursts and the finisher's cut-in frames."""
import math
import random

from paint import OUTLINE, WHITE, BLACK, mix, burst_points
from figures import bomb, bust, cat_face, heroine_figure, key, treasure_box
from boards import die_face, here_button, number_panel, puzzle_tile, slot_symbol, sugoroku_square

# Stage colours: two ray colours of the sunburst and a dark accent for outlines.
THEMES = {
    "puzzle": ((58, 170, 166), (92, 198, 188), (16, 86, 88)),
    "slot": ((236, 84, 84), (248, 124, 100), (124, 16, 32)),
    "keys": ((244, 170, 50), (252, 200, 96), (132, 70, 6)),
    "dice": ((84, 184, 90), (128, 210, 116), (24, 96, 38)),
    "cat": ((162, 104, 216), (192, 146, 234), (76, 36, 118)),
    "bridge": ((74, 150, 230), (116, 184, 244), (18, 64, 136)),
    "boss": ((178, 234, 156), (200, 244, 182), (34, 104, 40)),
}
INK = (44, 34, 44)


def _background(c, theme, cy=210):
    a, b, dark = THEMES[theme]
    c.rect((0, 0, c.w, c.h), a)
    c.rays(c.w / 2, cy, 800, 18, b, turn=-90)
    c.rect((9, 9, c.w - 9, c.h - 9), None, WHITE, 5, radius=20)


def _heading(c, theme, tag, title, title_y=122):
    dark = THEMES[theme][2]
    tw, _ = c.measure(tag, 24)
    c.rect((320 - tw / 2 - 26, 32, 320 + tw / 2 + 26, 74), dark, WHITE, 3.5, radius=21)
    c.text(320, 53, tag, 24, WHITE)
    c.text(324, title_y + 5, title, 64, dark, stroke=8, stroke_fill=dark, max_w=580)
    c.text(320, title_y, title, 64, WHITE, stroke=7, stroke_fill=dark, max_w=580)


def _rule_panel(c, lines, size=27, gap=40, bottom=454):
    top = bottom - len(lines) * gap - 22
    c.rect((34, top, 606, bottom), WHITE, INK, 3.5, radius=18)
    # One size for every line: a line too long for the panel makes them all smaller, not itself alone.
    size = min([size] + [size * 540 / c.measure(line, size)[0] for line in lines])
    for i, line in enumerate(lines):
        c.text(320, top + 11 + gap * (i + 0.5), line, size, INK, max_w=540)
    return top


def title_card(c, theme, tag, title, lines, art=None, size=27, gap=40):
    _background(c, theme)
    _heading(c, theme, tag, title)
    top = _rule_panel(c, lines, size, gap)
    if art:
        art(c, (40, 170, 600, top - 8))


# ---- art for the title cards; each fills the box between the heading and the rules


def art_puzzle(c, box):
    x0, y0, x1, y1 = box
    cy = (y0 + y1) / 2
    t = min(40, (y1 - y0 - 8) / 3)
    for ox, order in ((200, [8, 7, 6, 5, 4, 3, 2, 1, None]), (440, [1, 2, 3, 4, 5, 6, 7, 8, None])):
        c.rect((ox - 1.5 * t - 6, cy - 1.5 * t - 6, ox + 1.5 * t + 6, cy + 1.5 * t + 6), (110, 70, 40), WHITE, 3, radius=8)
        for i, n in enumerate(order):
            if n:
                c.place(puzzle_tile, 70, 70, ox + (i % 3 - 1) * t, cy + (i // 3 - 1) * t, t / 72, n)
    c.polygon([(280, cy - 18), (330, cy - 18), (330, cy - 34), (364, cy), (330, cy + 34), (330, cy + 18), (280, cy + 18)],
              WHITE, THEMES["puzzle"][2], 3)


def art_slot(c, box, names=None):
    x0, y0, x1, y1 = box
    cy = (y0 + y1) / 2
    s = min(100, y1 - y0 - 12)
    c.rect((320 - 1.6 * s, cy - s / 2 - 8, 320 + 1.6 * s, cy + s / 2 + 8), (60, 30, 40), (255, 206, 50), 4, radius=12)
    for k in (-1, 0, 1):
        c.place(slot_symbol, 100, 100, 320 + k * 1.05 * s, cy, s / 100, 3, None, names)
    key(c, 320 + 1.6 * s + 56, cy, 84, (250, 200, 50))


def art_keys(c, box):
    x0, y0, x1, y1 = box
    cy = (y0 + y1) / 2
    s = min(70, y1 - y0 - 10)
    for i, item in enumerate(["box", "box", "key", "box", "bomb", "box"]):
        x = 320 + (i - 2.5) * (s + 18)
        if item == "box":
            treasure_box(c, x - s / 2, cy - s / 2 + 4, x + s / 2, cy + s / 2)
        elif item == "key":
            c.circle(x, cy, s * 0.62, (255, 246, 200), (132, 70, 6), 3)
            key(c, x, cy, s * 0.95, (250, 200, 50))
        else:
            c.circle(x, cy, s * 0.62, (255, 220, 220), (170, 20, 30), 3)
            bomb(c, x - 3, cy + 6, s * 0.3)


def art_dice(c, box, caption="成功率"):
    x0, y0, x1, y1 = box
    cy = (y0 + y1) / 2
    s = min(90, y1 - y0 - 6)
    x = 320 - (3 * s + 2 * 10 + 60 + 1.9 * s) / 2 + s / 2
    for d, f in enumerate((2, 4, 3)):
        c.place(die_face, 160, 160, x + d * (s + 10), cy, s / 160, d, f)
    ax = x + 2.5 * s + 20 + 6
    c.polygon([(ax, cy - 10), (ax + 28, cy - 10), (ax + 28, cy - 22), (ax + 48, cy), (ax + 28, cy + 22), (ax + 28, cy + 10),
               (ax, cy + 10)], WHITE, THEMES["dice"][2], 3)
    sx = ax + 60 + s / 2
    c.place(sugoroku_square, 80, 80, sx, cy, s / 80, 6, caption)
    heroine_figure(c, sx + 0.85 * s, cy - s / 2, s)


def art_cat(c, box, here="ここへ"):
    x0, y0, x1, y1 = box
    cy = (y0 + y1) / 2
    s = min(90, y1 - y0 - 10)
    cat_face(c, 190, cy + 4, s * 0.42)
    c.circle(190, cy + 2, s * 0.62, None, (30, 170, 70), 7)
    bomb(c, 330, cy + 10, s * 0.32)
    c.line([(330 - s * 0.5, cy - s * 0.5), (330 + s * 0.5, cy + s * 0.5)], (220, 30, 40), 8)
    c.line([(330 + s * 0.5, cy - s * 0.5), (330 - s * 0.5, cy + s * 0.5)], (220, 30, 40), 8)
    c.place(here_button, 80, 40, 470, cy, 1.4, here)


BRIDGE_SAYS = ("こたえ 5", "5+8=13 → 3", "3+3=6 → 6")


def art_bridge(c, box, says=BRIDGE_SAYS, example="例"):
    x0, y0, x1, y1 = box
    s = 62
    y = (y0 + y1) / 2 - 22
    for i, (d, say) in enumerate(zip((5, 8, 3), says)):
        x = 210 + i * 160
        c.place(number_panel, 50, 50, x, y, s / 50, d)
        if i:
            c.polygon([(x - 112, y - 9), (x - 66, y - 9), (x - 66, y - 20), (x - 46, y), (x - 66, y + 20), (x - 66, y + 9),
                       (x - 112, y + 9)], WHITE, THEMES["bridge"][2], 2.5)
        c.rect((x - 72, y + s / 2 + 8, x + 72, y + s / 2 + 46), WHITE, INK, 2.5, radius=12)
        c.text(x, y + s / 2 + 27, say, 22, INK, max_w=132)
    c.rect((56, y - 18, 122, y + 18), THEMES["bridge"][2], WHITE, 2.5, radius=18)
    c.text(89, y, example, 22, WHITE, max_w=58)


def boss_card(c, order="ボスを倒せ！！！"):
    _background(c, "boss", cy=250)
    dark = THEMES["boss"][2]
    c.circle(320, 230, 120, (246, 252, 236), dark, 5)
    bust(c, 320, 205, 62, "boss", "grin")
    c.text(324, 64, "Last Stage", 58, dark, stroke=8, stroke_fill=dark, lean=0.15)
    c.text(320, 60, "Last Stage", 58, WHITE, stroke=7, stroke_fill=dark, lean=0.15)
    c.rect((40, 356, 600, 456), WHITE, INK, 4, radius=24)
    c.text(320, 404, order, 62, (220, 30, 40), stroke=3, stroke_fill=INK, max_w=540)


# ---- banners


def brush_stroke(c, x0, y0, x1, y1, colour, tilt=-0.06):
    """A wide paint stroke with ragged bristle ends, as a polygon (no randomness)."""
    w, h = x1 - x0, y1 - y0
    cx, cy, hh = (x0 + x1) / 2, (y0 + y1) / 2, h * 0.36
    xa, xb = x0 + 0.07 * w, x1 - 0.07 * w
    top, bottom = [], []
    for i in range(25):
        t = i / 24
        x = xa + (xb - xa) * t
        top.append((x, cy - hh * (1 + 0.06 * math.sin(t * 9 + 1))))
        bottom.append((x, cy + hh * (1 + 0.07 * math.sin(t * 7 + 2))))
    right = [(xb + (0.065 if j % 2 else 0.015) * w * (0.6 + 0.4 * math.sin(j * 1.9)), cy - hh + 2 * hh * j / 8)
             for j in range(1, 8)]
    left = [(xa - (0.065 if j % 2 else 0.015) * w * (0.6 + 0.4 * math.cos(j * 1.3)), cy + hh - 2 * hh * j / 8)
            for j in range(1, 8)]
    pts = top + right + bottom[::-1] + left
    pts = [(x, y + (x - cx) * tilt) for x, y in pts]
    dark = mix(colour, OUTLINE, 0.35)
    c.polygon(pts, colour, dark, max(1.5, h * 0.02))
    # a few lighter and darker streaks along the stroke, as a brush leaves them
    streaks = [mix(colour, OUTLINE, 0.12), mix(colour, WHITE, 0.3)]
    for k, (fy, a, b) in enumerate(((-0.55, 0.12, 0.5), (0.1, 0.3, 0.9), (0.6, 0.05, 0.7), (-0.15, 0.6, 0.95))):
        ends = [(xa + t * (xb - xa), cy + fy * hh) for t in (a, b)]
        c.line([(x, y + (x - cx) * tilt) for x, y in ends], streaks[k % 2], max(1.0, h * 0.025))


BANNER_COLOURS = {"win": (255, 100, 168), "lose": (112, 134, 176), "draw": (240, 176, 40)}


def banner(c, word, mood):
    w, h = c.w, c.h
    col = BANNER_COLOURS[mood]
    brush_stroke(c, 4, 8, w - 4, h - 8, col, tilt=-0.06 if mood != "lose" else 0.05)
    size = h * 0.62
    dark = mix(col, OUTLINE, 0.7)
    c.text(w / 2 + h * 0.025, h / 2 + h * 0.035, word, size, dark, stroke=h * 0.04, stroke_fill=dark, lean=0.2, max_w=w * 0.8)
    c.text(w / 2, h / 2, word, size, WHITE, stroke=h * 0.04, stroke_fill=dark, lean=0.2, max_w=w * 0.8)


def bomb_burst(c):
    c.polygon(burst_points(150, 100, 148, 98, 14, 0.3, 0.12), (226, 28, 28), (90, 10, 10), 4)
    c.polygon(burst_points(150, 100, 108, 70, 14, 0.25, 0.1, turn=-80), (255, 150, 40))
    c.text(154, 106, "Bomb", 72, (90, 10, 10), stroke=6, stroke_fill=(90, 10, 10), lean=0.15)
    c.text(150, 102, "Bomb", 72, (255, 244, 120), stroke=6, stroke_fill=(120, 10, 10), lean=0.15)


# The shout, a piece at a time: (text, x, y, size). Japanese reads in two columns, right to left.
OBJECTION = (("異", 196, 96, 118), ("議", 196, 218, 118), ("あ", 84, 200, 100), ("り", 84, 304, 100),
             ("！", 88, 398, 92))


def objection(c, shout=OBJECTION):
    """The first rescue picture: a shouted objection in red on a white burst."""
    c.polygon(burst_points(150, 226, 148, 224, 18, 0.16, 0.12), WHITE, OUTLINE, 4)
    c.polygon(burst_points(150, 226, 128, 200, 18, 0.1, 0.08), None, (255, 200, 200), 3)
    red, dark = (226, 16, 32), (110, 0, 10)
    for ch, x, y, size in shout:
        c.text(x + 4, y + 5, ch, size, dark, stroke=5, stroke_fill=dark, lean=0.12)
        c.text(x, y, ch, size, red, stroke=5, stroke_fill=WHITE, lean=0.12)


SPEECH = ("リンネ", ("ちょっと待ったぁ！", "ドボンなんて認めないっ！", "鍵はもらっていくからね！"))


def speech_panel(c, speech=SPEECH):
    """The second rescue picture: リンネ protesting against the dobon."""
    name, lines = speech
    pink = (255, 128, 170)
    c.rect((2, 2, 498, 198), WHITE, OUTLINE, 4, radius=20)
    c.rect((10, 10, 490, 190), None, pink, 3, radius=14)
    c.circle(96, 104, 76, (255, 224, 234), OUTLINE, 3)
    bust_canvas = c.sub(160, 160)
    bust(bust_canvas, 80, 70, 44, "rinne", "shout")
    mask = c.sub(160, 160)
    mask.circle(80, 80, 74, WHITE)
    c.paste_clipped(bust_canvas, mask, 16, 24)
    c.rect((186, 20, 286, 52), pink, OUTLINE, 2.5, radius=16)
    c.text(236, 36, name, 20, WHITE, stroke=2, stroke_fill=OUTLINE)
    for i, line in enumerate(lines):
        c.text(190, 86 + 40 * i, line, 25, INK, anchor="lm", max_w=282)


# ---- the finisher's cut-in frames: white type on black

# One frame each: a piece of the phrase, two marks side by side, black, or the whole phrase small.
CUT_IN = ["ス", "ペ", "シ", "ャ", "ル", "攻", "撃", "発", "動", "！！", "", None]
CUT_IN_PHRASE = ("スペシャル攻撃", "発動！！")


def cut_in(c, index, frames=CUT_IN, phrase=CUT_IN_PHRASE):
    c.rect((0, 0, 300, 400), BLACK)
    s = frames[index]
    if s is None:
        c.text(284, 36, phrase[0], 30, WHITE, anchor="rm")
        c.text(284, 78, phrase[1], 30, WHITE, anchor="rm")
    elif s in ("！！", "!!"):
        for x in (100, 200):
            c.text(x, 200, s[0], 250, WHITE)
    elif s:
        # The pieces of more than one letter all at one size, so no word shows its letters at two.
        longer = [p for p in frames if p and len(p) > 1 and p not in ("！！", "!!")]
        size = min([250] + [250 * 270 / c.measure(p, 250)[0] for p in longer]) if len(s) > 1 else 250
        c.text(150, 200, s, size, WHITE, max_w=270)


# ---- endings


def game_over(c, line="リンネの救出は失敗に終わった……"):
    c.rect((0, 0, 640, 480), (22, 16, 36))
    for i in range(-8, 20):
        x = i * 48
        c.polygon([(x, 0), (x + 20, 0), (x + 20 - 300, 480), (x - 300, 480)], (30, 22, 48))
    # a heart broken in two, its halves pulled apart
    def at(t):
        return (320 + 6.2 * 16 * math.sin(t) ** 3,
                140 - 6.2 * (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)))
    top, bottom = at(0)[1], at(math.pi)[1]
    crack = [(320 + dx, top + (bottom - top) * k / 5) for k, dx in enumerate((0, -14, 12, -12, 10, 0))]
    right = [at(math.pi * i / 40) for i in range(41)] + crack[::-1]
    left = [at(math.pi + math.pi * i / 40) for i in range(41)] + crack
    for half, s in ((left, -1), (right, 1)):
        c.polygon([(x + s * 12, y + 4) for x, y in half], (200, 24, 52), WHITE, 4)
        c.oval(320 + s * 12 + s * 52, 96, 16, 10, (240, 110, 130))
    c.text(320, 330, "GAME OVER", 88, (236, 48, 72), stroke=5, stroke_fill=WHITE, max_w=580)
    c.text(320, 416, line, 28, (220, 214, 236), max_w=560)


def end_card(c, the_end="おしまい"):
    c.rect((0, 0, 640, 480), (255, 226, 236))
    c.rays(320, 250, 800, 18, (255, 240, 200))
    rng = random.Random(20)   # fixed seed: the confetti must come out the same every run
    colours = [(255, 110, 150), (90, 180, 250), (255, 200, 50), (110, 200, 110), (180, 120, 230)]
    for _ in range(70):
        x, y = rng.uniform(20, 620), rng.uniform(20, 460)
        a, r = rng.uniform(0, math.pi), rng.uniform(5, 9)
        col = rng.choice(colours)
        c.polygon([(x + r * math.cos(a), y + r * math.sin(a)), (x + 0.5 * r * math.cos(a + 1.8), y + 0.5 * r * math.sin(a + 1.8)),
                   (x - r * math.cos(a), y - r * math.sin(a)), (x - 0.5 * r * math.cos(a + 1.8), y - 0.5 * r * math.sin(a + 1.8))], col)
    c.rect((9, 9, 631, 471), None, WHITE, 5, radius=20)
    c.text(324, 74, "Happy Birthday!", 64, (190, 40, 100), stroke=8, stroke_fill=(190, 40, 100), lean=0.12, max_w=560)
    c.text(320, 70, "Happy Birthday!", 64, WHITE, stroke=7, stroke_fill=(190, 40, 100), lean=0.12, max_w=560)
    c.circle(240, 236, 104, (255, 250, 252), OUTLINE, 4)
    bust_canvas, mask = c.sub(640, 480), c.sub(640, 480)
    bust(bust_canvas, 240, 220, 70, "rinne", "happy")
    mask.circle(240, 236, 102, WHITE)
    c.paste_clipped(bust_canvas, mask)
    c.emoji("🎂", 440, 230, 150)
    c.emoji("🎉", 560, 150, 70)
    c.rect((80, 364, 560, 452), WHITE, OUTLINE, 4, radius=24)
    c.text(320, 392, the_end, 36, (190, 40, 100))
    c.text(320, 430, "Thank you for playing!", 22, INK)
