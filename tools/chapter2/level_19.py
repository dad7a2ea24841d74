"""Level 19 (Logic119): "The baby won't stop crying. Help!" The baby sits in a high
chair at the kitchen table; a teddy and a bottle lie within reach, and beside the baby
someone has been chopping an onion. The baby is not sad: the onion makes its eyes water.
Carry the onion far away and the tears dry up.
"""
from drag_parts import *

LABELS = [19]
QUESTION = "The baby won't stop crying. Help!"
WALL = "#fde2e4"
WOOD = "#a1887f"
ONION_AT = (1.35, -1.25)


def baby():
    return [
        shape("Chair", -1.2, -1.9, 1.5, 2.2, rounded(20, "#6d4c41", 6), "#ffe0b2", -6),
        shape("Tray", -1.2, -1.35, 1.9, 0.2, rounded(8), "#6d4c41", -4),
        thing("Crying", -1.2, -0.55, 1.5, "😭", 2),
        thing("Happy", -1.2, -0.55, 1.5, "😄", 2, active=False),
    ]


def table():
    return [
        shape("Table", 0.9, -1.65, 3.4, 0.25, box(), WOOD, -8),
        shape("Leg", 0.9, -2.75, 0.25, 2.0, box(), WOOD, -9),
        shape("Board", 1.25, -1.45, 1.5, 0.2, rounded(8), "#d7a86e", -3),
        thing("Knife", 0.72, -1.2, 0.6, "🔪", 1),
        thing("Slice", 1.85, -1.3, 0.4, "🧅", 1),
    ]


def movable(name, x, y, size, glyph):
    return thing(name, x, y, size, glyph, 5, [circle_collider(size * 0.5)])


def world():
    return [{"name": "Level", "components": [
        {"type": "Logic119", "Onion": "Level/Onion", "Crying": "Level/Crying", "Happy": "Level/Happy"},
    ], "children": [
        shape("Wall", 0, -0.85, 5.6, 6.2, box(), WALL, -30),
        shape("Floor", 0, -3.45, 5.6, 1.1, box(), "#d7ccc8", -25),
        thing("Clock", 1.8, 1.2, 0.8, "🕰️", -20),
        *baby(),
        *table(),
        movable("Teddy", -2.05, -3.1, 0.9, "🧸"),
        movable("Bottle", 0.1, -1.1, 0.7, "🍼"),
        movable("Onion", ONION_AT[0], ONION_AT[1], 0.75, "🧅"),
    ]}]


def puzzle(label):
    return level(label, QUESTION, world())
