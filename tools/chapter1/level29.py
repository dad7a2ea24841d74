"""Level 29: how many red balloons can you see? They drift up through the window: some
are already leaving at the top, more are coming from below, and a balloon that shows
even a little at the edge counts. The answer is what is in the window when you press."""
from scene_parts import *

RISE_PIXELS, RISE_SECONDS = 700, 40
# (colour, x, y) in the window, whose visible part is 900 x 600 from its lower left.
BALLOONS = [
    ("Red", 150, 450), ("Red", 620, 300), ("Red", 420, 120), ("Red", 330, 560),
    ("Red", 760, -150), ("Red", 280, -420),
    ("Blue", 520, 480), ("Blue", 120, 200), ("Blue", 800, 90), ("Blue", 640, -300),
    ("Green", 260, 300), ("Green", 780, 420), ("Green", 500, -80),
]
TINT = {"Red": "#ff0000", "Blue": "#0000ff", "Green": "#00ff00"}


def balloon(k, colour, x, y):
    return ui("Balloon%d" % (k + 1), x, y, 110, 140,
              [image(TINT[colour], {"shape": "ellipse"}, False), {"type": "Baloon", "baloonColor": colour}],
              [ui("String", 55, -45, 6, 90, [image("#586e75", box(), False)])])


def number_key(n):
    return ui("Count%d" % n, 140 + n * 160, 70, 140, 120,
              [image(WHITE, rounded(26, "#93a1a1", 4)), button([click_sound(), call(".", "Level29", "EnterBaloonCount", n)])],
              [stretch("Label", [text(str(n), 64, INK)])])


def level29():
    from levels import level, question, second_line, HIDE_KEYPAD
    balloons = [balloon(k, *b) for k, b in enumerate(BALLOONS)]
    paint = [call("Window/Flock/" + b["name"], "Baloon", "ApplyColor") for b in balloons]
    return level(29, {"type": "Level29", "timeAllowed": 40, "OnStartEvents": [HIDE_KEYPAD] + paint,
                      "animation": "Window/Flock", "baloonColorReq": "Red",
                      "baloons": ["Window/Flock/" + b["name"] for b in balloons], "rectTransform": "Window"}, [
        question(1, "How many red balloons can you see?"),
        second_line(2, "Quick, they are flying away!"),
        ui("Window", 540, 500, 900, 600, [image("#bde0fe", rounded(20, INK, 8), False), {"type": "RectMask2D"}], [
            ui("Flock", 450, 300, 900, 600, [
                {"type": "TweenAnimation", "kind": "anchoredMove", "to": [0, RISE_PIXELS], "relative": True,
                 "duration": RISE_SECONDS, "ease": "linear"},
            ], balloons),
        ]),
        ui("Frame", 540, 500, 900, 600, [image(CLEAR, rounded(20, INK, 10), False)]),
    ] + [number_key(n) for n in range(6)])
