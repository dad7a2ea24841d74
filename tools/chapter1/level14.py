"""Level 14: two fathers and two sons bring home only three fish, because they are only three:
a grandfather, his son and his grandson."""
from scene_parts import *

WATER = "#48cae4"
WOOD = "#8d5a3b"


def bucket():
    return ui("Bucket", 760, 500, 300, 260, [image("#adb5bd", rounded(30, "#6c757d", 6), False)], [
        picture("Fish1", 80, 170, 110, "🐟"),
        picture("Fish2", 220, 170, 110, "🐟"),
        picture("Fish3", 150, 90, 110, "🐟"),
    ])


def level14():
    from levels import level, question, second_line
    return level(14, {"type": "EnterDigit", "correctAnswer": 3, "timeAllowed": 60}, [
        question(1, "Two fathers and two sons went fishing. Each caught one fish, and they brought home 3 fish."),
        second_line(2, "How many went fishing?"),
        ui("Lake", 540, 640, 1000, 420, [image(WATER, rounded(60), False)], [
            picture("Boat", 330, 230, 230, "🚣"),
            picture("Rod", 520, 260, 110, "🎣"),
        ]),
        ui("Pier", 540, 400, 1000, 80, [image(WOOD, rounded(20), False)]),
        bucket(),
    ])
