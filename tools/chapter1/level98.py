"""Level 98: the owl hunts only at night, so both clouds go over the sun."""
from levels import HIDE_KEYPAD, level, question
from scene_parts import *

CHECK = call(".", "Level98", "CheckToWin")


def cloud(name, x, y):
    return ui(name, x, y, 360, 200, [
        image(CLEAR),
        {"type": "Dragger", "incMoveOnDragEnd": False, "OnEndDragEvents": [CHECK]},
    ], [
        ui("Base", 180, 70, 360, 120, [image(WHITE, rounded(60), False)]),
        ui("PuffLeft", 120, 120, 150, 150, [image(WHITE, circle(), False)]),
        ui("PuffRight", 230, 130, 170, 170, [image(WHITE, circle(), False)]),
    ])


def level98():
    return level(98, {"type": "Level98", "timeAllowed": 45, "OnStartEvents": [HIDE_KEYPAD],
                      "cloud": "Cloud", "cloud2": "Cloud2", "sun": "Sun", "fade": "Night", "owl": "Owl"}, [
        question(1, "The owl wants to go hunting. Help her!"),
        ui("Sky", 540, 450, 1080, 860, [image("#8ecae6", rounded(40), False)]),
        picture("Sun", 760, 640, 260, "☀️"),
        ui("Hill", 540, 110, 1080, 180, [image("#74c69d", rounded(60), False)]),
        picture("Tree", 230, 300, 420, "🌳"),
        cloud("Cloud", 220, 760),
        cloud("Cloud2", 620, 300),
        ui("Night", 540, 450, 1080, 860, [
            image("#0b1d3a00", rounded(40), False),
            {"type": "TweenAnimation", "kind": "fade", "from": 0, "to": 0.8, "duration": 1.0, "autoPlay": False,
             "onComplete": [call("Moon", "GameObject", "SetActive", True)]},
        ]),
        picture("Moon", 900, 800, 110, "🌙", active=False),
        picture("Zzz", 330, 420, 90, "💤"),
        picture("Owl", 250, 350, 130, "🦉", components=[
            {"type": "TweenAnimation", "kind": "anchoredMove", "to": [880, 560], "delay": 1.0, "duration": 1.2,
             "ease": "inOutQuad", "autoPlay": False,
             "onStart": [call("Zzz", "GameObject", "SetActive", False)],
             "onComplete": [call(".", "Level", "WaitAndWin", 0.5)]}]),
    ])
