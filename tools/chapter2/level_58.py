"""Level 58: "Catch the real apples!" Apples come by in nine waves over the orchard:
some fall from the tree above, some drift up from below. They look the same; but a real
apple falls, so only the falling ones are to be caught. A tap takes a falling apple; a
tap on a rising one stops it in mid-air and costs a heart. Seven seconds after the
eighth wave the basket is full and the level is won (Logic158).
"""
from level_parts import *

LABEL = 58
APPLE = "chapter2/levels/Apple58"
APPLE_REVERSE = "chapter2/levels/AppleReverse58"


def apple(name, layer, gravity):
    """An apple that the wave sends across the picture: layer 8 is taken by a tap, layer
    9 costs a heart. Both look the same."""
    return {"name": name, "layer": layer, "active": False, "components": [
        {"type": "SpriteRenderer", "sprite": emoji("🍎"), "size": [1.3, 1.3], "sortingOrder": 4},
        {"type": "CircleCollider2D", "radius": 0.65, "isTrigger": True},
        {"type": "Rigidbody2D", "gravityScale": gravity, "linearDrag": 1.2}]}


TEMPLATES = {APPLE: apple("Apple", 8, 1), APPLE_REVERSE: apple("AppleReverse", 9, -1)}


def orchard():
    return holder("Orchard", [
        sprite("Sky", 0, -1.6, 9.8, 11.6, rounded(40), color="#e3f2fd", order=-10),
        sprite("Grass", 0, -6.5, 9.8, 1.8, rounded(40), color="#9ccc65", order=-9),
        glyph_sprite("Tree", -3.6, -4.2, 3.0, "🌳", order=-8),
        glyph_sprite("Tree1", 3.7, -4.4, 2.6, "🌳", order=-8),
        glyph_sprite("Basket", 0, -5.6, 1.6, "🧺", order=-7),
        glyph_sprite("Farmer", -1.6, -5.6, 1.4, "🧑‍🌾", order=-7),
    ])


def puzzle(label):
    script = {"type": "Logic158", "Apple": APPLE, "AppleReverse": APPLE_REVERSE}
    return level([stretch("Puzzle", children=[badge(label), question_card(label, "Catch the real apples!")])],
                 [orchard(), holder("Level", [], components=[script])])
