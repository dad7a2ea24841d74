"""Level 53: the arrow flies straight, but the bow is aimed above the board. Nothing
turns the bow: two fingers spread (or pinched) on the screen stretch the board upwards
until it stands in the arrow's way."""
from glyph_button import glyph_button
from levels import HIDE_KEYPAD, level, question
from scene_parts import *

WOOD = "#c68642"
WOOD_DARK = "#7a4b21"
YARD_W, YARD_H = 1040, 860
YARD_X, YARD_Y = 540 - YARD_W / 2, 440 - YARD_H / 2  # its lower left corner in the level
GROUND = 100
BOARD_X, BOARD_W, BOARD_H = 860, 130, 300
REQ_SCALE = 1.8
ARROW_LEN, ARROW_H = 220, 44
# The arrow's line grazes the top of a board stretched to exactly the scale needed.
ARROW_Y = GROUND + BOARD_H * REQ_SCALE - 8
ARROW_X = 270
HIT_X = BOARD_X - BOARD_W / 2 - ARROW_LEN / 2 + 40  # the tip sinks into the wood


def board():
    b = ui("Board", BOARD_X - YARD_X, GROUND - YARD_Y, BOARD_W, BOARD_H, [image(WOOD, rounded(16, WOOD_DARK, 6), False)], [
        ui("Ring", BOARD_W / 2, BOARD_H / 2, 100, 100, [image(WHITE, {"shape": "circle", "outline": RED,
                                                                         "outlineWidth": 14}, False)]),
        ui("Bull", BOARD_W / 2, BOARD_H / 2, 34, 34, [image(RED, circle(), False)]),
    ])
    b["rect"]["pivot"] = [0.5, 0]  # stands on the ground: stretching makes it taller
    return b


def arrow():
    flights = [
        {"type": "TweenAnimation", "id": "win", "kind": "anchoredMove", "to": [HIT_X, ARROW_Y],
         "duration": 0.35, "ease": "linear", "autoPlay": False,
         "onComplete": [call("/Sfx", "AudioSource", "PlayOneShot", "click"), call(".", "Level", "WaitAndWin", 0.8)]},
        {"type": "TweenAnimation", "id": "fail", "kind": "anchoredMove", "to": [1300, ARROW_Y],
         "duration": 0.6, "ease": "linear", "autoPlay": False,
         "onComplete": [call(".", "Level", "WaitAndFail", 0.3)]},
    ]
    shaft = ui("Shaft", ARROW_LEN / 2, ARROW_H / 2, ARROW_LEN - 30, 10, [image(WOOD_DARK, box(), False)])
    head = ui("Head", ARROW_LEN - 22, ARROW_H / 2, 44, ARROW_H,
              [image("#6c757d", polyline([[0, 0], [1, 0.5], [0, 1], [0, 0]], 12), False)])
    feather = ui("Feather", 22, ARROW_H / 2, 44, ARROW_H,
                 [image(RED, polyline([[0, 0], [1, 0.5], [0, 1]], 10), False)])
    return ui("Arrow", ARROW_X, ARROW_Y, ARROW_LEN, ARROW_H, [image(CLEAR, None, False)] + flights,
              [shaft, head, feather])


def bow():
    b = picture("Bow", 150, ARROW_Y, 170, "🏹")
    b["rotation"] = [0, 0, -45]  # the glyph aims up and to the right: turned to aim straight
    return b


def shoot_button():
    # Once shot, the board keeps its height: the arrow's flight was judged against it.
    return glyph_button("Shoot", 540, 130, "🎯", [call("Shoot", "GameObject", "SetActive", False),
                                                 call("Stretch", "ZoomInZoomOut", "set_enabled", False),
                                                 call(".", "Level53", "CheckToWin")])


def level53():
    # The sky clips the board: stretched past it, the board runs out of the picture.
    yard = ui("Yard", 540, 440, YARD_W, YARD_H, [image("#dff3ff", rounded(40), False), {"type": "RectMask2D"}], [
        ui("Ground", YARD_W / 2, GROUND / 2 + 10 - YARD_Y, YARD_W, GROUND - 20, [image("#95d5b2", rounded(30), False)]),
        board(),
    ])
    return level(53, {"type": "Level53", "timeAllowed": 45, "OnStartEvents": [HIDE_KEYPAD],
                      "reqScale": REQ_SCALE, "arrow": "Arrow", "board": "Yard/Board", "zoomScript": "Stretch"}, [
        question(1, "The arrow flies straight. Make it hit the board."),
        yard,
        ui("Stretch", 540, 440, 10, 10, [{"type": "ZoomInZoomOut", "zoomModifierSpeed": 0.01,
                                          "OnZoomEvents": [call(".", "Level53", "ScaleBoard")]}]),
        bow(),
        arrow(),
        shoot_button(),
    ])
