"""Level 35: two ice creams for two children; the second child hides behind the tree."""
from levels import HIDE_KEYPAD, level, question
from scene_parts import *

CHECK = call(".", "Level35", "CheckToWin")


def ice_cream(name, x):
    return picture(name, x, 720, 150, "🍦", raycast=True, components=[{"type": "Dragger", "incMoveOnDragEnd": False}])


def level35():
    shy = picture("Shy", 930, 300, 200, "👧", components=[
        {"type": "TweenAnimation", "kind": "scale", "from": 0, "to": 1, "duration": 0.6, "ease": "outBack",
         "autoPlay": False}])
    shy["scale"] = [0, 0, 1]
    return level(35, {"type": "Level35", "timeAllowed": 45, "OnStartEvents": [HIDE_KEYPAD], "scale": "Shy"}, [
        question(1, "Two children, two ice creams. Make them both happy!"),
        ui("Grass", 540, 140, 1080, 200, [image("#b7e4a7", rounded(40), False)]),
        picture("Child", 280, 330, 260, "🧒"),
        picture("Tear", 370, 440, 70, "💧"),
        shy,
        picture("Tree", 760, 430, 440, "🌳"),
        picture("Eyes", 880, 360, 80, "👀"),
        ui("ChildHand", 330, 300, 260, 280, [image(CLEAR), {"type": "Dropper", "OnDropEvents": [
            call("Tear", "GameObject", "SetActive", False), CHECK]}]),
        ui("BehindTree", 880, 360, 240, 260, [image(CLEAR), {"type": "Dropper", "OnDropEvents": [CHECK]}]),
        ice_cream("IceCream1", 180), ice_cream("IceCream2", 420),
    ])
