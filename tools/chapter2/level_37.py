"""Level 37 (Logic137): "The snowman has lost his nose. Find it!" Nothing lies in the
snow; the rabbit sitting beside the snowman looks innocent. Drag the rabbit: the
carrot it hid comes out from behind it. The carrot set on the snowman's face wins.

The carrot lies under the rabbit's picture, and its collider reaches over the rabbit,
so the finger on the rabbit takes the carrot. The carrot is dragged 9.8 in front of
the camera, so the nose's place lies at that depth too.
"""
from drag_parts import *

LABELS = [37]
QUESTION = "The snowman has lost his nose. Find it!"
DRAG_PLANE = -0.2   # CAMERA_Z + 9.8
NOSE = (-0.55, 0.35)
RABBIT = (1.35, -2.35)
SNOW = "#f5f9fc"
WINTER_SKY = "#cfe3f2"


def snowman():
    return group("Snowman", [
        shape("Bottom", 0, -2.1, 2.3, 2.2, circle(), SNOW, -10),
        shape("Middle", 0, -0.55, 1.7, 1.6, circle(), SNOW, -9),
        shape("Head", 0, 0.55, 1.25, 1.2, circle(), SNOW, -8),
        shape("EyeLeft", -0.22, 0.7, 0.14, 0.14, circle(), "#263238", -7),
        shape("EyeRight", 0.22, 0.7, 0.14, 0.14, circle(), "#263238", -7),
        shape("Button1", 0, -0.3, 0.14, 0.14, circle(), "#263238", -7),
        shape("Button2", 0, -0.75, 0.14, 0.14, circle(), "#263238", -7),
        thing("Hat", 0, 1.3, 0.95, "🎩", -6),
        thing("Scarf", 0.1, 0.05, 0.9, "🧣", -6),
    ], -0.55, 0)


def world():
    rx, ry = RABBIT
    carrot = {"name": "Carrot", "position": [rx - 0.1, ry - 0.05, DRAG_PLANE], "components": [
        circle_collider(0.55),
        {"type": "Logic137", "place": "Level/Nose", "carrot": "Level/Carrot", "minDist": 0.5},
    ], "children": [thing("Picture", 0, 0, 0.75, "🥕", 4, turn=-45)]}
    return [
        shape("Sky", 0, 0.0, 5.6, 4.4, box(), WINTER_SKY, -30),
        shape("Ground", 0, -2.8, 5.6, 1.6, box(), SNOW, -29),
        thing("Tree", 1.8, 0.3, 1.5, "🌲", -20),
        thing("Flake1", -2.0, 1.4, 0.35, "❄️", -20), thing("Flake2", 1.0, 1.6, 0.3, "❄️", -20),
        {"name": "Level", "children": [
            snowman(),
            {"name": "Nose", "position": [NOSE[0] - 0.15, NOSE[1], DRAG_PLANE]},
            carrot,
            thing("Rabbit", rx, ry, 1.1, "🐇", 6),
        ]},
    ]


def puzzle(label):
    return level(label, QUESTION, world())
