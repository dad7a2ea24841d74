"""Level 33: how often can you take 5 away from 25? Once: after that it is 20, not 25."""
from scene_parts import *


def level33():
    from levels import level, question
    return level(33, {"type": "EnterDigit", "correctAnswer": 1, "timeAllowed": 45}, [
        question(1, "How many times can you take 5 away from 25?", y=1000, h=200),
        ui("Board", 540, 470, 760, 440, [image("#2d6a4f", rounded(30, "#8d5a3b", 14), False)], [
            ui("Sum", 380, 220, 700, 300, [text("25 - 5", 170, "#f1faee")]),
        ]),
    ])
