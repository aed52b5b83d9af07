#!/usr/bin/python3
"""Draws every picture of the game and writes assets/pictures/<name>.gif,
the same picture at twice the size for HiDPI screens as <name>@2x.gif, and
assets/pictures/pictures.tsv (name, width, height, description of the 1x set).

Run with Debian's /usr/bin/python3 (python3-pil) and the fonts of
fonts-noto-cjk, fonts-ipafont-gothic and fonts-noto-color-emoji.  The output is
the same byte for byte on every run.

Names: sozai_<slot>[_<index>] for the picture library, <screen>_<control>[_<index>]
for a screen's own pictures.  A screen control whose picture is the same as
another one's has no file of its own; the description of the picture it shares
names it.
"""
import concurrent.futures
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from boards import (bomb_picture, box_picture, cat_picture, die_face, DICE_PRINTS, heroine_picture, here_button,
                    high_banner, key_picture, ladder_picture, number_panel, puzzle_tile, red_panel, slot_symbol,
                    SLOT_FACES, SLOT_RED, SQUARE_KINDS, sugoroku_square)
from cards import (art_bridge, art_cat, art_dice, art_keys, art_puzzle, art_slot, banner, bomb_burst, boss_card,
                   CUT_IN, cut_in, end_card, game_over, objection, speech_panel, title_card)
import translated
from figures import bust
from paint import Canvas, mix, save_gif, set_scale, WHITE

CLEAR, SOLID = True, False
# 1x for every screen; 2x for screens of two device pixels per pixel, where Qt would otherwise enlarge
# the 1x picture and blur it.
SCALES = (1, 2)   # does the picture stand over something (GIF transparency)?

GOLD, COPPER, GREEN, GREY = (250, 200, 50), (226, 132, 70), (70, 190, 110), (168, 172, 180)
FACE_NAMES = {"nene": "group-A face ねね", "ruru": "group-B face るる", "rinne": "heroine リンネ",
              "sae": "assist character サエ", "cat": "calico cat ミケ"}


def portrait(c, who, mood, bg, ring):
    c.rect((0, 0, 100, 100), bg)
    c.rays(50, 50, 90, 10, mix(bg, WHITE, 0.18))
    bust(c, 50, 47, 30, who, mood)
    c.rect((0, 0, 100, 100), None, ring, 3.5)


