"""Level 16 (Logic116): "Open the jar!" A jar of pickles stands on the kitchen counter,
its metal lid screwed on far too tight: a tap on the lid only makes it wobble. Beside
it, a sink with a hot tap and a cold one, which run while the jar is held under them.
Metal grows a little when it warms: keep the jar under the hot water until it steams,
and the lid comes off at a tap. Cold water shrinks it tight again.
"""
from drag_parts import *

LABELS = [16]
QUESTION = "Open the jar!"
WALL = "#e0f2f1"
TILE = "#b2dfdb"
WOOD = "#a1887f"
COUNTER_TOP = -1.6
HOT_X, COLD_X, SPOUT_Y = -1.75, -0.35, 0.75
JAR_AT = (1.45, -0.95)


def tiles():
    return [shape("Tile%d" % (i + 1), -2.1 + (i % 4) * 1.4, 1.55 - (i // 4) * 1.0, 1.3, 0.9, rounded(10), TILE, -28)
            for i in range(12)]


def tap(name, x, knob):
    stream = shape(name.replace("Tap", "Water"), x, SPOUT_Y - 1.2, 0.16, 2.1, box(), "#81d4fa", 8, active=False)
    return [
        shape(name + "Pipe", x - 0.25, SPOUT_Y + 0.45, 0.16, 0.9, box(), "#90a4ae", -7),
        shape(name + "Spout", x - 0.12, SPOUT_Y + 0.12, 0.42, 0.16, rounded(6), "#90a4ae", -7),
        shape(name + "Knob", x - 0.25, SPOUT_Y + 0.95, 0.6, 0.3, rounded(14), knob, -6),
        group(name, [], x, SPOUT_Y),
        stream,
    ]


def sink():
    return [
        shape("Sink", (HOT_X + COLD_X) / 2 - 0.1, COUNTER_TOP - 0.2, 2.6, 0.55, rounded(18), "#cfd8dc", -12),
        shape("Drain", (HOT_X + COLD_X) / 2 - 0.1, COUNTER_TOP - 0.2, 0.25, 0.12, rounded(6), "#78909c", -11),
        *tap("HotTap", HOT_X, "#e53935"),
        *tap("ColdTap", COLD_X, "#1e88e5"),
    ]


def jar():
    lid = shape("Lid", 0, 0.78, 1.05, 0.3, rounded(10, "#757575", 3), "#bdbdbd", 6,
                components=[box_collider(1.2, 0.6)])
    return shape("Jar", JAR_AT[0], JAR_AT[1], 1.0, 1.3, rounded(24, "#90a4ae", 3), "#e3f2fd", 3,
                 components=[box_collider(1.0, 1.3)], children=[
                     thing("Inside1", -0.2, -0.2, 0.5, "🥒", 4),
                     thing("Inside2", 0.2, 0.15, 0.5, "🥒", 4),
                     lid,
                     thing("Steam", 0.6, 1.2, 0.55, "♨️", 7, active=False),
                     thing("Pickles", -0.05, 1.25, 0.8, "🥒", 7, active=False),
                 ])


def world():
    return [{"name": "Level", "components": [
        {"type": "Logic116", "Jar": "Level/Jar", "Lid": "Level/Jar/Lid", "HotTap": "Level/HotTap",
         "ColdTap": "Level/ColdTap", "HotWater": "Level/HotWater", "ColdWater": "Level/ColdWater",
         "Steam": "Level/Jar/Steam", "Pickles": "Level/Jar/Pickles"},
    ], "children": [
        shape("Wall", 0, -0.85, 5.6, 6.2, box(), WALL, -30),
        *tiles(),
        shape("Counter", 0, COUNTER_TOP - 1.1, 5.6, 2.2, box(), WOOD, -14),
        shape("Worktop", 0, COUNTER_TOP - 0.05, 5.6, 0.2, box(), "#6d4c41", -13),
        *sink(),
        thing("Sponge", 0.55, COUNTER_TOP + 0.2, 0.45, "🧽", 1),
        thing("Soap", 2.3, COUNTER_TOP + 0.3, 0.55, "🧴", 1),
        jar(),
    ]}]


def puzzle(label):
    return level(label, QUESTION, world())
