"""Level 82: a hedgehog would love to pop the balloon tied to a post, but he only walks
along the grass and the balloon floats far above him. A balloon always floats up to the
real sky: tilt the phone sideways and it leans over, down to the grass, where the
hedgehog can walk into it."""
from scene_parts import *

POST = (540, 150)         # where the string is tied; the balloon turns about it
STRING = 380              # from the post to the balloon's middle
BALLOON = 260
HEDGEHOG = (150, 110)


def balloon():
    # Drawn pointing along the post's x axis from a point-sized pivot (children hang from
    # its corner, which is the pivot itself); held upright (90 degrees) at the start.
    tied = STRING - BALLOON / 2          # the string ends at the balloon's knot
    string = ui("String", tied / 2, 0, tied, 8, [image(INK, box(), False)], [
        picture("Boom", STRING, 4, 320, "💥", active=False),
    ])
    ball = picture("BalloonImg", STRING, 0, BALLOON, "🎈")
    ball["rotation"] = [0, 0, -90]
    b = ui("Balloon", POST[0], POST[1], 0, 0, None, [string, ball])
    b["rotation"] = [0, 0, 90]
    return b


def hedgehog():
    return picture("Hedgehog", HEDGEHOG[0], HEDGEHOG[1], 170, "🦔", raycast=True, components=[
        {"type": "Dragger", "incMoveOnDragEnd": False, "fixedY": True,
         "OnEndDragEvents": [call(".", "Level82", "OnRelease")]},
        {"type": "TweenAnimation", "kind": "punchScale", "to": 0.2, "duration": 0.4, "autoPlay": False},
    ])


def level82():
    from levels import level, question, HIDE_KEYPAD
    return level(82, {"type": "Level82", "timeAllowed": 45, "OnStartEvents": [HIDE_KEYPAD],
                      "balloon": "Balloon", "needle": "Hedgehog", "dragger": "Hedgehog",
                      "balloonImg": "Balloon/BalloonImg", "boomImg": "Balloon/String/Boom", "anim": "Hedgehog"}, [
        question(1, "The hedgehog wants to pop the balloon."),
        ui("Sky", 540, 470, 1040, 820, [image("#cdeffd", rounded(40), False)]),
        ui("Grass", 540, 80, 1040, 120, [image("#95d5b2", rounded(30), False)]),
        picture("Cloud", 200, 760, 180, "☁️"),
        picture("Sun", 900, 780, 150, "☀️"),
        ui("Post", POST[0], 100, 36, 120, [image("#8d6e63", rounded(10), False)]),
        balloon(),
        hedgehog(),
    ])
