"""Level 23 (Logic123): "The ball fell into a deep hole. Get it out!" The hole is far
too narrow and deep for a finger; a bottle of water stands on the grass. Held over the
hole it pours, the water rises and the ball floats up with it, out of the hole.
"""
from drag_parts import *

LABELS = [23]
QUESTION = "The ball fell into a deep hole. Get it out!"
EARTH = "#8d6e63"
WATER = "#42a5f5"
HOLE_X, MOUTH_Y, BOTTOM_Y, HOLE_W = 0.3, -0.4, -3.3, 0.8


def hole():
    return [
        shape("Earth", 0, -2.15, 5.6, 3.5, box(), EARTH, -25),
        shape("Hole", HOLE_X, (MOUTH_Y + BOTTOM_Y) / 2, HOLE_W, MOUTH_Y - BOTTOM_Y, box(), "#3e2723", -20),
        group("Mouth", [], HOLE_X, MOUTH_Y),
        group("Bottom", [], HOLE_X, BOTTOM_Y),
        shape("Water", HOLE_X, BOTTOM_Y, HOLE_W, 1, box(), WATER, -15),
        thing("Ball", HOLE_X, BOTTOM_Y + 0.3, 0.6, "⚽", 2, [circle_collider(0.3)]),
    ]


def bottle():
    drops = group("Stream", [thing("Drop%d" % (i + 1), 0, -0.65 - i * 0.35, 0.3, "💧", 4) for i in range(2)],
                  active=False)
    return group("Bottle", [
        shape("Body", 0, 0, 0.6, 0.9, rounded(20, "#1e88e5", 4), "#bbdefbee", 5),
        shape("Neck", 0, 0.55, 0.24, 0.25, box(), "#bbdefb", 5),
        shape("Cap", 0, 0.72, 0.28, 0.12, box(), "#1565c0", 6),
        shape("Inside", 0, -0.1, 0.48, 0.6, rounded(14), WATER, 6),
        drops,
    ], -1.7, 0.1, components=[box_collider(0.9, 1.3)])


def world():
    return [{"name": "Level", "components": [
        {"type": "Logic123", "Bottle": "Level/Bottle", "Mouth": "Level/Mouth", "Bottom": "Level/Bottom",
         "Water": "Level/Water", "Ball": "Level/Ball", "Stream": "Level/Bottle/Stream"},
    ], "children": [
        shape("Sky", 0, 1.2, 5.6, 2.6, box(), SKY, -30),
        shape("Grass", 0, -0.3, 5.6, 0.3, box(), GRASS, -24),
        thing("Tree", 1.9, 0.6, 1.6, "🌳", -22),
        thing("Kid", 1.0, 0.15, 0.9, "🧒", 1),
        *hole(),
        bottle(),
    ]}]


def puzzle(label):
    return level(label, QUESTION, world())
