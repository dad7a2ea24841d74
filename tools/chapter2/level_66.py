"""Level 66 (Logic166): "Quick! The bus must get over the river." A bridge with a piece
missing; the piece lies on the right bank. Three seconds after the start the bus sets
off towards the gap and reaches it five seconds later: by then the piece must lie in
the gap, or the bus stops at the edge and a heart is lost.

The bus is animated (the animator's "Play" state); the piece snaps into the gap when
it comes within reach, which sets the animator's "Press".
"""
from drag_parts import *

LABELS = [66]
QUESTION = "Quick! The bus must get over the river."
CAMERA_Z_166 = -10.368653
ROAD_Y = 0.09
GAP = (0.0, ROAD_Y)
PIECE = (1.66, ROAD_Y)   # the piece lies on the bank, just above this (and goes back here, if too late)
RIVER = "#4fa3d9"
ROAD = "#6d4c41"


def bus_animator():
    def drive(x):
        return {"time": 0, "value": [x, ROAD_Y + 0.5]}
    return {"type": "Animator", "defaultState": "Wait", "parameters": [{"name": "Press", "value": False}],
            "states": [
                {"name": "Wait", "loop": True, "length": 0.1,
                 "tracks": [{"property": "localPosition", "keys": [drive(2.2)]}]},
                {"name": "Play", "length": 5,
                 "tracks": [{"property": "localPosition",
                             "keys": [{"time": 0, "value": [2.2, ROAD_Y + 0.5]},
                                      {"time": 5, "value": [0.9, ROAD_Y + 0.5]}]}]},
            ]}


def world():
    return [
        shape("Sky", 0, 1.0, 5.6, 2.0, box(), SKY, -30),
        shape("River", 0, -1.7, 5.6, 3.6, box(), RIVER, -29),
        thing("Wave1", -1.8, -1.2, 0.5, "🌊", -28), thing("Wave2", 1.4, -2.3, 0.5, "🌊", -28),
        thing("Fish", -0.6, -2.6, 0.6, "🐟", -28),
        shape("RoadLeft", -1.625, ROAD_Y, 2.35, 0.3, box(), ROAD, -10),
        shape("RoadRight", 1.625, ROAD_Y, 2.35, 0.3, box(), ROAD, -10),
        shape("PillarLeft", -1.1, -0.9, 0.3, 1.8, box(), "#8d6e63", -11),
        shape("PillarRight", 1.1, -0.9, 0.3, 1.8, box(), "#8d6e63", -11),
        thing("Tree", -2.2, 0.75, 0.9, "🌳", -12),
        {"name": "Level", "components": [
            {"type": "Logic166", "Place": "Level/Gap", "anim": "Level/Bus"},
        ], "children": [
            shape("Gap", GAP[0], GAP[1], 0.9, 0.3, box("#ffffff", 3), "#ffffff30", -9),
            {"name": "Bus", "position": [2.2, ROAD_Y + 0.5, 0], "components": [
                sprite(emoji("🚌"), [0.9, 0.9], WHITE, 5), bus_animator()]},
            shape("Bridge", PIECE[0], PIECE[1] + 0.35, 0.9, 0.3, box("#5d4037", 4), "#d7a86e", 6,
                  components=[box_collider(1.0, 0.7)]),
        ]},
    ]


def puzzle(label):
    p = level(label, QUESTION, world())
    p["cameraZ"] = CAMERA_Z_166
    return p
