"""Level 76: count the balloons of each colour (12 red, 3 green, 5 blue) on three
counters, then check (Logic176). The red counter jumps over 4 and 7, so twelve red
presses show 14: the number shown is what counts, ten presses.
"""
import random

from level_parts import *

LABEL = 76
COLOURS = {"Red": "#e53935", "Green": "#43a047", "Blue": "#1e88e5"}
COUNTS = {"Red": 12, "Green": 3, "Blue": 5}
CARD_W, CARD_H = 960, 600
COLUMNS, ROWS = 6, 4


def balloon(name, x, y, colour):
    return ui(name, x, y, 90, 150, children=[
        ui("String", 45, 30, 4, 70, [image(GREY, box(), False)]),
        ui("Body", 45, 100, 90, 110, [image(colour, circle(), False)], [
            ui("Shine", 28, 72, 18, 26, [image("#ffffff99", circle(), False)])]),
    ])


def balloons():
    rng = random.Random(LABEL)
    colours = [c for c, n in COUNTS.items() for _ in range(n)]
    rng.shuffle(colours)
    cells = rng.sample(range(COLUMNS * ROWS), len(colours))
    out = []
    for i, (colour, cell) in enumerate(zip(colours, cells)):
        row, col = divmod(cell, COLUMNS)
        x = 110 + col * 148 + rng.uniform(-14, 14)
        y = 90 + row * 140 + rng.uniform(-12, 12)
        out.append(balloon("Balloon%d" % (i + 1), x, y, COLOURS[colour]))
    return ui("Sky", 540, 1090, CARD_W, CARD_H, [image("#e3f2fd", rounded(40, GREY, 3), False)], out)


def counter(colour, x):
    shown = ui(colour + "Count", x, 700, 220, 130, [image(WHITE, rounded(28, COLOURS[colour], 6), False)],
               [stretch("Number", [text("0", 84, INK)])])
    press = ui(colour + "Button", x, 540, 220, 150, [image(COLOURS[colour], rounded(32)),
                                                     button([click(), call("Level", "Logic176", colour + "Button")])],
               [stretch("Label", [text("+1", 72, WHITE)])])
    return [shown, press]


def check_button():
    return ui("Check", 540, 330, 300, 150, [image(GREEN, rounded(36)),
                                            button([click(), call("Level", "Logic176", "Check")])],
              [ui("Icon", 150, 75, 100, 100, [image(WHITE, emoji("✔️"), False, True)])])


def puzzle(label):
    script = {"type": "Logic176"}
    for colour in COLOURS:
        script[colour] = PUZZLE + "/%sCount/Number" % colour
    counters = counter("Red", 200) + counter("Green", 540) + counter("Blue", 880)
    return level([stretch("Puzzle", children=[
        badge(label),
        question_card(label, "Count the balloons of each colour on the counters, then press ✔.", y=1485, h=150,
                      size=52),
        balloons()] + counters + [check_button()])],
        [holder("Level", [], components=[script])])
