"""Level 38: a brick weighs 1 kg and half a brick; the scales show that half a brick is
the 1 kg, so the whole brick weighs 2 kg."""
from scene_parts import *

BRICK = "#b5523b"
IRON = "#3d405b"
BEAM_Y = 560


def pan(name, x, children):
    return ui(name, x, BEAM_Y - 200, 340, 300, [image(CLEAR, raycast=False)], [
        ui("StringLeft", 70, 200, 8, 280, [image(INK, box(), False)]),
        ui("StringRight", 270, 200, 8, 280, [image(INK, box(), False)]),
        ui("Dish", 170, 50, 340, 40, [image("#c9a227", rounded(20), False)]),
    ] + children)


def brick(name, x, width):
    return ui(name, x, 120, width, 100, [image(BRICK, rounded(10, "#7f2f1f", 5), False)])


def level38():
    from levels import level, question, second_line
    return level(38, {"type": "EnterDigit", "correctAnswer": 2, "timeAllowed": 60}, [
        question(1, "A brick weighs 1 kg and half a brick."),
        second_line(2, "How many kilograms does one brick weigh?"),
        ui("Post", 540, 330, 40, 460, [image(INK, rounded(10), False)]),
        ui("Foot", 540, 110, 300, 40, [image(INK, rounded(16), False)]),
        ui("Beam", 540, BEAM_Y, 760, 30, [image(INK, rounded(12), False)]),
        ui("Pivot", 540, BEAM_Y, 60, 60, [image("#c9a227", circle(), False)]),
        pan("LeftPan", 250, [brick("Brick", 170, 220)]),
        pan("RightPan", 830, [
            ui("Weight", 100, 125, 120, 110, [image(IRON, rounded(24), False)], [
                ui("Knob", 60, 110, 50, 40, [image(IRON, rounded(16), False)]),
            ]),
            brick("HalfBrick", 250, 110),
        ]),
    ])
