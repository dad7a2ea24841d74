"""Level 78: tap the balls from the lightest to the heaviest. The beach ball is the
biggest and the lightest (it is full of air); then the small tennis ball, the
basketball and the bowling ball (Logic178)."""
from answer_buttons import *

LABEL = 78
SCRIPT = "Logic178"


def beach_ball(size):
    stripes = [ui("Stripe%d" % (i + 1), size / 2, size / 2, size * 0.24, size * 0.98,
                  [image(c, {"shape": "ellipse"}, False)]) for i, c in enumerate(["#ff5252", "#ffd740"])]
    stripes[1]["rotation"] = 60
    stripes[0]["rotation"] = -60
    return ui("Ball", size / 2, size / 2, size, size, [image("#40c4ff", {"shape": "circle", "outline": INK, "outlineWidth": 4}, False)],
              stripes + [ui("Cap", size / 2, size / 2, size * 0.2, size * 0.2, [image(WHITE, circle(), False)])])


def bowling_ball(size):
    holes = [ui("Hole%d" % (i + 1), size * x, size * y, size * 0.13, size * 0.13, [image("#111111", circle(), False)])
             for i, (x, y) in enumerate([(0.4, 0.68), (0.58, 0.7), (0.5, 0.52)])]
    return ui("Ball", size / 2, size / 2, size, size, [image("#37474f", {"shape": "circle", "outline": INK, "outlineWidth": 4}, False)], holes)


def tennis_ball(size):
    seam = lambda name, pts: ui(name, size / 2, size / 2, size, size, [image(WHITE, polyline(pts, 6), False)])
    left = [[0.18, 0.2], [0.3, 0.4], [0.32, 0.6], [0.18, 0.8]]
    right = [[0.82, 0.2], [0.7, 0.4], [0.68, 0.6], [0.82, 0.8]]
    return ui("Ball", size / 2, size / 2, size, size, [image("#c6e13a", {"shape": "circle", "outline": INK, "outlineWidth": 4}, False)],
              [seam("SeamLeft", left), seam("SeamRight", right)])


def ball(name, x, y, size, op, drawn=None, glyph=None):
    b = answer(name, x, y, size, size, [level_call(SCRIPT, op)], glyph=glyph, color=CLEAR, outline=None)
    if drawn:
        b["children"] = [drawn(size)]
    return b


def puzzle(label):
    balls = [
        ball("Bowling", 270, 1000, 230, "BowlingBall", drawn=bowling_ball),
        ball("Beach", 720, 1000, 420, "BeachBall", drawn=beach_ball),
        ball("Tennis", 300, 560, 150, "TennisBall", drawn=tennis_ball),
        ball("Basket", 760, 560, 270, "BasketBall", glyph="🏀"),
    ]
    for b in balls:
        if b["children"][0]["name"] == "Icon":  # a picture ball fills its button
            b["children"][0]["rect"]["size"] = b["rect"]["size"]
    return level_content(label, {"type": SCRIPT}, [
        question(label, "Tap the balls from the lightest to the heaviest.", y=1450, h=220),
        ui("Balls", 0, 0, 0, 0, children=balls),
    ])
