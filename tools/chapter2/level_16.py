"""Level 16 (Logic116): "Turn the TV off!" The TV blares static; its remote lies on the
cabinet, and a press on it only shows that its batteries are flat. The cable runs from
the back of the TV to a plug in the wall socket: pull the plug out and the screen goes
dark.
"""
from drag_parts import *

LABELS = [16]
QUESTION = "Turn the TV off!"
WALL = "#f3e5ab"
WOOD = "#8d6e63"
STATIC = ["#9e9e9e", "#e0e0e0", "#616161", "#bdbdbd", "#eeeeee", "#757575", "#cfcfcf", "#8a8a8a"]
SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H = -0.5, -0.4, 3.0, 1.9
SOCKET = (2.05, -0.9)


def noise():
    band = SCREEN_H / len(STATIC)
    stripes = [shape("Band%d" % (i + 1), SCREEN_X, SCREEN_Y + SCREEN_H / 2 - band * (i + 0.5), SCREEN_W, band,
                     box(), colour, -7) for i, colour in enumerate(STATIC)]
    return group("Noise", stripes + [thing("Loud", 1.55, 1.05, 0.7, "🔊", 2)])


def tv():
    return [
        shape("Tv", SCREEN_X, SCREEN_Y, SCREEN_W + 0.36, SCREEN_H + 0.36, rounded(24), "#263238", -8),
        shape("Stand", SCREEN_X, -1.75, 0.6, 0.4, box(), "#37474f", -9),
        noise(),
        shape("Dark", SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H, box(), "#0b0b0b", -6, active=False),
        group("TvBack", [], 1.0, -1.1),
    ]


def remote():
    keys = [shape("Key%d" % (i + 1), -0.35 + i * 0.2, 0, 0.11, 0.11, circle(), colour, 2)
            for i, colour in enumerate(["#e53935", "#bdbdbd", "#bdbdbd", "#bdbdbd"])]
    flat = thing("Flat", 0, 0.55, 0.6, "🪫", 4, active=False)
    return shape("Remote", -1.55, -2.05, 1.05, 0.36, rounded(16), "#424242", 1,
                 components=[box_collider(1.3, 0.7)], children=keys + [flat])


def socket():
    holes = [shape("Hole%d" % (i + 1), (i - 0.5) * 0.2, 0, 0.09, 0.09, circle(), "#5d4037", -3) for i in range(2)]
    return shape("Socket", SOCKET[0], SOCKET[1], 0.6, 0.6, rounded(18, GREY, 3), WHITE, -4, children=holes)


def world():
    return [{"name": "Level", "components": [
        {"type": "Logic116", "Plug": "Level/Plug", "Cable": "Level/Cable", "TvBack": "Level/TvBack",
         "Noise": "Level/Noise", "Dark": "Level/Dark", "Flat": "Level/Remote/Flat"},
    ], "children": [
        shape("Wall", 0, -0.85, 5.6, 6.2, box(), WALL, -30),
        shape("Floor", 0, -3.3, 5.6, 1.4, box(), "#bcaaa4", -25),
        thing("Picture", -1.9, 1.35, 0.8, "🖼️", -20),
        thing("Plant", 2.2, -2.4, 1.2, "🪴", -2),
        shape("Cabinet", -0.5, -2.35, 3.4, 0.85, rounded(16), WOOD, -10),
        *tv(),
        remote(),
        socket(),
        shape("Cable", 0, 0, 1, 0.07, box(), "#212121", -9),
        thing("Plug", SOCKET[0], SOCKET[1], 0.62, "🔌", 3, [circle_collider(0.4)]),
    ]}]


def puzzle(label):
    return level(label, QUESTION, world())
