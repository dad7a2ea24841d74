"""Level 13 (Logic113): "Help the chick out of its egg!" An egg lies in a nest, a hen
dozes by the fence. Tapping cracks the egg, and the third tap breaks it (a heart). An
egg hatches when it is kept warm: a finger held on it, or the hen carried onto it,
for three seconds in all.
"""
from drag_parts import *

LABELS = [13]
QUESTION = "Help the chick out of its egg!"
EGG_AT = (0.8, -1.7)


def crack(name, x, y, turn):
    o = shape(name, x, y, 0.32, 0.05, rounded(0.02), "#5d4037", 6)
    o["rotation"] = turn
    return o


def farmyard():
    fence = [shape("Post%d" % i, -2.4 + i * 0.8, -0.9, 0.14, 1.0, box(), "#8d6e63", -26) for i in range(7)]
    return [
        shape("Sky", 0, 0.4, 5.6, 3.4, box(), SKY, -30, children=[thing("Sun", 1.8, 0.9, 0.7, "☀️", -29)]),
        shape("Grass", 0, -2.45, 5.6, 3.0, box(), GRASS, -29),
        shape("Rail", 0, -0.75, 5.6, 0.12, box(), "#8d6e63", -25),
    ] + fence + [
        thing("Nest", EGG_AT[0], EGG_AT[1] - 0.2, 1.6, "🪹", 1),
    ]


def world():
    x, y = EGG_AT
    script = {"type": "Logic113", "Egg": "Level/Egg", "Hen": "Level/Hen", "Crack1": "Level/Egg/Crack1",
              "Crack2": "Level/Egg/Crack2", "Broken": "Level/Broken", "Chick": "Level/Chick"}
    return [{"name": "Level", "components": [script], "children": farmyard() + [
        thing("Egg", x, y, 0.85, "🥚", 4, [box_collider(0.7, 0.8)], children=[
            crack("Crack1", -0.05, 0.1, 25), crack("Crack2", 0.08, -0.12, -30)]),
        thing("Broken", x, y - 0.05, 1.0, "🍳", 4),
        thing("Chick", x, y + 0.05, 1.0, "🐣", 4),
        thing("Hen", -1.6, -2.3, 1.3, "🐔", 7, [box_collider(1.0, 1.0)], children=[
            thing("Nap", 0.5, 0.6, 0.45, "💤", 8)]),
    ]}]


def puzzle(label):
    return level(label, QUESTION, world())
