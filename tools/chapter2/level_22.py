"""Level 22: tap the numbers from the largest to the smallest. The smaller the number,
the bigger it is written: 9, the largest, is the smallest on the board. Nine buttons in
their order, each tap out of order a wrong try (Logic122)."""
from answer_buttons import *

LABEL = 22
SCRIPT = "Logic122"
OPERATIONS = ["First", "Second", "Third", "Fourth", "Fifth", "Sixth", "Seventh", "Eighth", "Ningth"]
# the board row by row
BOARD = [4, 9, 1, 7, 2, 6, 3, 8, 5]
# the size each number is written in: 9 the smallest, 1 the biggest
FONT = {9: 48, 8: 64, 7: 80, 6: 96, 5: 116, 4: 136, 3: 160, 2: 190, 1: 230}


def tile(i, n):
    row, col = divmod(i, 3)
    name = "Number%d" % n
    on_click = [level_call(SCRIPT, OPERATIONS[9 - n], {"object": PUZZLE + "/Board/" + name})]
    return answer(name, 230 + col * 310, 1050 - row * 300, 280, 280, on_click, label=number(str(n), FONT[n]),
                  outline=GREY)


def puzzle(label):
    board = ui("Board", 0, 0, 0, 0, children=[tile(i, n) for i, n in enumerate(BOARD)])
    return level_content(label, {"type": SCRIPT}, [
        question(label, "Tap the numbers from the largest to the smallest.", y=1420, h=240), board])
