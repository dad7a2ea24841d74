"""Level 54 (Logic154): "Dinner is ready! Put each one in its place." A fish, a jelly
and a jellyfish, and three places: the dessert bowl, the frying pan and the sea. The
wobbly jellyfish looks like a pudding, but it is an animal and goes back to the sea;
the jelly is the dessert and the fish goes in the pan.

Each thing snaps onto a place when the finger comes within reach of it. The places lie
90 units behind the plane the things are dragged in (Logic154 measures the finger
there), which an orthographic camera does not show. The third release on a place with
the wrong arrangement costs a heart.
"""
from drag_parts import *

LABELS = [54]
QUESTION = "Dinner is ready! Put each one in its place."
CAMERA_Z_154 = -10.368653
PLACE_Z = 90
COUNTER = "#c8a27a"
SEA = "#4fa3d9"
# Target order: the places of the jelly, the fish and the jellyfish.
PLACES = [("Bowl", -1.55, -2.05), ("Pan", 0.05, -2.05), ("Sea", 1.75, -1.75)]


def place(name, x, y, art):
    return {"name": name, "position": [x, y, PLACE_Z], "components": [sprite(circle(), [1.2, 1.2], "#ffffff66", -8)],
            "children": art}


def places():
    bowl = [thing("Art", 0, -0.2, 1.2, "🥣", -7)]
    pan = [shape("Handle", -0.1, -0.85, 0.16, 0.8, rounded(6), "#333333", -8),
           shape("Art", 0, 0, 1.25, 1.25, circle(), "#444444", -7),
           shape("Inside", 0, 0, 1.05, 1.05, circle(), "#5a5a5a", -6)]
    sea = [thing("Wave", -0.45, -0.65, 0.55, "🌊", -6), thing("Wave2", 0.45, -0.65, 0.55, "🌊", -6)]
    arts = {"Bowl": bowl, "Pan": pan, "Sea": sea}
    return [place(name, x, y, arts[name]) for name, x, y in PLACES]


def item(field, x, y, glyph):
    # The pick finds the collider named "Object"; its holder, at the world's origin,
    # names which thing it is.
    return {"name": field, "position": [0, 0, 0], "children": [
        thing("Object", x, y, 1.05, glyph, 5, [circle_collider(0.5)])]}


def world():
    return [
        shape("Counter", -0.9, -2.5, 3.6, 1.3, rounded(0.2), COUNTER, -15),
        shape("SeaWater", 1.75, -1.9, 1.7, 2.6, rounded(0.25), SEA, -15),
        {"name": "Level", "components": [
            {"type": "Logic154", "Fish": "Level/Fish/Object", "Jelly": "Level/Jelly/Object",
             "JellyFish": "Level/JellyFish/Object",
             "Target": ["Level/Places/" + name for name, _, _ in PLACES]},
        ], "children": [
            group("Places", places()),
            item("JellyFish", -1.5, 0.7, "🪼"),
            item("Fish", 0.0, 0.9, "🐟"),
            item("Jelly", 1.5, 0.7, "🍮"),
        ]},
    ]


def puzzle(label):
    p = level(label, QUESTION, world())
    p["cameraZ"] = CAMERA_Z_154
    return p
