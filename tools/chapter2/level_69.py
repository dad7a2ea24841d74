"""Level 69: "The turtle is stuck on its back. Help it up!" On the beach a turtle lies
on its shell, asleep, legs in the air. Taps and drags do nothing; tilting the phone
rocks it on its shell a little, never far enough. Turning the whole phone over, screen
down, flips it onto its feet (Logic169).

The turtle's object is turned a quarter about x, lying in the ground's plane as the
script poses it; its picture stands back up under it, and stands out from the turn's
axis, so a turn about the vertical (the phone tilted) sways it from side to side.
"""
from level_parts import *

LABEL = 69
TURTLE = (0.0, -2.6)
STANDS_OUT = 2.0  # how far the picture stands from the turn's axis
SIZE = 3.4


def beach():
    return holder("Beach", [
        sprite("Sky", 0, 2.6, 10.8, 4.4, box(), color="#b3e5fc", order=-10),
        sprite("Sea", 0, 0.2, 10.8, 1.8, box(), color="#0288d1", order=-9),
        sprite("Foam", 0, -0.7, 10.8, 0.25, rounded(10), color="#e1f5fe", order=-8),
        sprite("Sand", 0, -5.2, 10.8, 8.8, box(), color="#ffe0b2", order=-9),
        glyph_sprite("Sun", 3.6, 3.4, 1.4, "☀️", order=-7),
        glyph_sprite("Palm", -3.9, 1.4, 3.0, "🌴", order=-6),
        glyph_sprite("Crab", 3.4, -5.6, 1.1, "🦀", order=-5),
        glyph_sprite("Shell", -3.0, -5.9, 0.8, "🐚", order=-5),
        glyph_sprite("Star", 2.2, -6.4, 0.7, "⭐", order=-5),
    ])


def flip_animator():
    snore = {"path": "Rocker/Zzz", "property": "localPosition",
             "keys": [{"time": 0, "value": [1.7, 1.2]}, {"time": 1, "value": [1.9, 1.5]}, {"time": 2, "value": [1.7, 1.2]}]}
    roll = {"path": "Rocker/Turtle", "property": "localRotation",
            "keys": [{"time": 0, "value": 180}, {"time": 0.45, "value": 270}, {"time": 0.9, "value": 360}]}
    hop = {"path": "Rocker/Turtle", "property": "localPosition",
           "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.45, "value": [0, 1.2]}, {"time": 0.9, "value": [0, 0]}]}
    wake = {"path": "Rocker/Zzz", "property": "active", "keys": [{"time": 0, "value": False}]}
    return {"type": "Animator", "defaultState": "Sleep",
            "parameters": [{"name": "Flip", "value": False}],
            "states": [{"name": "Sleep", "loop": True, "length": 2, "tracks": [snore]},
                       {"name": "Flip", "length": 0.9, "tracks": [roll, hop, wake],
                        "onEnd": [call("TurtleAwake", "GameObject", "SetActive", True)]}],
            "transitions": [{"from": "Sleep", "to": "Flip", "conditions": [{"parameter": "Flip", "value": True}]}]}


def sleeping_turtle():
    rocker = {"name": "Rocker", "position": [0, STANDS_OUT, 0], "rotation": [90, 0, 0], "children": [
        sprite("Turtle", 0, 0, SIZE, SIZE, emoji("🐢"), order=3),
        glyph_sprite("Zzz", 1.7, 1.2, 1.0, "💤", order=4),
    ]}
    rocker["children"][0]["rotation"] = [0, 0, 180]  # on its back
    return {"name": "TurtleSleep", "position": [TURTLE[0], TURTLE[1], 0], "rotation": [-90, 0, 0],
            "components": [{"type": "BoxCollider2D", "size": [SIZE, SIZE * 0.7]}, flip_animator()],
            "children": [rocker]}


def awake_turtle():
    return holder("TurtleAwake", [
        glyph_sprite("Turtle", 0, 0, SIZE, "🐢", order=3),
        glyph_sprite("Sparkle", 1.6, 1.3, 0.9, "✨", order=4),
    ], x=TURTLE[0], y=TURTLE[1]) | {"active": False}


def puzzle(label):
    script = {"type": "Logic169", "TurtleSleep": "TurtleSleep"}
    return level([stretch("Puzzle", children=[badge(label), question_card(label, "The turtle is stuck on its back. Help it up!")])],
                 [beach(), sleeping_turtle(), awake_turtle(), holder("Level", [], components=[script])])
