"""Level 75: "The cat is hungry. Take it to the mouse!" A room seen from above: the cat
by the door, the mouse at its hole in the far corner behind the sofa. The direction pad
has only three keys (left, right, down); its up key has fallen off and lies crooked on
the floor beside it. Held, a key walks the cat a step every fifth of a second
(Logic175); going round the sofa needs the fallen key.
"""
from level_parts import *

LABEL = 75
FLOOR = "#d7ccc8"
WALL = "#6d4c41"
# The room inside its walls, in world units.
LEFT, RIGHT, BOTTOM, TOP = -4.6, 4.6, -3.2, 3.7
CAT_RADIUS = 0.45
CAT_START = (-3.4, -2.4)
# The mouse waits where the cat stops against both walls of the far corner.
MOUSE = (RIGHT - CAT_RADIUS, TOP - CAT_RADIUS)
SOFA = (1.5, 0.9, 6.2, 1.3)  # centre x, y, width, height: from the right wall inwards
PAD_X, PAD_Y, KEY = 540, 380, 140


def wall(name, x, y, w, h):
    return sprite(name, x, y, w, h, box(), color=WALL, order=-8, collider=(w, h))


def room():
    thick = 0.4
    mid_x, mid_y = (LEFT + RIGHT) / 2, (BOTTOM + TOP) / 2
    width, height = RIGHT - LEFT, TOP - BOTTOM
    sx, sy, sw, sh = SOFA
    return holder("Room", [
        sprite("Floor", mid_x, mid_y, width, height, box(), color=FLOOR, order=-10),
        sprite("Rug", -1.2, -1.6, 3.4, 2.2, rounded(60, "#8e24aa", 8), color="#ce93d8", order=-9),
        wall("WallLeft", LEFT - thick / 2, mid_y, thick, height + 2 * thick),
        wall("WallRight", RIGHT + thick / 2, mid_y, thick, height + 2 * thick),
        wall("WallBottom", mid_x, BOTTOM - thick / 2, width, thick),
        wall("WallTop", mid_x, TOP + thick / 2, width, thick),
        sprite("Door", -3.4, BOTTOM - thick / 2, 1.4, thick, box(), color="#a1887f", order=-7),
        sprite("Hole", MOUSE[0] + 0.2, TOP - 0.1, 0.7, 0.35, rounded(20), color="#212121", order=-6),
        sprite("Sofa", sx, sy, sw, sh, rounded(30, "#1565c0", 8), color="#42a5f5", order=-5, collider=(sw, sh),
               children=[glyph_sprite("Cushion", -1.8, 0, 0.9, "🟦", order=-4),
                         glyph_sprite("Cushion1", 1.8, 0, 0.9, "🟦", order=-4)]),
        glyph_sprite("Plant", -3.9, 3.3, 1.1, "🪴", order=-4),
        glyph_sprite("Bowl", 3.8, -2.6, 0.9, "🥣", order=-4),
        glyph_sprite("Ball", 0.9, -2.4, 0.6, "🧶", order=-4),
    ])


def walk_animator():
    # A little trot of the picture each step; the cat itself is moved by its body.
    bob = {"path": "Picture", "property": "localPosition",
           "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.1, "value": [0, 0.08]}, {"time": 0.2, "value": [0, 0]}]}
    rest = {"path": "Picture", "property": "localPosition", "keys": [{"time": 0, "value": [0, 0]}]}
    return {"type": "Animator", "defaultState": "Idle",
            "states": [{"name": "Idle", "loop": True, "length": 1, "tracks": [rest]},
                       {"name": "Walk", "length": 0.2, "tracks": [bob]}],
            "transitions": [{"from": "Walk", "to": "Idle", "hasExitTime": True, "exitTime": 1}]}


def cat():
    return {"name": "Cat", "position": [CAT_START[0], CAT_START[1], 0],
            "components": [{"type": "CircleCollider2D", "radius": CAT_RADIUS},
                           {"type": "Rigidbody2D", "gravityScale": 0, "mass": 0.02, "linearDrag": 5,
                            "freezeRotation": True},
                           walk_animator()],
            "children": [glyph_sprite("Picture", 0, 0, 1.1, "🐈", order=3)]}


def mouse():
    return glyph_sprite("Mouse", MOUSE[0], MOUSE[1], 0.9, "🐁", order=2)


def key(name, x, y, glyph, turn=0):
    k = ui(name, x, y, KEY, KEY, [image(WHITE, rounded(30, GREY, 4)), button([click()])],
           [ui("Arrow", KEY / 2, KEY / 2, 100, 100, [image(WHITE, emoji(glyph), False, True)])])
    if turn:
        k["rotation"] = [0, 0, turn]
    return k


def pad():
    step = KEY + 10
    return ui("Pad", PAD_X, PAD_Y, 3 * step + 20, 3 * step + 20, [image("#00000000", box(), False)], [
        # Where the up key belongs: only its outline is left.
        ui("Gap", 1.5 * step + 10, 2.5 * step + 10, KEY, KEY, [image("#00000018", rounded(30, GREY, 4), False)]),
        key("Button", 0.5 * step + 10, 1.5 * step + 10, "⬅️"),
        key("Button (1)", 2.5 * step + 10, 1.5 * step + 10, "➡️"),
        key("Button (3)", 1.5 * step + 10, 0.5 * step + 10, "⬇️"),
    ])


def puzzle(label):
    script = {"type": "Logic175", "Cat": "Cat", "Anim": "Cat", "Mouse": "Mouse"}
    return level([stretch("Puzzle", children=[
        badge(label), question_card(label, "The cat is hungry. Take it to the mouse!"), pad(),
        # Fallen off the pad, it still works.
        key("Button (2)", 880, 290, "⬆️", turn=-24)])],
        [room(), mouse(), cat(), holder("Level", [], components=[script])])
