"""Level 20: find the five differences between two pictures. Four stand out (the tree,
the sun that became a moon, the cat that became a dog, the flower); the fifth is the
bird, which looks the other way. Each difference is a button of the lower picture and
counts when tapped; what did not change is a wrong try (Logic120: five right taps win,
and a right one may be tapped again)."""
from answer_buttons import *

LABEL = 20
SCRIPT = "Logic120"
PANEL_W, PANEL_H = 960, 420
# name, place in the picture, the upper picture's glyph, the lower one's, the lower one flipped
THINGS = [("House", (200, 200), "🏠", "🏠", False), ("Tree", (430, 230), "🌳", "🌲", False),
          ("Sun", (830, 330), "☀️", "🌙", False), ("Cat", (600, 90), "🐈", "🐕", False),
          ("Cloud", (580, 340), "☁️", "☁️", False), ("Car", (830, 95), "🚗", "🚗", False),
          ("Flower", (100, 75), "🌷", "🌻", False), ("Bird", (330, 350), "🐦", "🐦", True)]
SIZE = 130


def panel(name, y, children):
    return ui(name, 540, y, PANEL_W, PANEL_H, [image("#e3f2fd", rounded(30, GREY, 4), False)],
              [ui("Grass", PANEL_W / 2, 70, PANEL_W, 140, [image("#c5e1a5", rounded(30), False)])] + children)


def spot(name, at, glyph, flipped, changed):
    op = "OnRight" if changed else "OnWrong"
    b = answer(name, at[0], at[1], SIZE, SIZE, [level_call(SCRIPT, op)], glyph=glyph, color=CLEAR, outline=None)
    if flipped:
        b["children"][0]["scale"] = [-1, 1, 1]
    return b


def puzzle(label):
    upper = [picture(name, x, y, SIZE * 0.78, glyph) for name, (x, y), glyph, _, _ in THINGS]
    lower = [spot(name, at, glyph, flipped, glyph != before or flipped)
             for name, at, before, glyph, flipped in THINGS]
    return level_content(label, {"type": SCRIPT}, [
        question(label, "Find the five differences.", y=1450, h=180),
        panel("Before", 1110, upper),
        panel("After", 630, lower),
    ])
