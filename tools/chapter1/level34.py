"""Level 34: multiply all the numbers on the keys below; the keypad that takes the answer
has a 0 among its keys, so the product is 0, however big 1 x 2 x ... x 9 gets."""
from scene_parts import *


def level34():
    from levels import level, question
    return level(34, {"type": "EnterDigit", "correctAnswer": 0, "timeAllowed": 60}, [
        question(1, "Multiply all the numbers on the keys below. What do you get?", y=1000, h=200),
        ui("Board", 540, 560, 860, 360, [image("#2d6a4f", rounded(30, "#8d5a3b", 14), False)], [
            ui("Product", 430, 180, 800, 260, [text("1 × 2 × 3 × … = ?", 110, "#f1faee", best_fit=True)]),
        ]),
        picture("Abacus", 180, 200, 220, "🧮"),
        picture("PointLeft", 440, 150, 160, "👇"),
        picture("PointRight", 640, 150, 160, "👇"),
        picture("Pencil", 900, 200, 200, "✏️"),
    ])
