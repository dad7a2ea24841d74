"""Level 15: the elephant goes into the fridge in three steps: open the door, put the
elephant in, shut the door. Pushed at the shut door it bumps back and costs a heart."""
from scene_parts import *

FRIDGE = "#e0fbfc"
EDGE = "#5c677d"


def show(name, state):
    return call(name, "GameObject", "SetActive", state)


def door(name, on_click, active, dropper_events=None):
    children = [
        ui("Handle", 50, 420, 24, 160, [image(EDGE, rounded(12), False)]),
        ui("Magnet", 280, 480, 100, 100, [image(WHITE, emoji("🧲"), False, True)]),
    ]
    if dropper_events is not None:
        # A drop place of its own: a dropper stops taking rays after a drop, and the door
        # must still open to a tap.
        children.append(stretch("Bump", [image(CLEAR), {"type": "Dropper", "OnDropEvents": dropper_events}]))
    return ui(name, 640, 420, 380, 640, [image(FRIDGE, rounded(30, EDGE, 8)), button([click_sound()] + on_click)],
              children, active=active)


def swung_door(name, on_click, active):
    return ui(name, 910, 420, 140, 640, [image("#c5d8e0", rounded(20, EDGE, 6)), button([click_sound()] + on_click)],
              active=active)


def level15():
    from levels import HIDE_KEYPAD, level, question, second_line
    opened = [show("DoorShut", False), show("DoorOpen", True), show("Inside", True)]
    closed = [show("DoorOpen", False), show("DoorShut", True), show("Inside", False)]
    bump = [call(".", "Level", "ReduceHeart"), call("Elephant", "Dragger", "ReturnToBase")]
    stowed = [show("Elephant", False), show("Stowed", True), show("DoorOpen", False), show("DoorOpenFull", True),
              show("Inside", False)]
    shut_on_it = [show("DoorOpenFull", False), show("DoorShutFull", True), call(".", "Level", "WaitAndWin", 1.0)]
    return level(15, {"type": "Level", "timeAllowed": 45, "OnStartEvents": [HIDE_KEYPAD]}, [
        question(1, "Put the elephant in the fridge."),
        second_line(2, "It takes three steps."),
        ui("Kitchen", 540, 420, 1040, 880, [image("#fff3b0", rounded(40), False)]),
        ui("Fridge", 640, 420, 380, 640, [image("#edf6f9", rounded(30, EDGE, 8), False)], [
            ui("Shelf", 190, 420, 340, 14, [image(EDGE, rounded(6), False)]),
            ui("ShelfLow", 190, 220, 340, 14, [image(EDGE, rounded(6), False)]),
            picture("Milk", 90, 500, 110, "🥛"),
            picture("Cheese", 280, 290, 100, "🧀"),
        ]),
        picture("Stowed", 640, 360, 260, "🐘", active=False),
        ui("Inside", 640, 420, 360, 620, [image(CLEAR), {"type": "Dropper", "OnDropEvents": stowed}], active=False),
        door("DoorShut", opened, True, bump),
        ui("DoorShutFull", 640, 420, 380, 640, [image(FRIDGE, rounded(30, EDGE, 8), False)], active=False),
        swung_door("DoorOpen", closed, False),
        swung_door("DoorOpenFull", shut_on_it, False),
        ui("Elephant", 220, 300, 300, 300, [image(CLEAR), {"type": "Dragger", "incMoveOnDragEnd": False}],
           [picture("Picture", 150, 150, 300, "🐘")]),
    ])
