"""Level 95 (Logic195): "Which number is in the middle?" 98, 41 and 75 lie scattered.
Tapping 75, the middle value, does nothing: the question is meant literally. Drag 75
between the other two, in a tight row, and a ring shows around the number now in the
middle; tap it.

The numbers are texts on small canvases in the world; the ring is a button on its own
world canvas, so the finger reaches it through the camera.
"""
import math

from drag_parts import *

LABELS = [95]
QUESTION = "Which number is in the middle?"
NUMBERS = [("N98", "98", -1.35, 0.9, "#6c4ab6"), ("N41", "41", 1.35, 0.35, "#2e9e5b"), ("N75", "75", -0.55, -2.1, "#d64545")]


def number(holder, value, x, y, color):
    label = {"name": "Label", "rect": {"size": [170, 130]}, "scale": [0.005, 0.005, 0.005],
             "components": [{"type": "Canvas", "renderMode": "WorldSpace"}],
             "children": [stretch("Text", [text(value, 80, color)])]}
    # The pick looks for an object named "Text"; its holder, at the world's origin,
    # names which number it is.
    return {"name": holder, "position": [0, 0, 0], "children": [
        {"name": "Text", "position": [x, y, 0], "components": [box_collider(0.75, 0.6)], "children": [label]}]}


# A circle drawn as a line, so the number inside shows through.
RING_POINTS = [[round(0.5 + 0.46 * math.cos(2 * math.pi * i / 48), 4), round(0.5 + 0.46 * math.sin(2 * math.pi * i / 48), 4)]
               for i in range(49)]


def ring():
    return {"name": "Ring", "active": False, "rect": {"size": [200, 200]}, "scale": [0.005, 0.005, 0.005],
            "components": [{"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 5}],
            "children": [stretch("Button", [
                image(GREEN, polyline(RING_POINTS, 14)),
                button([click_sound(), call("Level", "Logic195", "Answer")]),
            ])]}


def world():
    return [{"name": "Level", "components": [
        {"type": "Logic195", "text98": "Level/N98/Text", "text41": "Level/N41/Text", "text75": "Level/N75/Text",
         "Button": "Level/Ring"},
    ], "children": [number(*n) for n in NUMBERS] + [ring()]}]


def puzzle(label):
    return level(label, QUESTION, world())
