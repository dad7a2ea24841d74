"""Level 17: three pills, one every half hour: the first is taken at once, so the last
goes down after two half hours, not three."""
from scene_parts import *


def level17():
    from levels import level, question
    pills = [picture("Pill%d" % (i + 1), 300 + i * 240, 560, 170, "💊") for i in range(3)]
    return level(17, {"type": "EnterDigit", "correctAnswer": 60, "timeAllowed": 60}, [
        question(1, "The doctor gives you 3 pills: take one every half hour. "
                    "How many minutes until you have taken them all?", y=1000, h=200),
        ui("Tray", 540, 540, 860, 220, [image(WHITE, rounded(40, "#93a1a1", 4), False)]),
    ] + pills + [
        picture("Doctor", 200, 220, 220, "🧑‍⚕️"),
        picture("Clock", 540, 220, 200, "⏰"),
        picture("Water", 860, 220, 180, "🥛"),
    ])
