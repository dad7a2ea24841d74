"""Level 18: how many times can you take 5 away from 25? Once: after that you are taking
it away from 20."""
from scene_parts import *


def level18():
    from levels import level, question
    return level(18, {"type": "EnterDigit", "correctAnswer": 1, "timeAllowed": 45}, [
        question(1, "How many times can you take 5 away from 25?"),
        ui("Board", 540, 520, 760, 400, [image("#2d6a4f", rounded(30, "#8d5a3b", 14), False)], [
            ui("Sum", 380, 200, 700, 300, [text("25 - 5", 170, "#f1faee")]),
        ]),
        picture("Chalk", 200, 170, 150, "✏️"),
        picture("Thinker", 880, 170, 190, "🤔"),
    ])
