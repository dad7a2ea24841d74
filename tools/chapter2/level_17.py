"""Level 17 (Logic117): "The flower is thirsty. Water it!" A glass of water stands on
a shelf high above a drooping flower, and the finger cannot lift it. The glass leans
with the phone: lean the phone to the right and it pours onto the flower, which blooms;
lean it to the left and the water spills on the floor (a wrong try; upright again, the
glass is full again).
"""
from drag_parts import *

LABELS = [17]
QUESTION = "The flower is thirsty. Water it!"
WALL = "#e8f1d4"
WOOD = "#8d6e63"
WATER = "#42a5f5"
GLASS_AT = (-1.1, 0.6)
FLOWER_AT = (1.2, -2.1)


def glass():
    return group("Glass", [
        shape("Cup", 0, 0.5, 0.62, 1.0, rounded(14, "#90a4ae", 4), "#e3f2fdcc", 2),
        shape("Water", 0, 0.34, 0.5, 0.62, rounded(10), WATER, 3),
    ], *GLASS_AT)


def drops(name, points, active=False):
    return group(name, [thing("Drop%d" % (i + 1), x, y, 0.38, "💧", 4) for i, (x, y) in enumerate(points)],
                 active=active)


def flower():
    x, y = FLOWER_AT
    return [
        shape("Pot", x, y - 0.95, 1.1, 0.8, rounded(16), "#c0714f", 1),
        thing("Wilted", x - 0.05, y, 1.4, "🥀", 2),
        thing("Bloom", x, y + 0.1, 1.6, "🌻", 2, active=False),
    ]


def world():
    return [{"name": "Level", "components": [
        {"type": "Logic117", "Glass": "Level/Glass", "Water": "Level/Glass/Water", "Stream": "Level/Stream",
         "Spill": "Level/Spill", "Puddle": "Level/Puddle", "Wilted": "Level/Wilted", "Bloom": "Level/Bloom"},
    ], "children": [
        shape("Wall", 0, -0.85, 5.6, 6.2, box(), WALL, -30),
        shape("Floor", 0, -3.45, 5.6, 1.1, box(), "#bcaaa4", -25),
        shape("Window", 1.4, 0.9, 1.6, 1.6, rounded(16, WOOD, 6), "#b3e5fc", -20),
        thing("Sun", 1.6, 1.1, 0.7, "☀️", -19),
        shape("Shelf", -1.25, 0.52, 2.3, 0.16, box(), WOOD, 1),
        shape("Bracket", -1.9, 0.25, 0.12, 0.45, box(), WOOD, 0),
        glass(),
        drops("Stream", [(-0.3, 0.9), (0.2, 0.35), (0.6, -0.3), (0.95, -0.95)]),
        drops("Spill", [(-1.8, 0.8), (-2.1, 0.0), (-2.25, -0.9), (-2.3, -1.8)]),
        shape("Puddle", -2.0, -3.25, 1.3, 0.3, circle(), WATER, -20, active=False),
        *flower(),
    ]}]


def puzzle(label):
    return level(label, QUESTION, world())
