"""The pictures drawn again in another language: every picture that carries words, by the same drawing
calls as the Japanese one, each word looked up in the language's catalogue (po/<code>.po, the context
"pictures"). They go to assets/pictures/<code>/ under the Japanese names, at 1x and 2x; a picture without
words has no file there (the Japanese one serves every language).

pictures(word) is the list of one language; word(japanese, room) gives a word's translation. The template
maker calls it with a word that collects the Japanese and the room, so every word drawn is a message.
"""
import os
import sys
import unicodedata
from functools import partial

from boards import here_button, high_banner, slot_symbol, SLOT_FACES, SQUARE_KINDS, sugoroku_square
from cards import (art_bridge, art_cat, art_dice, art_keys, art_puzzle, art_slot, boss_card, cut_in, end_card,
                   game_over, objection, speech_panel, title_card)

CLEAR, SOLID = True, False
CONTEXT = "pictures"


class Room:
    """Where a word is drawn: one line of width px at size px in the pictures' bold face; a wider line
    is drawn smaller than its neighbours (width 0: the drawing sizes it). lines: how many lines it may
    break into ("\\n")."""

    def __init__(self, where, width, size, lines=1):
        self.where, self.width, self.size, self.lines = where, width, size, lines


def rules(card, count, size=27):
    return Room("a rule line of the %s's title card, one of %d at the same size" % (card, count), 540, size)


# The special attack's cut-in: ten frames of one piece each, then a black frame and the whole phrase.
CUT_IN_FRAMES = 10


def shouted_lines(c, lines):
    """The shout on the first rescue picture, a line at a time down the burst, every line one size."""
    size = min([104] + [104 * 240 / c.measure(line, 104)[0] for line in lines])
    shout = tuple((line, 148, 226 + (i - (len(lines) - 1) / 2) * 100, size) for i, line in enumerate(lines))
    objection(c, shout)


