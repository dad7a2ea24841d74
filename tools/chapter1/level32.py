"""Level 32: grandpa's hot tea at twelve o'clock sharp: wait for the clock, then the
right cup into his hand."""
from levels import HIDE_KEYPAD, level, question
from scene_parts import *

# The clock's minutes, each shown for its seconds; the last one stays.
MINUTES = [("11:58", 3), ("11:59", 3), ("12:00", 4), ("12:01", 0)]


def minute(i, label, seconds):
    name = "Minute" + label.replace(":", "")
    components = [text(label, 96, "#80ffdb")]
    if seconds:
        following = "Clock/Minute" + MINUTES[i + 1][0].replace(":", "")
        components.append({"type": "TweenAnimation", "kind": "fade", "from": 1, "to": 1, "duration": seconds,
                           "onComplete": [call("Clock/" + name, "GameObject", "SetActive", False),
                                          call(following, "GameObject", "SetActive", True)]})
    return ui(name, 220, 90, 400, 150, components, active=i == 0)


def cup(name, x, y, glyph):
    return picture(name, x, y, 160, glyph, raycast=True, components=[{"type": "Dragger", "incMoveOnDragEnd": False}])


def level32():
    return level(32, {"type": "Level32", "timeAllowed": 30, "OnStartEvents": [HIDE_KEYPAD],
                      "minuteText": "Clock/Minute1200", "reqDragger": "Tea", "dropper": "Hand",
                      "person": "Grandpa", "drinkingSprite": {"emoji": "😋", "size": [280, 280]}}, [
        question(1, "Grandpa drinks his hot tea at twelve o'clock sharp. Not a minute sooner!"),
        ui("Clock", 540, 740, 440, 180, [image("#1b263b", rounded(30, "#415a77", 6), False)],
           [minute(i, label, s) for i, (label, s) in enumerate(MINUTES)]),
        ui("Table", 760, 160, 520, 40, [image("#8d5a3b", rounded(12), False)]),
        ui("Grandpa", 280, 340, 280, 280, [image(WHITE, emoji("👴"), False, True)]),
        ui("Hand", 420, 300, 240, 240, [image(CLEAR), {"type": "Dropper", "OnDropEvents": [
            call(".", "Level32", "DroppedInHand")]}]),
        cup("Milk", 620, 260, "🥛"), cup("Tea", 790, 260, "☕"), cup("Juice", 950, 260, "🧃"),
    ])
