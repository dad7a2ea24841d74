"""Level 47: a plate of fries and a ketchup bottle with only a little ketchup left at its
bottom. Turned upside down (dragged round), nothing comes out: the ketchup sticks, as it
does. Shaking the phone while the bottle hangs upside down gets it onto the fries."""
from levels import HIDE_KEYPAD, level, question, second_line
from scene_parts import *

KETCHUP = "#c1121f"
BOTTLE = (540, 540)
BOTTLE_W, BOTTLE_H = 200, 380
FRIES = (540, 150)


def bottle():
    return ui("Bottle", BOTTLE[0], BOTTLE[1], BOTTLE_W, BOTTLE_H, [
        image("#fde8e8", rounded(60, KETCHUP, 8), False)], [
        ui("Ketchup", BOTTLE_W / 2, 55, BOTTLE_W - 40, 70, [image(KETCHUP, rounded(28), False)]),
        ui("Neck", BOTTLE_W / 2, BOTTLE_H + 20, 90, 60, [image("#fde8e8", box(KETCHUP, 8), False)]),
        ui("Cap", BOTTLE_W / 2, BOTTLE_H + 75, 110, 60, [image(WHITE, rounded(18, "#adb5bd", 6), False)]),
        picture("Tomato", BOTTLE_W / 2, 220, 120, "🍅"),
    ])


def grip():
    # The part the finger drags: as big as the bottle, invisible, put back after each drag.
    return ui("Grip", BOTTLE[0], BOTTLE[1], 360, 520, [
        image(CLEAR),
        {"type": "Dragger", "incMoveOnDragEnd": False,
         "OnDragEvents": [call(".", "Level47", "RotateBottle")],
         "OnEndDragEvents": [call(".", "Level47", "ReturnToBase")]},
    ])


def fries():
    splat = ui("Splat", 140, 215, 130, 70, [
        image(KETCHUP, rounded(40), False),
        {"type": "TweenAnimation", "kind": "punchScale", "to": 0.4, "duration": 0.5, "autoPlay": False}],
        active=False)
    return ui("Fries", FRIES[0], FRIES[1], 280, 240, [image(CLEAR, None, False)], [
        ui("Plate", 140, 30, 440, 70, [image(WHITE, rounded(35, "#ced4da", 5), False)]),
        picture("Chips", 140, 130, 220, "🍟"),
        splat,
    ])


def shake_detector():
    return {"type": "Acceleratometer", "OnShake": [
        call(".", "Level47", "CheckToWin"),
        call("Bottle/Ketchup", "GameObject", "SetActive", False),
        call("Fries/Splat", "GameObject", "SetActive", True),
        call("Fries/Splat", "TweenAnimation", "Restart"),
        call("/Sfx", "AudioSource", "PlayOneShot", "click"),
    ]}


def level47():
    lvl = level(47, {"type": "Level47", "timeAllowed": 45, "OnStartEvents": [HIDE_KEYPAD], "rotaionSpeed": 12,
                     "bottleRect": "Bottle", "dragger": "Grip"}, [
        question(1, "The fries need ketchup."),
        second_line(2, "There is only a little left in the bottle."),
        ui("Wall", 540, 480, 1040, 800, [image("#fff1dc", rounded(40), False)]),
        ui("Table", 540, 60, 1040, 120, [image("#deb887", rounded(30), False)]),
        fries(),
        bottle(),
        grip(),
    ])
    lvl["components"].append(shake_detector())
    return lvl
