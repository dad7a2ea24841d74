"""Level 84: "Tap the bee's wing, then its antenna." The bee on a daisy is far too small
for a finger to tell its wing from its antenna, and taps on the meadow do nothing. A
magnifying glass lies in the grass: taken, it swaps the view for a close-up that the
finger pans (pulled away from where it went down, the view slides the other way);
through it the wing, then the antenna, are tapped (Logic184).
"""
from level_parts import *

LABEL = 84
# Everything stands this far behind the screen, where the close-up camera can see it.
DEPTH = 100
CLOSE_UP = 3.2  # the close-up's half height: three times nearer than the normal view
# Out of the way until the glass is taken: behind the picture and far to the side.
CLOSE_UP_REST = [40, 40, 200]
BEE = (0.9, 2.3)
GLASS = (-3.0, -5.2)


def part(name, x, y):
    return {"name": name, "position": [x, y, 0], "components": [{"type": "BoxCollider2D", "size": [0.4, 0.4]}]}


def bee():
    bx, by = BEE
    return holder("Bee", [
        glyph_sprite("Body", 0, 0, 0.9, "🐝", order=6),
        # The picture's own wing and antennae, which a finger can only tell apart
        # through the glass.
        part("Wing", 0.12, 0.3),
        part("Antena", -0.3, 0.27),
    ], x=bx, y=by)


def meadow():
    flowers = [glyph_sprite("Flower%d" % i, x, y, s, g, order=-6) for i, (x, y, s, g) in enumerate([
        (-3.6, 1.2, 1.0, "🌷"), (-1.4, -0.6, 0.9, "🌼"), (2.8, -1.8, 1.0, "🌻"), (-2.6, -3.0, 0.8, "🌸"),
        (3.6, 0.9, 0.9, "🌷"), (0.2, -3.6, 0.8, "🌼"), (-0.8, 2.9, 0.8, "🌸")])]
    return [
        sprite("Sky", 0, 4.2, 10.8, 4.0, box(), color="#bbdefb", order=-10),
        sprite("Grass", 0, -3.7, 10.8, 11.8, box(), color="#9ccc65", order=-9),
        glyph_sprite("Sun", -3.8, 4.1, 1.2, "☀️", order=-8),
        glyph_sprite("Tree", 3.8, 3.0, 2.0, "🌳", order=-8),
        glyph_sprite("Daisy", BEE[0], BEE[1] - 0.45, 1.0, "🌼", order=5),
        glyph_sprite("Butterfly", -2.2, 0.9, 0.9, "🦋", order=6),
        glyph_sprite("Ladybird", 1.9, -3.4, 0.6, "🐞", order=6),
    ] + flowers


def glass():
    return glyph_sprite("Holder", GLASS[0], GLASS[1], 1.6, "🔍", order=8, collider=(1.6, 1.6))


def close_up():
    return {"name": "CloseUp", "position": CLOSE_UP_REST,
            "components": [{"type": "Camera", "orthographic": True, "orthographicSize": CLOSE_UP, "depth": -1}]}


def puzzle(label):
    script = {"type": "Logic184", "Cam": "CloseUp", "MainCam": "Main Camera"}
    world = {"name": "Meadow", "position": [0, 0, DEPTH], "children": meadow() + [bee(), glass()]}
    return level([stretch("Puzzle", children=[badge(label), question_card(label, "Tap the bee's wing, then its antenna.")])],
                 [world, close_up(), holder("Level", [], components=[script])])
