"""Level 11: the rooster on the roof lays no egg at all, so nothing rolls either way."""
from scene_parts import *

LEFT, RIGHT, NO_EGG = 1, 2, 3
BARN_RED = "#b23a48"


def choice(name, x, glyph, answer, children=None):
    from levels import submit
    return ui(name, x, 150, 260, 220, [image(WHITE, rounded(36, "#93a1a1", 4)), button(submit(answer))],
              [picture("Glyph", 130, 110, 170, glyph)] + (children or []))


def level11():
    from levels import HIDE_KEYPAD, level, question, second_line
    return level(11, {"type": "Level", "correctAnswer": NO_EGG, "timeAllowed": 40, "OnStartEvents": [HIDE_KEYPAD]}, [
        question(1, "A rooster lays an egg on the very top of the barn roof."),
        second_line(2, "Which way does the egg roll?"),
        ui("Sky", 540, 585, 1040, 590, [image("#bde0fe", rounded(40), False)]),
        ui("Barn", 540, 430, 520, 300, [image(BARN_RED, box("#6d1a24", 8), False)], [
            ui("Door", 260, 100, 150, 200, [image("#f1faee", box("#6d1a24", 8), False)]),
        ]),
        ui("Roof", 540, 670, 640, 200, [image("#6d1a24", polyline([[0, 0.08], [0.5, 0.92], [1, 0.08]], 34), False)]),
        picture("Rooster", 540, 815, 150, "🐓"),
        choice("Left", 200, "⬅️", LEFT),
        choice("NoEgg", 540, "🥚", NO_EGG, [picture("Not", 130, 110, 200, "🚫")]),
        choice("Right", 880, "➡️", RIGHT),
    ])
