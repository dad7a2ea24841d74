"""Level 43: ten snowmen stand at the end of a snowy lane and a tiny snowball waits at
the other. Bowled as it is, it knocks down only half of them. Rolled around in the snow
first (dragged), it grows like a real snowball; big enough, it knocks them all down."""
from glyph_button import glyph_button
from levels import HIDE_KEYPAD, level, question
from scene_parts import *

SNOW = "#f4f9fd"
LANE = "#d3e4f1"
ICE_BLUE = "#9cc3dd"
BALL = (540, 140)
BALL_SIZE = 120
ROLL = 560          # how far up the lane the ball rolls
ROLL_TIME = 0.7
# The snowmen in bowling order, from the front one; the first five are those a small
# ball down the middle of the lane knocks down.
SNOWMEN = [(540, 520), (485, 600), (595, 600), (540, 680), (485, 760),
           (430, 680), (650, 680), (375, 760), (595, 760), (705, 760)]
SNOWMAN_SIZE = 100


def snowman(i, x, y):
    falls_left = x < 540 or (x == 540 and i % 2 == 0)
    hit_at = (y - 20 - BALL[1]) / ROLL * ROLL_TIME  # when the ball reaches its row
    fall = {"type": "TweenAnimation", "kind": "rotate", "to": 85 if falls_left else -85, "duration": 0.35,
            "delay": round(hit_at, 2), "ease": "outQuad", "autoPlay": False}
    return picture("Snowman%d" % (i + 1), x, y, SNOWMAN_SIZE, "⛄", components=[fall])


def snowball():
    ball = ui("Snowball", BALL[0], BALL[1], BALL_SIZE, BALL_SIZE, [
        image(WHITE, {"shape": "circle", "outline": ICE_BLUE, "outlineWidth": 6}, True),
        {"type": "Dragger", "incMoveOnDragEnd": False, "toBaseOnDragEnd": True,
         "OnDragEvents": [call(".", "Level43", "GrowBall")]},
        {"type": "TweenAnimation", "kind": "anchoredMove", "to": [0, ROLL], "relative": True,
         "duration": ROLL_TIME, "ease": "linear", "autoPlay": False},
    ])
    return ball


def go_button():
    return glyph_button("Go", 920, 130, "🎳", [call("Snowball", "Dragger", "AllowDrag", False),
                                              call(".", "Level43", "OnClickGoButton")])


def flakes():
    spots = [(110, 300), (950, 420), (160, 620), (930, 760), (250, 470), (820, 260)]
    return [picture("Flake%d" % (i + 1), x, y, 70, "❄️") for i, (x, y) in enumerate(spots)]


def level43():
    pins = ["Snowman%d" % (i + 1) for i in range(len(SNOWMEN))]
    return level(43, {"type": "Level43", "timeAllowed": 45, "OnStartEvents": [HIDE_KEYPAD],
                      "ball": "Snowball", "goBtn": "Go", "pins": pins}, [
        question(1, "Knock down all ten snowmen with one snowball."),
        ui("Snowfield", 540, 440, 1040, 860, [image(SNOW, rounded(40, ICE_BLUE, 6), False)]),
        ui("Lane", 540, 440, 420, 840, [image(LANE, rounded(30), False)]),
    ] + flakes() + [snowman(i, x, y) for i, (x, y) in enumerate(SNOWMEN)] + [snowball(), go_button()])
