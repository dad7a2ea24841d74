"""Level 32: a family of four waits on the bank, and the boat at the pier is a toy. It
grows while two fingers spread on the screen and shrinks while they close; big enough
for them all, the level is won (Logic132).
"""
from level_parts import *

LABEL = 32
START_SCALE = 0.2
STEP = 0.01


def bank():
    family = [glyph_sprite("Person%d" % (i + 1), -1.95 + i * 1.3, 2.0, 1.2, g, order=2)
              for i, g in enumerate(["👨", "👩", "👧", "👦"])]
    return holder("Bank", [
        sprite("Grass", 0, 1.6, 10.4, 2.8, rounded(40), color="#8bc34a", order=-9),
        glyph_sprite("Tree", -4.2, 2.6, 1.4, "🌳", order=1),
        glyph_sprite("Luggage", 3.4, 1.5, 0.9, "🧳", order=1),
        sprite("Pier", 0, -0.2, 1.2, 1.6, box(), color="#a1887f", order=-5),
    ] + family)


def river():
    waves = [glyph_sprite("Wave%d" % (i + 1), -4 + i * 2.6, -5.0 + (i % 2) * 0.6, 0.7, "🌊", order=-4) for i in range(4)]
    return holder("River", [sprite("Water", 0, -2.8, 10.4, 6.0, rounded(40), color="#4fa3e0", order=-10)] + waves)


def boat():
    b = glyph_sprite("Boat", 0, -2.4, 8, "🛶", order=3)
    b["scale"] = [START_SCALE, START_SCALE, START_SCALE]
    return b


def puzzle(label):
    script = {"type": "Logic132", "Boat": "Boat", "BoatScaleSpeed": STEP}
    return level([stretch("Puzzle", children=[badge(label),
                                              question_card(label, "The whole family must fit in the boat.")])],
                 [river(), bank(), boat(), holder("Level", [], components=[script])])
