"""Level 96: tap every number on the strip, from the smallest to the biggest. The strip
is wider than the screen: 3 and 5 sit on the part out of sight, and the arrow slides it
left to show them (there is no 4 or 6). Tapping 7 after 2 because 3 cannot be seen is
the trap (Logic196: one, two, three, five, seven, eight, nine).

The strip is a canvas in the world (100 pixels to a unit, seen by the main camera),
because the script slides it in world units: from x = 2, where its left end meets the
screen's left edge, to x = -2, where its right end meets the right edge."""
from answer_buttons import *

LABEL = 96
SCRIPT = "Logic196"
STRIP_W, STRIP_H = 1480, 660
START_X, STRIP_Y = 2.0, -0.9   # world units; the strip's centre
OPERATIONS = {1: "One", 2: "Two", 3: "Three", 5: "Five", 7: "Seven", 8: "Eight", 9: "Nine"}
# number: its place on the strip (pixels from the strip's bottom-left corner). Only the
# first 400 pixels are in sight at the start (1 and 2), only the last 400 after the
# slide (3 and 5); 7, 8 and 9 stand in the middle, in sight all the time.
PLACES = {1: (200, 480), 2: (200, 170), 9: (520, 480), 7: (840, 480), 8: (680, 170),
          3: (1270, 480), 5: (1270, 170)}


def tile(n):
    x, y = PLACES[n]
    return answer("Number%d" % n, x, y, 220, 240, [level_call(SCRIPT, OPERATIONS[n])], label=number(str(n), 120),
                  outline=GREY)


def strip():
    return {"name": "Strip", "scale": [0.01, 0.01, 1],
            "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0.5, 0.5],
                     "anchoredPosition": [START_X, STRIP_Y], "size": [STRIP_W, STRIP_H]},
            "components": [{"type": "Canvas", "renderMode": "WorldSpace"}, image(PAPER, rounded(40, GREY, 4), False)],
            "children": [tile(n) for n in sorted(PLACES)]}


def puzzle(label):
    arrow = answer("NextScreen", 900, 330, 200, 160, [level_call(SCRIPT, "NectScreen")], glyph="⬅️", color=YELLOW,
                   outline=INK)
    content = level_content(label, {"type": SCRIPT, "Parent": "Strip"}, [
        question(label, "Tap every number on the strip, from the smallest to the biggest.", y=1430, h=230), arrow])
    content["world"] = [strip()]
    return content
