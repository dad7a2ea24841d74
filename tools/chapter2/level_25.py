"""Level 25: "Tap the number 25." Twelve tiles look like it (52, 2.5, 205, 250...) and
none of them is; the one true 25 on the screen is the level's own badge at the top,
which is a button here (Logic125: the badge wins a second later, a tile costs a heart).
"""
from answer_buttons import *

LABEL = 25
SCRIPT = "Logic125"
TILES = ["52", "2.5", "205", "250", "225", "255", "125", "235", "35", "24", "26", "2050"]


def tile(i, value):
    row, col = divmod(i, 4)
    name = "Tile" + value.replace(".", "Point")
    return answer(name, 165 + col * 250, 1060 - row * 250, 220, 210, [level_call(SCRIPT, "OnWrongAnswer")],
                  label=number(value, 84 if len(value) < 4 else 70), outline=GREY)


def badge_button(label):
    """The level badge as every level shows it, only that this one can be pressed."""
    return ui("Badge", 540, 1650, 170, 170, [image(BLUE, circle()), button([click(), level_call(SCRIPT, "OnRightAnswer")])],
              [stretch("Label", [text(str(label), 76, WHITE)])])


def puzzle(label):
    board = ui("Board", 0, 0, 0, 0, children=[tile(i, v) for i, v in enumerate(TILES)])
    behaviour = {"type": SCRIPT, "green": GREEN, "red": "#f08080"}
    content = stretch("Puzzle", [behaviour], [badge_button(label), question(label, "Tap the number 25.", y=1420, h=220),
                                              board])
    return {"canvas": [content], "world": [], "cameraZ": -10}
