"""Level 67: "Stop the alarm before it wakes the baby!" The alarm clock counts down from
three. Its stop button is only a picture and does nothing; in three seconds the clock
itself must be smashed with three taps. Missed, the alarm costs a heart and the level
starts again at once (Logic167).
"""
from level_parts import *

LABEL = 67
WALL = "#e8eaf6"
CLOCK_X, CLOCK_Y = 2.5, -1.6
# The clock's display above it, in canvas pixels.
DISPLAY_X, DISPLAY_Y = 540 + CLOCK_X * 100, 960 + (CLOCK_Y + 2.5) * 100


def nursery():
    return holder("Nursery", [
        sprite("Wall", 0, -1.7, 9.8, 11.4, rounded(40), color=WALL, order=-10),
        sprite("Floor", 0, -6.6, 9.8, 1.6, rounded(40), color="#bcaaa4", order=-9),
        glyph_sprite("Moon", -3.4, 2.9, 1.2, "🌙", order=-8),
        glyph_sprite("Star", -1.8, 3.3, 0.6, "⭐", order=-8),
        sprite("Crib", -2.2, -4.6, 4.4, 2.2, rounded(30, "#8d6e63", 8), color="#fff8e1", order=1),
        glyph_sprite("Baby", -2.2, -4.2, 1.7, "😴", order=2),
        glyph_sprite("Sleep", -0.9, -2.8, 1.0, "💤", order=2),
        glyph_sprite("Teddy", -3.6, -4.0, 1.0, "🧸", order=3),
        sprite("Nightstand", CLOCK_X, -4.6, 3.0, 2.4, rounded(20), color="#a1887f", order=1),
    ])


def clock():
    alarm = glyph_sprite("Timer", CLOCK_X, CLOCK_Y, 3.2, "⏰", order=3, collider=(3.0, 3.0))
    broken = holder("TimerBreak", [
        glyph_sprite("Crash", 0, 0.2, 2.4, "💥", order=3),
        glyph_sprite("Spring", -1.0, -1.2, 0.9, "🌀", order=4),
        glyph_sprite("Bell", 1.0, -1.2, 0.9, "🔔", order=4),
        glyph_sprite("Screw", 0.1, -1.5, 0.6, "🔩", order=4),
    ], x=CLOCK_X, y=CLOCK_Y)
    broken["active"] = False
    return [alarm, broken]


def display():
    return ui("Display", DISPLAY_X, DISPLAY_Y, 440, 150, [image(INK, rounded(30), False)], [
        ui("Clock", 150, 75, 260, 130, [text("0:03", 96, RED)]),
        # Only a picture of a button: it does nothing.
        ui("Stop", 360, 75, 130, 130, [image(WHITE, emoji("⏹️"), False, True)]),
    ])


def puzzle(label):
    script = {"type": "Logic167", "Clock": "Canvas/Puzzle/Display/Clock", "Timer": "Timer",
              "TimerBreak": "TimerBreak"}
    return level([stretch("Puzzle", children=[
        badge(label), question_card(label, "Stop the alarm before it wakes the baby!"), display()])],
        [nursery()] + clock() + [holder("Level", [], components=[script])])
