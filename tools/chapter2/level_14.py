"""Level 14: tap the five birds before the time runs out. The start button lifts the
cover and the question pops in; then the time bar waits 4 seconds and shrinks away over
the next 10 (Logic114). Five of the ten pictures fly but are no birds, and three of the
five birds cannot fly: hen, penguin and turkey count, the bat and the plane do not."""
from answer_buttons import *

LABEL = 14
SCRIPT = "Logic114"
QUESTION = "Tap the five birds before the time runs out!"
# name, picture, bird; in their places on the board, row by row
PICTURES = [("Bat", "🦇", False), ("Hen", "🐔", True), ("Butterfly", "🦋", False), ("Penguin", "🐧", True),
            ("Plane", "✈️", False), ("Owl", "🦉", True), ("Kite", "🪁", False), ("Flamingo", "🦩", True),
            ("Bee", "🐝", False), ("Turkey", "🦃", True)]
BOARD = PUZZLE + "/Board/"
BAR_LEFT, BAR_Y, BAR_SCALE = 140, 1130, 8  # the bar's 100 units stand for 800 pixels


def picture_button(i, name, glyph, bird):
    row, col = divmod(i, 5)
    on_click = [level_call(SCRIPT, "O", {"object": BOARD + name})] if bird else [level_call(SCRIPT, "Q")]
    return answer(name, 140 + col * 200, 900 - row * 220, 180, 190, on_click, glyph=glyph, outline=GREY)


def time_bar():
    bar = {"name": "Bar", "scale": [BAR_SCALE, 0.4, 1],
           "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0.5],
                    "anchoredPosition": [BAR_LEFT, BAR_Y], "size": [100, 100]},
           "components": [image(GREEN, rounded(6), False)]}
    track = ui("Track", 540, BAR_Y, 100 * BAR_SCALE + 16, 56, [image(PAPER, rounded(24, GREY, 3), False)])
    return [track, bar, picture("Clock", 70, BAR_Y, 80, "⏱️")]


def text_pop():
    """The question's text pops in once the cover is lifted (the state "Text")."""
    keys = lambda *kv: [{"time": t, "value": v} for t, v in kv]
    return {"type": "Animator", "defaultState": "Text", "states": [
        {"name": "Text", "length": 0.8, "tracks": [
            {"path": "Text", "property": "localScale", "keys": keys((0, 0.2), (0.5, 1.12), (0.8, 1))},
            {"path": "Text", "property": "alpha", "keys": keys((0, 0), (0.4, 1))}]}]}


def cover():
    start = answer("Start", 540, 900, 300, 300, [level_call(SCRIPT, "Play", {"object": PUZZLE + "/Cover"})],
                   glyph="▶️", color=YELLOW, outline=INK)
    return ui("Cover", 540, 1010, 1020, 1080, [image(CREAM, rounded(40, GREY, 3))], [
        ui("Start", 510, 540, 300, 300, start["components"], start["children"]),
        picture("Birds", 510, 860, 150, "🐦")])


def puzzle(label):
    q = question(label, QUESTION)
    q["components"].append(text_pop())
    board = ui("Board", 0, 0, 0, 0, children=[picture_button(i, *p) for i, p in enumerate(PICTURES)])
    behaviour = {"type": SCRIPT, "anim": PUZZLE + "/Question", "image": PUZZLE + "/Bar"}
    return level_content(label, behaviour, [q] + time_bar() + [board, cover()])
