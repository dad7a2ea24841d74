"""Level 10 (Logic110): "There are 3 apples on the table. You take away 2. How many
apples do you have?" Not 1 (what the table keeps): the 2 you took. The apples can be
carried into the basket to act it out; the pressed answer's label turns green or red.
"""
from level_parts import *

LABEL = 10
QUESTION = "There are 3 apples on the table. You take away 2. How many apples do you have?"
ANSWERS = [("Answer1", "1", False), ("Answer2", "2", True), ("Answer3", "3", False)]
WALL = "#fff8e1"
WOOD = "#a1887f"


def kitchen():
    apples = [glyph_sprite("Apple%d" % (i + 1), x, 0.25, 1.3, "🍎", order=5, collider=(1.2, 1.2))
              for i, x in enumerate((-1.6, 0, 1.6))]
    return holder("Kitchen", [
        sprite("Wall", 0, -1.2, 10.2, 6.6, rounded(40), color=WALL, order=-10),
        sprite("TableTop", 0, -0.6, 6.4, 0.4, rounded(10), color=WOOD, order=1),
        sprite("LegLeft", -2.6, -1.8, 0.35, 2.1, box(), color="#8d6e63", order=0),
        sprite("LegRight", 2.6, -1.8, 0.35, 2.1, box(), color="#8d6e63", order=0),
        glyph_sprite("Basket", 3.7, -2.9, 2.0, "🧺", order=3),
        glyph_sprite("Child", -3.9, -2.6, 2.2, "🧒", order=3),
    ] + apples)


def answers():
    return [answer_button(name, 200 + i * 340, 400, 260, 190, "Logic110",
                          "OnRightAnswer" if right else "OnWrongAnswer", caption, size=110)
            for i, (name, caption, right) in enumerate(ANSWERS)]


def question(label):
    card = question_card(label, QUESTION, y=1420, h=280, size=52)
    card["children"][0]["components"][0]["minSize"] = 40  # readable in the longest language too
    return card


def puzzle(label):
    script = {"type": "Logic110", "green": GREEN, "red": RED}
    return level([stretch("Puzzle", children=[badge(label), question(label)] + answers())],
        [kitchen(), holder("Level", [], components=[script])])
