"""Level 80: "Pop all the balloons!" Five balloons bob in the sky and a knife lies on the
grass; the finger drags the knife through them and each one bursts. The level stays
open after the fifth: a sixth balloon hides behind the cloud (Logic180, on the knife:
won when no balloon is left).
"""
from level_parts import *

LABEL = 80
COLOURS = ["#e53935", "#1e88e5", "#fdd835", "#43a047", "#8e24aa", "#fb8c00"]
# The last one hides behind the cloud.
SPOTS = [(-3.2, 1.2), (-1.2, 2.4), (1.0, 0.6), (3.3, 1.8), (-2.4, -1.4), (2.6, -2.0)]
CLOUD = (2.6, -1.8)


def bob(i):
    return {"path": "Picture", "property": "localPosition",
            "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.9 + 0.1 * i, "value": [0, 0.18]},
                     {"time": 1.8 + 0.2 * i, "value": [0, 0]}]}


def popping(radius, float_track, length=0.5, parameter="Istrue", trigger=False):
    """The collider and the animator of something that bursts: it floats until its
    boolean `parameter` is set, then its picture gives way to a burst that swells and
    fades."""
    burst = [{"path": "Picture", "property": "active", "keys": [{"time": 0, "value": False}]},
             {"path": "Burst", "property": "active", "keys": [{"time": 0, "value": True}]},
             {"path": "Burst", "property": "localScale",
              "keys": [{"time": 0, "value": 0.4}, {"time": length * 0.8, "value": 1.3}]},
             {"path": "Burst", "property": "alpha",
              "keys": [{"time": length * 0.3, "value": 1}, {"time": length * 0.9, "value": 0}]}]
    return [{"type": "CircleCollider2D", "radius": radius, "isTrigger": trigger},
            {"type": "Animator", "defaultState": "Float",
             "parameters": [{"name": parameter, "value": False}],
             "states": [{"name": "Float", "loop": True, "tracks": [float_track]},
                        {"name": "Pop", "length": length, "tracks": burst}],
             "transitions": [{"from": "Float", "to": "Pop",
                              "conditions": [{"parameter": parameter, "value": True}]}]}]


def balloon(i, x, y, colour=None, pop_time=0.5):
    return {"name": "Balloon%d" % (i + 1), "tag": "Ballon", "position": [x, y, 0],
            "components": popping(0.75, bob(i), pop_time),
            "children": [
                {"name": "Picture", "position": [0, 0, 0], "children": [
                    sprite("Skin", 0, 0.1, 1.3, 1.6, {"shape": "ellipse"}, color=colour or COLOURS[i], order=3),
                    sprite("Shine", -0.3, 0.45, 0.3, 0.45, {"shape": "ellipse"}, color="#ffffff90", order=4),
                    sprite("Knot", 0, -0.75, 0.25, 0.2, {"shape": "circle"}, color=colour or COLOURS[i], order=3),
                    sprite("String", 0.05, -1.4, 0.05, 1.2, box(), color="#607d8b", order=2)]},
                glyph_sprite("Burst", 0, 0, 1.6, "💥", order=9, active=False),
            ]}


def sky():
    return holder("Sky", [
        sprite("Blue", 0, -1.6, 9.8, 11.6, rounded(40), color="#bbdefb", order=-10),
        sprite("Grass", 0, -6.5, 9.8, 1.8, rounded(40), color="#8bc34a", order=-9),
        glyph_sprite("Sun", -3.7, 3.1, 1.2, "☀️", order=-8),
        glyph_sprite("Cloud", CLOUD[0], CLOUD[1], 3.4, "☁️", order=6),
        glyph_sprite("SmallCloud", -0.4, 3.2, 1.6, "☁️", order=-7),
        glyph_sprite("Kid", -3.8, -5.2, 1.4, "🧒", order=1),
    ])


def knife():
    return {"name": "Knife", "position": [0.6, -5.4, 0], "rotation": [0, 0, 45],
            "components": [
                {"type": "SpriteRenderer", "sprite": emoji("🔪"), "size": [1.6, 1.6], "sortingOrder": 7},
                {"type": "BoxCollider2D", "size": [1.2, 1.2]},
                {"type": "Rigidbody2D", "gravityScale": 0, "linearDrag": 12, "angularDrag": 12, "freezeRotation": True},
                {"type": "Logic180", "Knife": "Knife", "Parent": "Balloons"}]}


def puzzle(label):
    balloons = holder("Balloons", [balloon(i, x, y) for i, (x, y) in enumerate(SPOTS)])
    return level([stretch("Puzzle", children=[badge(label), question_card(label, "Pop all the balloons!")])],
                 [sky(), balloons, knife()])
