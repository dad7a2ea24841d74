"""Level 68: a burger stacked in the order the chef's note gives, read bottom up."""
from levels import HIDE_KEYPAD, level, question, caption
from scene_parts import *

BUN = "#e0a458"
# Bottom to top, the order the note asks for.
ORDER = ["Patty", "Cheese", "Salad", "Tomato", "TopBun"]


def slab(colour, glyph, h=70, radius=30):
    children = [ui("Icon", 210, h / 2, 90, 90, [image(WHITE, emoji(glyph), False, True)])] if glyph else None
    return ui("Slab", 220, 65, 420, h, [image(colour, rounded(radius), False)], children)


def piece(name, y, colour, glyph, h=70, radius=30):
    return ui(name, 250, y, 440, 130, [
        image(CLEAR),
        {"type": "Dragger", "incMoveOnDragEnd": False,
         "OnDragBeginEvents": [call(".", "Level68", "StartMoveObj", {"object": "Kitchen/" + name})],
         "OnEndDragEvents": [call(".", "Level68", "CheckToWin")]},
    ], [slab(colour, glyph, h, radius)])


def level68():
    kitchen = ui("Kitchen", 540, 440, 1080, 880, children=[
        ui("Burger", 760, 400, 460, 560, [image(CLEAR, None, False)], [
            ui("Plate", 230, 40, 460, 50, [image("#dfe6e9", rounded(25), False)]),
            ui("BottomBun", 230, 95, 420, 80, [image(BUN, rounded(30), False)]),
        ]),
        piece("Tomato", 650, "#e63946", "🍅", 50, 20),
        piece("TopBun", 520, BUN, None, 110, 55),
        piece("Patty", 390, "#6d3b1f", "🥩"),
        piece("Salad", 260, "#52b788", "🥬", 50, 20),
        piece("Cheese", 130, "#ffc93c", "🧀", 40, 10),
    ])
    return level(68, {"type": "Level68", "timeAllowed": 60, "OnStartEvents": [HIDE_KEYPAD],
                      "bun0": "Kitchen/Burger", "otherRects": ["Kitchen/" + n for n in ORDER],
                      "OnWinEvents": [call("Yum", "GameObject", "SetActive", True)]}, [
        question(1, "Build the burger exactly as the chef wants it."),
        ui("Note", 540, 790, 1020, 196, [image("#fff3b0", rounded(20, "#e9c46a", 3), False)], [
            caption(2, "The cheese melts right on the meat. The salad lies on the cheese. "
                       "The tomato goes just under the lid.", 510, 98, 990, 186, 40),
        ]),
        kitchen,
        picture("Yum", 960, 660, 130, "😋", active=False),
    ])
