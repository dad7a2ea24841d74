"""Level 29 (Logic129): "Put the right sign on the front of the ambulance." Three signs
say AMBULANCE: the right way round, upside down and mirrored. The mirrored one is
right: drivers ahead read it the right way round in their mirrors. A wrong sign laid
on the place costs a heart.

The words are texts on small canvases in the world; the mirrored one is drawn with
its canvas turned over (a negative x scale), the upside-down one turned half a turn.
Each sign is dragged by its own collider (one Logic129 on each).
"""
from drag_parts import *

LABELS = [29]
QUESTION = "Put the right sign on the front of the ambulance."
WORD = "AMBULANCE"  # the word painted on ambulances, the same in every language here
PLACE = (0, 1.2)
MIN_DIST = 0.8
RED_CROSS = "#e53935"
# (object name, y, x scale, turn): the mirrored sign is the right one.
SIGNS = [("Sign 1", -1.55, 1, 0), ("Sign 3", -2.35, 1, 180), ("Sign 2", -3.15, -1, 0)]


def word(x_scale, turn):
    o = {"name": "Word", "rect": {"size": [500, 100]}, "scale": [0.005 * x_scale, 0.005, 0.005],
         "components": [{"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 2}],
         "children": [stretch("Text", [text(WORD, 72, RED_CROSS)])]}
    if turn:
        o["rotation"] = turn
    return o


def sign(name, y, x_scale, turn):
    return {"name": name, "position": [0, y, 0], "components": [
        sprite(rounded(0.1, "#b0bec5", 3), [2.7, 0.62], WHITE, 10),
        box_collider(2.7, 0.66),
        {"type": "Logic129", "Placement": "Level/Place", "minDist": MIN_DIST},
    ], "children": [word(x_scale, turn)]}


def ambulance():
    return group("Ambulance", [
        shape("Body", 0, 0.45, 3.9, 2.5, rounded(0.3, "#90a4ae", 4), WHITE, -10),
        shape("Stripe", 0, -0.2, 3.9, 0.22, box(), RED_CROSS, -9),
        shape("Windscreen", 0, 0.35, 3.2, 0.85, rounded(0.15), "#b3e5fc", -9),
        shape("LightLeft", -1.05, 1.78, 0.55, 0.22, rounded(0.08), "#1e88e5", -9),
        shape("LightRight", 1.05, 1.78, 0.55, 0.22, rounded(0.08), "#1e88e5", -9),
        shape("HeadlightLeft", -1.5, -0.5, 0.5, 0.32, rounded(0.1), "#fff59d", -9),
        shape("HeadlightRight", 1.5, -0.5, 0.5, 0.32, rounded(0.1), "#fff59d", -9),
        shape("Grille", 0, -0.55, 1.6, 0.32, rounded(0.06), "#546e7a", -9),
        shape("WheelLeft", -1.4, -0.95, 0.6, 0.35, rounded(0.08), "#263238", -11),
        shape("WheelRight", 1.4, -0.95, 0.6, 0.35, rounded(0.08), "#263238", -11),
    ])


def world():
    return [{"name": "Level", "children": [
        ambulance(),
        shape("Place", PLACE[0], PLACE[1], 2.8, 0.7, rounded(0.1, "#90a4ae", 3), "#eceff1", -8),
    ] + [sign(*s) for s in SIGNS]}]


def puzzle(label):
    return level(label, QUESTION, world())
