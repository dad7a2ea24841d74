"""Level 14: the ketchup sticks in its bottle; only shaking the phone itself gets it out."""
from scene_parts import *

KETCHUP = "#c1121f"


def bottle():
    return ui("Bottle", 300, 460, 200, 520, [image(CLEAR), {"type": "Dragger", "incMoveOnDragEnd": False,
                                                             "toBaseOnDragEnd": True},
                                             {"type": "TweenAnimation", "kind": "rotate", "to": -110,
                                              "duration": 0.4, "autoPlay": False}], [
        ui("Body", 100, 200, 200, 400, [image(KETCHUP, rounded(60), False)]),
        ui("Neck", 100, 440, 90, 100, [image(KETCHUP, rounded(20), False)]),
        ui("Cap", 100, 500, 110, 50, [image(WHITE, rounded(14, "#93a1a1", 3), False)]),
        ui("Label", 100, 220, 160, 150, [image(CREAM, rounded(20), False)], [
            picture("Tomato", 80, 75, 110, "🍅"),
        ]),
    ])


def level14():
    from levels import HIDE_KEYPAD, level, question, second_line
    return level(14, {"type": "Level", "timeAllowed": 30, "OnStartEvents": [HIDE_KEYPAD],
                      "OnWinEvents": [call("Splat", "GameObject", "SetActive", True),
                                      call("Diner", "Image", "SetEmoji", "😋")]}, [
        question(1, "The ketchup is stuck in the bottle."),
        second_line(2, "Get some on the fries!"),
        ui("Shaker", 0, 0, 10, 10, [{"type": "Acceleratometer",
                                     "OnShake": [call("Bottle", "TweenAnimation", "Restart"),
                                                call(".", "Level", "WaitAndWin", 1.5)]}]),
        ui("Plate", 720, 260, 520, 120, [image(WHITE, rounded(60, "#93a1a1", 4), False)]),
        picture("Fries", 720, 400, 320, "🍟"),
        ui("Splat", 720, 470, 240, 110, [image(KETCHUP, rounded(55), False)], active=False),
        picture("Diner", 850, 720, 180, "🤤"),
        bottle(),
    ])
