"""Level 28 (Logic128): "Help the chicken cross the road." A hen, a duck and a turkey
wait by a busy road. Dragged slowly, the hen will not walk onto the road; chickens
dash: pull the finger all the way over to the other side and she jumps across at
once, to her chicks. The duck and the turkey jump too, but they are no chickens.

Each bird carries its own Logic128; the chicks on the far side are the level's own
picture, shown when the hen arrives.
"""
from drag_parts import *

LABELS = [28]
QUESTION = "Help the chicken cross the road."
ROAD = "#546e7a"
BIRDS = [("Duck", -1.7, -2.6, "🦆"), ("Chicken", 0.0, -2.7, "🐔"), ("Turkey", 1.7, -2.6, "🦃")]


def bird(name, x, y, glyph):
    components = [circle_collider(0.45)]
    script = {"type": "Logic128"}
    if name == "Chicken":
        script["LevelChangeImage"] = "Level/Chicks"
    return thing(name, x, y, 0.95, glyph, 10, components + [script])


def road():
    dashes = [shape("Dash%d" % (i + 1), -2.4 + i * 1.2, -0.5, 0.6, 0.1, box(), WHITE, -18) for i in range(5)]
    return group("Road", [
        shape("Asphalt", 0, -0.5, 5.6, 2.0, box(), ROAD, -19),
        thing("Car", -1.2, -0.05, 1.0, "🚗", -15, turn=0),
        thing("Truck", 1.3, -0.95, 1.1, "🚚", -15),
    ] + dashes)


def world():
    return [
        shape("Grass", 0, -0.75, 5.6, 5.6, box(), GRASS, -30),
        thing("Fence", -1.6, 1.5, 1.0, "🌻", -20),
        thing("Barn", 1.6, 1.35, 1.2, "🏡", -20),
        {"name": "Level", "children": [road()] + [bird(*b) for b in BIRDS] + [
            group("Chicks", [thing("Chick1", -0.35, 0, 0.55, "🐥", 5), thing("Chick2", 0.35, 0.05, 0.55, "🐣", 5)],
                  0.2, 1.05, active=False),
        ]},
    ]


def puzzle(label):
    return level(label, QUESTION, world())
