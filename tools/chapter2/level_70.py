"""Level 70 (Logic170): "Put as many apples in the basket as its tag says." The tag
says 9, but the tree has only six apples. Turn the tag upside down with a sideways
swipe: it says 6. Six apples in the basket and the tag turned win once the finger is
lifted.

The tag's number is a text on a small canvas in the world, turned with the tag.
"""
from drag_parts import *

LABELS = [70]
QUESTION = "Put as many apples in the basket as its tag says."
APPLES = [(-0.95, 1.05), (0.1, 1.5), (1.0, 1.1), (-0.45, 0.4), (0.55, 0.35), (-1.15, 0.0)]
BASKET = (0.75, -2.75)
TAG = (-1.35, -2.55)


def digit(value):
    # 200 pixels of the canvas to a world unit, as the camera shows them.
    return {"name": "Number", "rect": {"size": [190, 190]}, "scale": [0.005, 0.005, 0.005],
            "components": [{"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 0}],
            "children": [stretch("Text", [text(value, 150, INK)])]}


def tag():
    x, y = TAG
    return {"name": "Tag", "tag": "Number", "position": [x, y, 0], "components": [
        sprite(rounded(0.12, GREY, 3), [1.0, 1.0], "#fffdf5", 6),
        box_collider(1.05, 1.05),
    ], "children": [digit("9")]}


def world():
    apples = [thing("Apple%d" % (i + 1), x, y, 0.62, "🍎", 5, [circle_collider(0.31)]) for i, (x, y) in enumerate(APPLES)]
    for a in apples:
        a["tag"] = "Player"
    return [
        shape("Grass", 0, -3.05, 5.6, 1.2, box(), GRASS, -20),
        thing("Tree", 0, 0.4, 3.3, "🌳", -10),
        {"name": "Level", "components": [
            {"type": "Logic170", "Parent": "Level/Apples", "Basket": "Level/Basket", "text": "Level/Tag"},
        ], "children": [
            shape("String", (TAG[0] + BASKET[0]) / 2 - 0.2, -2.35, 1.4, 0.04, box(), "#6d4c41", 3),
            tag(),
            thing("Basket", BASKET[0], BASKET[1], 1.6, "🧺", 4),
            group("Apples", apples),
        ]},
    ]


def puzzle(label):
    return level(label, QUESTION, world())
