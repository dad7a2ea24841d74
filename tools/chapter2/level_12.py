"""Level 12 (Logic112): "Get the ball out of the glass tube without breaking it." A ball
lies at the bottom of a narrow glass tube fixed to the ground; the chopsticks are too
short, the magnet does nothing to a ball, and the hammer breaks the glass (a heart).
Pour water in from the jug: the ball floats up and jumps out.
"""
from drag_parts import *

LABELS = [12]
QUESTION = "Get the ball out of the glass tube without breaking it."
WALL = "#f3e5f5"
GROUND = "#a1887f"
GLASS = "#e1f5fe"
WATER = "#4fc3f7"
MOUTH = (0.9, -0.3)
TUBE_H = 2.7
TUBE_W = 0.5
BALL_R = 0.2
LANDING = (1.75, -2.8)
TOOLS = [("Jug", -1.8, -0.7, 0.95, "🫗"), ("Chopsticks", -0.5, -0.7, 0.9, "🥢"),
         ("Magnet", -1.8, -2.6, 0.8, "🧲"), ("Hammer", -0.5, -2.6, 0.9, "🔨")]


def tube():
    x, top = MOUTH
    middle = top - TUBE_H / 2
    return [
        shape("Tube", x, middle, TUBE_W + 0.1, TUBE_H, rounded(0.08, "#90a4ae", 4), GLASS, -4),
        shape("BrokenTube", x, top - TUBE_H + 0.45, TUBE_W + 0.1, 0.9, rounded(0.08, "#90a4ae", 4), GLASS, -4,
              active=False, children=[thing("Shards", 0.35, -0.2, 0.6, "💥", 6)]),
        shape("Water", x, top - TUBE_H, TUBE_W - 0.04, TUBE_H, box(), WATER, -3),
        shape("Ball", x, top - TUBE_H + BALL_R, 2 * BALL_R, 2 * BALL_R, circle(), "#ff7043", 2),
        shape("Foot", x, top - TUBE_H - 0.08, 1.1, 0.2, rounded(0.05), "#607d8b", -2),
    ]


def tools():
    return [thing(name, x, y, size, glyph, 5, [box_collider(0.8, 0.8)], children=(
        [group("Stream", [thing("Drop%d" % i, 0.15, -0.55 - 0.35 * i, 0.3, "💧", 6) for i in range(3)])]
        if name == "Jug" else None)) for name, x, y, size, glyph in TOOLS]


def world():
    script = {"type": "Logic112", "Jug": "Level/Jug", "Hammer": "Level/Hammer", "Stream": "Level/Jug/Stream",
              "Tube": "Level/Tube", "BrokenTube": "Level/BrokenTube", "Water": "Level/Water",
              "Ball": "Level/Ball", "mouth": list(MOUTH), "tubeHeight": TUBE_H, "ballRadius": BALL_R,
              "landing": list(LANDING)}
    return [{"name": "Level", "components": [script], "children": [
        shape("Wall", 0, -0.6, 5.6, 5.8, box(), WALL, -30),
        shape("Ground", 0, -3.45, 5.6, 0.9, box(), GROUND, -29),
        shape("Table", -1.15, -1.2, 2.4, 0.14, rounded(0.04), "#8d6e63", -6),
    ] + tube() + tools()}]


def puzzle(label):
    return level(label, QUESTION, world())
