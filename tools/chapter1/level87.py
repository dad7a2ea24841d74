"""Level 87, no words: a megaphone blares at a bunny, and the monkey shows what to do:
hold both of the bunny's ears at the same time."""
from scene_parts import *


def ear(name, x, operation):
    me = call(".", "Level87", operation, True)
    let_go = call(".", "Level87", operation, False)
    hand = "%s/Hand" % name
    return ui(name, x, 575, 170, 250, [
        image(CLEAR),
        {"type": "PressEvents",
         "OnPressEvents": [me, call(hand, "GameObject", "SetActive", True)],
         "OnReleaseEvents": [let_go, call(hand, "GameObject", "SetActive", False)]},
    ], [picture("Hand", 85, 110, 160, "✋", active=False)])


def level87():
    from levels import level, HIDE_KEYPAD
    return level(87, {"type": "Level87", "timeAllowed": 30, "OnStartEvents": [HIDE_KEYPAD],
                      "OnWinEvents": [call("Megaphone", "Image", "SetEmoji", "🔇"),
                                      call("Noise", "GameObject", "SetActive", False),
                                      call("Relief", "GameObject", "SetActive", True)]}, [
        picture("Megaphone", 160, 880, 200, "📢"),
        picture("Noise", 330, 820, 150, "🔊",
                components=[{"type": "TweenAnimation", "kind": "punchScale", "to": 0.25, "duration": 0.5,
                             "loops": -1}]),
        picture("Bunny", 620, 420, 620, "🐰"),
        ear("LeftEar", 525, "LeftEar"),
        ear("RightEar", 735, "RightEar"),
        picture("Monkey", 170, 170, 220, "🙉"),
        picture("Relief", 900, 860, 160, "😌", active=False),
    ])
