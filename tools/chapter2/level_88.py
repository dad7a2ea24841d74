"""Level 88: how many sides does this box have? Not 4, not 6: an inside and an outside,
2. The box can be pushed aside (a mouse lives under it); the pressed answer's label
turns green or red (Logic188, with the scene's own colours).
"""
from level_parts import *

LABEL = 88
ANSWERS = [("Answer6", "6", False), ("Answer4", "4", False), ("Answer2", "2", True), ("Answer8", "8", False)]


def room():
    return holder("Room", [
        sprite("Floor", 0, 1.2, 10.2, 3.6, rounded(40), color="#d7ccc8", order=-10),
        glyph_sprite("Mouse", 0.5, 1.0, 0.9, "🐭", order=1),
        glyph_sprite("Cheese", -0.4, 0.9, 0.7, "🧀", order=1),
        glyph_sprite("Box", 0, 1.6, 3.4, "📦", order=5, collider=(3.2, 3.0)),
    ])


def answers():
    return [answer_button(name, 165 + i * 250, 560, 220, 190, "Logic188",
                          "OnRightAnswer" if right else "OnWrongAnswer", caption, size=110)
            for i, (name, caption, right) in enumerate(ANSWERS)]


def puzzle(label):
    script = {"type": "Logic188", "Box": "Room/Box", "green": GREEN, "red": RED}
    return level([stretch("Puzzle", children=[
        badge(label), question_card(label, "How many sides does this box have?", y=1485, h=150)] + answers())],
        [room(), holder("Level", [], components=[script])])
