"""Level 71, no words: 20 over 2 and an "= ?", but the fraction's line has fallen to the
floor. Put back between the numbers it makes 20 / 2 = 10."""
from levels import level
from scene_parts import *

BAND = (400, 560)  # the gap between the 20 and the 2, strictly inside


def level71():
    bar = ui("Bar", 760, 110, 380, 34, [image(INK, rounded(17), True),
        {"type": "TweenAnimation", "kind": "rotate", "to": 0, "duration": 0.2, "autoPlay": False},
        {"type": "Dragger", "incMoveOnDragEnd": False,
         "OnDragBeginEvents": [call("Bar", "TweenAnimation", "Play")]}], [
        ui("Grip", 190, 17, 380, 130, [image(CLEAR, None, True)]),
    ])
    bar["rotation"] = [0, 0, -6]
    return level(71, {"type": "Level71", "correctAnswer": 20, "timeAllowed": 60, "bar": "Bar",
                      "minY": BAND[0], "maxY": BAND[1]}, [
        ui("Floor", 540, 60, 1080, 40, [image("#d6c6a8", rounded(20), False)]),
        ui("Top", 420, 660, 400, 220, [text("20", 200, INK)]),
        ui("Bottom", 420, 300, 400, 220, [text("2", 200, INK)]),
        ui("Equals", 820, 480, 320, 200, [text("= ?", 150, INK)]),
        bar,
    ])
