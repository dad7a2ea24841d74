"""Shared parts of the chapter-2 answer-button levels (level_07.py ... level_100.py):
the question card, answer buttons with a word, a number or a picture, and the wiring of
a button to its level script on Canvas/Puzzle.

The screen from the top: the frame's bar (above y 1760), the level badge, the question
card, then the level's own buttons; the banner keeps the bottom 150 pixels, so nothing
that matters is placed below y 200. Every word comes from the localisation table
("Chapter2Q" + label and its parts, the hint "LevelH" + label).
"""
from scene_parts import *
from keypad_levels import GREY, PAPER, badge, click, localised, question_key

PUZZLE = "Canvas/Puzzle"
CARD_W = 960
MIN_TEXT = 40


def caption(name, x, y, w, h, key, english, size=56, color=INK):
    """A localised text that shrinks to fit its box, never below 40 pixels."""
    c = text(english, size, color, best_fit=True)
    c["minSize"] = MIN_TEXT
    return ui(name, x, y, w, h, [c, {"type": "LocalisedText", "key": key}])


def question(label, english, y=1380, h=300, part="", size=60):
    """The question card: the text of "Chapter2Q" + label (+ part) on a white card."""
    return ui("Question" + part.upper(), 540, y, CARD_W, h, [image(WHITE, rounded(40, GREY, 3), False)], [
        caption("Text", CARD_W / 2, h / 2, CARD_W - 60, h - 40, question_key(label, part), english, size)])


def level_call(script, operation, arg=None):
    return call(PUZZLE, script, operation, arg)


def answer(name, x, y, w, h, on_click, label=None, glyph=None, color=WHITE, outline=BLUE, size=64,
           interactable=True, extra=None):
    """An answer button. Its first child is its label (the components of word() or
    number()) when it has one, else the picture; a script that colours the label colours
    its text."""
    b = button([click()] + on_click)
    if not interactable:
        b["interactable"] = False
    children = []
    if label is not None:
        children.append(stretch("Label", label))
    if glyph is not None:
        icon = min(w, h) * 0.78
        children.append(ui("Icon", w / 2, h / 2, icon, icon, [image(WHITE, emoji(glyph), False, True)]))
    return ui(name, x, y, w, h, [image(color, rounded(32, outline, 5)), b] + (extra or []), children)


def word(english, key, size=60, color=INK):
    """A button label read from the localisation table."""
    c = text(english, size, color, best_fit=True)
    c["minSize"] = MIN_TEXT
    return [c, {"type": "LocalisedText", "key": key}]


def number(value, size=96, color=INK):
    return [text(value, size, color)]


def candle(name, x, bottom, wax_height, wax_colour, on_click, wax_width=90):
    """A burning candle standing on y = bottom, the whole of it a button; its flame is
    the child "Flame"."""
    w, h = 150, wax_height + 150
    b = answer(name, x, bottom + h / 2, w, h, on_click, color=CLEAR, outline=None)
    b["children"] = [
        ui("Wax", w / 2, wax_height / 2, wax_width, wax_height, [image(wax_colour, rounded(14, INK, 3), False)]),
        ui("Wick", w / 2, wax_height + 14, 8, 28, [image(INK, box(), False)]),
        ui("Flame", w / 2, wax_height + 75, 100, 100, [image(WHITE, emoji("🔥"), False, True)]),
    ]
    return b


def level_content(label, behaviour, children):
    """The level's canvas content: its script on Canvas/Puzzle, the badge and the rest."""
    content = stretch("Puzzle", [behaviour], [badge(label)] + children)
    return {"canvas": [content], "world": [], "cameraZ": -10}
