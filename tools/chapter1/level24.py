"""Level 24: turn the clock back one hour at a time, all the way round. The hand starts
on 12; the taps go 11, 10, ..., 1 and end on the 12 again, which stands for 0."""
import math

from scene_parts import *

CENTRE_X, CENTRE_Y, RADIUS = 540, 450, 340


def hour_point(hour, radius):
    angle = math.radians(hour * 30)
    return CENTRE_X + radius * math.sin(angle), CENTRE_Y + radius * math.cos(angle)


def hand(step):
    # Step i shows the hand on hour i + 1; step 11 on the 12.
    hour = step + 1
    tip = [0.5 + 0.42 * math.sin(math.radians(hour * 30)), 0.5 + 0.42 * math.cos(math.radians(hour * 30))]
    return ui("Hand%d" % step, CENTRE_X, CENTRE_Y, 600, 600,
              [image(RED, polyline([[0.5, 0.5], tip], 16), False)], active=step == 11)


def hour_button(hour):
    x, y = hour_point(hour, RADIUS)
    number = 0 if hour == 12 else hour
    return ui("Hour%d" % hour, x, y, 130, 130,
              [image(WHITE, circle()), button([click_sound(), call(".", "Level24", "OnSubmitAnswer", number)])],
              [stretch("Label", [text(str(hour), 60, INK)])])


def level24():
    from levels import level, question, HIDE_KEYPAD
    hands = [hand(step) for step in range(12)]
    return level(24, {"type": "Level24", "timeAllowed": 60, "OnStartEvents": [HIDE_KEYPAD],
                      "modifications": [h["name"] for h in hands], "correctAnswers": list(range(12)),
                      "OnFailEvents": [call(".", "Level24", "SaveNextModification")]}, [
        question(1, "Turn the clock back one hour at a time, all the way round."),
        ui("Face", CENTRE_X, CENTRE_Y, 860, 860, [image("#eee8d5", circle(), False)]),
    ] + hands + [
        ui("Pin", CENTRE_X, CENTRE_Y, 50, 50, [image(INK, circle(), False)]),
    ] + [hour_button(h) for h in range(1, 13)])
