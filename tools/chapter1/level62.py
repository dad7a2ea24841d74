"""Level 62: "Tap all 3 mistakes." Only two sums are wrong; the third mistake is the
sentence itself, which promises three."""
from scene_parts import *

QUESTION = 99  # what a tap on the question passes
SUMS = [("2 + 2 = 4", 3), ("3 × 3 = 6", 1), ("10 - 4 = 6", 4), ("7 + 5 = 12", 5), ("9 ÷ 3 = 4", 2), ("8 - 8 = 0", 6)]


def sum_card(k, label, number):
    col, row = k % 2, k // 2
    return ui("Sum%d" % number, 290 + col * 500, 680 - row * 230, 460, 190,
              [image(WHITE, rounded(30, "#93a1a1", 4)), button([click_sound(), call(".", "Level62", "OnSubmitAnswer", number)])],
              [stretch("Label", [text(label, 64, INK)])])


def level62():
    from levels import level, question, HIDE_KEYPAD
    cards = [sum_card(k, label, n) for k, (label, n) in enumerate(SUMS)]
    return level(62, {"type": "Level62", "timeAllowed": 60, "OnStartEvents": [HIDE_KEYPAD],
                      "wrongOnes": [1, 2, QUESTION], "rightOnes": [],
                      "texts": [c["name"] for c in cards], "txt1": "Board", "txt2": "Found"}, [
        question(1, "Tap all 3 mistakes."),
        ui("QuestionTap", 540, 1000, 1000, 200,
           [image(CLEAR), button([click_sound(), call(".", "Level62", "OnSubmitAnswer", QUESTION)])]),
        ui("Board", 540, 450, 1040, 740, [image("#eee8d5", rounded(40), False)]),
    ] + cards + [
        ui("Found", 540, 450, 600, 300, children=[
            ui("Marks", 300, 150, 600, 200, [text("✔ ✔ ✔", 120, GREEN)]),
        ], active=False),
    ])
