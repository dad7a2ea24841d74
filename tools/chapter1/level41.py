"""Level 41: is the first one a kind of the second? Looks fool: the penguin is a bird
though it cannot fly, the bat is no bird, the whale no fish, the turtle a reptile like
the lizard, the spider no insect."""
from scene_parts import *

NO, YES = "✖️", "✔️"
ROWS = [("🐧", "🐦", True), ("🦇", "🐦", False), ("🐋", "🐟", False), ("🐢", "🦎", True), ("🕷️", "🐜", False)]


def row(k, first, second):
    y = 800 - k * 150
    return ui("Row%d" % (k + 1), 540, y, 1000, 140, children=[
        picture("First", 150, 70, 120, first),
        ui("Is", 290, 70, 100, 110, [text("=", 80, INK)]),
        picture("Second", 430, 70, 120, second),
        ui("Ask", 560, 70, 80, 110, [text("?", 80, INK)]),
        ui("Switch", 800, 70, 170, 130, [
            image(WHITE, emoji(NO), True, preserve=True),
            button([click_sound()]),
            {"type": "Button41", "sp1": emoji(NO), "sp2": emoji(YES)},  # starts as type_01, showing ✖️
        ]),
    ])


def level41():
    from levels import level, question, second_line, HIDE_KEYPAD
    rows = [row(k, first, second) for k, (first, second, _) in enumerate(ROWS)]
    switches = ["Row%d/Switch" % (k + 1) for k in range(len(ROWS))]
    for r, path in zip(rows, switches):
        switch = r["children"][-1]
        switch["components"][1]["onClick"].append(call(path, "Button41", "OnClick"))
    return level(41, {"type": "Level41", "timeAllowed": 60, "OnStartEvents": [HIDE_KEYPAD],
                      "buttonType41s": ["type_02" if yes else "type_01" for _, _, yes in ROWS],
                      "button41s": switches}, [
        question(2, "Is the first one a kind of the second? Set ✔️ or ✖️ for each, then press ✅."),
        second_line(1, ""),
    ] + rows + [
        ui("Check", 540, 60, 300, 100, [image(GREEN, rounded(30)), button([click_sound(), call(".", "Level41", "CheckLevelWin")])],
           [ui("Icon", 150, 50, 80, 80, [image(WHITE, emoji("✅"), False, True)])]),
    ])
