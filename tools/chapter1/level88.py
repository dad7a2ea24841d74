"""Level 88, no words: a pancake in a pan over the flame, pale on top and burning
underneath, and the path of a flip drawn over it. Tapping does nothing: turn the phone over, as
a cook flips the pan, and the pancake lands golden side up."""
from scene_parts import *
import math


def flip_path():
    """The way a flipped pancake goes: up from the pan's right, over and down on the left."""
    arc = [[0.5 + 0.45 * math.cos(math.radians(a)), 0.12 + 0.8 * math.sin(math.radians(a))] for a in range(0, 181, 10)]
    head = [[0.0, 0.34], [0.05, 0.12], [0.17, 0.3]]
    return ui("FlipPath", 480, 560, 480, 280, [image(INK, polyline(arc, 12), False)], [
        ui("Head", 240, 140, 480, 280, [image(INK, polyline(head, 12), False)]),
    ])


def flipped():
    """Shown only while the phone is turned over: the pancake in mid-flip; the first
    time it shows, the level is won."""
    return picture("Flipped", 540, 560, 300, "🥞", active=False, components=[
        {"type": "EnableDisableEvents", "OnEnableEvents": [
            call(".", "Level", "WaitAndWin", 1.5),
            call("Flipped", "EnableDisableEvents", "set_enabled", False)]}])


def level88():
    from levels import level, HIDE_KEYPAD
    return level(88, {"type": "Level88", "timeAllowed": 40, "OnStartEvents": [HIDE_KEYPAD], "txt": "Flipped",
                      "OnWinEvents": [call("Smoke", "GameObject", "SetActive", False),
                                      call("Underside", "GameObject", "SetActive", False),
                                      call("Pancake", "Image", "SetColorHex", "#e09f3e"),
                                      call("Cook", "Image", "SetEmoji", "😋")]}, [
        ui("Stove", 540, 120, 760, 90, [image("#495057", rounded(20), False)]),
        picture("Flame", 540, 230, 170, "🔥"),
        ui("Pan", 480, 330, 600, 70, [image("#343a40", rounded(35), False)]),
        ui("Handle", 870, 350, 260, 36, [image("#212529", rounded(18), False)]),
        ui("Underside", 480, 372, 440, 26, [image("#5c3317", rounded(11), False)]),
        ui("Pancake", 480, 398, 460, 56, [image("#fdf0c8", rounded(28, "#e9c46a", 6), False)]),
        picture("Smoke", 790, 430, 120, "💨",
                components=[{"type": "TweenAnimation", "kind": "punchScale", "to": 0.2, "duration": 0.8,
                             "loops": -1, "decorative": True}]),
        flip_path(),
        picture("Cook", 170, 760, 200, "🧑‍🍳"),
        flipped(),
    ])
