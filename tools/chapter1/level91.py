"""Level 91: a vase let go of above the table falls and breaks; set it down instead."""
from levels import HIDE_KEYPAD, level, question
from scene_parts import *

CLAY = "#ee8a5b"
WOOD = "#8d5a3b"
SPOT = (760, 400)
# Where each shard flies to (from the spot) and how far it turns.
SHARDS = [((-190, -70), 140), ((-70, 40), -80), ((80, 30), 60), ((200, -80), -150), ((10, -90), 200)]


def shard(i, offset, turn):
    return ui("Shard%d" % i, SPOT[0], SPOT[1] - 40, 70, 44, [
        image(CLAY, rounded(10), False),
        {"type": "TweenAnimation", "kind": "anchoredMove", "to": list(offset), "relative": True, "duration": 0.45,
         "ease": "outQuad"},
        {"type": "TweenAnimation", "kind": "rotate", "to": turn, "relative": True, "duration": 0.45},
    ], active=False)


def level91():
    shards = [shard(i, o, t) for i, (o, t) in enumerate(SHARDS)]
    return level(91, {"type": "Level91", "timeAllowed": 40, "safeDictance": 60, "moveSpeed": 1400,
                      "OnStartEvents": [HIDE_KEYPAD], "vase": "Vase", "targetPosition": "Spot",
                      "pieces": [s["name"] for s in shards],
                      "OnWinEvents": [call("Vase", "TweenAnimation", "Restart")]}, [
        question(1, "Put the vase on the table without breaking it."),
        ui("Floor", 540, 80, 1080, 40, [image("#ddb892", rounded(12), False)]),
        ui("Shelf", 260, 700, 380, 28, [image(WOOD, rounded(8), False)]),
        ui("Bracket", 160, 660, 24, 60, [image(WOOD, rounded(6), False)]),
        ui("TableTop", 760, 300, 460, 34, [image(WOOD, rounded(10), False)]),
        ui("LegLeft", 580, 190, 30, 190, [image(WOOD, rounded(8), False)]),
        ui("LegRight", 940, 190, 30, 190, [image(WOOD, rounded(8), False)]),
        ui("Mat", 760, 322, 220, 14, [image(WHITE, rounded(7), False)]),
        ui("Spot", SPOT[0], SPOT[1], 170, 170),
        picture("Cat", 410, 770, 140, "🐈"),
    ] + shards + [
        picture("Vase", 250, 800, 170, "🏺", raycast=True, components=[
            {"type": "Dragger", "incMoveOnDragEnd": False,
             "OnEndDragEvents": [call(".", "Level91", "SetLevelState")]},
            {"type": "TweenAnimation", "kind": "punchScale", "to": [0.18, -0.15, 0], "duration": 0.4,
             "autoPlay": False},
        ]),
    ])
