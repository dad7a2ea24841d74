"""Level 86: eight o'clock, and he is still lying in bed. Tapping him does nothing; the
bed itself turns on its two knobs: stand it upright and he is on his feet, up at last."""
from scene_parts import *

HINT = "Turn the whole bed with the knobs: push the right one up, or the left one down, until he stands."
CHECK = call(".", "Level86", "CheckToWin")


def knob(name, x):
    me = {"object": name}
    return picture(name, x, 300, 150, "🔘", raycast=True, components=[
        {"type": "Dragger", "incMoveOnDragEnd": False, "fixedX": True,
         "OnDragEvents": [call(".", "Level86", "Moving", me)], "OnEndDragEvents": [CHECK]}])


def bed():
    # Drawn lying down; a quarter turn anticlockwise puts the sleeper on his feet.
    sleeper = picture("Sleeper", 330, 150, 300, "🧍")
    sleeper["rotation"] = [0, 0, -90]
    return ui("Bed", 540, 420, 620, 300, [image("#e9c46a", rounded(30, "#8d5a3b", 12), False)], [
        ui("Pillow", 520, 150, 120, 200, [image(WHITE, rounded(40), False)]),
        ui("Blanket", 240, 150, 300, 240, [image("#457b9d", rounded(30), False)]),
        sleeper,
        picture("Zzz", 560, 280, 130, "💤"),
    ])


def level86():
    from levels import level, question, HIDE_KEYPAD
    bedroom = level(86, {"type": "Level86", "timeAllowed": 45, "OnStartEvents": [HIDE_KEYPAD], "hintText": HINT,
                      "mainImg": "Bed", "dragger": "RightKnob", "dragger2": "LeftKnob",
                      "OnWinEvents": [call("Bed/Zzz", "GameObject", "SetActive", False),
                                      call("Awake", "GameObject", "SetActive", True)]}, [
        question(1, "Eight o'clock already! Get him up."),
        picture("Clock", 540, 780, 160, "⏰",
                components=[{"type": "TweenAnimation", "kind": "punchRotation", "to": [0, 0, 12], "duration": 0.5,
                             "loops": -1, "decorative": True}]),
        picture("Awake", 850, 780, 150, "😃", active=False),
        bed(),
        knob("LeftKnob", 150),
        knob("RightKnob", 930),
    ])
    # The hint is the level's own: the scene's English, in the player's language.
    bedroom["components"].append({"type": "SceneHint", "key": "Chapter1SceneHint86"})
    return bedroom
