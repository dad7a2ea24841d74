"""Level 85: a plane comes down exactly on the border between two countries; where do
they bury the survivors? Nowhere: survivors are alive. The right answer is
congratulated but opens no next level (Logic185); the others cost a heart.
"""
from level_parts import *

LABEL = 85
# (button, English caption, right?)
ANSWERS = [("AnswerA", "In country A", False), ("AnswerB", "In country B", False),
           ("AnswerBorder", "On the border", False), ("AnswerNowhere", "Nowhere", True)]


def country(name, x, colour, letter):
    return ui(name, x, 250, 440, 480, [image(colour, rounded(30), False)],
              [ui("Letter", 220, 380, 160, 120, [text(letter, 110, "#00000055")])])


def map_card():
    border = [ui("Dash%d" % (i + 1), 460, 30 + i * 62, 10, 38, [image(INK, box(), False)]) for i in range(8)]
    return ui("Map", 540, 1080, 960, 520, [image(WHITE, rounded(40, GREY, 3), False)], [
        country("CountryA", 240, "#ffe0b2", "A"), country("CountryB", 720, "#c8e6c9", "B")] + border + [
        ui("Plane", 460, 250, 200, 200, [image(WHITE, emoji("✈️"), False, True)]),
        ui("Smoke", 540, 330, 110, 110, [image(WHITE, emoji("💨"), False, True)]),
        ui("Tree", 150, 110, 110, 110, [image(WHITE, emoji("🌲"), False, True)]),
        ui("House", 820, 120, 110, 110, [image(WHITE, emoji("🏠"), False, True)]),
    ])


def answers():
    out = []
    for i, (name, caption, right) in enumerate(ANSWERS):
        row, col = divmod(i, 2)
        op = "OnRightAnswer" if right else "OnWrongAnswer"
        out.append(answer_button(name, 290 + col * 500, 620 - row * 200, 460, 170, "Logic185", op, caption,
                                 key=question_key(LABEL, "abcd"[i])))
    return out


def puzzle(label):
    return level([stretch("Puzzle", children=[
        badge(label),
        question_card(label, "A plane crashes exactly on the border between two countries. Where do they bury "
                             "the survivors?", y=1455, h=210, size=50),
        map_card()] + answers())],
        [holder("Level", [], components=[{"type": "Logic185"}])])
