"""Level 9 (Logic109): "Put the elephant in the fridge." The door must be opened first,
and the fridge is not empty: a giraffe stands folded up inside. Take the giraffe out,
put the elephant in and close the door. Dropping one in while the other is inside costs
a heart (it does not fit).
"""
from drag_parts import *

LABELS = [9]
QUESTION = "Put the elephant in the fridge."
WALL = "#e3f2fd"
FLOOR = "#bcaaa4"
STEEL = "#b0bec5"
FRIDGE = (0.9, -1.0)
HALF = (1.0, 1.9)
SHELF_SPOT = (0.9, -1.3)


def fridge():
    x, y = FRIDGE
    w, h = 2 * HALF[0], 2 * HALF[1]
    return [
        shape("Body", x, y, w, h, rounded(0.15, STEEL, 5), "#eceff1", -5),
        shape("Inside", x, y, w - 0.2, h - 0.2, rounded(0.1), "#e1f5fe", -4, children=[
            shape("Shelf%d" % i, 0, sy, w - 0.3, 0.06, box(), "#90caf9", -3) for i, sy in enumerate((0.7, -0.6))
        ] + [thing("Milk", -0.6, 0.95, 0.45, "🥛", -2), thing("Cheese", 0.6, -0.4, 0.45, "🧀", -2)]),
        shape("Door", x, y, w, h, rounded(0.15, STEEL, 5), WHITE, 8, components=[box_collider(w, h)], children=[
            shape("Split", 0, 0.55, w - 0.1, 0.05, box(), STEEL, 9),
            shape("Handle", -0.75, 1.05, 0.1, 0.5, rounded(0.04), "#78909c", 9),
            shape("Handle1", -0.75, -0.1, 0.1, 0.9, rounded(0.04), "#78909c", 9),
            thing("Magnet", 0.35, -0.8, 0.45, "🧲", 9)]),
        shape("OpenDoor", x + HALF[0] + 0.3, y, 0.5, h, rounded(0.1, STEEL, 4), WHITE, 8,
              components=[box_collider(0.6, h)], active=False,
              children=[shape("Handle", -0.12, 0.1, 0.08, 0.9, rounded(0.03), "#78909c", 9)]),
    ]


def world():
    script = {"type": "Logic109", "Door": "Level/Door", "OpenDoor": "Level/OpenDoor", "Inside": "Level/Inside",
              "Elephant": "Level/Elephant", "Giraffe": "Level/Giraffe", "fridgeCentre": list(FRIDGE),
              "fridgeHalfSize": list(HALF), "shelfSpot": list(SHELF_SPOT)}
    return [{"name": "Level", "components": [script], "children": [
        shape("Wall", 0, -0.6, 5.6, 5.8, box(), WALL, -30),
        shape("Floor", 0, -3.4, 5.6, 1.2, box(), FLOOR, -29),
        thing("Clock", -1.7, 1.4, 0.6, "🕰️", -28),
    ] + fridge() + [
        thing("Giraffe", SHELF_SPOT[0], SHELF_SPOT[1] + 0.3, 1.7, "🦒", 5, [box_collider(1.2, 1.5)]),
        thing("Elephant", -1.6, -2.6, 1.6, "🐘", 5, [box_collider(1.4, 1.3)]),
    ]}]


def puzzle(label):
    return level(label, QUESTION, world())
