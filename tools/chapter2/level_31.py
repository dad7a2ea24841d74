"""Level 31 (Logic131): "The moon has fallen down. Put it back where it was." It lies
on the shore of a lake; let go anywhere in the sky it falls down again. The lake still
shows where it was: its reflection. Put it right above the reflection, as far above the
shore line as the reflection lies below it, and it stays.

The moon is a body with gravity; the shore and two walls keep it in sight.
"""
from drag_parts import *

LABELS = [31]
QUESTION = "The moon has fallen down. Put it back where it was."
SHORE_Y = -0.45
REFLECTION = (0.95, -1.55)
PLACE = (REFLECTION[0], 2 * SHORE_Y - REFLECTION[1])
MOON_START = (-1.5, -2.95)
MOON_SIZE = 0.8
LAKE = "#1f4e79"


def wall(name, x, y, w, h):
    return {"name": name, "position": [x, y, 0], "components": [box_collider(w, h)]}


def moon():
    x, y = MOON_START
    return thing("Moon", x, y, MOON_SIZE, "🌕", 10, [
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": True},
        circle_collider(MOON_SIZE / 2),
        {"type": "Logic131", "Placement": "Level/Place", "minDist": 0.5, "circle": "Level/Moon",
         "rb": "Level/Moon"},
    ])


def reflection(name, x, y, size, glyph):
    # Upside down and dimmer.
    r = thing(name, x, y, size, glyph, -26)
    r["components"][0].update({"flipY": True, "color": "#ffffff90"})
    return r


def world():
    stars = [thing("Star%d" % (i + 1), x, y, 0.25, "✨", -25) for i, (x, y) in
             enumerate([(-2.1, 1.6), (-0.8, 1.1), (0.2, 1.7), (2.2, 1.3), (-1.7, 0.2), (1.9, 0.1)])]
    return [
        shape("Sky", 0, 0.75, 5.6, 2.4, box(), NIGHT, -30),
        shape("Lake", 0, -1.5, 5.6, 2.1, box(), LAKE, -29),
        shape("Shore", 0, -3.1, 5.6, 1.1, box(), "#3e6b3a", -29),
        thing("Hill", -1.6, SHORE_Y + 0.3, 1.2, "⛰️", -27),
        reflection("Reflection", REFLECTION[0], REFLECTION[1], MOON_SIZE, "🌕"),
        reflection("HillReflection", -1.6, SHORE_Y - 0.3, 1.2, "⛰️"),
        thing("Reed", 2.0, -2.55, 0.7, "🌾", -20),
        {"name": "Level", "children": stars + [
            {"name": "Place", "position": [PLACE[0], PLACE[1], 0]},
            wall("Ground", 0, -3.85, 5.6, 1.0),
            wall("WallLeft", -3.2, 0, 1.0, 9.6), wall("WallRight", 3.2, 0, 1.0, 9.6),
            moon(),
        ]},
    ]


def puzzle(label):
    return level(label, QUESTION, world())
