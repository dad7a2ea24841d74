"""Level 45: what is inside the smallest doll? Four nesting dolls, each opened by
spreading two fingers on the screen (about a hand's width of spreading for each); the
key in the last one is the answer. Pressing it before all four are open is a wrong try
like any other answer (Logic145)."""
from answer_buttons import *

LABEL = 45
SCRIPT = "Logic145"
STAGE_Y = 930
# name, body colour, width, height; outermost first
DOLLS = [("Doll1", "#d64545", 400, 540), ("Doll2", "#268bd2", 300, 405), ("Doll3", "#2e9e5b", 215, 290),
         ("Doll4", "#ffb300", 150, 200)]
ANSWERS = [("Key", "🔑", True), ("Ring", "💍", False), ("Sweet", "🍬", False), ("Coin", "🪙", False)]


def keys(*kv):
    return [{"time": t, "value": v} for t, v in kv]


def doll(name, colour, w, h):
    top_h, bottom_h = h * 0.5, h * 0.55
    top_y = h - top_h / 2
    opening = {"type": "Animator", "defaultState": "Shut", "states": [
        {"name": "Shut", "loop": True, "length": 1},
        {"name": "Doll", "length": 0.7, "tracks": [
            {"path": "Top", "property": "anchoredPosition", "keys": keys((0, [w / 2, top_y]), (0.7, [w / 2, top_y + h * 0.35]))},
            {"path": "Top", "property": "alpha", "keys": keys((0, 1), (0.3, 1), (0.6, 0))},
            {"path": "Top/Face", "property": "alpha", "keys": keys((0, 1), (0.3, 1), (0.6, 0))},
            {"path": "Bottom", "property": "alpha", "keys": keys((0, 1), (0.3, 1), (0.6, 0))}]}]}
    face = min(w, h) * 0.42
    return ui(name, 540, STAGE_Y, w, h, [opening], [
        ui("Bottom", w / 2, bottom_h / 2, w, bottom_h, [image(colour, rounded(w * 0.4, INK, 4), False)]),
        ui("Top", w / 2, top_y, w * 0.86, top_h, [image(colour, rounded(w * 0.38, INK, 4), False)], [
            ui("Face", w * 0.43, top_h * 0.52, face, face, [image(WHITE, emoji("😊"), False, True)])]),
    ])


def answer_button(i, name, glyph, right):
    op = "OnRight" if right else "OnWrong"
    return answer(name, 180 + i * 240, 400, 210, 210, [level_call(SCRIPT, op)], label=number(glyph, 110), outline=GREY)


def puzzle(label):
    # Innermost drawn first, so each doll hides the ones inside it.
    dolls = [doll(*d) for d in reversed(DOLLS)]
    treasure = picture("Treasure", 540, STAGE_Y - 10, 80, "🔑")
    behaviour = {"type": SCRIPT}
    for field, (name, _, _, _) in zip(["anim", "anim1", "anim2", "anim3"], DOLLS):
        behaviour[field] = PUZZLE + "/Dolls/" + name
    return level_content(label, behaviour, [
        question(label, "What is inside the smallest doll?", y=1450, h=200),
        ui("Dolls", 0, 0, 0, 0, children=[treasure] + dolls),
        ui("Answers", 0, 0, 0, 0, children=[answer_button(i, *a) for i, a in enumerate(ANSWERS)]),
    ])
