"""Level 44 (Logic144): "Which switch is the right one?" Three switches under three
lamps light them in muddled ways, and none of them is right. The right switch hides
behind the big light bulb hanging in front: pull the bulb far to a side (it slides
away), then flip the switch it hid. Bulb out and switch on win a second later, in
either order.

The lamps are toggles on the level's canvas; the switches and the bulb are in the
world, the bulb made after the hidden switch so that the finger finds the bulb first.
"""
from drag_parts import *

LABELS = [44]
QUESTION = "Which switch is the right one?"
CAMERA_Z_144 = -10.368653
WALL = "#ede0c8"
LAMP_XS = [270, 540, 810]
LAMP_Y = 1230
SWITCHES = [("Switch (1)", -1.6, -2.7), ("Switch (2)", 0.0, -2.7), ("Switch (3)", 1.6, -2.7)]
HIDDEN = ("Switch", 0.0, -0.55)


def lamp(i):
    path = "Canvas/Puzzle/Lamp%d" % (i + 1)
    return ui("Lamp%d" % (i + 1), LAMP_XS[i], LAMP_Y, 150, 150, [
        image("#455a64", circle(), False),
        {"type": "Toggle", "isOn": False, "interactable": False, "transition": "None", "targetGraphic": path,
         "graphic": path + "/On"},
    ], [stretch("On", [image(YELLOW, circle(), False)]),
        ui("Glass", 75, 75, 110, 110, [image(WHITE, emoji("💡"), False, True)])])


def switch(name, x, y):
    # The knob sits high on its plate; a flip turns the whole switch half a turn.
    return {"name": name, "position": [x, y, 0], "components": [
        sprite(rounded(0.08, "#93a1a1", 3), [0.62, 0.95], WHITE, 2), box_collider(0.75, 1.0)],
        "children": [shape("Knob", 0, 0.18, 0.26, 0.36, rounded(0.05), "#586e75", 3)]}


def world():
    name, hx, hy = HIDDEN
    return [
        shape("Wall", 0, -0.75, 5.6, 5.6, box(), WALL, -30),
        shape("Cord", 0, 1.05, 0.05, 1.3, box(), "#5d4037", -5),
        {"name": "Level", "components": [
            {"type": "Logic144", "bulb1": "Canvas/Puzzle/Lamp1", "bulb2": "Canvas/Puzzle/Lamp2",
             "bulb3": "Canvas/Puzzle/Lamp3", "Bulb": "Level/Bulb"},
        ], "children": [switch(*s) for s in SWITCHES] + [
            switch(name, hx, hy),
            thing("Bulb", 0, -0.25, 2.3, "💡", 10, [circle_collider(1.0)]),
        ]},
    ]


def puzzle(label):
    p = level(label, QUESTION, world(), [lamp(i) for i in range(3)])
    p["cameraZ"] = CAMERA_Z_144
    return p
