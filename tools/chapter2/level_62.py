"""Level 62: "The bus is too tall for the tunnel. Get it through!" Tapping and dragging
the bus do nothing; two fingers pinching on the screen shrink it (spreading grows it),
and once it is low enough it drives through the tunnel, and the level is won seven
seconds later (Logic162: the scale vector's length below 178).
"""
from level_parts import *

LABEL = 62
START_SCALE = 135
STEP = 0.5
# The bus is drawn a twenty-fifth of a unit wide and scaled up: its scale is what
# shrinks. Its picture stands on the bus's position, so it shrinks onto the road.
BUS_SIZE = 0.04
BUS_START = (-2.4, -5.0)
ROAD_Y = -4.75
HILL = "#8d8d7a"
ROCK = "#6f6f5e"


def landscape():
    return holder("Landscape", [
        sprite("Sky", 0, -1.6, 9.8, 11.6, rounded(40), color="#cde9f7", order=-10),
        sprite("Road", 0, ROAD_Y - 0.9, 9.8, 1.8, rounded(30), color="#616161", order=-9),
        sprite("Lane", -2.5, ROAD_Y - 0.9, 1.6, 0.15, box(), color=WHITE, order=-8),
        sprite("Lane1", 0.5, ROAD_Y - 0.9, 1.6, 0.15, box(), color=WHITE, order=-8),
        glyph_sprite("Sun", -3.6, 3.0, 1.2, "☀️", order=-8),
        glyph_sprite("Tree", -4.1, -3.6, 1.6, "🌲", order=-7),
        sprite("Opening", 3.0, -3.35, 2.4, 2.8, rounded(50), color="#212121", order=-6),
    ])


def hill():
    # The face of the hill around the opening, drawn over the bus so it drives in.
    return holder("Hill", [
        sprite("Top", 3.25, -0.2, 4.5, 3.6, rounded(80), color=HILL, order=4),
        sprite("Left", 1.4, -3.35, 0.8, 2.8, box(), color=ROCK, order=4),
        sprite("Right", 4.85, -3.35, 1.3, 2.8, box(), color=ROCK, order=4),
        glyph_sprite("Snow", 3.3, 1.0, 1.0, "🏔️", order=5),
        glyph_sprite("Sign", 1.4, -1.2, 0.9, "⚠️", order=5),
    ])


def bus_route():
    picture = sprite("Picture", 0, BUS_SIZE * 0.45, BUS_SIZE, BUS_SIZE, emoji("🚌"), order=2)
    b = {"name": "Bus", "position": [BUS_START[0], BUS_START[1], 0], "scale": [START_SCALE] * 3,
         "children": [picture]}
    hold = {"path": "Bus", "property": "localPosition", "keys": [{"time": 0, "value": list(BUS_START)}]}
    drive = {"path": "Bus", "property": "localPosition",
             "keys": [{"time": 0, "value": list(BUS_START)}, {"time": 4, "value": [8.0, BUS_START[1]]}]}
    return {"name": "Route", "position": [0, 0, 0], "children": [b], "components": [{
        "type": "Animator", "defaultState": "Wait",
        "parameters": [{"name": "New Animation", "value": False}],
        "states": [{"name": "Wait", "loop": True, "length": 1, "tracks": [hold]},
                   {"name": "Drive", "length": 4, "tracks": [drive]}],
        "transitions": [{"from": "Wait", "to": "Drive", "conditions": [{"parameter": "New Animation", "value": True}]}],
    }]}


def puzzle(label):
    script = {"type": "Logic162", "Bus": "Route/Bus", "anim": "Route", "BusScaleSpeed": STEP}
    return level([stretch("Puzzle", children=[
        badge(label), question_card(label, "The bus is too tall for the tunnel. Get it through!")])],
        [landscape(), bus_route(), hill(), holder("Level", [], components=[script])])
