"""Level 89: look closely at a picture of a garden full of animals and remember it, then
press the button. The content slides to a second screen (Logic189), which asks not
about the animals but about the picture on the button just pressed: a pointing hand.
"""
from level_parts import *

LABEL = 89
SECOND_SCREEN_X = 1608
NEXT_GLYPH = "👉"
# (button, picture, right?)
ANSWERS = [("AnswerPlay", "▶️", False), ("AnswerHand", NEXT_GLYPH, True),
           ("AnswerArrow", "➡️", False), ("AnswerLeftHand", "👈", False)]


def garden():
    animals = [("Cat1", 170, 420, "🐈"), ("Cat2", 480, 300, "🐈"), ("Cat3", 800, 430, "🐈"),
               ("Dog1", 300, 130, "🐕"), ("Dog2", 660, 140, "🐕"), ("Bird", 560, 520, "🐦"),
               ("Tree", 100, 160, "🌳"), ("Flower", 860, 150, "🌷")]
    return ui("Garden", 480, 330, 960, 660, [image("#dcedc8", rounded(40, GREY, 3), False)],
              [ui(name, x, y, 150, 150, [image(WHITE, emoji(glyph), False, True)]) for name, x, y, glyph in animals])


def first_screen(label):
    return ui("First", 540, 860, 1080, 1100, children=[
        localised("Text", 540, 1010, 940, 150, question_key(label), "Look closely at this picture and remember it, "
                  "then press the button.", 54),
        ui("Picture", 540, 560, 960, 660, children=[garden()]),
    ])


def second_screen(label):
    answers = [answer_button(name, 290 + (i % 2) * 500, 760 - (i // 2) * 330, 300, 280, "Logic189",
                             "OnRight" if right else "OnWrong", glyph=glyph)
               for i, (name, glyph, right) in enumerate(ANSWERS)]
    return ui("Second", 540 + SECOND_SCREEN_X, 860, 1080, 1100, children=[
        ui("Question", 540, 1010, 960, 190, [image(WHITE, rounded(40, GREY, 3), False)], [
            localised("Text", 480, 95, 900, 160, question_key(label, "b"),
                      "Which picture was on the button you just pressed?", 56)]),
    ] + [dict(a, rect=dict(a["rect"], anchoredPosition=[a["rect"]["anchoredPosition"][0],
                                                         a["rect"]["anchoredPosition"][1] - 250])) for a in answers])


def next_button():
    return ui("NextButton", 540, 270, 260, 180, [image(BLUE, rounded(40)),
                                                  button([click(), call("Level", "Logic189", "OnNext")])],
              [ui("Icon", 130, 90, 120, 120, [image(WHITE, emoji(NEXT_GLYPH), False, True)])])


def puzzle(label):
    script = {"type": "Logic189", "Parent": PUZZLE + "/Content", "second": PUZZLE + "/NextButton"}
    content = ui("Content", 540, 960, 1080, 1920, children=[first_screen(label), second_screen(label)])
    return level([stretch("Puzzle", children=[badge(label), content, next_button()])],
                 [holder("Level", [], components=[script])])
