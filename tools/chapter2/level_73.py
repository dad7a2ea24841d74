"""Level 73: "It's his birthday and nobody brought a present. Cheer him up!" There is a
present after all: hidden behind the birthday cake, one corner of it peeking out. Carried
to the boy and let go on him, it makes him happy (Logic173, on the gift).
"""
from level_parts import *

LABEL = 73
WALL = "#fce4ec"
BOY_X, BOY_Y = -2.4, -2.2


def solid(name, x, y, w, h):
    return {"name": name, "position": [x, y, 0], "components": [{"type": "BoxCollider2D", "size": [w, h]}]}


def party_room():
    garland = [glyph_sprite("Flag%d" % i, -4.0 + i * 1.6, 3.0 - (i % 2) * 0.3, 0.8, "✨" if i % 2 else "🎊", order=-8)
               for i in range(6)]
    return holder("Room", [
        sprite("Wall", 0, -1.7, 9.8, 11.4, rounded(40), color=WALL, order=-10),
        sprite("Floor", 0, -6.6, 9.8, 1.6, rounded(40), color="#bcaaa4", order=-9),
        glyph_sprite("Balloons", -4.0, 0.8, 1.8, "🎈", order=-7),
        glyph_sprite("Balloons1", 4.1, 1.2, 1.5, "🎈", order=-7),
        sprite("Table", 2.5, -4.4, 4.6, 0.5, rounded(10), color="#8d6e63", order=1),
        sprite("TableLeg", 1.0, -5.4, 0.4, 1.6, box(), color="#6d4c41", order=0),
        sprite("TableLeg1", 4.0, -5.4, 0.4, 1.6, box(), color="#6d4c41", order=0),
        glyph_sprite("Cake", 2.3, -2.7, 3.2, "🎂", order=5),
        solid("TableTop", 2.5, -4.4, 4.6, 0.5),
        solid("Ground", 0, -6.6, 11, 1.6),
        solid("LeftSide", -5.3, -1.5, 0.6, 12),
        solid("RightSide", 5.3, -1.5, 0.6, 12),
    ] + garland)


def boy():
    happy = glyph_sprite("Happy", 0, 0.9, 1.9, "😄", order=4, active=False)
    return {"name": "Boy", "tag": "Boy", "position": [BOY_X, BOY_Y, 0],
            "components": [{"type": "BoxCollider2D", "size": [2.4, 4.0]}],
            "children": [
                sprite("Body", 0, -1.0, 2.0, 2.4, rounded(40), color="#42a5f5", order=2),
                glyph_sprite("Hat", 0.1, 2.1, 1.0, "🎉", order=5),
                glyph_sprite("Sad", 0, 0.9, 1.9, "😢", order=4),
                happy,
            ]}


def gift():
    return {"name": "Gift", "tag": "Player", "position": [3.45, -3.5, 0],
            "components": [
                {"type": "SpriteRenderer", "sprite": emoji("🎁"), "size": [1.3, 1.3], "sortingOrder": 3},
                {"type": "BoxCollider2D", "size": [1.2, 1.2]},
                {"type": "Rigidbody2D", "linearDrag": 2, "freezeRotation": True},
                {"type": "Logic173", "Happy": "Boy/Happy", "Sad": "Boy/Sad", "Gift": "Gift"}]}


def puzzle(label):
    return level([stretch("Puzzle", children=[
        badge(label), question_card(label, "It's his birthday and nobody brought a present. Cheer him up!")])],
        [party_room(), boy(), gift()])