def pictures(word):
    names = {who: word(japanese, Room("the name tag of a slot machine reel symbol", 52, 11.5))
             for who, japanese in (("nene", "ねね"), ("ruru", "るる"), ("rinne", "リンネ"), ("sae", "サエ"),
                                   ("cat", "ミケ"))}
    success = word("成功率", Room("the caption of a dice race square, above its percentage", 70, 12.5))
    here = word("ここへ", Room("the cat game's button that marks a square", 70, 17))
    ok = word("ＯＫ", Room("the cat game's button that confirms a square", 70, 17))
    shout = word("異議あり！", Room("a shout down a white burst, a line at a time (break it with \\n into "
                                "short lines, hyphenated)", 240, 80, lines=4)).split("\n")
    frames = word("ス|ペ|シ|ャ|ル|攻|撃|発|動|！！",
                  Room("the special attack's cut-in: %d pieces between |, one a frame, each drawn as large "
                       "as the frame allows" % CUT_IN_FRAMES, 0, 250)).split("|")
    assert len(frames) == CUT_IN_FRAMES, "the cut-in has %d frames, the translation %d pieces" % (
        CUT_IN_FRAMES, len(frames))
    cut_in_frames = frames + ["", None]
    phrase = (word("スペシャル攻撃", Room("the special attack's cut-in, its last frame, first line", 270, 30)),
              word("発動！！", Room("the special attack's cut-in, its last frame, second line", 270, 30)))
    return [
        # ---- picture library: the reel symbols' name tags and the squares' success rate
        *[(f"sozai_slotmark_{v - 1}", 100, 100, SOLID, (slot_symbol, v, None, names)) for v in SLOT_FACES],
        ("sozai_uwa", 100, 100, SOLID, (slot_symbol, 5, True, names)),
        *[(f"sozai_parpane_{k}", 80, 80, CLEAR, (sugoroku_square, k, success)) for k in range(len(SQUARE_KINDS))],
        ("ninepazzle_Image3", 640, 480, SOLID,
         (title_card, "puzzle", word("最初の扉", Room("the tag above the sliding puzzle's title card", 500, 24)),
          word("９パズル", Room("the sliding puzzle's title card: the game's name", 580, 64)),
          [word("パネルを動かして １から８の順に並べよう", rules("sliding puzzle", 1))], art_puzzle)),
        ("slotmashine_Image2", 640, 480, SOLID,
         (title_card, "slot", "STAGE 1", word("スロットマシーン", Room("the slot machine's title card", 580, 64)),
          [word("赤い数字を３つそろえて鍵をゲットせよ！", rules("slot machine", 1))],
          partial(art_slot, names=names))),
        ("slotmashine_Image1", 120, 50, CLEAR,
         (high_banner, word("高確率", Room("the banner of the slot machine's Lucky Mode", 104, 30)))),
        ("keysearch2_Image4", 640, 480, SOLID,
         (title_card, "keys", "STAGE 2", word("鍵をゲットせよ", Room("the key search's title card", 580, 64)),
          [word(line, rules("key search", 3)) for line in
           ("箱をクリックして開けよう", "鍵を２つ見つけたらクリア！", "爆弾の箱を開けると最初からやり直し")],
          art_keys)),
        ("manasugo_Image3", 640, 480, SOLID,
         (title_card, "dice", "STAGE 3", word("スゴロクを攻略せよ", Room("the dice race's title card", 580, 64)),
          [word(line, rules("dice race", 4, 25)) for line in
           ("鍵をかけたチキンレース！", "Diceroll：サイコロをふって進む", "Challenge：鍵のゲットに挑戦",
            "成功率＝コマがいるマスの数字")], partial(art_dice, caption=success), 25, 35)),
        ("manasugo_Image5", 300, 452, CLEAR, (shouted_lines, shout)),
        ("manasugo_Image6", 500, 200, CLEAR,
         (speech_panel, (word("リンネ", Room("the speaker's name tag on a speech panel", 90, 20)),
                         tuple(word(line, Room("a line of Rinne's protest on a speech panel", 282, 25))
                               for line in ("ちょっと待ったぁ！", "ドボンなんて認めないっ！", "鍵はもらっていくからね！"))))),
        ("movemove_Image6", 640, 480, SOLID,
         (title_card, "cat", "STAGE 4", word("ネコを選べ", Room("the cat game's title card", 580, 64)),
          [word(line, rules("cat game", 2)) for line in ("６回連続で爆弾を選ぶな", "「ここへ」でマスを選んで「ＯＫ」で決定")],
          partial(art_cat, here=here))),
        ("movemove_idou", 80, 40, CLEAR, (here_button, here)),
        ("purasufight_Image3", 640, 480, SOLID,
         (title_card, "bridge", "STAGE 5", word("足し算で橋を渡れ", Room("the addition bridge's title card", 580, 64)),
          [word(line, rules("addition bridge", 2)) for line in
           ("答えはいつも１ケタ！ 6＋5＝11 なら「1」", "前の答えに次のマスの数を足していこう")],
          partial(art_bridge, says=tuple(word(say, Room("a worked step under a square of the addition bridge's "
                                                        "title card", 132, 22))
                                         for say in ("こたえ 5", "5+8=13 → 3", "3+3=6 → 6")),
                  example=word("例", Room("the tag of the worked example on the addition bridge's title card",
                                          58, 22))))),
        ("bossbuttle_Image4", 640, 480, SOLID,
         (boss_card, word("ボスを倒せ！！！", Room("the order on the boss battle's title card", 540, 62)))),
        *[(f"sozai_typera_{i}", 300, 400, SOLID, (cut_in, i, cut_in_frames, phrase))
          for i in range(len(cut_in_frames)) if cut_in_frames[i] != ""],
        ("gameover_Image1", 640, 480, SOLID,
         (game_over, word("リンネの救出は失敗に終わった……", Room("the line under GAME OVER", 560, 28)))),
        ("mesareaepi3_Image1", 640, 480, SOLID,
         (end_card, word("おしまい", Room("the end card's last words, under the party", 560, 36)))),
    ]


def words():
    """Every word drawn into a translated picture, as (japanese, Room), in drawing order."""
    found = {}

    def collect(japanese, room):
        if any(unicodedata.category(c).startswith("L") for c in japanese):
            found.setdefault(japanese, room)
        return japanese

    pictures(collect)
    return list(found.items())


def catalogue(po_path):
    """The word function of one language: its catalogue's pictures context; a word without a translation
    is a fault of the catalogue, which its check names."""
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "i18n"))
    from messages import read_po
    table = {e.msgid: e.msgstr for e in read_po(po_path) if e.msgctxt == CONTEXT and e.msgstr
             and "fuzzy" not in e.flags and not e.obsolete}

    def word(japanese, room):
        if not any(unicodedata.category(c).startswith("L") for c in japanese):
            return japanese  # numbers and signs: the same in every language
        if japanese not in table:
            raise SystemExit("%s: no translation of the picture word %r" % (po_path, japanese))
        return table[japanese]
    return word
