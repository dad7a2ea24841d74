"""Level 79: true or false, six statements answered in their order, three on each of
two screens; the arrow scrolls on to the second screen. Each statement has its own pair
of buttons, bound to True and False (Logic179: true, false, false, true, true, false).
The statements are well-known myths and surprising facts."""
from answer_buttons import *

LABEL = 79
SCRIPT = "Logic179"
VIEW_W, VIEW_H, VIEW_Y = 960, 840, 930
ROW_H = 270
# the English statement and whether it is true, in their order
STATEMENTS = [("An octopus has three hearts.", True), ("Bats are blind.", False),
              ("Lightning never strikes the same place twice.", False), ("A tomato is a fruit.", True),
              ("Sound travels faster in water than in air.", True),
              ("The Great Wall of China can be seen from the Moon.", False)]
SCROLL = PUZZLE + "/View"


def statement(i, english):
    screen, row = divmod(i, 3)
    n = i + 1
    y = VIEW_H - ROW_H / 2 - 10 - row * ROW_H
    return ui("Statement%d" % n, screen * VIEW_W + VIEW_W / 2, y, VIEW_W - 40, ROW_H - 30,
              [image(WHITE, rounded(30, GREY, 3), False)], [
                  plain_number(n),
                  caption("Text", 330, (ROW_H - 30) / 2, 480, ROW_H - 60, question_key(LABEL, "s%d" % n), english, 48),
                  answer("True", 670, (ROW_H - 30) / 2, 150, 150, [level_call(SCRIPT, "True")], glyph="✅",
                         outline=GREEN),
                  answer("False", 840, (ROW_H - 30) / 2, 150, 150, [level_call(SCRIPT, "False")], glyph="❌",
                         outline=RED),
              ])


def plain_number(n):
    return ui("Number", 45, (ROW_H - 30) / 2, 60, 60, [image(BLUE, circle(), False)],
              [stretch("Label", [text(str(n), 40, WHITE)])])


def view():
    content = {"name": "Content",
               "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "anchoredPosition": [0, 0],
                        "size": [2 * VIEW_W, 0]},
               "children": [statement(i, s) for i, (s, _) in enumerate(STATEMENTS)]}
    return ui("View", 540, VIEW_Y, VIEW_W, VIEW_H, [
        image(PAPER, rounded(30), True),
        {"type": "ScrollRect", "content": SCROLL + "/Content", "vertical": False,
         "horizontalScrollbar": PUZZLE + "/Scrollbar"},
        {"type": "RectMask2D"}], [content])


def scrollbar():
    handle = stretch("Handle", [image(BLUE, rounded(20), False)])
    area = stretch("Sliding Area", children=[handle])
    return ui("Scrollbar", 470, 400, 760, 50, [
        image("#eee8d5", rounded(20, GREY, 2)),
        {"type": "Scrollbar", "handleRect": PUZZLE + "/Scrollbar/Sliding Area/Handle", "direction": "LeftToRight",
         "value": 0, "size": 0.5}], [area])


def puzzle(label):
    next_screen = answer("NextScreen", 940, 400, 150, 150, [level_call(SCRIPT, "NextScreen")], glyph="➡️",
                         color=YELLOW, outline=INK)
    behaviour = {"type": SCRIPT, "Parent": SCROLL + "/Content", "scrollbar": PUZZLE + "/Scrollbar"}
    return level_content(label, behaviour, [
        question(label, "True or false? Answer them in their order.", y=1450, h=200),
        view(), scrollbar(), next_screen,
    ])
