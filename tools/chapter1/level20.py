"""Level 20: light every window of the house, but each switch also flips the windows
above, below and beside it (a 3 x 3 lights-out board, always solvable)."""
from scene_parts import *

LIT, DARK = "🟨", "⬛"


def window(row, col):
    neighbours = [(row + dr, col + dc) for dr, dc in ((-1, 0), (1, 0), (0, -1), (0, 1))
                  if 0 <= row + dr < 3 and 0 <= col + dc < 3]
    flips = [call("Window%d" % (r * 3 + c + 1), "ToggleSprite", "OnToggleSprite") for r, c in neighbours]
    return ui("Window%d" % (row * 3 + col + 1), 290 + col * 250, 680 - row * 210, 190, 190, [
        image(WHITE, emoji(DARK), True, preserve=True),
        button([click_sound()] + flips),
        {"type": "ToggleSprite", "sp1": emoji(LIT), "sp2": emoji(DARK)},
    ])


def level20():
    from levels import level, question, second_line, HIDE_KEYPAD
    windows = [window(r, c) for r in range(3) for c in range(3)]
    return level(20, {"type": "Level20", "timeAllowed": 90, "OnStartEvents": [HIDE_KEYPAD],
                      "images": [w["name"] for w in windows], "sp1": emoji(LIT), "sp2": emoji(DARK)}, [
        question(1, "Turn on the light in every window, then press ✅."),
        second_line(2, "Careful: the wires are crossed."),
        ui("Roof", 540, 840, 860, 110, [image("#8d4b3a", {"shape": "polygon",
                                                           "points": [[0, 0], [0.5, 1], [1, 0]]}, False)]),
        ui("Wall", 540, 470, 800, 640, [image("#d9a066", rounded(16, "#8d4b3a", 6), False)]),
    ] + windows + [
        ui("Check", 540, 70, 280, 110, [image(GREEN, rounded(30)), button([click_sound(), call(".", "Level20", "WinStatus")])],
           [ui("Icon", 140, 55, 80, 80, [image(WHITE, emoji("✅"), False, True)])]),
    ])
