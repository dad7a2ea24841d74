"""Level 21 (Logic121): "Help the snail win the race!" Two lanes: the snail at the
start of its own, the rabbit dozing just before the finish of the other. Held, the snail
only creeps after the finger; the finish flag of the snail's lane can be pulled along the
lane: bring the finish to the snail and it has won.
"""
from drag_parts import *

LABELS = [21]
QUESTION = "Help the snail win the race!"
DIRT = "#e0b07a"
SNAIL_LANE, RABBIT_LANE = -0.7, -2.3
FINISH_X = 2.2


def finish_line(y=0):
    return shape("Finish", 0 if y else FINISH_X, y, 0.12, 1.3, box(), WHITE, -14)


def lane(name, y, finish=True):
    """A lane; the snail's finish line belongs to its flag and moves with it."""
    return shape(name, 0, y, 5.6, 1.3, box(), DIRT, -15, children=[
        shape("Start", -2.35, 0, 0.08, 1.3, box(), WHITE, -14)] + ([finish_line()] if finish else []))


def world():
    picture = thing("Picture", 0, 0, 0.8, "🐌", 4)
    picture["scale"] = [-1, 1, 1]  # facing the finish
    snail = group("Snail", [picture, thing("Trophy", 0, 0.85, 0.7, "🏆", 6, active=False)], -1.8, SNAIL_LANE,
                  components=[circle_collider(0.4)])
    rabbit = group("Rabbit", [thing("Body", 0, 0, 0.9, "🐇", 4), thing("Zzz", 0.45, 0.5, 0.45, "💤", 5)],
                   1.3, RABBIT_LANE)
    return [{"name": "Level", "components": [
        {"type": "Logic121", "Flag": "Level/Flag", "Snail": "Level/Snail", "Trophy": "Level/Snail/Trophy"},
    ], "children": [
        shape("Sky", 0, 1.1, 5.6, 2.4, box(), SKY, -30),
        shape("Grass", 0, -2.1, 5.6, 4.2, box(), GRASS, -25),
        thing("Tree1", -2.1, 0.7, 1.1, "🌳", -20),
        thing("Tree2", 2.2, 0.8, 0.9, "🌲", -20),
        thing("Crowd", 0.2, 0.5, 0.7, "👏", -20),
        lane("SnailLane", SNAIL_LANE, finish=False),
        lane("RabbitLane", RABBIT_LANE),
        thing("RabbitFlag", FINISH_X, RABBIT_LANE + 0.5, 0.7, "🏁", 3),
        thing("Flag", FINISH_X, SNAIL_LANE + 0.5, 0.7, "🏁", 3, [circle_collider(0.4)], children=[finish_line(-0.5)]),
        snail,
        rabbit,
    ]}]


def puzzle(label):
    return level(label, QUESTION, world())
