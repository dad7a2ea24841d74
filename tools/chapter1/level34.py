"""Level 34: three pills, one every half hour; the first is taken at once, so the last
goes down after an hour, not an hour and a half."""
from scene_parts import *


def level34():
    from levels import level, question
    pills = [picture("Pill%d" % (i + 1), 330 + i * 210, 620, 170, "💊") for i in range(3)]
    return level(34, {"type": "EnterDigit", "correctAnswer": 60, "timeAllowed": 60}, [
        question(1, "You have 3 pills and must take one every half hour. "
                    "In how many minutes have you taken them all?", y=1000, h=200),
        picture("Clock", 540, 300, 300, "⏰"),
        picture("Water", 880, 300, 170, "🥛"),
    ] + pills)
