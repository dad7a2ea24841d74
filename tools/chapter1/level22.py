"""Level 22: tap the numbers from the biggest to the smallest, some of them in disguise."""
from scene_parts import *

# Where each number sits (column, row) and how it shows itself.
DISGUISES = [
    (11, "XI", None), (10, None, "🔟"), (9, "3×3", None), (8, "4+4", None),
    (7, "VII", None), (6, "12÷2", None), (5, None, "✋"), (4, None, "🍀"),
    (3, "III", None), (2, "1+1", None), (1, None, "☝️"), (0, "0", None),
]
PLACES = [(2, 1), (0, 2), (3, 0), (1, 0), (3, 2), (0, 0), (1, 2), (2, 2), (0, 1), (3, 1), (2, 0), (1, 1)]


def number_button(number, label, glyph, column, row):
    w, h = 236, 190
    face = ui("Glyph", w / 2, h / 2, 130, 130, [image(WHITE, emoji(glyph), False, True)]) if glyph else \
        stretch("Label", [text(label, 72, INK, best_fit=True)])
    return ui("Number%d" % number, 150 + column * 260, 660 - row * 240, w, h,
              [image(WHITE, rounded(30, "#93a1a1", 4)),
               button([click_sound(), call(".", "Level22", "OnSubmitAnswer", number)])], [face])


def level22():
    from levels import level, question, second_line, HIDE_KEYPAD
    buttons = [number_button(n, label, glyph, *PLACES[k]) for k, (n, label, glyph) in enumerate(DISGUISES)]
    return level(22, {"type": "Level22", "timeAllowed": 60, "OnStartEvents": [HIDE_KEYPAD]}, [
        question(1, "Tap the numbers from the biggest to the smallest."),
        second_line(2, "Some of them are in disguise."),
    ] + buttons)
