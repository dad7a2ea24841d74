"""Level 72: which letter comes next? The row is one M turned a quarter turn further
each time (upright, on its side, upside down like a W); a quarter more and it stands
like an E, which is typed on the letter keyboard (Logic172's Check).
"""
from level_parts import *
import letter_keyboard

LABEL = 72
TURNS = [0, -90, 180]


def tile(name, x, caption, turn=0, color=WHITE, caption_color=INK):
    letter = stretch("Letter", [text(caption, 150, caption_color)])
    if turn:
        letter["rotation"] = turn
    return ui(name, x, 1245, 200, 200, [image(color, rounded(30, GREY, 4), False)], [letter])


def row():
    tiles = [tile("Tile%d" % (i + 1), 195 + i * 230, "M", turn) for i, turn in enumerate(TURNS)]
    return tiles + [tile("Next", 195 + 3 * 230, "?", color=YELLOW, caption_color=RED)]


def puzzle(label):
    return level([stretch("Puzzle", children=[
        badge(label), question_card(label, "Which letter comes next?", y=1485, h=150)] + row() +
        [letter_keyboard.entry_box(1040), letter_keyboard.keyboard("Check")])],
        [holder("Level", [], components=[letter_keyboard.script()])])