# (name, width, height, transparency, (drawing function, arguments...), description)
PICTURES = [
    # ---- picture library (screen sozai)
    *[(f"sozai_puznum_{i}", 70, 70, SOLID, (puzzle_tile, i + 1),
       f"puzzle tile bearing {i + 1}" + (f"; design picture of ninepazzle.Image1({i}) and ninepazzle.puzmove({7 - i})"
                                          if i < 8 else "; ninepazzle.puzmove(8) takes it when the puzzle is solved"))
      for i in range(9)],
    ("sozai_hanmark_0", 500, 185, CLEAR, (banner, "lose...", "lose"), "result banner 'lose...' on a blue-grey brush stroke"),
    ("sozai_hanmark_1", 500, 185, CLEAR, (banner, "Win !!", "win"),
     "result banner 'Win !!' on a pink brush stroke; also the design picture of keysearch2.Image3, "
     "manasugo.Image2, movemove.Image4 and bossbuttle.Image3; ninepazzle.mark takes it when solved"),
    *[(f"sozai_slotmark_{v - 1}", 100, 100, SOLID, (slot_symbol, v),
       f"reel symbol {v}: {FACE_NAMES[SLOT_FACES[v]]} with a {'red' if v in SLOT_RED else 'black'} numeral {v}"
       + ("; the reels rile(0..2) start on symbols 3, 5, 7" if v in (3, 5, 7) else ""))
      for v in range(1, 8)],
    ("sozai_uwa", 100, 100, SOLID, (slot_symbol, 5, True),
     "reel symbol 5 (assist character サエ) with a RED numeral 5; replaces slotmark(4) after the assist event"),
    ("sozai_Image1", 40, 40, CLEAR, (box_picture,), "closed treasure box of the key search (design picture of keysearch2.keyinbox(0..35))"),
    ("sozai_keypanel_1", 40, 40, CLEAR, (key_picture, GOLD, None), "gold key found in an opened box"),
    ("sozai_keypanel_2", 40, 40, CLEAR, (bomb_picture,), "bomb found in an opened box"),
    *[(f"sozai_parpane_{k}", 80, 80, CLEAR, (sugoroku_square, k),
       f"sugoroku square of kind {k}, printing the success rate {SQUARE_KINDS[k][0]}%"
       + ("; design picture of manasugo.masupic(0..5)" if k == 0 else ""))
      for k in range(11)],
    *[(f"sozai_dicemark_{7 * d + f}", 160, 160, CLEAR, (die_face, d, f),
       f"die {d} face {f}, printing {DICE_PRINTS[d][f]}"
       + (" (premium face, gold)" if f == 6 else "") + ("; design picture of manasugo.dice(%d)" % d if f == 1 else ""))
      for d in range(3) for f in range(7)],
    ("sozai_tekiimage_0", 40, 40, CLEAR, (cat_picture,), "cat of the cat guessing (design picture of movemove.tekiimge(6))"),
    ("sozai_tekiimage_1", 40, 40, CLEAR, (bomb_picture,),
     "bomb of the cat guessing (design picture of movemove.tekiimge(0..5, 7..9))"),
    ("sozai_rinneimg", 36, 57, CLEAR, (heroine_picture,),
     "the heroine リンネ standing; marker of movemove and purasufight, design picture of manasugo.Image1 and purasufight.Image1"),
    *[(f"sozai_purapane_{i}", 50, 50, SOLID, (number_panel, i + 1), f"green bridge panel bearing {i + 1}") for i in range(9)],
    ("sozai_redimg", 50, 50, SOLID, (red_panel,), "plain red bridge panel (a broken square)"),
    *[(f"sozai_typera_{i}", 300, 400, SOLID, (cut_in, i),
       "finisher cut-in frame: " + ("black, no type" if CUT_IN[i] == "" else
                                    "the whole phrase small at the upper right" if CUT_IN[i] is None else
                                    f"white {CUT_IN[i]} on black"))
      for i in range(12)],
    ("sozai_minimark_0", 200, 100, CLEAR, (banner, "Win", "win"), "small banner 'Win' (unused by the game)"),
    ("sozai_minimark_1", 200, 100, CLEAR, (banner, "lose..", "lose"), "small banner 'lose..' (unused by the game)"),
    ("sozai_minimark_2", 200, 100, CLEAR, (banner, "Draw", "draw"), "small banner 'Draw' (unused by the game)"),

    # ---- nine-tile puzzle
    ("ninepazzle_Image3", 640, 480, SOLID,
     (title_card, "puzzle", "最初の扉", "９パズル", ["パネルを動かして １から８の順に並べよう"], art_puzzle),
     "title card of the nine-tile puzzle"),

    # ---- slot machine
    ("slotmashine_Image2", 640, 480, SOLID,
     (title_card, "slot", "STAGE 1", "スロットマシーン", ["赤い数字を３つそろえて鍵をゲットせよ！"], art_slot),
     "title card of the slot machine"),
    ("slotmashine_Image1", 120, 50, CLEAR, (high_banner,), "banner 高確率 shown in the high-probability mode"),
    ("slotmashine_Image3", 80, 80, CLEAR, (key_picture, GOLD, "1"), "key number 1 (gold), shown at the clear"),

    # ---- key search
    ("keysearch2_Image4", 640, 480, SOLID,
     (title_card, "keys", "STAGE 2", "鍵をゲットせよ",
      ["箱をクリックして開けよう", "鍵を２つ見つけたらクリア！", "爆弾の箱を開けると最初からやり直し"], art_keys),
     "title card of the key search"),
    ("keysearch2_Image1", 300, 200, CLEAR, (bomb_burst,),
     "bomb burst: the word Bomb on a red star; also the design picture of movemove.Image2"),
    ("keysearch2_Image2", 80, 80, CLEAR, (key_picture, COPPER, "2"), "key number 2 (copper), shown at the clear"),

    # ---- sugoroku
    ("manasugo_Image3", 640, 480, SOLID,
     (title_card, "dice", "STAGE 3", "スゴロクを攻略せよ",
      ["鍵をかけたチキンレース！", "Diceroll：サイコロをふって進む", "Challenge：鍵のゲットに挑戦",
       "成功率＝コマがいるマスの数字"], art_dice, 25, 35),
     "title card of the sugoroku"),
    ("manasugo_Image4", 80, 80, CLEAR, (key_picture, GREEN, "3"), "key number 3 (green), shown at the clear"),
    ("manasugo_Image5", 300, 452, CLEAR, (objection,), "rescue picture 1: 異議あり！ shouted in red on a white burst"),
    ("manasugo_Image6", 500, 200, CLEAR, (speech_panel,), "rescue picture 2: speech panel of リンネ refusing the dobon"),

    # ---- cat guessing
    ("movemove_Image6", 640, 480, SOLID,
     (title_card, "cat", "STAGE 4", "ネコを選べ", ["６回連続で爆弾を選ぶな", "「ここへ」でマスを選んで「ＯＫ」で決定"], art_cat),
     "title card of the cat guessing"),
    ("movemove_Image5", 80, 80, CLEAR, (key_picture, GREY, "4"), "key number 4 (grey), shown at the clear"),
    ("movemove_idou", 80, 40, CLEAR, (here_button,), "blue oval button ここへ; the picture of all ten idou(0..9)"),

    # ---- addition fight
    ("purasufight_Image3", 640, 480, SOLID,
     (title_card, "bridge", "STAGE 5", "足し算で橋を渡れ",
      ["答えはいつも１ケタ！ 6＋5＝11 なら「1」", "前の答えに次のマスの数を足していこう"], art_bridge),
     "title card of the addition fight, with the worked example 5, 8, 3 -> 5, 3, 6"),
    ("purasufight_Image2", 50, 50, SOLID, (number_panel, None), "plain green start square"),
    ("purasufight_Image4", 40, 40, CLEAR, (ladder_picture,), "ladder: hint for the shortcut to square 33"),

    # ---- boss battle
    ("bossbuttle_Image4", 640, 480, SOLID, (boss_card,), "title card: Last Stage, ボスを倒せ！！！ on a light green ground"),
    ("bossbuttle_Image1", 100, 100, SOLID, (portrait, "rinne", "smile", (214, 240, 255), (255, 128, 170)),
     "portrait of the heroine リンネ"),
    ("bossbuttle_Image2", 100, 100, SOLID, (portrait, "boss", "grin", (190, 52, 72), (40, 36, 52)),
     "portrait of the boss"),

    # ---- story endings
    ("gameover_Image1", 640, 480, SOLID, (game_over,), "game-over card; the picture of gameover.Image1 and gameover2.Image1"),
    ("mesareaepi3_Image1", 640, 480, SOLID, (end_card,), "end card: birthday party of リンネ, おしまい"),
]


