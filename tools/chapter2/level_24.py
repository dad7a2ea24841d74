"""Level 24: tap the five even numbers. Three are plain (2, 12, 100); the other two are
the ones players doubt: 0 and -4 are even too. Right answers turn the scene's green and
count, wrong ones its red (Logic124: five right taps win)."""
from answer_buttons import *

LABEL = 24
SCRIPT = "Logic124"
BOARD = ["7", "0", "15", "-4", "12", "33", "100", "1", "2", "9"]


def tile(i, value):
    row, col = divmod(i, 5)
    even = int(value) % 2 == 0
    on_click = [level_call(SCRIPT, "OnRightAnswer" if even else "OnWrongAnswer")]
    name = "Number" + value.replace("-", "Minus")
    return answer(name, 140 + col * 200, 1000 - row * 240, 180, 200, on_click, label=number(value, 80), outline=GREY)


def puzzle(label):
    board = ui("Board", 0, 0, 0, 0, children=[tile(i, v) for i, v in enumerate(BOARD)])
    behaviour = {"type": SCRIPT, "green": "#7ed38c", "red": "#f08080"}
    return level_content(label, behaviour, [question(label, "Tap the five even numbers.", y=1420, h=240),
                                            picture("Scales", 540, 1200, 130, "⚖️"), board])
