"""Level 12, no words: a man is locked out and thinks of a key. The spare key lies under
the doormat; the flowerpot beside the door hides only a snail."""
from scene_parts import *


def movable(name, x, y, w, h, glyph):
    return ui(name, x, y, w, h, [image(CLEAR), {"type": "Dragger"}],
              [ui("Picture", w / 2, h / 2, w, h, [image(WHITE, emoji(glyph), False, True)])])


def level12():
    from levels import HIDE_KEYPAD, level
    return level(12, {"type": "Level", "timeAllowed": 45, "allowedMoves": 3, "OnStartEvents": [HIDE_KEYPAD],
                      "_draggers": ["Key"], "_droppers": ["Keyhole"],
                      "OnWinEvents": [call("Padlock", "Image", "SetEmoji", "🔓"),
                                      call("Man", "Image", "SetEmoji", "😄"),
                                      call("Thought", "GameObject", "SetActive", False)]}, [
        ui("Wall", 540, 560, 1040, 680, [image("#e9c46a", rounded(30), False)]),
        ui("Floor", 540, 150, 1040, 180, [image("#8d6e63", rounded(30), False)]),
        ui("Door", 540, 520, 340, 560, [image("#7f5539", rounded(16, "#4a2f1f", 10), False)], [
            ui("Knob", 290, 270, 40, 40, [image(YELLOW, circle(), False)]),
        ]),
        picture("Padlock", 640, 520, 130, "🔒"),
        # The padlock takes a drop only while the key is in the hand, so a mat or a pot
        # let go over it opens nothing.
        ui("Keyhole", 640, 520, 170, 170, [image(CLEAR), {"type": "Dropper"}], active=False),
        picture("Man", 170, 460, 240, "🧍"),
        picture("Thought", 250, 740, 200, "💭", children=[picture("Wish", 100, 110, 90, "🔑")]),
        picture("Snail", 900, 250, 80, "🐌"),
        movable("Pot", 900, 300, 220, 260, "🪴"),
        ui("Key", 540, 150, 140, 140, [image(CLEAR), {"type": "Dragger",
                                                     "OnDragBeginEvents": [call("Keyhole", "GameObject", "SetActive", True)],
                                                     "OnEndDragEvents": [call("Keyhole", "GameObject", "SetActive", False)]}],
           [picture("Picture", 70, 70, 110, "🔑")]),
        ui("Mat", 540, 140, 480, 130, [image("#a5632a", rounded(24, "#6b3e17", 8)), {"type": "Dragger"}], [
            ui("Stripe", 240, 65, 400, 20, [image("#d4a373", rounded(10), False)]),
        ]),
    ])
