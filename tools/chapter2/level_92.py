"""Level 92: tap the shapes from the fewest sides to the most. Triangle to hexagon are
easy; before them come the circle (one side, all round) and the half circle (two: the
round one and the straight one). Six buttons in their order (Logic192)."""
import math

from answer_buttons import *

LABEL = 92
SCRIPT = "Logic192"
OPERATIONS = ["One", "Two", "Three", "Four", "Five", "Six"]
COLOURS = ["#ef5350", "#ffa726", "#66bb6a", "#42a5f5", "#ab47bc", "#26a69a"]


def regular(n, turn=90):
    return [[0.5 + 0.48 * math.cos(math.radians(turn + 360 * k / n)),
             0.5 + 0.48 * math.sin(math.radians(turn + 360 * k / n))] for k in range(n)]


def half_circle():
    return [[0.5 + 0.48 * math.cos(math.radians(a)), 0.25 + 0.48 * math.sin(math.radians(a))] for a in range(0, 181, 10)]


def shape_of(sides):
    if sides == 1:
        return {"shape": "circle", "outline": INK, "outlineWidth": 5}
    points = half_circle() if sides == 2 else regular(sides, 45 if sides == 4 else 90)
    return {"shape": "polygon", "points": points, "outline": INK, "outlineWidth": 5}


# sides of each place on the board, row by row
BOARD = [5, 2, 4, 1, 6, 3]


def tile(i, sides):
    row, col = divmod(i, 3)
    name = "Sides%d" % sides
    b = answer(name, 230 + col * 310, 1030 - row * 360, 280, 300, [level_call(SCRIPT, OPERATIONS[sides - 1])],
               outline=GREY)
    b["children"] = [ui("Shape", 140, 150, 210, 210, [image(COLOURS[sides - 1], shape_of(sides), False)])]
    return b


def puzzle(label):
    board = ui("Board", 0, 0, 0, 0, children=[tile(i, s) for i, s in enumerate(BOARD)])
    return level_content(label, {"type": SCRIPT}, [
        question(label, "Tap the shapes from the fewest sides to the most.", y=1430, h=230), board])
