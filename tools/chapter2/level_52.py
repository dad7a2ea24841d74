"""Level 52: a star has fallen into the carved pumpkin on the porch. Tapping or dragging
the pumpkin gets nothing out; like a coin out of a money box, it comes out when the
pumpkin is held tight and shaken: a finger on the pumpkin while the phone is shaken
(Logic152).
"""
from level_parts import *

LABEL = 52
NIGHT = "#2b2350"
PORCH = "#6d4c41"


def porch():
    return holder("Porch", [
        sprite("Sky", 0, -1.6, 9.8, 11.4, rounded(40), color=NIGHT, order=-10),
        sprite("Boards", 0, -5.9, 9.8, 2.8, rounded(40), color=PORCH, order=-9),
        glyph_sprite("Moon", 3.3, 2.9, 1.5, "🌕", order=-8),
        glyph_sprite("Bat", -3.2, 3.0, 1.1, "🦇", order=-8),
        glyph_sprite("Bat1", -1.4, 2.2, 0.8, "🦇", order=-8),
        glyph_sprite("Candle", -3.6, -4.3, 1.3, "🕯️", order=1),
        glyph_sprite("Broom", 3.9, -3.6, 2.2, "🧹", order=1),
        glyph_sprite("Cat", 2.7, -5.7, 1.2, "🐈‍⬛", order=2),
    ])


def pumpkin():
    return glyph_sprite("Pumpkin", 0, -2.6, 4.6, "🎃", order=3, collider=(4.2, 4.0))


def star():
    return holder("Star", [
        glyph_sprite("Glow", 0, 0, 2.4, "✨", order=4),
        glyph_sprite("Shine", 0, 0, 1.6, "⭐", order=5),
    ], y=1.4)


def puzzle(label):
    s = star()
    s["active"] = False
    script = {"type": "Logic152", "Pumpkin": "Pumpkin", "Star": "Star"}
    return level([stretch("Puzzle", children=[
        badge(label), question_card(label, "A star fell into the pumpkin. Get it out!")])],
        [porch(), pumpkin(), s, holder("Level", [], components=[script])])
