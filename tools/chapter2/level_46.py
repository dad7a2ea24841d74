"""Level 46 (Logic146): "Close the window." The room is shown as a window on a screen,
with a title bar and its ✖ button, and in the room's wall there is a real window that
slides. Either reading closes a window: the ✖ always wins two seconds later. Slide the
real one shut first and the room stays calm; leave it open and the wind blows leaves
and a bird in, and the rain follows.

The pane slides only sideways, between its two stops; shut is left of x -0.95.
"""
from drag_parts import *

LABELS = [46]
QUESTION = "Close the window."
CAMERA_Z_146 = -10.368653
RAIL_Y = 0.258
OPENING_X = -0.97
PANE_W, PANE_H = 1.9, 1.7
WALL = "#f3e5c0"
TITLE_BAR = "#3d5a80"


def pane():
    return {"name": "Window", "position": [0.921, RAIL_Y, 0], "components": [
        sprite(box("#8d6e63", 6), [PANE_W, PANE_H], "#cfe8f7a0", 5), box_collider(PANE_W, PANE_H)],
        "children": [shape("Bar", 0, 0, 0.06, PANE_H, box(), "#8d6e63", 6)]}


def world():
    return [
        shape("Wall", 0, -0.85, 5.2, 5.0, box(), WALL, -30),
        shape("Outside", OPENING_X, RAIL_Y, PANE_W, PANE_H, box(), SKY, -25),
        thing("Storm", OPENING_X, RAIL_Y + 0.35, 0.9, "⛈️", -24),
        shape("Floor", 0, -2.85, 5.2, 1.0, box(), "#b98b5e", -29),
        thing("Sofa", 1.2, -2.1, 1.5, "🛋️", -20),
        thing("Plant", -1.9, -2.05, 0.9, "🪴", -20),
        {"name": "Level", "components": [
            {"type": "Logic146", "Window": "Level/Window", "Obj1": "Level/Rain", "Obj2": "Level/Leaf1",
             "Obj3": "Level/Leaf2", "Obj4": "Level/Bird"},
        ], "children": [
            pane(),
            thing("Leaf1", -0.2, -0.9, 0.5, "🍂", 8, active=False),
            thing("Leaf2", 0.6, -1.4, 0.45, "🍃", 8, active=False),
            thing("Bird", 0.3, -0.3, 0.6, "🐦", 8, active=False),
            thing("Rain", -0.3, -2.45, 0.9, "💦", 8, active=False),
        ]},
    ]


def title_bar():
    # The picture framed as a window on a screen: its bar and its close button.
    close = ui("Close", 925, 60, 110, 90, [image(RED, rounded(16)), button([click_sound(), call("Level", "Logic146", "Close")])],
               [stretch("Label", [text("✖", 56, WHITE)])])
    return ui("TitleBar", 540, 1280, 1040, 120, [image(TITLE_BAR, rounded(20), False)], [close])


def puzzle(label):
    p = level(label, QUESTION, world(), [title_bar()])
    p["cameraZ"] = CAMERA_Z_146
    return p
