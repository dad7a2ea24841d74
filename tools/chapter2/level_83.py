"""Level 83: "Pop every balloon except the first red one!" Ten balloons rise one by one
from below, two seconds apart. Tapping the first red one costs a heart; the red ones
after it are ordinary balloons and may be popped, and should be: three seconds after the
last launch every ordinary balloon that got away costs a heart (Logic183BallonSpawner).
The red ordinary balloon is the last template and only flies after the first red one.
"""
from level_parts import *
from level_80 import bob, popping

LABEL = 83
ORDINARY = ["#1e88e5", "#43a047", "#fdd835", "#8e24aa", "#e53935"]  # the red one last
TEMPLATE = "chapter2/levels/Balloon83_%d"
FIRST_RED = "chapter2/levels/FirstRed83"


def balloon(name, tag, colour, parameter):
    return {"name": name, "tag": tag, "components": [
        {"type": "Rigidbody2D", "gravityScale": 0}] + popping(0.75, bob(0), 0.25, parameter, trigger=True),
        "children": [
            sprite("String", 0.05, -1.4, 0.05, 1.2, box(), color="#607d8b", order=2),
            {"name": "Picture", "position": [0, 0, 0], "children": [
                sprite("Skin", 0, 0.1, 1.3, 1.6, {"shape": "ellipse"}, color=colour, order=3),
                sprite("Shine", -0.3, 0.45, 0.3, 0.45, {"shape": "ellipse"}, color="#ffffff90", order=4),
                sprite("Knot", 0, -0.75, 0.25, 0.2, {"shape": "circle"}, color=colour, order=3)]},
            glyph_sprite("Burst", 0, 0, 1.6, "💥", order=9, active=False),
        ]}


TEMPLATES = dict([(TEMPLATE % i, balloon("Balloon", "Ballon", c, "Pop")) for i, c in enumerate(ORDINARY)] +
                 [(FIRST_RED, balloon("RedBalloon", "FirstRed", "#e53935", "Pop"))])


def fairground():
    return holder("Fair", [
        sprite("Sky", 0, -1.6, 9.8, 11.6, rounded(40), color="#e1f5fe", order=-10),
        glyph_sprite("Tent", -3.3, -5.4, 2.4, "🎪", order=-8),
        glyph_sprite("Wheel", 3.4, -5.0, 2.8, "🎡", order=-8),
        glyph_sprite("Sun", 3.8, 3.1, 1.1, "☀️", order=-9),
    ])


def puzzle(label):
    script = {"type": "Logic183BallonSpawner", "Ballon": [TEMPLATE % i for i in range(len(ORDINARY))],
              "RedBallon": FIRST_RED}
    return level([stretch("Puzzle", children=[
        badge(label), question_card(label, "Pop every balloon except the first red one!")])],
        [fairground(), holder("Level", [], components=[script])])
