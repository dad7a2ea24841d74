"""Level 37: three friends share one small umbrella and nobody gets wet, because it is not
raining at all: the sky in the picture is clear."""
from scene_parts import *

SUN, SQUEEZE, COATS = 1, 2, 3


# The sun comes out over the street for a moment before the level is won.
SHINE = [click_sound(), call(".", "Level", "WaitAndWin", 1.2)]


def choice(name, x, glyph, on_click):
    return ui(name, x, 130, 260, 200, [image(WHITE, rounded(36, "#93a1a1", 4)), button(on_click)],
              [picture("Glyph", 130, 100, 150, glyph)])


def level37():
    from levels import HIDE_KEYPAD, level, question, submit
    return level(37, {"type": "Level", "correctAnswer": SUN, "timeAllowed": 40, "OnStartEvents": [HIDE_KEYPAD],
                      "OnWinEvents": [call("Sunshine", "GameObject", "SetActive", True),
                                      call("Still", "GameObject", "SetActive", True)]}, [
        question(1, "Three friends walk under one small umbrella, and not one of them gets wet. Why?",
                 y=1000, h=200),
        ui("Sky", 540, 590, 1040, 560, [image("#bde0fe", rounded(40), False)]),
        ui("Street", 540, 290, 1040, 60, [image("#adb5bd", rounded(20), False)]),
        picture("Sunshine", 900, 760, 160, "☀️", active=False),
        picture("Umbrella", 540, 640, 260, "☂️"),
        picture("FriendLeft", 400, 430, 190, "🚶‍♀️"),
        picture("FriendMiddle", 540, 430, 190, "🧍"),
        picture("FriendRight", 680, 430, 190, "🚶"),
        choice("Squeeze", 200, "🤏", submit(SQUEEZE)),
        choice("Sun", 540, "☀️", SHINE),
        choice("Coats", 880, "🧥", submit(COATS)),
        # Over everything once won, so that no tap in the last moment costs a try.
        ui("Still", 540, 550, 1080, 1100, [image(CLEAR)], active=False),
    ])
