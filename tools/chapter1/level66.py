"""Level 66: how many mice does it take to lift an elephant? One, once the see-saw's
stand is slid under the elephant's end: the mouse then sits on the long arm."""
from levels import level, question
from scene_parts import *

TILT = 8          # degrees the beam leans to either side
REACH = 300       # how far the stand slides to either side of the middle
NOT_YET = 99999999  # longer than the answer field takes: nothing wins before the stand moves


def beam():
    b = ui("Beam", 540, 430, 940, 50, [image("#a0522d", rounded(20, "#5c2e0e", 5), False),
        {"type": "TweenAnimation", "id": "Right", "kind": "rotate", "from": TILT, "to": -TILT, "duration": 0.8,
         "ease": "outBack", "autoPlay": False},
        {"type": "TweenAnimation", "id": "Left", "kind": "rotate", "from": -TILT, "to": TILT, "duration": 0.8,
         "ease": "outBack", "autoPlay": False}], [
        picture("Mouse", 90, 105, 160, "🐭"),
        picture("Elephant", 790, 185, 320, "🐘"),
    ])
    b["rotation"] = [0, 0, -TILT]  # the elephant's end down; the last tween's start agrees
    return b


def level66():
    stand = ui("Stand", 540, 350, 220, 200, [image(CLEAR, None, True),
        {"type": "Dragger", "incMoveOnDragEnd": False, "fixedY": True,
         "OnDragEvents": [call(".", "Level66", "ClampStand")],
         "OnEndDragEvents": [call(".", "Level66", "StandMoved")]}], [
        ui("Shape", 110, 100, 200, 200, [image("#6c757d", polyline([[0, 0], [0.5, 1], [1, 0], [0, 0]], 18), False)]),
    ])
    return level(66, {"type": "Level66", "correctAnswer": NOT_YET, "timeAllowed": 60, "spaceAllowd": REACH,
                      "scaleBeam": "Beam", "stand": "Stand"}, [
        question(1, "How many mice does it take to lift the elephant?"),
        ui("Grass", 540, 200, 1080, 100, [image("#b7e4a7", rounded(40), False)]),
        stand,
        beam(),
    ])
