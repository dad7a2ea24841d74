"""Level 89: the eraser rubs out the question itself, not the blackboard."""
from levels import HIDE_KEYPAD, level, question
from scene_parts import *


def chalk(name, x, y, w, angle):
    mark = ui(name, x, y, w, 16, [image("#f1faee", rounded(8), False)])
    mark["rotation"] = [0, 0, angle]
    return mark


def level89():
    ask = question(1, "Make this question disappear!")
    ask["components"].append({"type": "TweenAnimation", "kind": "fade", "to": 0, "duration": 0.6, "autoPlay": False})
    return level(89, {"type": "Level89", "timeAllowed": 40, "OnStartEvents": [HIDE_KEYPAD],
                      "anim": "Text1", "textRect": "Text1"}, [
        ask,
        ui("Board", 540, 560, 940, 440, [image("#2d6a4f", rounded(24, "#8d5a3b", 14), False)], [
            chalk("Chalk1", 260, 300, 220, 12), chalk("Chalk2", 520, 220, 300, -8), chalk("Chalk3", 700, 320, 160, 30),
            chalk("Chalk4", 380, 140, 260, -3),
        ]),
        ui("Tray", 540, 320, 700, 26, [image("#8d5a3b", rounded(10), False)]),
        ui("Eraser", 760, 180, 240, 130, [
            image(CLEAR),
            {"type": "Dragger", "incMoveOnDragEnd": False,
             "OnDragEvents": [call(".", "Level89", "EraserOnText", {"object": "Eraser"})]},
        ], [
            ui("Rubber", 120, 65, 220, 100, [image("#ffafcc", rounded(22), False)]),
            ui("Sleeve", 150, 65, 110, 100, [image("#4361ee", rounded(10), False)]),
        ]),
    ])
