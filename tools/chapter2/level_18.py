"""Level 18: tap the numbers from 1 to 9, but no digit is on the board: each number is
in disguise (a Roman numeral, fingers, leaves, the pips of a die, the colours of a
rainbow, an octopus's arms). Nine buttons in their order (Logic118)."""
from answer_buttons import *

LABEL = 18
SCRIPT = "Logic118"
OPERATIONS = ["First", "Second", "Third", "Fourth", "Fifth", "Sixth", "Seventh", "Eighth", "Ningth"]
NAMES = ["One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"]
# number, what stands for it (a text or a picture); the board row by row
BOARD = [(8, "🐙"), (1, "I"), (4, "🍀"),
         (7, "🌈"), (2, "✌️"), (6, "die"),
         (3, "☘️"), (9, "IX"), (5, "🖐️")]
ROMAN = {"I", "IX"}


def disguise(i, n, face):
    row, col = divmod(i, 3)
    name = NAMES[n - 1]
    on_click = [level_call(SCRIPT, OPERATIONS[n - 1], {"object": PUZZLE + "/Board/" + name})]
    x, y = 230 + col * 310, 1060 - row * 300
    if face in ROMAN:
        return answer(name, x, y, 280, 280, on_click, label=number(face, 130, INK), outline=GREY)
    if face == "die":
        b = answer(name, x, y, 280, 280, on_click, outline=GREY)
        b["children"] = [die_of_six()]
        return b
    return answer(name, x, y, 280, 280, on_click, glyph=face, outline=GREY)


def die_of_six():
    pips = [ui("Pip%d" % (i + 1), 55 + col * 90, 50 + row * 55, 42, 42, [image(INK, circle(), False)])
            for i, (col, row) in enumerate((c, r) for c in (0, 1) for r in range(3))]
    return ui("Die", 140, 140, 200, 200, [image("#fdfdfd", rounded(30, INK, 6), False)], pips)


def puzzle(label):
    board = ui("Board", 0, 0, 0, 0, children=[disguise(i, n, f) for i, (n, f) in enumerate(BOARD)])
    return level_content(label, {"type": SCRIPT}, [question(label, "Tap the numbers from 1 to 9.", y=1420, h=240), board])
