"""Level 51: the race results, and our tortoise in the last line. Nothing on the list
moves; held upside down, the phone shows her line on top, and the button then makes
her number 1 (Logic151: the attitude of a phone upside down in portrait).
"""
from level_parts import *

LABEL = 51
ROW_H = 130
RUNNERS = [("🐆", "0:09"), ("🐇", "0:12"), ("🐕", "0:15"), ("🐌", "9:58"), ("🐢", "10:41")]
OURS = len(RUNNERS) - 1


def row(i, glyph, time):
    ours = i == OURS
    y = 5 * ROW_H - ROW_H / 2 - i * ROW_H
    return ui("Row%d" % (i + 1), 420, y, 800, ROW_H - 16,
              [image(YELLOW if ours else WHITE, rounded(28, GREY, 3), False)], [
        ui("Place", 80, (ROW_H - 16) / 2, 104, 104, [image(RED if ours else BLUE, circle(), False)],
           [stretch("Number", [text(str(i + 1), 60, WHITE)])]),
        ui("Runner", 280, (ROW_H - 16) / 2, 120, 120, [image(WHITE, emoji(glyph), False, True)]),
        ui("Time", 580, (ROW_H - 16) / 2, 300, 90, [text(time, 60, INK)]),
    ])


def board():
    return ui("Results", 540, 890, 840, 5 * ROW_H + 20, [image(PAPER, rounded(36), False)],
              [ui("Rows", 420, (5 * ROW_H + 20) / 2, 840, 5 * ROW_H,
                  children=[row(i, g, t) for i, (g, t) in enumerate(RUNNERS)])] +
              [ui("Trophy", 760, 5 * ROW_H - 20, 90, 90, [image(WHITE, emoji("🏆"), False, True)])])


def done_button():
    return ui("Done", 540, 360, 300, 170, [image(GREEN, rounded(40)),
                                           button([click(), call("Level", "Logic151", "Button")])],
              [ui("Icon", 150, 85, 110, 110, [image(WHITE, emoji("✔️"), False, True)])])


def puzzle(label):
    script = {"type": "Logic151", "text": PUZZLE + "/Results/Rows/Row%d/Place/Number" % (OURS + 1)}
    return level([stretch("Puzzle", children=[
        badge(label),
        question_card(label, "Our tortoise came last. Put her at the top of the list without changing the list, "
                             "then press ✔.", y=1425, h=270, size=52),
        board(), done_button()])],
        [holder("Level", [], components=[script])])
