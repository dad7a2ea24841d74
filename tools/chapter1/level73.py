"""Level 73: a door with a chain, a bolt and a latch, each holding the next."""
from levels import HIDE_KEYPAD, level, question
from scene_parts import *

CHECK = call(".", "Level73", "CheckToWin")
METAL = "#8d99ae"
DOOR = "Door"


def slider(name, x, y, w, h, visual, along_x, free, restrict):
    dragger = {"type": "Dragger", "incMoveOnDragEnd": False, "allowDrag": free, "OnEndDragEvents": [CHECK],
               ("fixedY" if along_x else "fixedX"): True, restrict: True}
    return ui(name, x, y, w, h, [image(CLEAR), dragger], visual)


def level73():
    door = ui(DOOR, 500, 450, 600, 760, [
        image("#9c6644", rounded(24, "#6f4518", 8), False),
        {"type": "TweenAnimation", "kind": "scale", "to": [0.08, 1, 1], "duration": 0.6, "ease": "inOutQuad",
         "autoPlay": False},
    ], [
        ui("Window", 300, 620, 220, 170, [image("#a8dadc", rounded(16, "#6f4518", 6), False)], [
            picture("Cat", 110, 75, 130, "🐱"),
        ]),
        ui("Knob", 80, 330, 60, 60, [image("#ffd166", circle(), False)]),
        ui("ChainRail", 430, 480, 260, 18, [image("#5c677d", rounded(9), False)]),
        ui("LatchRail", 420, 120, 300, 18, [image("#5c677d", rounded(9), False)]),
        slider("Latch", 470, 120, 220, 130, [ui("Bar", 110, 65, 200, 44, [image(METAL, rounded(14), False)])],
               True, False, "restrictRight"),
        slider("Bolt", 500, 300, 130, 200, [ui("Bar", 65, 100, 46, 200, [image(METAL, rounded(16), False)]),
                                             ui("Grip", 65, 100, 90, 50, [image("#5c677d", rounded(14), False)])],
               False, False, "restrictDown"),
        slider("Chain", 500, 480, 150, 130, [picture("Links", 75, 65, 120, "⛓️")], True, True, "restrictRight"),
    ])
    return level(73, {"type": "Level73", "timeAllowed": 45, "OnStartEvents": [HIDE_KEYPAD],
                      "draggers": [DOOR + "/Chain", DOOR + "/Bolt", DOOR + "/Latch"], "reqPos": [-160, 150, -180],
                      "OnWinEvents": [call(DOOR, "TweenAnimation", "Restart"),
                                      call("Visitor", "GameObject", "SetActive", True)]}, [
        question(1, "The cat wants to come in. Open the door!"),
        ui("Floor", 540, 60, 1080, 40, [image("#ddb892", rounded(12), False)]),
        door,
        picture("Visitor", 180, 200, 220, "🐈", active=False, components=[
            {"type": "TweenAnimation", "kind": "anchoredMove", "from": [500, 200], "to": [180, 200],
             "duration": 0.5}]),
    ])
