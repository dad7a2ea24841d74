"""Level 15: get to the other side of the street. The pedestrian light shows red, and
the walking button sleeps; running or riding across is a wrong try. After 10 seconds the
light turns green and the walker wakes up: pressed, he crosses (Logic115)."""
from answer_buttons import *

LABEL = 15
SCRIPT = "Logic115"
WAKE = 10
LIT_RED, DARK_RED, LIT_GREEN, DARK_GREEN = "#ff3b30", "#4a1a1a", "#34c759", "#163a22"


def keys(*kv):
    return [{"time": t, "value": v} for t, v in kv]


def light():
    """The pedestrian light: red for 10 seconds, then green (its own animator)."""
    switch = WAKE - 0.02
    return ui("Light", 860, 330, 150, 270, [
        image("#2b2b2b", rounded(28), False),
        {"type": "Animator", "defaultState": "Red", "states": [
            {"name": "Red", "length": WAKE, "tracks": [
                {"path": "RedLamp", "property": "color", "keys": keys((0, LIT_RED), (switch, LIT_RED), (WAKE, DARK_RED))},
                {"path": "GreenLamp", "property": "color",
                 "keys": keys((0, DARK_GREEN), (switch, DARK_GREEN), (WAKE, LIT_GREEN))}]}]},
    ], [
        ui("RedLamp", 75, 195, 100, 100, [image(LIT_RED, circle(), False)]),
        ui("GreenLamp", 75, 75, 100, 100, [image(DARK_GREEN, circle(), False)]),
    ])


def street():
    stripes = [ui("Stripe%d" % (i + 1), 150 + i * 110, 110, 60, 200, [image(WHITE, box(), False)]) for i in range(7)]
    walker = picture("Walker", 90, 250, 170, "🚶")
    walker_moves = {"type": "Animator", "defaultState": "Wait",
                    "parameters": [{"name": "Right", "value": False}],
                    "states": [
                        {"name": "Wait", "loop": True, "length": 1, "tracks": [
                            {"path": "Walker", "property": "anchoredPosition",
                             "keys": keys((0, [90, 250]), (0.5, [90, 262]), (1, [90, 250]))}]},
                        {"name": "Cross", "length": 1.6, "tracks": [
                            {"path": "Walker", "property": "anchoredPosition",
                             "keys": keys((0, [90, 250]), (0.3, [90, 110]), (1.3, [860, 110]), (1.6, [860, 40]))}]}],
                    "transitions": [{"from": "Wait", "to": "Cross",
                                     "conditions": [{"parameter": "Right", "value": True}]}]}
    return ui("Street", 540, 960, 960, 420, [image("#93a1a1", rounded(30), False), walker_moves],
              [ui("Road", 480, 110, 960, 220, [image("#586e75", box(), False)])] + stripes + [light(), walker])


def puzzle(label):
    buttons = [
        answer("Run", 230, 520, 260, 260, [level_call(SCRIPT, "Wrong")], glyph="🏃"),
        answer("Walk", 540, 520, 260, 260, [level_call(SCRIPT, "Select")], glyph="🚶", color="#e8f6ee", outline=GREEN),
        answer("Scooter", 850, 520, 260, 260, [level_call(SCRIPT, "Wrong")], glyph="🛴"),
    ]
    behaviour = {"type": SCRIPT, "anim": PUZZLE + "/Street", "button": PUZZLE + "/Buttons/Walk"}
    return level_content(label, behaviour, [
        question(label, "Get to the other side of the street.", y=1420, h=240),
        street(),
        ui("Buttons", 0, 0, 0, 0, children=buttons),
    ])
