"""Level 57: "Burn everything!" A torch hangs on the wall of a living room with a teddy
and a sofa. Carried by the finger it sets alight whatever it touches, and the teddy and
the sofa burn without ending anything: taken literally, the thing to burn is the word
"everything" in the question itself (Logic157, on the torch).
"""
from level_parts import *

LABEL = 57
WALL = "#f6e7c8"
BOARDS = "#a1887f"
FLOOR_TOP = -5.8
# Over the question card, reaching a little below it.
CARD_TRIGGER_Y, CARD_TRIGGER_H = 5.1, 1.9


def trigger(name, tag, x, y, w, h, children=None):
    o = {"name": name, "tag": tag, "position": [x, y, 0],
         "components": [{"type": "BoxCollider2D", "size": [w, h], "isTrigger": True}]}
    if children:
        o["children"] = children
    return o


def solid(name, x, y, w, h):
    return {"name": name, "position": [x, y, 0], "components": [{"type": "BoxCollider2D", "size": [w, h]}]}


def flame(name, x, y, size, order=8):
    return glyph_sprite(name, x, y, size, "🔥", order=order, active=False)


def room():
    return holder("Room", [
        sprite("Wall", 0, -1.7, 9.8, 11.4, rounded(40), color=WALL, order=-10),
        sprite("Boards", 0, -6.6, 9.8, 1.6, rounded(40), color=BOARDS, order=-9),
        glyph_sprite("Picture", -2.6, 1.6, 1.8, "🖼️", order=-8),
        glyph_sprite("Window", 0.8, 1.8, 1.8, "🪟", order=-8),
        glyph_sprite("Plant", 4.1, -4.9, 1.6, "🪴", order=1),
        sprite("Bracket", 3.9, -0.6, 0.9, 0.3, rounded(6), color="#5d4037", order=1),
        solid("Floor", 0, FLOOR_TOP - 0.8, 11, 1.6),
        solid("LeftWall", -5.3, -1.5, 0.6, 12),
        solid("RightWall", 5.3, -1.5, 0.6, 12),
        # The triggers sit above a torch lying on the floor, so it can always be taken again.
        trigger("Teddy", "Teddy", -3.3, -4.6, 1.6, 1.4, [
            glyph_sprite("Bear", 0, -0.3, 1.9, "🧸", order=2), flame("Fire1", 0, 0.3, 1.6)]),
        trigger("Sofa", "Sofa", 0.7, -4.4, 3.6, 1.6, [
            glyph_sprite("Couch", 0, -0.4, 3.8, "🛋️", order=2), flame("Fire2", -0.8, 0.4, 1.6)]),
        trigger("Question", "Everything", 0, CARD_TRIGGER_Y, 9.6, CARD_TRIGGER_H),
    ])


def torch():
    return {"name": "Torch", "tag": "Player", "position": [3.9, 0.3, 0], "rotation": [0, 0, -15],
            "components": [
                {"type": "Rigidbody2D", "gravityScale": 0},
                {"type": "BoxCollider2D", "size": [0.7, 2.0]},
                {"type": "Logic157", "Torch": "Torch", "Fire": "Canvas/Puzzle/QuestionFire",
                 "Fire1": "Room/Teddy/Fire1", "Fire2": "Room/Sofa/Fire2"}],
            "children": [
                sprite("Stick", 0, -0.3, 0.35, 1.5, rounded(8), color="#6d4c41", order=5),
                sprite("Cup", 0, 0.45, 0.6, 0.35, rounded(8), color="#37474f", order=6),
                glyph_sprite("Flame", 0, 0.95, 0.9, "🔥", order=7),
            ]}


def question_fire():
    # Along the card's edges, leaving the words readable as they burn.
    flames = [ui("Flame%d" % i, 110 + i * 215, 1590 + (i % 2) * 20, 120, 120, [image(WHITE, emoji("🔥"), False, True)])
              for i in range(5)]
    flames += [ui("Corner%d" % i, x, 1400, 100, 100, [image(WHITE, emoji("🔥"), False, True)])
               for i, x in enumerate([90, 990])]
    return stretch("QuestionFire", children=flames, active=False)


def puzzle(label):
    return level([stretch("Puzzle", children=[badge(label), question_card(label, "Burn everything!"),
                                              question_fire()])],
                 [room(), torch()])
