"""Game pieces that fill a whole picture: puzzle tiles, slot symbols,
sugoroku squares, dice faces, bridge panels and small buttons or banners.
Each function draws on a Canvas of the picture's own size."""
from paint import OUTLINE, WHITE, mix
from figures import CAST, bomb, cat_face, face, heroine_figure, key, ladder, sparkle, treasure_box

RED_NUMERAL = (228, 16, 32)
BLACK_NUMERAL = (24, 22, 30)


def puzzle_tile(c, n):
    c.rect((0, 0, 70, 70), (150, 96, 52))
    c.rect((3, 3, 67, 67), (255, 240, 204), (116, 70, 36), 2, radius=9)
    c.rect((7, 7, 63, 18), (255, 250, 232), radius=5)
    c.text(35, 37, str(n), 44, (96, 52, 22))


# Slot symbol v (1..7): whose face, and whether its numeral is red.
SLOT_FACES = {1: "nene", 2: "ruru", 3: "rinne", 4: "nene", 5: "sae", 6: "ruru", 7: "cat"}
SLOT_RED = {3, 7}


def slot_symbol(c, v, red=None, names=None):
    """100 x 100 reel symbol: a face, its name (from names by face, if given), and the numeral in the corner."""
    who = SLOT_FACES[v]
    red = (v in SLOT_RED) if red is None else red
    tint = CAST[who]["tint"] if who != "cat" else (255, 236, 200)
    c.rect((0, 0, 100, 100), WHITE)
    c.rect((2, 2, 98, 98), mix(tint, WHITE, 0.35), (90, 80, 90), 2, radius=10)
    c.circle(58, 48, 33, tint)
    if who == "cat":
        cat_face(c, 58, 50, 28)
        name = "ミケ"
    else:
        face(c, 58, 46, 26, who)
        name = CAST[who]["name"]
    if names:
        name = names[who]
    c.rect((30, 80, 86, 96), WHITE, OUTLINE, 1.5, radius=8)
    c.text(58, 88, name, 11.5, OUTLINE, max_w=52)
    c.text(20, 26, str(v), 44, RED_NUMERAL if red else BLACK_NUMERAL, stroke=3.5, stroke_fill=WHITE)


# Sugoroku square kinds 0..10: printed success percentage and colour.
SQUARE_KINDS = [(0, (150, 150, 162)), (2, (120, 166, 226)), (5, (86, 140, 232)), (10, (60, 180, 196)),
                (20, (70, 184, 100)), (25, (140, 196, 52)), (33, (236, 184, 30)), (50, (248, 144, 36)),
                (66, (240, 96, 46)), (75, (226, 52, 84)), (99, (200, 60, 210))]


def sugoroku_square(c, kind, caption="成功率"):
    pct, col = SQUARE_KINDS[kind]
    c.rect((1, 1, 79, 79), col, OUTLINE, 2.5, radius=11)
    c.rect((6, 6, 74, 30), mix(col, WHITE, 0.3), radius=7)
    if kind == 10:
        for x, y in ((12, 64), (68, 66), (66, 12)):
            sparkle(c, x, y, 7, (255, 240, 120))
    c.text(40, 18, caption, 12.5, WHITE, stroke=2.2, stroke_fill=mix(col, OUTLINE, 0.6))
    c.text(40, 51, f"{pct}%", 30, WHITE, stroke=3.2, stroke_fill=mix(col, OUTLINE, 0.6), max_w=70)


# Dice: body colour and ink per die; die 2 is the multiplier die.
DICE_STYLE = [((250, 250, 246), (30, 30, 44)), ((140, 200, 255), (16, 44, 120)), ((255, 196, 96), (176, 28, 20))]
DICE_PRINTS = [["1", "2", "3", "4", "5", "6", "66"],
               ["1", "2", "4", "5", "×2", "×3", "66"],
               ["1", "2", "×1", "×2", "×3", "×4", "×66"]]


def die_face(c, die, f):
    text = DICE_PRINTS[die][f]
    body, ink = DICE_STYLE[die]
    if f == 6:   # the premium face: gold, with rays and sparkles
        body, ink = (255, 212, 50), (220, 20, 40)
    c.rect((6, 8, 154, 154), mix(body, OUTLINE, 0.35), radius=30)
    c.rect((6, 6, 154, 144), body, radius=30)
    if f == 6:
        glow, mask = c.sub(160, 160), c.sub(160, 160)
        glow.rays(80, 76, 120, 12, (255, 236, 140))
        mask.rect((6, 6, 154, 144), WHITE, radius=30)
        c.paste_clipped(glow, mask)
        for x, y, r in ((34, 36, 11), (128, 120, 9), (124, 34, 8)):
            sparkle(c, x, y, r)
    c.rect((6, 6, 154, 154), None, OUTLINE, 5, radius=30)
    size = 104 if len(text) == 1 else 84 if len(text) == 2 else 66
    stroke = 6 if f == 6 else 0
    c.text(80, 78, text, size, ink, stroke=stroke, stroke_fill=WHITE, max_w=136)


def number_panel(c, digit=None, colour=(72, 190, 92)):
    """50 x 50 square of the addition bridge; digit None gives a plain square."""
    edge = mix(colour, OUTLINE, 0.55)
    c.rect((0, 0, 50, 50), edge)
    c.rect((3, 3, 47, 47), colour, radius=6)
    c.rect((6, 6, 44, 16), mix(colour, WHITE, 0.3), radius=4)
    if digit is not None:
        c.text(25, 26, str(digit), 32, WHITE, stroke=2.6, stroke_fill=edge)


def here_button(c, word="ここへ"):
    c.oval(40, 20, 39, 19, (56, 124, 228), (20, 40, 110), 2.5)
    c.oval(40, 12, 28, 6, (130, 180, 250))
    c.text(40, 21, word, 17, WHITE, stroke=2.2, stroke_fill=(20, 40, 110))


def high_banner(c, word="高確率"):
    c.rect((1, 1, 119, 49), (226, 26, 60), (255, 206, 50), 3.5, radius=12)
    c.rect((4, 4, 116, 46), None, (140, 10, 30), 1, radius=9)
    c.text(60, 25, word, 30, WHITE, stroke=3, stroke_fill=(140, 10, 30), max_w=104)


def key_picture(c, colour, label):
    size = min(c.w, c.h)
    key(c, size / 2, size / 2, size * 0.96, colour, label)


def bomb_picture(c):
    bomb(c, c.w * 0.46, c.h * 0.58, c.w * 0.33)


def cat_picture(c):
    cat_face(c, c.w / 2, c.h * 0.54, c.w * 0.42)


def box_picture(c):
    treasure_box(c, 2, 5, c.w - 2, c.h - 3)


def ladder_picture(c):
    ladder(c, 4, 1, c.w - 4, c.h - 1)


def heroine_picture(c):
    heroine_figure(c, c.w / 2, 0, c.h)


def red_panel(c):
    number_panel(c, None, (226, 40, 40))
