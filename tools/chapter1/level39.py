"""Level 39: three new candles were lit together and blown out one by one; the one that
went out first burned the shortest time, so it is the tallest now."""
from scene_parts import *

TALL, SHORT, MIDDLE = 1, 2, 3
WAX = "#f4e3c1"
SHELF_TOP = 150
NEW_LENGTH = 620
# Once won, each candle shows how long it was when new: the tallest burned least.
REVEAL = [click_sound(), call(".", "Level", "WaitAndWin", 2.0)]
WON_EVENTS = [call(name + "/New", "GameObject", "SetActive", True) for name in ("Short", "Tall", "Middle")] + \
    [call("Still", "GameObject", "SetActive", True)]


def candle(name, x, height, on_click):
    return ui(name, x, SHELF_TOP + (height + 140) / 2, 260, height + 140, [image(CLEAR), button(on_click)], [
        ui("New", 130, NEW_LENGTH / 2, 150, NEW_LENGTH, [image("#f4e3c150", rounded(16), False)], active=False),
        ui("Wax", 130, height / 2, 150, height, [image(WAX, rounded(16, "#c9b38a", 4), False)]),
        ui("Drip", 100, height - 30, 26, 60, [image(WAX, rounded(13, "#c9b38a", 3), False)]),
        ui("Wick", 130, height + 20, 10, 40, [image(INK, rounded(4), False)]),
        picture("Smoke", 150, height + 90, 90, "💨"),
    ])


def level39():
    from levels import HIDE_KEYPAD, level, question, submit
    return level(39, {"type": "Level", "correctAnswer": TALL, "timeAllowed": 40, "OnStartEvents": [HIDE_KEYPAD],
                      "OnWinEvents": WON_EVENTS}, [
        question(1, "Three new candles were lit at the same time, then blown out one by one. "
                    "Which one was blown out first?", y=1000, h=200),
        ui("Wall", 540, 480, 1040, 760, [image("#2b2d42", rounded(40), False)]),
        ui("Shelf", 540, SHELF_TOP - 20, 1000, 40, [image("#8d5a3b", rounded(12), False)]),
        candle("Short", 200, 170, submit(SHORT)),
        candle("Tall", 540, 560, REVEAL),
        candle("Middle", 880, 360, submit(MIDDLE)),
        # Over everything once won, so that no tap in the last moment costs a try.
        ui("Still", 540, 550, 1080, 1100, [image(CLEAR)], active=False),
    ])
