"""Level 54: a maze of gates between the rat and the cheese. The nearest cheese is bait
on a mousetrap, a cat and a snake wait in two other rows; the real cheese lies at the
end of the long way round, behind two gates."""
from levels import GM, HIDE_KEYPAD, level, question
from scene_parts import *

HEDGE = "#6a994e"
SAND = "#f2e8cf"
RAT = (150, 460)
LEFT_SPINE_X, RIGHT_SPINE_X = 150, 930
# Gate index: (name, x, y). 0 to 2 keep the dangers away; 3 and 4 lie on the way home.
GATES = [("GateTrap", 400, 460), ("GateCat", 400, 740), ("GateSnake", 400, 600),
         ("GateNear", 400, 200), ("GateFar", 700, 200)]
RIGHT_ONES = [3, 4]
# The rat's way to each danger, as offsets from where it sits, and the way home.
TO_DANGER = [[[560, 0]], [[0, 280], [550, 280]], [[0, 140], [550, 140]]]
HOME = [[0, -260], [RIGHT_SPINE_X - RAT[0], -260], [RIGHT_SPINE_X - RAT[0], -110]]


def corridor(name, x, y, w, h):
    return ui(name, x, y, w, h, [image(SAND, rounded(20), False)])


def gate(i, name, x, y):
    bar = ui("Bar", 65, 65, 34, 104, [
        image("#7f5539", rounded(10), False),
        {"type": "TweenAnimation", "kind": "scale", "to": [1, 0.05, 1], "duration": 0.4, "ease": "inQuad",
         "autoPlay": False},
    ])
    return ui(name, x, y, 130, 130, [
        image(CLEAR),
        {"type": "Button", "transition": "None", "onClick": [
            click_sound(), call(name + "/Bar", "TweenAnimation", "Play"),
            call(name, "Button", "set_interactable", False)]},
    ], [bar])


def rat(name, waypoints, on_complete, active=True, auto=False):
    tween = {"type": "TweenAnimation", "kind": "path", "relative": True,
             "waypoints": [[x, y, 0] for x, y in waypoints], "duration": 0.45 * len(waypoints) + 0.3,
             "ease": "linear", "autoPlay": auto, "onComplete": on_complete}
    return picture(name, RAT[0], RAT[1], 120, "🐀", active=active, components=[tween])


def level54():
    dangers = [rat("RatToTrap", TO_DANGER[0], [call(GM, "GameManager", "LevelFail")], False, True),
               rat("RatToCat", TO_DANGER[1], [call(GM, "GameManager", "LevelFail")], False, True),
               rat("RatToSnake", TO_DANGER[2], [call(GM, "GameManager", "LevelFail")], False, True)]
    home = rat("Rat", HOME, [call("Cheese", "TweenAnimation", "Restart"), call(".", "Level", "WaitAndWin", 0.6)])
    home["components"].append({"type": "Button", "transition": "None", "onClick": [
        click_sound(), call("Rat", "Button", "set_interactable", False), call(".", "Level54", "CheckToWin")]})
    home["components"][0]["raycastTarget"] = True
    bars = ["%s/Bar" % g[0] for g in GATES]
    return level(54, {"type": "Level54", "timeAllowed": 60, "OnStartEvents": [HIDE_KEYPAD],
                      "hintText": "The near cheese sits on a mousetrap. Open only the two gates of the bottom "
                                  "row, then tap the rat.",
                      "barriers": bars, "snake_0": [bars[0]], "snake_1": [bars[1]], "snake_2": [bars[2]],
                      "rightOnes": RIGHT_ONES, "rat": "Rat", "rats": [d["name"] for d in dangers]}, [
        question(1, "Open the gates, then tap the rat to send it to the cheese."),
        ui("Hedges", 540, 470, 1040, 740, [image(HEDGE, rounded(30), False)]),
        corridor("LeftSpine", LEFT_SPINE_X, 470, 110, 650),
        corridor("RowCat", 455, 740, 610, 100),
        corridor("RowSnake", 455, 600, 610, 100),
        corridor("RowTrap", 455, 460, 610, 100),
        corridor("RowHome", 540, 200, 890, 100),
        corridor("RightSpine", RIGHT_SPINE_X, 270, 110, 240),
        picture("Cat", 760, 740, 110, "🐈"),
        picture("Snake", 760, 600, 110, "🐍"),
        picture("Trap", 760, 450, 120, "🪤"),
        picture("Cheese", RIGHT_SPINE_X, 350, 130, "🧀", components=[
            {"type": "TweenAnimation", "kind": "punchScale", "to": 0.3, "duration": 0.5, "autoPlay": False}]),
    ] + [gate(i, *g) for i, g in enumerate(GATES)] + dangers + [home])
