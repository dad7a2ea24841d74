"""Level 81: "Pop everything!" Three balloons and three basketballs float in the gym, and
a knife lies on the floor. The knife pops the balloons, but the balls are too hard: two
fingers must squeeze each ball smaller first (below 1.3 of its size in some way), and
once two balls are gone the third gives in at any size (Logic181, on the knife).
"""
from level_parts import *
from level_80 import balloon, popping

LABEL = 81
BALL_SCALE = 1.6
BALLS = [(-3.0, 1.5), (0.0, 2.2), (3.0, 1.2)]
BALLOONS = [(-2.2, -1.6), (0.8, -0.6), (3.3, -2.4)]
BALLOON_COLOURS = ["#e53935", "#1e88e5", "#fdd835"]


def gym():
    return holder("Gym", [
        sprite("Wall", 0, -1.6, 9.8, 11.6, rounded(40), color="#ffe0b2", order=-10),
        sprite("Floor", 0, -6.5, 9.8, 1.8, rounded(40), color="#d7a86e", order=-9),
        sprite("Line", 0, -6.0, 9.0, 0.08, box(), color=WHITE, order=-8),
        glyph_sprite("Medal", -4.0, 3.0, 1.1, "🏅", order=-8),
        glyph_sprite("Trophy", 4.1, 3.1, 1.0, "🏆", order=-8),
    ])


def basketball(i, x, y):
    still = {"path": "Picture", "property": "localPosition", "keys": [{"time": 0, "value": [0, 0]}]}
    b = {"name": "Ball%d" % (i + 1), "tag": "Basketball", "position": [x, y, 0], "scale": [BALL_SCALE] * 3,
         "components": popping(0.5, still, 0.2),
         "children": [
             {"name": "Picture", "position": [0, 0, 0], "children": [glyph_sprite("Skin", 0, 0, 1.0, "🏀", order=3)]},
             glyph_sprite("Burst", 0, 0, 1.0, "💥", order=9, active=False)]}
    return b


def knife():
    return {"name": "Knife", "position": [0.6, -5.4, 0], "rotation": [0, 0, 45],
            "components": [
                {"type": "SpriteRenderer", "sprite": emoji("🔪"), "size": [1.6, 1.6], "sortingOrder": 7},
                {"type": "BoxCollider2D", "size": [1.2, 1.2]},
                {"type": "Rigidbody2D", "gravityScale": 0, "linearDrag": 12, "angularDrag": 12, "freezeRotation": True},
                {"type": "Logic181", "Knife": "Knife", "Parent": "Things",
                 "ball1": "Things/Ball1", "ball2": "Things/Ball2", "ball3": "Things/Ball3"}]}


def puzzle(label):
    things = holder("Things", [basketball(i, x, y) for i, (x, y) in enumerate(BALLS)] +
                    [balloon(i, x, y, BALLOON_COLOURS[i], 0.2) for i, (x, y) in enumerate(BALLOONS)])
    return level([stretch("Puzzle", children=[badge(label), question_card(label, "Pop everything!")])],
                 [gym(), things, knife()])
