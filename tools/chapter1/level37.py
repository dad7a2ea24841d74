"""Level 37: three friends share one small umbrella and nobody gets wet, because it is not
raining at all: the sky in the picture is clear."""
from scene_parts import *

SUN, SQUEEZE, COATS = 1, 2, 3


def choice(name, x, glyph, answer):
    from levels import submit
    return ui(name, x, 130, 260, 200, [image(WHITE, rounded(36, "#93a1a1", 4)), button(submit(answer))],
              [picture("Glyph", 130, 100, 150, glyph)])


def level37():
    from levels import HIDE_KEYPAD, level, question
    return level(37, {"type": "Level", "correctAnswer": SUN, "timeAllowed": 40, "OnStartEvents": [HIDE_KEYPAD]}, [
        question(1, "Three friends walk under one small umbrella, and not one of them gets wet. Why?",
                 y=1000, h=200),
        ui("Sky", 540, 590, 1040, 560, [image("#bde0fe", rounded(40), False)]),
        ui("Street", 540, 290, 1040, 60, [image("#adb5bd", rounded(20), False)]),
        picture("Umbrella", 540, 640, 260, "☂️"),
        picture("FriendLeft", 400, 430, 190, "🚶‍♀️"),
        picture("FriendMiddle", 540, 430, 190, "🧍"),
        picture("FriendRight", 680, 430, 190, "🚶"),
        choice("Squeeze", 200, "🤏", SQUEEZE),
        choice("Sun", 540, "☀️", SUN),
        choice("Coats", 880, "🧥", COATS),
    ])
