"""Level 57: a train far too long for the upright screen runs off both of its sides,
heading left. Turning the phone to landscape left (the way the train goes) makes the
screen wide enough for the whole train, and it toots; landscape right does not help."""
from scene_parts import *

CARRIAGES = 7
CARRIAGE = 200


def train():
    # Engine first, at the left: the train is going left.
    cars = [picture("Engine", CARRIAGE / 2, 100, CARRIAGE, "🚂")]
    cars += [picture("Carriage%d" % (i + 1), CARRIAGE / 2 + (i + 1) * CARRIAGE, 100, CARRIAGE, "🚃")
             for i in range(CARRIAGES)]
    # The engine's whistle: shown once the whole train is in.
    cars.append(picture("Toot", CARRIAGE / 2, 330, 170, "🎉", active=False))
    width = (CARRIAGES + 1) * CARRIAGE
    return ui("Train", 540, 520, width, 200, children=cars)


def level57():
    from levels import level, question, second_line, HIDE_KEYPAD
    track = ui("Track", 540, 410, 2400, 16, [image(INK, box(), False)])
    return level(57, {"type": "Level57", "allowLandscape": True, "timeAllowed": 40, "OnStartEvents": [HIDE_KEYPAD],
                      "winImage": "Train/Toot"}, [
        question(1, "This train is too long for the screen."),
        second_line(2, "Let the whole train in."),
        track,
        train(),
        picture("Arrow", 540, 760, 130, "⬅️"),
    ])
