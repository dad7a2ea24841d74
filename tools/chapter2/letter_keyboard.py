"""The on-screen letter keyboard of levels 55 and 72 (Logic172): A to Z in four rows of
seven, then clear, the blank and the check key, every key at least 120 pixels on its
short side. The entry shows in a box above it.
"""
from level_parts import *

LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
PER_ROW = 7
KEY_W, KEY_H, PITCH_X, PITCH_Y = 132, 120, 140, 132
TOP_ROW_Y = 880


def key(name, x, y, w, caption, operation, color=WHITE, caption_color=INK, glyph=None, content=None):
    if content is None:
        content = [ui("Icon", w / 2, KEY_H / 2, 80, 80, [image(WHITE, emoji(glyph), False, True)])] if glyph else \
            [stretch("Label", [text(caption, 60, caption_color)])]
    return ui(name, x, y, w, KEY_H, [image(color, rounded(22, GREY, 3)),
                                      button([click(), call("Level", "Logic172", operation)])], content)


def keyboard(check):
    keys = []
    for i, letter in enumerate(LETTERS):
        row, col = divmod(i, PER_ROW)
        in_row = min(PER_ROW, len(LETTERS) - row * PER_ROW)
        x = 540 + (col - (in_row - 1) / 2) * PITCH_X
        keys.append(key("Key" + letter, x, TOP_ROW_Y - row * PITCH_Y, KEY_W, letter, letter))
    bottom = TOP_ROW_Y - 4 * PITCH_Y
    keys += [
        key("Clear", 190, bottom, 200, "C", "Clear", color="#fde2e2", caption_color=RED),
        key("Space", 540, bottom, 440, "", "Space", content=[ui("Bar", 220, 40, 240, 14, [image(GREY, rounded(6), False)])]),
        key("Check", 890, bottom, 200, "", check, color=GREEN, glyph="✅"),
    ]
    return ui("Keyboard", 0, 0, 0, 0, children=keys)


def entry_box(y):
    return ui("AnswerBox", 540, y, 860, 130, [image(WHITE, rounded(28, BLUE, 6), False)],
              [stretch("Entry", [text("", 76, INK)])])


def script():
    return {"type": "Logic172", "Answer": PUZZLE + "/AnswerBox/Entry"}
