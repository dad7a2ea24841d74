"""Level 16: divide 30 by a half, not in half: there are 60 halves in 30, and 10 more make 70."""
from scene_parts import *


def level16():
    from levels import level, question, second_line
    return level(16, {"type": "EnterDigit", "correctAnswer": 70, "timeAllowed": 60}, [
        question(1, "Divide 30 by a half and add 10."),
        second_line(2, "What do you get?"),
        ui("Board", 540, 460, 760, 420, [image("#2d6a4f", rounded(30, "#8d5a3b", 14), False)], [
            ui("Thirty", 380, 210, 700, 300, [text("30", 200, "#f1faee")]),
        ]),
        picture("Pie", 170, 780, 150, "🥧"),
        picture("Knife", 910, 780, 150, "🔪"),
    ])
