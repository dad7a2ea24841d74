"""Level 45, no words: a safe, the answer field open, and a note with a code on it
crossed out. The real code is engraved, small, on the safe's own nameplate."""
from scene_parts import *

CODE = 2580  # the middle column of a keypad, top to bottom


def level45():
    from levels import level
    return level(45, {"type": "Level45", "correctAnswer": CODE, "timeAllowed": 60, "texts": ["Safe/Plate/Code"],
                      "OnStartEvents": [call(".", "Level45", "AssignTexts")]}, [
        ui("Safe", 560, 470, 620, 640, [image("#586e75", rounded(40, INK, 8), False)], [
            ui("Door", 310, 320, 520, 540, [image("#657b83", rounded(30, INK, 5), False)]),
            ui("Dial", 310, 360, 230, 230, [image("#eee8d5", circle(), False)], [
                ui("Knob", 115, 115, 90, 90, [image(INK, circle(), False)]),
            ]),
            ui("Handle", 470, 360, 40, 180, [image("#b58900", rounded(14), False)]),
            ui("Plate", 310, 130, 300, 80, [image("#b58900", rounded(10, "#7a5c00", 3), False)], [
                ui("Code", 150, 40, 280, 64, [text("", 44, "#3d2c00")]),
            ]),
        ]),
        ui("Note", 200, 800, 260, 220, [image(YELLOW, box("#c9a227", 3), False)], [
            ui("Code", 130, 120, 240, 100, [text("1234", 72, INK)]),
            ui("Cross", 130, 120, 230, 90, [image(RED, polyline([[0, 0.2], [1, 0.8]], 10), False)]),
        ]),
    ])
