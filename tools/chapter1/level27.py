"""Level 27: a start time and a wait; the answer is the hour on a wall clock, which only
goes up to 12. The stored variant gives the time; each failure moves to the next one."""
from scene_parts import *

VARIANTS = [("9:00 + 5:00", 2), ("10:00 + 6:00", 4), ("8:00 + 7:00", 3), ("11:00 + 11:00", 10)]


def level27():
    from levels import level, question
    # One dot per variant, under the card, like the pages of a book.
    ticks = [ui("Dot%d" % k, 450 + k * 60, 110, 28, 28, [image("#93a1a1", circle(), False)])
             for k in range(len(VARIANTS))]
    return level(27, {"type": "Level27", "timeAllowed": 60, "modifications": [t["name"] for t in ticks],
                      "timeStrings": [t for t, _ in VARIANTS], "correctAnswers": [a for _, a in VARIANTS],
                      "timeText": "TimeCard/Time",
                      "OnFailEvents": [call(".", "Level27", "SaveNextModification")]}, [
        question(1, "Wait this long. What hour will the wall clock show?"),
        picture("Clock", 540, 620, 380, "🕰️"),
    ] + ticks + [
        ui("TimeCard", 540, 290, 760, 170, [image(WHITE, rounded(36, BLUE, 5), False)], [
            ui("Time", 380, 85, 720, 140, [text("", 96, INK, best_fit=True)]),
        ]),
    ])
