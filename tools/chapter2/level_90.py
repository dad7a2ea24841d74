"""Level 90: tap them all from the smallest to the biggest. The Moon is drawn biggest and
the Sun smallest, but what counts is how big they are: Moon, Earth, Sun, and last the
Universe, which is the starry sky itself: the panel behind them is a button too
(Logic190)."""
from answer_buttons import *

LABEL = 90
SCRIPT = "Logic190"
SPACE_W, SPACE_H = 960, 960
STARS = [(90, 880), (200, 760), (380, 900), (620, 830), (860, 900), (920, 700), (60, 420), (300, 500),
         (560, 600), (880, 420), (150, 120), (420, 80), (700, 140), (900, 90), (640, 380), (280, 300)]


def body(name, x, y, size, glyph, op):
    b = answer(name, x, y, size, size, [level_call(SCRIPT, op)], glyph=glyph, color=CLEAR, outline=None)
    b["children"][0]["rect"]["size"] = [size, size]
    return b


def puzzle(label):
    stars = [ui("Star%d" % (i + 1), x, y, 14 + (i % 3) * 6, 14 + (i % 3) * 6, [image("#fff7c0", circle(), False)])
             for i, (x, y) in enumerate(STARS)]
    bodies = [body("Moon", 250, 700, 330, "🌕", "Moon"), body("Sun", 780, 600, 150, "☀️", "Sun"),
              body("Earth", 720, 230, 220, "🌍", "Earth")]
    space = ui("Space", 540, 900, SPACE_W, SPACE_H,
               [image("#0b1d3a", rounded(40, INK, 4)), button([click(), level_call(SCRIPT, "Universe")])],
               stars + bodies)
    return level_content(label, {"type": SCRIPT}, [
        question(label, "Tap them all from the smallest to the biggest.", y=1480, h=170), space])
