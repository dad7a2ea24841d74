"""Level 46: the numbers of a car park, 16 06 68 88 ? 98, and a car on the missing one.
Seen from the driver's seat they read 86 87 88 89 90 91 upside down: the car stands on 87.
Digit tiles are dragged into the two empty boxes (🔄 empties them); three more fields of the level's form
(the ones it does not compare) are kept out of sight."""
from scene_parts import *

SPACES = ["16", "06", "68", "88", None, "98"]


def space(k, label):
    x = 115 + k * 170
    children = [ui("Line", 0, 150, 8, 300, [image(WHITE, box(), False)])]
    if k == len(SPACES) - 1:
        children.append(ui("LastLine", 170, 150, 8, 300, [image(WHITE, box(), False)]))
    if label:
        children.append(ui("Number", 85, 60, 150, 90, [text(label, 64, WHITE)]))
    return ui("Space%d" % (k + 1), x, 725, 170, 300, children=children)


def field(k, x, y, shown=True):
    path = "Field%d" % (k + 1)
    return ui(path, x, y, 150, 150, [
        image(WHITE, rounded(24, BLUE, 6)),
        {"type": "InputField", "textComponent": path + "/Text", "characterLimit": 1},
        {"type": "Dropper", "OnDropEvents": [call(".", "Level46", "Inputfieloveride", k)]},
    ], [stretch("Text", [text("", 80, INK)])], active=shown)


def tile(d):
    row, col = divmod(d, 5)
    return ui("Tile%d" % d, 140 + col * 200, 315 - row * 150, 150, 130, [
        image(YELLOW, rounded(24, "#c9a227", 4)),
        {"type": "Dragger", "incMoveOnDragEnd": False,
         "OnDragBeginEvents": [call(".", "Level46", "draggger", d)]},
    ], [stretch("Label", [text(str(d), 76, INK)])])


def clear_button():
    # Empties both boxes and puts every tile back, so a wrong tile can be taken back.
    empty = []
    for k in (1, 2):
        empty += [call("Field%d" % k, "InputField", "set_text", ""), call("Field%d" % k, "Dropper", "TurnImageRayCast", True)]
    back = [call("Tile%d" % d, "Dragger", "ReturnToBase") for d in range(10)]
    return ui("Clear", 150, 470, 150, 130, [image(WHITE, rounded(24, "#93a1a1", 4)), button([click_sound()] + empty + back)],
              [ui("Icon", 75, 65, 90, 90, [image(WHITE, emoji("🔄"), False, True)])])


def level46():
    from levels import level, question, HIDE_KEYPAD
    fields = [field(0, 720, 470), field(1, 880, 470)] + [field(k, 540, 470, shown=False) for k in (2, 3, 4)]
    return level(46, {"type": "Level46", "timeAllowed": 90, "OnStartEvents": [HIDE_KEYPAD],
                      "inputFields": [f["name"] for f in fields], "answers": ["8", "7", "", "", ""]}, [
        question(1, "Which parking space is the car on?"),
        ui("Tarmac", 540, 725, 1040, 310, [image("#3b3b3b", rounded(20), False)]),
    ] + [space(k, label) for k, label in enumerate(SPACES)] + [
        picture("Car", 795, 745, 170, "🚙"),
        ui("Space", 450, 470, 300, 110, [text("🚙 =", 80, INK)]),
        clear_button(),
    ] + fields + [tile(d) for d in [1, 2, 3, 4, 5, 6, 7, 8, 9, 0]] + [
        ui("Check", 540, 50, 300, 100, [image(GREEN, rounded(30)), button([click_sound(), call(".", "Level46", "CheckToWin")])],
           [ui("Icon", 150, 50, 80, 80, [image(WHITE, emoji("✅"), False, True)])]),
    ])
