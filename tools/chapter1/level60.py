"""Level 60: the lights went out and a candle stands in the dark room. The match lies on
the striking strip of its box, right under the candle: carried up to the wick it does
nothing (a try), struck sideways along the strip it flares, jumps to the wick and the
room lights up."""
from levels import HIDE_KEYPAD, level, question, second_line
from scene_parts import *

DARK_ROOM = "#1d2038"
LIT_ROOM = "#7a5230"
MATCH_AT = (540, 290)
# Where the match goes once lit: its head touching the tip of the wick from the side.
MATCH_AT_WICK = (780, 745)


def candle():
    return [
        ui("Dish", 540, 410, 260, 36, [image("#c9a227", rounded(18, "#8d6e1f", 4), False)]),
        ui("Candle", 540, 560, 120, 270, [image("#fdf0d5", rounded(20, "#c8b68f", 4), False)]),
        ui("Wick", 540, 712, 10, 40, [image(INK, box(), False)]),
        picture("CandleFlame", 540, 770, 120, "🔥", active=False),
    ]


def matchbox():
    return ui("Matchbox", 540, 190, 700, 240, [image("#b23a48", rounded(22, "#7a1f2b", 6), False)], [
        ui("Striker", 350, 205, 700, 50, [image("#5b3a29", rounded(10), False)]),
        picture("Label", 350, 95, 130, "🔥"),
    ])


def match():
    strike = call(".", "Level60", "CheckToWin")
    carry_to_wick = {"type": "TweenAnimation", "kind": "anchoredMove", "to": list(MATCH_AT_WICK), "duration": 0.7,
                     "delay": 0.25, "autoPlay": False,
                     "onComplete": [call("CandleFlame", "GameObject", "SetActive", True),
                                    call("Room", "Image", "SetColorHex", LIT_ROOM),
                                    call("Match/Fire", "GameObject", "SetActive", False)]}
    x, y = MATCH_AT
    return ui("Match", x, y, 440, 140, [
        image(CLEAR),
        {"type": "Dragger", "incMoveOnDragEnd": False, "fixedY": True, "OnEndDragEvents": [strike]},
        carry_to_wick,
    ], [
        ui("Stick", 240, 70, 380, 26, [image(STICK, rounded(10), False)]),
        ui("Head", 45, 70, 64, 64, [image(STICK_HEAD, circle(), False)]),
        picture("Fire", 45, 125, 110, "🔥", active=False),
    ])


def level60():
    return level(60, {"type": "Level60", "timeAllowed": 40, "OnStartEvents": [HIDE_KEYPAD], "swipeRect": "Match",
                      "OnWinEvents": [call("Match/Fire", "GameObject", "SetActive", True),
                                      call("Match", "TweenAnimation", "Restart")]}, [
        question(1, "The lights went out."),
        second_line(2, "Light the candle!"),
        ui("Room", 540, 440, 1040, 860, [image(DARK_ROOM, rounded(40), False)]),
        picture("Moon", 170, 770, 120, "🌙"),
        *candle(),
        matchbox(),
        match(),
    ])
