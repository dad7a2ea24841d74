"""Level 53 (Logic153): "Turn the light on." A dark room; the switch on the wall clicks
but lights nothing. The lamp hangs from the ceiling on a pull chord: pull the knob
down until it catches and let go; it springs back and the light comes on.

The chord is the knob and a long cord above it, whose top hides behind the lamp's
shade and the question card however far the knob is pulled.
"""
from drag_parts import *

LABELS = [53]
QUESTION = "Turn the light on."
DARK_WALL = "#1b2333"
LIT_WALL = "#fff3c4"
FLOOR = "#8d6e63"
LAMP_Y = 1.35
CORD = "#5d4037"


def furniture(order):
    return [
        shape("Floor", 0, -3.05, 5.6, 1.0, box(), FLOOR, order - 1),
        thing("Sofa", -1.2, -2.35, 1.9, "🛋️", order),
        thing("Cat", -0.7, -2.2, 0.7, "🐈", order + 1),
        thing("Plant", 1.9, -2.3, 1.1, "🪴", order),
        thing("Book", 1.0, -2.65, 0.6, "📖", order),
        thing("Picture", -1.4, 0.2, 1.0, "🖼️", order),
    ]


def room():
    return [
        shape("Wall", 0, -0.75, 5.6, 5.6, box(), DARK_WALL, -20),
        group("Furniture", furniture(-10)),
        shape("Dark", 0, -0.75, 5.6, 5.6, box(), "#0b1020b0", -5),
        group("Light", [
            shape("Wall", 0, -0.75, 5.6, 5.6, box(), LIT_WALL, 1),
            shape("Glow", 0, LAMP_Y - 0.4, 2.6, 2.6, circle(), "#ffe08a90", 2),
            group("Furniture", furniture(5)),
        ], active=False),
        # The wall switch is only a picture: it clicks nowhere.
        shape("Switch", 2.1, 0.1, 0.45, 0.7, rounded(8, GREY, 3), WHITE, 12, children=[
            shape("Toggle", 0, 0.1, 0.14, 0.26, rounded(4), GREY, 13)]),
    ]


def chord():
    cord_length = 3.5
    return {"name": "Chord", "position": [0, -1.336, 0], "components": [
        sprite(circle(), [0.42, 0.42], "#d7a13b", 21),
        box_collider(0.7, 1.1),
    ], "children": [
        shape("Cord", 0, cord_length / 2, 0.06, cord_length, box(), CORD, 20),
        shape("Ring", 0, 0.05, 0.2, 0.2, circle(), "#b07d24", 22),
    ]}


def lamp():
    return group("Lamp", [
        shape("Shade", 0, 0, 1.5, 1.0, {"shape": "polygon", "points": [[0.25, 1], [0.75, 1], [1, 0], [0, 0]]},
              "#e76f51", 24),
        shape("Bulb", 0, -0.5, 0.5, 0.4, circle(), "#fff8e1", 23),
    ], 0, LAMP_Y)


def world():
    return [{"name": "Level", "components": [
        {"type": "Logic153", "Chord": "Level/Chord", "maskSprite": "Level/Light"},
    ], "children": room() + [chord(), lamp()]}]


def puzzle(label):
    return level(label, QUESTION, world())
