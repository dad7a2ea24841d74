"""Level 68: "Tap the seasick monkey." The sea is flat calm and the monkey on the boat
is as well as can be; tapping him does nothing. Rocking the boat, by shaking the phone,
turns him green, and then he is the one to tap (Logic168).
"""
from level_parts import *

LABEL = 68
SKY = "#bfe3f5"
SEA = "#2f80c1"
SICK = "#9ccc65"


def seascape():
    return holder("Sea", [
        sprite("Sky", 0, -0.3, 9.8, 8.8, rounded(40), color=SKY, order=-10),
        sprite("Water", 0, -5.3, 9.8, 4.6, rounded(40), color=SEA, order=-9),
        glyph_sprite("Sun", -3.5, 2.8, 1.4, "☀️", order=-8),
        glyph_sprite("Cloud", 2.8, 2.6, 1.6, "☁️", order=-8),
        glyph_sprite("Gull", 1.0, 1.9, 0.8, "🕊️", order=-8),
        glyph_sprite("Fish", 3.3, -6.0, 0.9, "🐟", order=-3),
    ])


def boat():
    return holder("Boat", [
        glyph_sprite("Sailboat", 0.4, -1.8, 6.4, "⛵", order=1),
        glyph_sprite("Parrot", 2.4, -1.5, 1.1, "🦜", order=3, collider=(1.1, 1.1)),
    ])


def monkeys():
    well = glyph_sprite("Monkey", -0.9, -2.9, 2.0, "🐒", order=4, collider=(1.9, 2.0))
    sick = sprite("MonkeySick", -0.9, -2.9, 2.0, 2.0, emoji("🐒"), color=SICK, order=4, collider=(1.9, 2.0),
                  active=False, children=[glyph_sprite("Queasy", 0.9, 1.0, 1.0, "🤢", order=5),
                                          glyph_sprite("Sweat", -0.8, 0.8, 0.6, "💦", order=5)])
    return [well, sick]


def puzzle(label):
    script = {"type": "Logic168", "Monkey": "Monkey", "MonkeySick": "MonkeySick"}
    return level([stretch("Puzzle", children=[badge(label), question_card(label, "Tap the seasick monkey.")])],
                 [seascape(), boat()] + monkeys() + [holder("Level", [], components=[script])])
