"""Level 31: the light's button does nothing until the battery sits in its slot."""
from levels import HIDE_KEYPAD, level, question
from scene_parts import *


def level31():
    box = ui("Box", 660, 360, 260, 260, [
        image("#dfe6e9", rounded(36, "#636e72", 6)),
        {"type": "Button", "interactable": False, "targetGraphic": "Box/Red",
         "onClick": [click_sound(), call(".", "Level", "WaitAndWin", 1.0)]},
    ], [ui("Red", 130, 130, 170, 170, [image(RED, circle(), False)])])
    return level(31, {"type": "Level31", "timeAllowed": 40, "tolerance": 45, "OnStartEvents": [HIDE_KEYPAD],
                      "image1": "Battery", "image2": "Box",
                      "OnFailEvents": [call(".", "Level31", "LevelFail")],
                      "OnWinEvents": [call("Glow", "GameObject", "SetActive", True),
                                      call("Bulb", "Image", "SetColorHex", WHITE)]}, [
        question(1, "Press the button to switch on the light."),
        ui("Wire", 660, 580, 12, 220, [image("#2d3436", rounded(6), False)]),
        ui("Glow", 660, 790, 300, 300, [image("#ffe066", circle(), False)], active=False),
        ui("Bulb", 660, 790, 220, 220, [image("#8a8f94", emoji("💡"), False, True)]),
        ui("Slot", 400, 360, 260, 260, [image("#f1f2f6", rounded(30, "#93a1a1", 5), False)], [
            ui("Ghost", 130, 130, 200, 200, [image("#ffffff38", emoji("🔋"), False, True)]),
        ]),
        box,
        picture("Battery", 190, 640, 220, "🔋", raycast=True, components=[
            {"type": "Dragger", "incMoveOnDragEnd": False}]),
    ])
