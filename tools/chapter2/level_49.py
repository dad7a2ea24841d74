"""Level 49 (Logic149): "The clock has lost a hand. Fix it!" The clock's minute hand
is missing; beside it stands a warning sign whose "!" looks just like a clock hand with
its pin. Drag the "!" onto the clock face: it becomes the minute hand, the clock ticks
again and the level is won two seconds later.

The sign's "!" lies on a canvas in the world as big as the screen, anchored to its top
middle; the clock face is where that anchored position falls between x -276 and 276
and y -878 and -1500.
"""
import math

from drag_parts import *

LABELS = [49]
QUESTION = "The clock has lost a hand. Fix it!"
CAMERA_Z_149 = -10.368653
CLOCK = (0, -1.3)      # world units: the face's middle (anchored y -1220)
FACE = 2.3
SIGN = (1.65, 1.1)


def hand(name, length, width, color, turn, active=True):
    return {"name": name, "position": [CLOCK[0], CLOCK[1], 0], "rotation": turn, "active": active, "children": [
        shape("Stick", 0, length / 2, width, length, rounded(0.03), color, 4)]}


def clock():
    ticks = []
    for i in range(12):
        a = math.radians(90 - i * 30)
        ticks.append(shape("Tick%d" % (i + 1), CLOCK[0] + 0.95 * math.cos(a), CLOCK[1] + 0.95 * math.sin(a),
                           0.08, 0.08, circle(), INK, 2))
    return group("Clock", [
        shape("Rim", CLOCK[0], CLOCK[1], FACE + 0.16, FACE + 0.16, circle(), "#8d6e63", 0),
        shape("Face", CLOCK[0], CLOCK[1], FACE, FACE, circle(), WHITE, 1),
    ] + ticks + [shape("Pin", CLOCK[0], CLOCK[1], 0.16, 0.16, circle(), INK, 6)])


def board():
    # A canvas the size of the screen; the mark is anchored to its top middle.
    sx, sy = SIGN
    mark_x, mark_y = sx * PIXELS_PER_UNIT, (sy - 4.8) * PIXELS_PER_UNIT - 15
    mark = {"name": "Text (1)", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 0.5],
                                        "anchoredPosition": [mark_x, mark_y], "size": [90, 190]},
            "components": [text("!", 170, INK), box_collider(110, 200)]}
    return {"name": "Board", "rect": {"size": [1080, 1920]}, "scale": [0.005, 0.005, 0.005],
            "components": [{"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 3}],
            "children": [mark]}


def world():
    sx, sy = SIGN
    return [
        shape("Wall", 0, -0.75, 5.6, 5.6, box(), "#e8eef2", -30),
        shape("Sign", sx, sy - 0.1, 1.5, 1.35, {"shape": "polygon", "points": [[0.5, 1], [1, 0], [0, 0]]}, YELLOW, -5),
        shape("Post", sx, sy - 1.1, 0.1, 0.8, box(), "#78909c", -6),
        clock(),
        {"name": "Level", "components": [
            {"type": "Logic149", "ExcMrk": "Level/Board/Text (1)", "MinuteHand": "Level/MinuteHand",
             "HourHand": "Level/HourHand", "SecondHand": "Level/SecondHand", "Message": "Level/Message"},
        ], "children": [
            board(),
            hand("HourHand", 0.6, 0.12, INK, -120),
            hand("MinuteHand", 0.85, 0.08, INK, 90, active=False),
            hand("SecondHand", 0.95, 0.03, RED, 0),
            thing("Message", CLOCK[0] - 1.6, CLOCK[1] + 1.5, 0.8, "🎶", 7, active=False),
        ]},
    ]


def puzzle(label):
    p = level(label, QUESTION, world())
    p["cameraZ"] = CAMERA_Z_149
    return p
