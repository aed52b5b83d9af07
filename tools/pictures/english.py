"""The English pictures: every picture that carries words, drawn again with English words, by the same
drawing calls as the Japanese one. They go to assets/pictures/en/ under the Japanese names, at 1x and 2x;
a picture without words has no English file (the Japanese one serves every language).

The words on the cards name the English buttons and labels (po/en.po): Roll Dice, Try for Key, Here, OK.
"""
from functools import partial

from boards import here_button, high_banner, slot_symbol, SLOT_FACES, SQUARE_KINDS, sugoroku_square
from cards import (art_bridge, art_cat, art_dice, art_keys, art_puzzle, art_slot, boss_card, cut_in, end_card,
                   game_over, objection, speech_panel, title_card)

CLEAR, SOLID = True, False

CUT_IN = ["S", "P", "E", "C", "I", "A", "L", "AT", "TACK", "!!", "", None]
CUT_IN_PHRASE = ("Special Attack", "GO!!")
OBJECTION = (("OB", 146, 104, 104), ("JEC", 146, 208, 96), ("TION", 144, 308, 76), ("!", 148, 398, 92))
SPEECH = ("Rinne", ("Hold it right there!", "No pit for me, thank you!", "That key is mine!"))
BRIDGE_SAYS = ("Answer: 5", "5+8=13 → 3", "3+3=6 → 6")
NAMES = {"nene": "Nene", "ruru": "Ruru", "rinne": "Rinne", "sae": "Sae", "cat": "Mike"}
SUCCESS = "Success"

# (name, width, height, transparency, (drawing function, arguments...)): the same names, sizes and
# transparency as the Japanese pictures they stand for.
PICTURES = [
    # ---- picture library: the reel symbols' name tags and the squares' success rate
    *[(f"sozai_slotmark_{v - 1}", 100, 100, SOLID, (slot_symbol, v, None, NAMES)) for v in SLOT_FACES],
    ("sozai_uwa", 100, 100, SOLID, (slot_symbol, 5, True, NAMES)),
    *[(f"sozai_parpane_{k}", 80, 80, CLEAR, (sugoroku_square, k, SUCCESS)) for k in range(len(SQUARE_KINDS))],
    ("ninepazzle_Image3", 640, 480, SOLID,
     (title_card, "puzzle", "THE FIRST DOOR", "9-Tile Puzzle", ["Slide the tiles into order, 1 to 8"], art_puzzle)),
    ("slotmashine_Image2", 640, 480, SOLID,
     (title_card, "slot", "STAGE 1", "Slot Machine", ["Line up three red numbers to get the key!"],
      partial(art_slot, names=NAMES))),
    ("slotmashine_Image1", 120, 50, CLEAR, (high_banner, "LUCKY!")),
    ("keysearch2_Image4", 640, 480, SOLID,
     (title_card, "keys", "STAGE 2", "Get the Keys",
      ["Click a box to open it", "Find two keys to clear the stage!", "Open a bomb and you start over"], art_keys)),
    ("manasugo_Image3", 640, 480, SOLID,
     (title_card, "dice", "STAGE 3", "Beat the Dice Race",
      ["A game of chicken, with a key at stake!", "Roll Dice: roll and move ahead", "Try for Key: go for the key",
       "Success rate = the number on your square"], partial(art_dice, caption=SUCCESS), 25, 35)),
    ("manasugo_Image5", 300, 452, CLEAR, (objection, OBJECTION)),
    ("manasugo_Image6", 500, 200, CLEAR, (speech_panel, SPEECH)),
    ("movemove_Image6", 640, 480, SOLID,
     (title_card, "cat", "STAGE 4", "Pick the Cat",
      ["Find the cat six times in a row, no bombs!", "Pick a square with \"Here\", confirm with \"OK\""],
      partial(art_cat, here="Here"))),
    ("movemove_idou", 80, 40, CLEAR, (here_button, "Here")),
    ("purasufight_Image3", 640, 480, SOLID,
     (title_card, "bridge", "STAGE 5", "Add Your Way Across",
      ["Answers are always one digit! 6+5=11 → \"1\"", "Add each square's number to your last answer"],
      partial(art_bridge, says=BRIDGE_SAYS, example="e.g."))),
    ("bossbuttle_Image4", 640, 480, SOLID, (boss_card, "Defeat the Boss!!!")),
    *[(f"sozai_typera_{i}", 300, 400, SOLID, (cut_in, i, CUT_IN, CUT_IN_PHRASE)) for i in range(12) if CUT_IN[i] != ""],
    ("gameover_Image1", 640, 480, SOLID, (game_over, "Rinne's rescue mission has failed...")),
    ("mesareaepi3_Image1", 640, 480, SOLID, (end_card, "The End")),
]
