"""Level 19: fill the glass from the jug. The glass stands upside down: poured over as
it is, the water runs off onto the table and costs a heart; a tap turns the glass the
right way up."""
from scene_parts import *

GLASS_W, GLASS_H = 240, 330
GLASS = "#6fa8b8"
WATER = "#48cae4"


def glass(name, upright, components, extra=None, active=True):
    # A tumbler, wide at the mouth, with a thick foot at its narrow end: open side down,
    # it plainly stands on its head.
    mouth, foot = (1.0, 0.0) if upright else (0.0, 1.0)
    sides = [[0.0, mouth], [0.14, foot], [0.86, foot], [1.0, mouth]]
    foot_y = 22 if upright else GLASS_H - 22
    parts = [
        ui("Body", GLASS_W / 2, GLASS_H / 2, GLASS_W, GLASS_H, [image(GLASS, polyline(sides, 12), False)]),
        ui("Foot", GLASS_W / 2, foot_y, GLASS_W * 0.72, 44, [image(GLASS, rounded(12), False)]),
        ui("Shine", GLASS_W * 0.3, GLASS_H / 2, 16, GLASS_H * 0.55, [image("#ffffffcc", rounded(8), False)]),
    ]
    return ui(name, 700, 300, GLASS_W, GLASS_H, components, parts + (extra or []), active)


def level19():
    from levels import HIDE_KEYPAD, level, question, second_line, submit
    turn_over = [click_sound(), call("GlassDown", "GameObject", "SetActive", False),
                 call("GlassUp", "GameObject", "SetActive", True)]
    water = ui("Water", GLASS_W / 2, 150, GLASS_W * 0.66, 210, [image(WATER, box(), False)], active=False)
    spill = [call("Puddle", "GameObject", "SetActive", True)] + submit(0)
    pour = [call("GlassUp/Water", "GameObject", "SetActive", True), call("Jug", "GameObject", "SetActive", False),
            call(".", "Level", "WaitAndWin", 1.0)]
    # Let go anywhere else, the jug goes back to its place: only a pour over a glass counts.
    jug = {"type": "Dragger", "incMoveOnDragEnd": False, "toBaseOnDragEnd": True}
    return level(19, {"type": "Level", "correctAnswer": 1, "timeAllowed": 45, "OnStartEvents": [HIDE_KEYPAD]}, [
        question(1, "Fill the glass with water."),
        second_line(2, "Don't spill a drop!"),
        ui("Table", 540, 110, 1040, 60, [image("#a47148", rounded(20), False)]),
        ui("Puddle", 700, 130, 420, 40, [image(WATER, rounded(20), False)], active=False),
        glass("GlassDown", False, [image(CLEAR), button(turn_over), {"type": "Dropper", "OnDropEvents": spill}]),
        glass("GlassUp", True, [image(CLEAR), {"type": "Dropper", "OnDropEvents": pour}], [water], active=False),
        picture("Jug", 240, 560, 260, "🫗", raycast=True, components=[jug]),
    ])