# Pictures drawn again in another language, written to assets/pictures/<language>/: every language of
# po/LINGUAS, its words from its catalogue.
PO_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "po")
with open(os.path.join(PO_DIR, "LINGUAS"), encoding="utf-8") as _f:
    LANGUAGES = {code: translated.pictures(translated.catalogue(os.path.join(PO_DIR, code + ".po")))
                 for code in (line.split("#")[0].strip() for line in _f) if code}


def render(entry):
    name, w, h, clear, (draw, *args) = entry[:5]
    c = Canvas(w, h)
    draw(c, *args)
    return c.result()


def file_name(name, scale):
    return name + (".gif" if scale == 1 else f"@{scale}x.gif")


def write_set(scale, out, only):
    """Every picture (or only the named ones) at one scale, in Japanese and in each other language."""
    set_scale(scale)
    for language, pictures in LANGUAGES.items():
        os.makedirs(os.path.join(out, language), exist_ok=True)
    sets = [(out, PICTURES)] + [(os.path.join(out, language), pictures) for language, pictures in LANGUAGES.items()]
    for folder, pictures in sets:
        write_pictures(folder, pictures, only, scale)


def write_pictures(out, pictures, only, scale):
    for entry in pictures:
        name, w, h, clear = entry[:4]
        if only and name not in only:
            continue
        image = render(entry)
        assert image.size == (w * scale, h * scale), name
        # A picture meant to cover its whole rectangle must not have holes; they would come out black.
        assert clear or image.getchannel("A").getextrema()[0] == 255, f"{name} is not fully covered"
        save_gif(image, os.path.join(out, file_name(name, scale)), clear)


def main(argv):
    """make_pictures.py [--out DIR] [name ...]: all pictures, or only the named ones."""
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = os.path.join(root, "assets", "pictures")
    if argv[:1] == ["--out"]:
        out, argv = argv[1], argv[2:]
    os.makedirs(out, exist_ok=True)
    only = set(argv)
    names = [p[0] for p in PICTURES]
    assert len(names) == len(set(names)), "duplicate picture name"
    # One process per scale: the scale is drawing state of the process (paint.SS), and on a machine
    # with two cores the 2x set then costs no time beyond its own.
    with concurrent.futures.ProcessPoolExecutor(len(SCALES)) as pool:
        for done in [pool.submit(write_set, scale, out, only) for scale in SCALES]:
            done.result()
    if not only:
        # A picture dropped from the list must not linger and still be embedded.
        sets = [(out, names)] + [(os.path.join(out, language), [p[0] for p in pictures])
                                 for language, pictures in LANGUAGES.items()]
        for folder, listed in sets:
            wanted = {file_name(n, scale) for n in listed for scale in SCALES}
            for stale in sorted(set(os.listdir(folder)) - wanted - {"pictures.tsv"}):
                if stale.endswith(".gif"):
                    os.remove(os.path.join(folder, stale))
    with open(os.path.join(out, "pictures.tsv"), "w", encoding="utf-8", newline="\n") as tsv:
        for name, w, h, _, _, desc in PICTURES:
            tsv.write(f"{name}\t{w}\t{h}\t{desc}\n")


if __name__ == "__main__":
    main(sys.argv[1:])
