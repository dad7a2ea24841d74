"""Level 27 (Logic127): "Wake the owl up!" The owl sleeps in its tree on a sunny day;
tapping it does nothing. Owls wake at night: drag the sun off the screen, night falls
and the owl opens its eyes.
"""
from drag_parts import *

LABELS = [27]
QUESTION = "Wake the owl up!"


def owl(name, awake):
    children = [thing("Owl", 0, 0, 0.95, "🦉", 3)]
    if awake:
        children.append(thing("Hoot", 0.7, 0.6, 0.6, "❗", 4))
    else:
        children.append(thing("Zzz", 0.7, 0.6, 0.65, "💤", 4))
    return group(name, children, -0.95, -0.9)


def world():
    sun = thing("Sun", 0.3, 1.15, 1.1, "☀️", 2, [circle_collider(0.55)])
    return [{"name": "Level", "components": [
        {"type": "Logic127", "Sleep": "Level/Sleep", "Awake": "Level/Awake", "Sun": "Level/Sun",
         "Night": "Level/Night"},
    ], "children": [
        shape("Sky", 0, -0.75, 5.6, 5.6, box(), SKY, -20),
        shape("Night", 0, -0.75, 5.6, 5.6, box(), NIGHT, -19, children=[
            thing("Moon", 1.2, 1.9, 0.8, "🌙", 1),
            thing("Star1", 2.1, 1.2, 0.35, "⭐", 1), thing("Star2", 0.6, 2.0, 0.3, "⭐", 1),
            thing("Star3", 2.0, 0.6, 0.3, "⭐", 1), thing("Star4", -0.4, 1.2, 0.25, "⭐", 1),
        ]),
        thing("Cloud", -1.6, 1.4, 0.9, "☁️", 1),
        shape("Grass", 0, -3.15, 5.6, 1.0, box(), GRASS, -5),
        thing("Tree", -1.2, -1.9, 2.6, "🌳", 1),
        thing("House", 1.5, -2.45, 1.2, "🏡", 1),
        owl("Sleep", awake=False),
        owl("Awake", awake=True),
        sun,
    ]}]


def puzzle(label):
    return level(label, QUESTION, world())
