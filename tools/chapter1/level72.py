"""Level 72, no words: someone is counting sheep to fall asleep. Three grids of clouds
hide sheep; every sheep must be tapped (goats in the last grid are no sheep and do
nothing), and a tap on a cloud fails."""
from scene_parts import *

SHEEP, CLOUD, GOAT, FOUND = "🐑", "☁️", "🐐", "✨"
GRIDS = [
    {2: SHEEP, 7: SHEEP, 13: SHEEP},
    {0: SHEEP, 5: SHEEP, 6: SHEEP, 11: SHEEP, 15: SHEEP},
    {1: GOAT, 4: GOAT, 9: GOAT, 14: GOAT, 10: SHEEP},
]


def grid(g, cells):
    children = []
    for k in range(16):
        row, col = divmod(k, 4)
        name = "Grid%d/Cell%d" % (g + 1, k + 1)
        children.append(ui("Cell%d" % (k + 1), 240 + col * 200, 690 - row * 200, 180, 180, [
            image(WHITE, emoji(cells.get(k, CLOUD)), True, preserve=True),
            button([click_sound(), call(".", "Level72", "OnSubmitAnswer", {"object": name})]),
        ]))
    return stretch("Grid%d" % (g + 1), children=children, active=g == 0)


def level72():
    from levels import level, HIDE_KEYPAD
    grids = [grid(g, cells) for g, cells in enumerate(GRIDS)]
    return level(72, {"type": "Level72", "timeAllowed": 60, "OnStartEvents": [HIDE_KEYPAD],
                      "correct": emoji(SHEEP), "wrong": emoji(CLOUD), "simple": emoji(FOUND),
                      "chunks": [g["name"] for g in grids]}, [
        ui("Sky", 540, 440, 860, 860, [image("#8ecae6", rounded(40), False)]),
        picture("Sleeper", 540, 970, 180, "🥱"),
    ] + grids)
