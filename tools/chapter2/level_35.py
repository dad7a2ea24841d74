"""Level 35: tap the four that make 4. Four is written four ways (IV, 2², 8÷2,
1+1+1+1) among look-alikes: VI is IV the other way round, 44 has two fours, 2×3 and
7-4 come close. Each right label turns green and counts (Logic135: four right taps
win)."""
from answer_buttons import *

LABEL = 35
SCRIPT = "Logic135"
# name, label, right; the board row by row
BOARD = [("Roman4", "IV", True), ("Fortyfour", "44", False), ("Square", "2²", True), ("Roman6", "VI", False),
         ("Times", "2×3", False), ("Half", "8÷2", True), ("Minus", "7-4", False), ("Ones", "1+1+1+1", True)]


def tile(i, name, value, right):
    row, col = divmod(i, 4)
    on_click = [level_call(SCRIPT, "OnRightAnswer" if right else "OnWrongAnswer")]
    return answer(name, 160 + col * 253, 980 - row * 260, 230, 220, on_click, label=number(value, 72 if len(value) < 5 else 54), outline=GREY)


def puzzle(label):
    board = ui("Board", 0, 0, 0, 0, children=[tile(i, *t) for i, t in enumerate(BOARD)])
    return level_content(label, {"type": SCRIPT}, [question(label, "Tap the four that make 4.", y=1420, h=240),
                                                   picture("Clover", 540, 1200, 130, "🍀"), board])
