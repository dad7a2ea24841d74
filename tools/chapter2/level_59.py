"""Level 59 (Logic159): "Tidy up the room!" Socks, books, a pizza box and toys lie
everywhere; whatever the finger grabs is too heavy and only wobbles. Switch the light
off: in the dark the room looks perfectly tidy.

The switch is a body whose children are the lit room, its mess and the switch plate,
so a tap on the plate picks the switch and hiding it leaves the dark room. Every piece
of mess is a body of its own, so grabbing it picks the piece, not the switch.
"""
from drag_parts import *

LABELS = [59]
QUESTION = "Tidy up the room!"
DARK_ROOM = "#0d1426"
WALL = "#f4e1c1"
FLOOR = "#b98b5e"
MESS = [("Socks", -1.6, -2.7, 0.8, "🧦"), ("Books", 0.2, -2.8, 0.95, "📚"), ("Pizza", 1.7, -2.55, 0.9, "🍕"),
        ("Shirt", -0.7, -1.55, 0.95, "👕"), ("Bear", 1.1, -1.5, 0.9, "🧸"), ("Can", -1.9, -1.4, 0.6, "🥤"),
        ("Ball", 0.0, -0.4, 0.7, "⚽"), ("Shoe", 1.45, -0.45, 0.7, "👟")]


def kinematic():
    return {"type": "Rigidbody2D", "bodyType": "Kinematic"}


def mess():
    return [thing(name, x, y, size, glyph, 5, [kinematic(), circle_collider(size * 0.45)])
            for name, x, y, size, glyph in MESS]


def lit_room():
    return [
        shape("Wall", 0, -0.75, 5.6, 5.6, box(), WALL, -20),
        shape("Floor", 0, -2.6, 5.6, 1.9, box(), FLOOR, -19),
        shape("Window", -1.3, 0.9, 1.3, 1.1, rounded(0.1, "#8d6e63", 6), "#bde3f7", -18),
        thing("Bed", 0.9, 0.55, 1.5, "🛏️", -17),
        shape("Plate", 2.2, 0.0, 0.42, 0.66, rounded(0.08, "#93a1a1", 3), WHITE, 2, children=[
            shape("Toggle", 0, 0.09, 0.14, 0.24, rounded(0.04), "#586e75", 3)]),
        {"name": "Reach", "position": [2.2, 0.0, 0], "components": [box_collider(0.75, 0.95)]},
    ]


def world():
    return [
        shape("Dark", 0, -0.75, 5.6, 5.6, box(), DARK_ROOM, -30, children=[
            thing("Moon", -1.3, 0.9, 0.6, "🌙", -29), thing("Eyes", 0.2, -1.6, 0.6, "👀", -29)]),
        {"name": "Level", "components": [{"type": "Logic159"}], "children": [
            {"name": "Switch", "position": [0, 0, 0], "components": [kinematic()], "children": lit_room() + mess()},
        ]},
    ]


def puzzle(label):
    return level(label, QUESTION, world())
