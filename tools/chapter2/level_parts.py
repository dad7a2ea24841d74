"""Pieces shared by the chapter-2 levels whose puzzles stand in files of their own
(level_NN.py): the level badge, the question card, texts from the localisation table,
and the world's sprites and colliders.

The screen from the top: the frame's bar (above y 1760), the badge (y 1650), the
question card (y 1400 to 1560), then the puzzle down to y 200; the banner keeps the
bottom 150 pixels. The camera sees world (0, 0) at the screen's centre, 100 pixels to a
unit, so world y = (screen y - 960) / 100; the level canvas draws over the world.
"""
from scene_parts import *

GREY = "#93a1a1"
PAPER = "#eee8d5"
PUZZLE = "Canvas/Puzzle"
CAMERA_Z = -10
CARD_Y, CARD_H = 1470, 190


def question_key(label, part=""):
    return "Chapter2Q%d%s" % (label, part)


def localised(name, x, y, w, h, key, english, size=56, color=INK):
    return ui(name, x, y, w, h, [text(english, size, color, best_fit=True), {"type": "LocalisedText", "key": key}])


def badge(label):
    return ui("Badge", 540, 1650, 170, 170, [image(BLUE, circle(), False)],
              [stretch("Label", [text(str(label), 76, WHITE)])])


def question_card(label, english, y=CARD_Y, h=CARD_H, size=56):
    return ui("Question", 540, y, 960, h, [image(WHITE, rounded(40, GREY, 3), False)], [
        localised("Text", 480, h / 2, 900, h - 30, question_key(label), english, size),
    ])


def click():
    return call("Sfx", "AudioSource", "PlayOneShot", "click")


def sprite(name, x, y, w, h, look, color=WHITE, order=0, children=None, active=True, collider=None, z=0):
    """A world object drawn by the camera: `look` is a sprite (emoji, shape); a
    collider size (w, h) makes it pickable by the finger."""
    components = [{"type": "SpriteRenderer", "sprite": look, "color": color, "size": [w, h], "sortingOrder": order}]
    if collider:
        components.append({"type": "BoxCollider2D", "size": list(collider)})
    o = {"name": name, "position": [x, y, z], "components": components}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def glyph_sprite(name, x, y, size, glyph, order=0, **kw):
    return sprite(name, x, y, size, size, emoji(glyph), order=order, **kw)


def holder(name, children, x=0, y=0, components=None):
    o = {"name": name, "position": [x, y, 0], "children": children}
    if components:
        o["components"] = components
    return o


def level(canvas, world=(), camera_z=CAMERA_Z):
    return {"canvas": canvas, "world": list(world), "cameraZ": camera_z}


def answer_button(name, x, y, w, h, script, operation, label=None, key=None, glyph=None, color=WHITE, size=48):
    """A button bound to a right or wrong answer of the level's script: a caption from
    the localisation table (key), a fixed caption (label) or a picture (glyph)."""
    if glyph:
        content = [ui("Label", w / 2, h / 2, h * 0.7, h * 0.7, [image(WHITE, emoji(glyph), False, True)])]
    elif key:
        content = [stretch("Label", [text(label, size, INK), {"type": "LocalisedText", "key": key}])]
    else:
        content = [stretch("Label", [text(label, size, INK)])]
    return ui(name, x, y, w, h, [image(color, rounded(32, GREY, 4)),
                                 button([click(), call("Level", script, operation)])], content)
