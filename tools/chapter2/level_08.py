"""Level 8 (Logic108): "Water the rose." A full bucket stands on a shelf, a wilted rose
on one side below it and a cat asleep on the other. The bucket is far too heavy to lift:
tilt the phone and it leans with it; tilted far enough it tips over and pours on the
low side. Over the rose, the rose blooms and the level is won; over the cat, the cat
wakes up soaked and it costs a heart.
"""
from drag_parts import *

LABELS = [8]
QUESTION = "The rose is thirsty. Water it!"
WALL = "#fdf1d8"
FLOOR = "#c49a6c"
WOOD = "#8d6e63"
ROSE_AT = (1.75, -2.6)
CAT_AT = (-1.75, -2.75)


def drops(name, side):
    """The water pouring from the bucket's mouth down to one side."""
    path = [(0.75, 0.35), (1.2, -0.3), (1.5, -0.95), (1.7, -1.6)]
    return group(name, [thing("Drop%d" % (i + 1), side * x, y, 0.45, "💧", 6) for i, (x, y) in enumerate(path)],
                 active=False)


def room():
    return [
        shape("Wall", 0, -0.6, 5.6, 5.8, box(), WALL, -30),
        shape("Floor", 0, -3.35, 5.6, 1.3, box(), FLOOR, -29),
        shape("Window", -1.85, 0.55, 1.2, 1.1, rounded(0.1, WOOD, 6), "#bde3f7", -28,
              children=[thing("Sun", 0.3, 0.2, 0.45, "☀️", -27)]),
        shape("Shelf", 0, 0.5, 2.0, 0.16, rounded(0.05), WOOD, -5),
        shape("BracketLeft", -0.6, 0.27, 0.1, 0.4, box(), WOOD, -6),
        shape("BracketRight", 0.6, 0.27, 0.1, 0.4, box(), WOOD, -6),
    ]


def world():
    return [{"name": "Level", "components": [{
        "type": "Logic108", "Bucket": "Level/Bucket", "WaterLeft": "Level/WaterLeft",
        "WaterRight": "Level/WaterRight", "Rose": "Level/Rose", "Bloom": "Level/Bloom",
        "Cat": "Level/Cat", "WetCat": "Level/WetCat"}],
        "children": room() + [
            thing("Bucket", 0, 1.12, 1.1, "🪣", 5, children=[
                shape("Water", 0, 0.33, 0.78, 0.12, rounded(0.05), "#4fc3f7", 6)]),
            drops("WaterLeft", -1),
            drops("WaterRight", 1),
            thing("Pot", ROSE_AT[0], ROSE_AT[1] - 0.55, 0.8, "🪴", 3),
            thing("Rose", ROSE_AT[0], ROSE_AT[1], 1.2, "🥀", 4),
            thing("Bloom", ROSE_AT[0], ROSE_AT[1] + 0.1, 1.3, "🌹", 4, active=False),
            group("Cat", [thing("Body", 0, 0, 1.3, "🐈", 4), thing("Snore", 0.55, 0.65, 0.5, "💤", 5)],
                  CAT_AT[0], CAT_AT[1]),
            group("WetCat", [thing("Face", 0, 0.1, 1.3, "🙀", 4), thing("Splash", 0.6, 0.6, 0.55, "💦", 5)],
                  CAT_AT[0], CAT_AT[1], active=False),
        ]}]


def puzzle(label):
    return level(label, QUESTION, world())
