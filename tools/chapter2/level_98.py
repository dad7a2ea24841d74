"""Level 98 (Logic198): "Press the button!" There is no button in sight: a newspaper, a
cup and a big cat are in the room. The button is under all of them; the
cat must go well away before it shows. Everything on the floor can be dragged.

This level's camera shows 10 reference pixels to a world unit (half the screen's
height is 96 units), so the script's distances (5 for the newspaper and the cup, 50
for the cat) are 50 and 500 pixels on the screen.
"""
from drag_parts import *

LABELS = [98]
QUESTION = "Press the button!"
CAMERA_SIZE_198 = 96
UNIT = 10   # pixels per world unit here
BUTTON = (0, -22)
FLOOR = "#a1887f"


def at(x, y):
    return 540 + x * UNIT, 960 + y * UNIT


def cover(name, x, y, size, glyph, order, radius):
    return thing(name, x, y, size, glyph, order, [circle_collider(radius)])


def world():
    return [
        shape("Floor", 0, -25, 104, 80, rounded(6), FLOOR, -30),
        thing("Plant", -42, 5, 18, "🪴", -20),
        thing("Sofa", 40, 4, 18, "🛋️", -20),
        {"name": "Level", "components": [
            {"type": "Logic198", "Parent": "Level/Spot", "M1": "Level/Newspaper", "M2": "Level/Cup", "M3": "Level/Cat",
             "button": "Canvas/Puzzle/Button"},
        ], "children": [
            {"name": "Spot", "position": [BUTTON[0], BUTTON[1], 0]},
            cover("Newspaper", -4, -20, 24, "🗞️", 1, 10),
            cover("Cup", 6, -27, 13, "☕", 2, 6),
            cover("Cat", 1, -21, 38, "🐈", 3, 17),
        ]},
    ]


def canvas_parts():
    x, y = at(*BUTTON)
    return [ui("Button", x, y, 180, 180, [image("#e53935", circle()), button([click_sound(), call("Level", "Logic198", "Check")])],
               [stretch("Label", [text("!", 110, WHITE)])], active=False)]


def puzzle(label):
    p = level(label, QUESTION, world(), canvas_parts())
    p["cameraSize"] = CAMERA_SIZE_198
    return p
