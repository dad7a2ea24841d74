"""Level 13: a row of gears, the first turning clockwise. Counting the gears says the last
turns the same way, but the last one stands a little apart from the others and does not
mesh: it does not turn at all."""
from scene_parts import *

CLOCKWISE, ANTICLOCKWISE, STANDS_STILL = 1, 2, 3
GEAR_SIZES = [200, 150, 210, 160, 180]
GEAR_Y = [600, 520]       # they zigzag a little, like a real train of gears
MESH = 36                 # the first four overlap by a tooth
GAP = 6                   # the last stands just apart from the fourth (the glyphs leave a margin too)


def gear_centres():
    import math
    centres = [(300, GEAR_Y[0])]
    for i in range(1, len(GEAR_SIZES)):
        reach = (GEAR_SIZES[i - 1] + GEAR_SIZES[i]) / 2 + (GAP if i == len(GEAR_SIZES) - 1 else -MESH)
        dy = GEAR_Y[i % 2] - GEAR_Y[(i - 1) % 2]
        centres.append((round(centres[-1][0] + math.sqrt(reach * reach - dy * dy)), GEAR_Y[i % 2]))
    return centres


def choice(name, x, glyph, answer, children=None):
    from levels import submit
    return ui(name, x, 170, 260, 220, [image(WHITE, rounded(36, "#93a1a1", 4)), button(submit(answer))],
              [picture("Glyph", 130, 110, 170, glyph)] + (children or []))


def level13():
    from levels import HIDE_KEYPAD, level, question
    centres = gear_centres()
    gears = [picture("Gear%d" % (i + 1), x, y, size, "⚙️") for i, ((x, y), size) in enumerate(zip(centres, GEAR_SIZES))]
    return level(13, {"type": "Level", "correctAnswer": STANDS_STILL, "timeAllowed": 45,
                      "OnStartEvents": [HIDE_KEYPAD]}, [
        question(1, "The first gear turns this way. Which way does the last one turn?", y=1000, h=200),
        ui("Plate", 540, 560, 1040, 400, [image("#e9ecef", rounded(40, "#adb5bd", 6), False)]),
    ] + gears + [
        picture("Turning", centres[0][0], centres[0][1], 80, "🔃"),
        choice("Clockwise", 200, "🔃", CLOCKWISE),
        choice("Anticlockwise", 540, "🔄", ANTICLOCKWISE),
        choice("Still", 880, "⚙️", STANDS_STILL, [picture("Not", 130, 110, 200, "🚫")]),
    ])
