"""Level 71: "Our house is behind this wall. Go home!" A wall of bricks stands across
the whole picture; tapping it or the ladder gets nobody home. Shaking the phone brings
the wall down (the whole picture gives way to the broken one), and behind the rubble
stands the house to tap (Logic171).
"""
from level_parts import *

LABEL = 71
SKY = "#cfe8f7"
GROUND = "#9ccc65"
COLUMNS, ROWS = 6, 6
BRICK = 1.5


def scenery():
    return holder("Scenery", [
        sprite("Sky", 0, -0.6, 9.8, 10.2, rounded(40), color=SKY, order=-10),
        sprite("Ground", 0, -6.3, 9.8, 2.0, rounded(40), color=GROUND, order=-9),
        glyph_sprite("Sun", 3.6, 3.1, 1.2, "☀️", order=-8),
        glyph_sprite("Dog", -3.6, -6.0, 1.2, "🐕", order=6),
    ])


def still():
    bricks = [glyph_sprite("Brick%d" % (r * COLUMNS + c), -3.75 + c * BRICK + (r % 2) * 0.35, -4.6 + r * 1.1, BRICK,
                           "🧱", order=2)
              for r in range(ROWS) for c in range(COLUMNS)]
    return holder("Still", [
        sprite("Wall", 0, -1.85, 9.6, 6.8, box(), color="#b5563b", order=1, collider=(9.6, 6.8)),
        glyph_sprite("Ladder", 3.2, -3.6, 3.0, "🪜", order=3, collider=(1.6, 3.0)),
    ] + bricks)


def broken():
    rubble = [glyph_sprite("Rubble%d" % i, -4.0 + i * 0.95, -5.1 + (i % 3) * 0.25, 1.1, "🧱", order=4)
              for i in range(9)]
    for i, r in enumerate(rubble):
        r["rotation"] = [0, 0, (i * 37) % 90 - 45]
    o = holder("Broken", [
        glyph_sprite("Building", -0.4, -1.4, 5.6, "🏠", order=2, collider=(5.0, 5.0)),
        glyph_sprite("Dust", 3.1, -3.8, 1.6, "💨", order=5),
        glyph_sprite("Dust1", -3.4, -3.6, 1.3, "💨", order=5),
    ] + rubble)
    o["active"] = False
    return o


def puzzle(label):
    script = {"type": "Logic171", "Still": "Still", "Broken": "Broken"}
    return level([stretch("Puzzle", children=[badge(label),
                                              question_card(label, "Our house is behind this wall. Go home!")])],
                 [scenery(), still(), broken(), holder("Level", [], components=[script])])
