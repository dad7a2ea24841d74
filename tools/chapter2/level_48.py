"""Level 48: the hourglass of a board game has run out. Tapping it does nothing; an
hourglass starts again when it is turned over, and so does this one: the phone turned
over, screen down (Logic148).
"""
from level_parts import *

LABEL = 48


def table():
    return holder("Table", [
        sprite("Top", 0, -3.2, 9.6, 0.7, rounded(16), color="#a1887f", order=-5),
        sprite("LegLeft", -4, -5.0, 0.5, 3, box(), color="#8d6e63", order=-6),
        sprite("LegRight", 4, -5.0, 0.5, 3, box(), color="#8d6e63", order=-6),
        glyph_sprite("Hourglass", 0, 0.3, 6.2, "⌛", order=2),
        glyph_sprite("Board", -3.2, -2.2, 1.6, "🎲", order=1),
        glyph_sprite("Player", 3.4, -1.8, 1.8, "🧒", order=1),
        glyph_sprite("Waiting", 3.4, -0.4, 0.9, "💤", order=1),
    ])


def puzzle(label):
    return level([stretch("Puzzle", children=[
        badge(label), question_card(label, "The sand has run out. Start the hourglass again!")])],
        [table(), holder("Level", [], components=[{"type": "Logic148"}])])
