"""Shared pieces of the chapter-2 drag-and-place levels (level_NN.py beside this file).

These levels are pictures in the 2D world that the finger grabs through the level
script's pointer pick. Their camera shows 200 reference pixels to a world unit with
world (0, 0) at the screen's centre: x runs from -2.7 to 2.7, y from -4.8 to 4.8. The
frame's top bar covers y above 4.0 and the banner y below -4.05, so the pictures stay
between y 3.9 and -3.9; the level badge and the question card take the top of that
(above y 2.2), the puzzle the rest.

Every word comes from the localisation table: the question "Chapter2Q" + label
(question_key) and the hint "LevelH" + label, which the frame shows.
"""
from scene_parts import *

CAMERA_Z = -10
CAMERA_SIZE = 4.8
PIXELS_PER_UNIT = 200
GREY = "#93a1a1"
SKY = "#9fd8f5"
NIGHT = "#13224a"
GRASS = "#7cc56b"


def question_key(label, part=""):
    return "Chapter2Q%d%s" % (label, part)


def screen_of(x, y):
    """The reference-screen pixel of a world point."""
    return 540 + x * PIXELS_PER_UNIT, 960 + y * PIXELS_PER_UNIT


def badge(label):
    return ui("Badge", 540, 1650, 150, 150, [image(BLUE, circle(), False)],
              [stretch("Label", [text(str(label), 70, WHITE)])])


def question(label, english, y=1440, h=200):
    words = text(english, 54, INK, best_fit=True)
    words["minSize"] = 40  # readable on a phone in the longest language too
    return ui("Question", 540, y, 980, h, [image(WHITE, rounded(40, GREY, 3), False)], [
        ui("Text", 490, h / 2, 920, h - 30, [words, {"type": "LocalisedText", "key": question_key(label)}]),
    ])


def canvas(label, english, extra=None):
    return [stretch("Puzzle", children=[badge(label), question(label, english)] + (extra or []))]


def sprite(sprite_value, size, color=WHITE, order=0):
    return {"type": "SpriteRenderer", "sprite": sprite_value, "color": color, "size": size, "sortingOrder": order}


def thing(name, x, y, size, glyph, order=0, components=None, children=None, active=True, z=0, turn=None):
    """An emoji picture in the world, `size` world units square."""
    o = {"name": name, "position": [x, y, z], "components": [sprite(emoji(glyph), [size, size], WHITE, order)]
         + (components or [])}
    if turn is not None:
        o["rotation"] = turn
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def shape(name, x, y, w, h, sprite_value, color, order=-10, components=None, children=None, active=True, z=0):
    o = {"name": name, "position": [x, y, z], "components": [sprite(sprite_value, [w, h], color, order)]
         + (components or [])}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def group(name, children, x=0, y=0, active=True, components=None):
    o = {"name": name, "position": [x, y, 0], "children": children}
    if components:
        o["components"] = components
    if not active:
        o["active"] = False
    return o


def circle_collider(radius):
    return {"type": "CircleCollider2D", "radius": radius}


def box_collider(w, h):
    return {"type": "BoxCollider2D", "size": [w, h]}


def level(label, english, world, extra_canvas=None):
    """The parts make_scenes.py puts into the level's scene."""
    return {"canvas": canvas(label, english, extra_canvas), "world": world, "cameraZ": CAMERA_Z,
            "cameraSize": CAMERA_SIZE}
