"""Level 77: a toy car without batteries on a play mat, the chequered flag at the far
end. Pushed or carried to the flag it only rolls back to its start (a try); it is a
pull-back car: pulled far back, away from the flag, and let go, it speeds off."""
from levels import HIDE_KEYPAD, level, question, second_line
from scene_parts import *

START = (430, 330)
FLAG_X = 960


def facing_the_flag(car):
    # The car glyph faces left; turned round, it faces the flag at the right.
    car["scale"] = [-1, 1, 1]
    return car


def toy_car():
    # The car sits at the centre of its start mark, so that how far it is pulled back
    # is its own x.
    x, y = START
    return ui("Start", x, y, 280, 200, [image(CLEAR, None, False)], [
        ui("Car", 140, 100, 260, 200, [
            image(CLEAR),
            {"type": "Dragger", "incMoveOnDragEnd": False, "fixedY": True,
             "OnEndDragEvents": [call(".", "Level77", "CheckToWin")]},
            # Let go far enough back, it speeds off to the flag.
            {"type": "TweenAnimation", "kind": "anchoredMove", "to": [FLAG_X - (x - 140), 100], "duration": 0.6,
             "ease": "inQuad", "autoPlay": False},
        ], [facing_the_flag(picture("Body", 130, 100, 240, "🚗"))]),
    ])


def level77():
    return level(77, {"type": "Level77", "timeAllowed": 40, "OnStartEvents": [HIDE_KEYPAD],
                      "swipeRect": "Start/Car", "OnWinEvents": [call("Start/Car", "TweenAnimation", "Restart")]}, [
        question(1, "The toy car has no batteries."),
        second_line(2, "Make it reach the flag!"),
        ui("Mat", 540, 440, 1040, 860, [image("#cfe8d5", rounded(40), False)]),
        ui("Track", 540, 300, 1000, 180, [image("#6c757d", rounded(30), False)], [
            ui("Line", 500, 90, 940, 8, [image("#f8f9fa", box(), False)]),
        ]),
        ui("Finish", FLAG_X, 300, 24, 180, [image(WHITE, box(INK, 4), False)]),
        picture("Flag", FLAG_X, 500, 200, "🏁"),
        picture("Battery", 190, 650, 170, "🪫"),
        toy_car(),
    ])
