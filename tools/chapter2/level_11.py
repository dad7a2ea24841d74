"""Level 11 (Logic111): the farmer must row a wolf, a goat and a cabbage across the
river; the boat holds him and one more. Left alone together, the wolf eats the goat and
the goat eats the cabbage (a heart). The way over: take the goat across, and bring her
back again when the wolf or the cabbage goes over.
"""
from drag_parts import *

LABELS = [11]
QUESTION = "Take the wolf, the goat and the cabbage across the river. The boat holds the farmer and one more."
RIVER = "#4fa3d9"
NEAR_X, FAR_X = -2.05, 2.05
BOAT_NEAR_X, BOAT_FAR_X = -0.55, 0.55
BOAT_Y = -2.0
ROWS = [1.1, -0.3, -1.7]
SEAT = (0.3, 0.75)
PASSENGERS = [("Wolf", "🐺"), ("Goat", "🐐"), ("Cabbage", "🥬")]


def landscape():
    return [
        shape("Sky", 0, -0.85, 5.6, 6.1, box(), GRASS, -30),
        shape("River", 0, -0.85, 2.5, 6.1, box(), RIVER, -29, children=[
            thing("Wave%d" % i, (-0.6, 0.5, -0.3, 0.6)[i], (2.2, 0.9, -0.7, -2.6)[i], 0.45, "🌊", -28)
            for i in range(4)]),
        thing("Tree", -2.3, -3.2, 0.8, "🌳", -27),
        thing("House", 2.25, -3.25, 0.8, "🏡", -27),
    ]


def boat():
    return thing("Boat", BOAT_NEAR_X, BOAT_Y, 1.5, "🛶", 2, [box_collider(1.5, 0.6)], children=[
        thing("Farmer", -0.35, 0.7, 0.9, "🧑‍🌾", 3)])


def world():
    script = {"type": "Logic111", "Boat": "Level/Boat", "nearX": NEAR_X, "farX": FAR_X,
              "boatNearX": BOAT_NEAR_X, "boatFarX": BOAT_FAR_X, "rows": ROWS, "seat": list(SEAT)}
    script.update({name: "Level/" + name for name, _ in PASSENGERS})
    return [{"name": "Level", "components": [script], "children": landscape() + [boat()] + [
        thing(name, NEAR_X, y, 0.9, glyph, 5, [box_collider(0.8, 0.8)]) for (name, glyph), y in zip(PASSENGERS, ROWS)
    ]}]


def puzzle(label):
    return level(label, QUESTION, world())
