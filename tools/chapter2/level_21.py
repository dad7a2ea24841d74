"""Level 21: "What must be broken before you can use it?" Four pictures: a key, an
umbrella, a phone and an egg. Breaking ruins the first three; an egg is no use until it
is broken (Logic121: the right picture turns green and wins a second later, a wrong one
costs a heart and turns red)."""
from answer_buttons import *

LABEL = 21
SCRIPT = "Logic121"
QUESTION = "What must be broken before you can use it?"
# name, picture, right
PICTURES = [("Key", "🔑", False), ("Umbrella", "☂️", False), ("Phone", "📱", False), ("Egg", "🥚", True)]


def picture_button(i, name, glyph, right):
    col, row = i % 2, i // 2
    op = "OnRightAnswer" if right else "OnWrongAnswer"
    return answer(name, 290 + col * 500, 900 - row * 400, 380, 340, [level_call(SCRIPT, op)], glyph=glyph)


def puzzle(label):
    buttons = [picture_button(i, *p) for i, p in enumerate(PICTURES)]
    return level_content(label, {"type": SCRIPT, "green": GREEN, "red": RED}, [
        question(label, QUESTION),
        ui("Answers", 0, 0, 0, 0, children=buttons),
    ])
