"""Level 23: swipe away every white line: not the yellow ones, not the zebra, and one
more lies pale in the sky."""
from levels import HIDE_KEYPAD, level, question
from scene_parts import *

DASHES = [(140, 300), (400, 300), (660, 300), (920, 300)]


def swipeable(name, x, y, w, h, visual, is_line):
    events = [call(name, "GameObject", "SetActive", False)] if is_line else []
    events.append(call(name, "SwipeCheck", "PerformSwipeCheck"))
    return ui(name, x, y, w, h, [
        image(CLEAR),
        {"type": "Dragger", "allowDrag": False, "incMoveOnDragEnd": False, "OnDragBeginEvents": events},
        {"type": "SwipeCheck", "isToSwipe": is_line, "leve23": "."},
    ], visual)


def stripe(colour, w, h, pw, ph):
    return [ui("Paint", pw / 2, ph / 2, w, h, [image(colour, rounded(h / 2), False)])]


def level23():
    lines = ["Dash%d" % (i + 1) for i in range(len(DASHES))] + ["SkyLine"]
    dashes = [swipeable("Dash%d" % (i + 1), x, y, 200, 120, stripe(WHITE, 170, 22, 200, 120), True)
              for i, (x, y) in enumerate(DASHES)]
    return level(23, {"type": "Leve23", "timeAllowed": 45, "OnStartEvents": [HIDE_KEYPAD], "whiteLines": lines}, [
        question(1, "Swipe away every white line."),
        ui("Sky", 540, 660, 1080, 440, [image("#d6ecfa", rounded(30), False)]),
        ui("Road", 540, 300, 1080, 300, [image("#495057", rounded(20), False)]),
        swipeable("SkyLine", 260, 800, 260, 120, stripe(WHITE, 230, 12, 260, 120), True),
        swipeable("Cloud", 700, 790, 220, 160, [picture("Puff", 110, 80, 200, "☁️")], False),
        swipeable("Zebra", 860, 600, 240, 240, [picture("Stripes", 120, 120, 240, "🦓")], False),
        swipeable("EdgeTop", 540, 425, 1040, 110, stripe(YELLOW, 1040, 14, 1040, 110), False),
        swipeable("EdgeBottom", 540, 175, 1040, 110, stripe(YELLOW, 1040, 14, 1040, 110), False),
    ] + dashes)
