"""Level 56: how many legs are there in the picture? Two cows, two hens and a dog show
16; the rock beside them can be pushed aside, and under it sit three spiders: 40, typed
on the keypad (Logic156).
"""
from level_parts import *
import keypad_levels

LABEL = 56
ROCK_CAMERA = -10.368653


def farm():
    animals = [("Cow1", -3.9, 2.0, 1.7, "🐄"), ("Cow2", -2.0, 2.0, 1.7, "🐄"),
               ("Hen1", -0.3, 1.6, 1.1, "🐓"), ("Hen2", 0.8, 1.6, 1.1, "🐓"), ("Dog", -1.2, 3.3, 1.3, "🐕")]
    # The last one's legs peek out from under the rock.
    spiders = [glyph_sprite("Spider%d" % (i + 1), x, y, 0.75, "🕷️", order=1)
               for i, (x, y) in enumerate([(2.5, 1.3), (3.2, 1.9), (4.2, 0.8)])]
    return holder("Farm", [
        sprite("Grass", 0, 1.6, 10.2, 3.8, rounded(40), color="#c5e1a5", order=-10),
        glyph_sprite("Fence", 3.6, 3.2, 1.2, "🌾", order=-5),
        glyph_sprite("Barn", -4.1, 3.4, 1.2, "🌻", order=-5),
    ] + [glyph_sprite(n, x, y, s, g, order=2) for n, x, y, s, g in animals] + spiders + [
        glyph_sprite("Rock", 3.05, 1.55, 3.2, "🪨", order=5, collider=(3.0, 2.2)),
    ])


def puzzle(label):
    script = {"type": "Logic156", "Answer": PUZZLE + "/AnswerBox/Entry", "Rock": "Farm/Rock"}
    return level([stretch("Puzzle", [script], [
        badge(label), question_card(label, "How many legs are there in the picture?", y=1485, h=150),
        keypad_levels.answer_box(), keypad_levels.keypad("Logic156", "Check")])],
        [farm()], camera_z=ROCK_CAMERA)
