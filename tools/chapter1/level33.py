"""Level 33: find the needle in the haystack. Fingers dig up only straw; a needle is iron,
and the magnet lying in the grass pulls it out."""
from scene_parts import *

NEEDLE, DIG = 1, 2
HAY = "#e9c46a"


def haystack():
    from levels import submit
    straw = [picture("Straw%d" % (i + 1), x, y, 120, "🌾") for i, (x, y) in
             enumerate([(130, 140), (270, 300), (420, 170), (530, 330), (560, 120), (330, 450)])]
    return ui("Haystack", 560, 450, 680, 580, [
        image(HAY, rounded(300, "#c9a227", 8)),
        button(submit(DIG)),
        {"type": "Dropper", "OnDropEvents": [
            call("Needle", "GameObject", "SetActive", True),
            call(".", "Level", "WaitAndWin", 1.2)]},
    ], straw)


def level33():
    from levels import HIDE_KEYPAD, level, question
    return level(33, {"type": "Level", "correctAnswer": NEEDLE, "timeAllowed": 45,
                      "OnStartEvents": [HIDE_KEYPAD],
                      "OnWinEvents": [call("Still", "GameObject", "SetActive", True)]}, [
        question(1, "Find the needle in the haystack!", y=1000, h=200),
        ui("Sky", 540, 560, 1040, 640, [image("#caf0f8", rounded(40), False)]),
        ui("Field", 540, 150, 1040, 300, [image("#95d5b2", rounded(40), False)]),
        picture("Sun", 930, 780, 140, "☀️"),
        ui("Base", 560, 200, 760, 90, [image("#c9a227", rounded(30), False)]),
        haystack(),
        picture("Needle", 560, 300, 150, "🪡", active=False),
        picture("Magnet", 130, 130, 170, "🧲", raycast=True,
                components=[{"type": "Dragger", "incMoveOnDragEnd": False}]),
        # Over everything once won, so that no tap in the last moment costs a try.
        ui("Still", 540, 550, 1080, 1100, [image(CLEAR)], active=False),
    ])
