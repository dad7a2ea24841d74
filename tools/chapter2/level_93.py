"""Level 93: four clocks, all at ten past ten, tick at four speeds (Logic193); only one
keeps the right time, its second hand going round once a minute. The clock faces are
the answer buttons: the pressed face turns green or red.
"""
import math

from level_parts import *

LABEL = 93
FACE = 400
# Clock number (1 to 4, as the script turns its hands) at each place of the 2 x 2 grid;
# clock 1 is the right one.
PLACES = [(3, 290, 1080), (1, 790, 1080), (4, 290, 590), (2, 790, 590)]
START = {"h": 60, "m": -60, "s": -180}  # ten past ten and thirty seconds
HANDS = {"h": (110, 16, INK), "m": (160, 10, INK), "s": (170, 5, RED)}


def hand(kind):
    length, width, colour = HANDS[kind]
    pivot = ui("c%s" % kind, FACE / 2, FACE / 2, 0, 0, children=[
        ui("Stroke", 0, length / 2 - 14, width, length + 28, [image(colour, rounded(width / 2), False)])])
    pivot["rotation"] = START[kind]
    return pivot


def marks():
    out = []
    for i in range(12):
        a = math.radians(90 - i * 30)
        r = FACE / 2 - 30
        m = ui("Mark%d" % (i + 1), FACE / 2 + r * math.cos(a), FACE / 2 + r * math.sin(a), 8 if i % 3 else 14, 30,
               [image(GREY if i % 3 else INK, box(), False)])
        m["rotation"] = -i * 30
        out.append(m)
    return out


def clock(number, x, y):
    op = "OnRight" if number == 1 else "OnWrong"
    return ui("Clock%d" % number, x, y, FACE, FACE, [
        image(WHITE, {"shape": "circle", "outline": INK, "outlineWidth": 10}),
        button([click(), call("Level", "Logic193", op)])],
        marks() + [hand("h"), hand("m"), hand("s"),
                   ui("Hub", FACE / 2, FACE / 2, 30, 30, [image(INK, circle(), False)])])


def puzzle(label):
    script = {"type": "Logic193"}
    for number, _, _ in PLACES:
        for kind in "smh":
            script["c%s%d" % (kind, number)] = PUZZLE + "/Clock%d/c%s" % (number, kind)
    return level([stretch("Puzzle", children=[
        badge(label),
        question_card(label, "Only one of these clocks keeps the right time. Which one?", y=1470, h=180)] +
        [clock(n, x, y) for n, x, y in PLACES])],
        [holder("Level", [], components=[script])])
