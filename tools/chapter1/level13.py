"""Level 13: five apples, you take two of them; the question asks what you have, not what
is left on the table."""
from scene_parts import *


def level13():
    from levels import level, question
    apples = [picture("Apple%d" % (i + 1), 180 + i * 180, 560, 160, "🍎") for i in range(5)]
    return level(13, {"type": "EnterDigit", "correctAnswer": 2, "timeAllowed": 45}, [
        question(1, "There are 5 apples on the table. You take away 2. How many apples do you have?", y=1000, h=200),
        ui("Table", 540, 450, 1000, 60, [image("#a47148", rounded(20), False)]),
        ui("LegLeft", 160, 250, 50, 340, [image("#7f5539", rounded(12), False)]),
        ui("LegRight", 920, 250, 50, 340, [image("#7f5539", rounded(12), False)]),
        picture("Hand", 900, 760, 170, "🫴"),
    ] + apples)
