"""Level 30: a dark bedroom and two light switches on opposite walls. Each lights only
while a finger is on it, and the room stays dark until both are lit from the same
touch: two fingers at once (Logic130).
"""
from level_parts import *

LABEL = 30
WALL = "#f3e0c0"
NIGHT = "#0b1026e8"
SWITCH_Y = 0  # on the middle line: the desktop's mirrored second finger lands on the other switch


def switch(name, x):
    light = glyph_sprite("Light", 0, 0.45, 0.8, "💡", order=12)
    light["active"] = False
    return sprite(name, x, SWITCH_Y, 1.5, 2.2, rounded(24, INK, 6), color=WHITE, order=10, collider=(1.7, 2.4),
                  children=[light, sprite("Toggle", 0, -0.35, 0.5, 0.8, rounded(12), color=GREY, order=11)])


def child():
    # The child hides under the blanket until the light comes on.
    return {"name": "Child", "position": [0, -1.3, 0], "components": [{
        "type": "Animator", "defaultState": "Scared",
        "parameters": [{"name": "LevelPass", "value": False}],
        "states": [
            {"name": "Scared", "loop": True, "length": 1, "tracks": [
                {"path": "Scared", "property": "active", "keys": [{"time": 0, "value": True}]},
                {"path": "Happy", "property": "active", "keys": [{"time": 0, "value": False}]}]},
            {"name": "Happy", "loop": True, "length": 1, "tracks": [
                {"path": "Scared", "property": "active", "keys": [{"time": 0, "value": False}]},
                {"path": "Happy", "property": "active", "keys": [{"time": 0, "value": True}]}]}],
        "transitions": [{"from": "Scared", "to": "Happy", "conditions": [{"parameter": "LevelPass", "value": True}]}],
    }], "children": [
        glyph_sprite("Bed", 0, -0.6, 3.6, "🛏️", order=1),
        glyph_sprite("Scared", 0, 0.6, 1.3, "😨", order=2),
        glyph_sprite("Happy", 0, 0.6, 1.3, "😄", order=2, active=False),
    ]}


def room():
    return holder("Room", [
        sprite("Wall", 0, -1.2, 9.8, 9.6, rounded(40), color=WALL, order=-10),
        sprite("Floor", 0, -5.2, 9.8, 1.6, rounded(40), color="#c8a27a", order=-9),
        glyph_sprite("Lamp", 0, 2.6, 1.4, "💡", order=1),
        glyph_sprite("Teddy", -2.6, -3.6, 1.2, "🧸", order=1),
        glyph_sprite("Window", 2.7, 2.0, 1.6, "🪟", order=1),
        child(),
        sprite("Night", 0, -1.2, 9.8, 9.6, rounded(40), color=NIGHT, order=5),
        switch("Switch", -3.9),
        switch("Switch1", 3.9),
    ])


def puzzle(label):
    script = {"type": "Logic130", "Switch": "Room/Switch", "Switch1": "Room/Switch1",
              "animator": "Room/Child", "asd": "Room/Night"}
    return level([stretch("Puzzle", children=[badge(label), question_card(label, "Turn on the light!")])],
                 [room(), holder("Level", [], components=[script])])
