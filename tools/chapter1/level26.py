"""Level 26: a clock strikes six in five seconds; the seconds lie in the pauses between
the strikes, five of them, so twelve strikes take eleven pauses: 11 seconds."""
from scene_parts import *


def strike_marks():
    # Six bells in a row with the five pauses between them drawn as short bars.
    marks = [picture("Bell%d" % (i + 1), 140 + i * 160, 220, 120, "🔔") for i in range(6)]
    gaps = [ui("Pause%d" % (i + 1), 220 + i * 160, 220, 50, 16, [image("#93a1a1", rounded(8), False)])
            for i in range(5)]
    return marks + gaps


def level26():
    from levels import level, question
    return level(26, {"type": "EnterDigit", "correctAnswer": 11, "timeAllowed": 60}, [
        question(1, "The old clock strikes 6 times in 5 seconds. "
                    "How many seconds does it take to strike 12 times?", y=1000, h=200),
        picture("Clock", 540, 580, 380, "🕰️"),
    ] + strike_marks())
