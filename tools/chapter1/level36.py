"""Level 36: a blender full of fruit; blending without its lid sprays the kitchen."""
from levels import HIDE_KEYPAD, level, question
from scene_parts import *

LID_SPOT = (540, 640)


def level36():
    return level(36, {"type": "Level36", "timeAllowed": 40, "OnStartEvents": [HIDE_KEYPAD],
                      "finalLiquid": "Jar/Smoothie",
                      "OnFailEvents": [call("Splash", "GameObject", "SetActive", True)],
                      "OnWinEvents": [call("Jar", "TweenAnimation", "Restart"),
                                      call("Glass", "GameObject", "SetActive", True)]}, [
        question(1, "Make a smoothie for breakfast!"),
        ui("Counter", 540, 110, 1080, 60, [image("#b08968", rounded(16), False)]),
        ui("Jar", 540, 420, 280, 380, [
            image("#caf0f8", rounded(40, "#90e0ef", 6), False),
            {"type": "TweenAnimation", "kind": "shakeRotation", "to": 6, "duration": 1.5, "autoPlay": False},
        ], [
            picture("Strawberry", 90, 90, 110, "🍓"), picture("Banana", 190, 120, 120, "🍌"),
            picture("Kiwi", 130, 220, 100, "🥝"),
            ui("Smoothie", 140, 150, 250, 280, [
                image("#ff8fab00", rounded(34), False),
                {"type": "TweenAnimation", "kind": "fade", "from": 0, "to": 1, "duration": 1.5,
                 "autoPlay": False}]),
        ]),
        ui("Base", 540, 190, 340, 130, [image("#343a40", rounded(28), False)]),
        ui("Blend", 540, 190, 150, 120, [
            image(RED, rounded(40)),
            button([click_sound(), call(".", "Level36", "CheckToWin")]),
        ], [ui("Icon", 75, 60, 70, 70, [image(WHITE, emoji("▶️"), False, True)])]),
        ui("LidSpot", LID_SPOT[0], LID_SPOT[1], 300, 130, [image(CLEAR), {"type": "Dropper", "OnDropEvents": [
            call(".", "Level36", "LidIsCovered", True)]}]),
        picture("Glass", 860, 230, 170, "🥤", active=False),
        picture("Splash", 540, 760, 260, "💦", active=False),
        ui("Lid", 870, 560, 300, 130, [
            image(CLEAR),
            {"type": "Dragger", "incMoveOnDragEnd": False,
             "OnDragBeginEvents": [call(".", "Level36", "LidIsCovered", False)]},
        ], [ui("Cap", 150, 55, 290, 60, [image("#495057", rounded(24), False)]),
            ui("Knob", 150, 100, 80, 40, [image("#495057", rounded(14), False)])]),
    ])
