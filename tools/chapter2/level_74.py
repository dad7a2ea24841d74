"""Level 74: the day before yesterday Mia was 7, next year she will be 10. Today is New
Year's Day and her birthday New Year's Eve, so this year's cake takes 9 candles. The
candle button counts up and never down; 9 candles and the cake (or anything) grabbed,
in either order, win a second later (Logic174).

The camera stands at Logic174's drag depth from the world's plane, so a grabbed thing
stays in that plane.
"""
from level_parts import *

LABEL = 74
CAMERA = -709.783


def party():
    return holder("Party", [
        sprite("Table", 0, -0.2, 9.6, 0.6, rounded(16), color="#a1887f", order=-5),
        cake(),
        glyph_sprite("Mia", 2.4, 1.1, 2.6, "👧", order=1),
        glyph_sprite("Balloon", 4.3, 1.9, 1.2, "🎈", order=1),
    ])


def cake():
    # No candles yet: they are the player's to count.
    return sprite("Cake", -2.3, 0.15, 2.6, 0.25, rounded(10), color="#eceff1", order=1, collider=(2.6, 1.8), children=[
        sprite("Sponge", 0, 0.7, 2.2, 1.2, rounded(20), color="#f48fb1", order=2),
        sprite("Icing", 0, 1.3, 2.3, 0.35, rounded(16), color=WHITE, order=3),
        glyph_sprite("Cherry1", -0.6, 1.55, 0.45, "🍒", order=4),
        glyph_sprite("Cherry2", 0.6, 1.55, 0.45, "🍒", order=4),
    ])


def candles():
    add = ui("AddCandle", 360, 600, 220, 220, [image(YELLOW, rounded(40, GREY, 4)),
                                               button([click(), call("Level", "Logic174", "Press")])], [
        ui("Icon", 110, 125, 120, 120, [image(WHITE, emoji("🕯️"), False, True)]),
        ui("Plus", 110, 40, 200, 60, [text("+1", 52, INK)]),
    ])
    count = ui("Count", 720, 600, 300, 220, [image(WHITE, rounded(40, BLUE, 6), False)], [
        ui("Flame", 70, 110, 90, 90, [image(WHITE, emoji("🕯️"), False, True)]),
        ui("Number", 190, 110, 180, 140, [text("0", 110, INK)]),
    ])
    return [add, count]


def puzzle(label):
    script = {"type": "Logic174", "text": PUZZLE + "/Count/Number"}
    return level([stretch("Puzzle", children=[
        badge(label),
        question_card(label, "The day before yesterday Mia was 7. Next year she will be 10. Put the right number "
                             "of candles on this year's cake and give it to her.", y=1400, h=300, size=50),
    ] + candles())], [party(), holder("Level", [], components=[script])], camera_z=CAMERA)
