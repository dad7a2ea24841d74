"""Level 28: call the pizza place; its number is the word on the box, PIZZA, dialled on a
phone keypad's letters: P 7, I 4, Z 9, Z 9, A 2. The display shows each digit dialled."""
from scene_parts import *

DIALLED = "74992"
LETTERS = {1: "", 2: "ABC", 3: "DEF", 4: "GHI", 5: "JKL", 6: "MNO", 7: "PQRS", 8: "TUV", 9: "WXYZ", 0: "+"}


def display(step):
    # Step t shows what is dialled before the tap expected at t: step 4 nothing, step 0 four digits.
    shown = DIALLED[:4 - step]
    return ui("Display%d" % step, 280, 55, 540, 100, [text(shown or "…", 72, WHITE)], active=step == 4)


def phone_key(k, digit):
    row, col = divmod(k, 3)
    return ui("Key%d" % digit, 480 + col * 190, 600 - row * 140, 170, 125,
              [image(WHITE, rounded(24, "#93a1a1", 4)), button([click_sound(), call(".", "Level28", "OnSubmitAnswer", digit)])],
              [ui("Digit", 85, 80, 150, 70, [text(str(digit), 56, INK)]),
               ui("Letters", 85, 28, 150, 40, [text(LETTERS[digit], 40, "#586e75")])])


def level28():
    from levels import level, question, HIDE_KEYPAD
    displays = [display(step) for step in range(5)]
    return level(28, {"type": "Level28", "timeAllowed": 60, "OnStartEvents": [HIDE_KEYPAD],
                      "modifications": ["Screen/Display%d" % s for s in range(5)],
                      "correctAnswers": [int(c) for c in reversed(DIALLED)],
                      "OnFailEvents": [call(".", "Level28", "SaveNextModification")]}, [
        question(1, "Call the pizza place! Its number is on the box."),
        ui("Box", 175, 470, 270, 320, [image("#f4a261", rounded(20, "#b5651d", 5), False)], [
            ui("Pizza", 130, 190, 150, 150, [image(WHITE, emoji("🍕"), False, True)]),
            ui("Name", 130, 60, 240, 80, [text("PIZZA", 56, "#7a2e00")]),
        ]),
        ui("Screen", 670, 790, 560, 110, [image("#073642", rounded(20), False)], displays),
    ] + [phone_key(k, d) for k, d in enumerate([1, 2, 3, 4, 5, 6, 7, 8, 9])] + [phone_key(10, 0)])
