"""Level 64: the giraffe cannot bend her stiff neck; the apples go up to her mouth."""
from levels import HIDE_KEYPAD, level, question, second_line
from scene_parts import *


def apple(n, x, y):
    return picture("Apple%d" % n, x, y, 140, "🍎", raycast=True, components=[
        {"type": "Dragger", "incMoveOnDragEnd": False,
         "OnDragBeginEvents": [call(".", "Level64", "appId", n)],
         "OnEndDragEvents": [call(".", "Level64", "CheckToWin", {"object": "Apple%d" % n})]}])


def level64():
    return level(64, {"type": "Level64", "timeAllowed": 45, "OnStartEvents": [HIDE_KEYPAD],
                      "_apples": ["Apple%d" % n for n in range(1, 5)], "minVal": "BandTop", "maxVal": "BandBottom",
                      "OnWinEvents": [call("Happy", "GameObject", "SetActive", True)]}, [
        question(1, "The giraffe is hungry, but her neck is stiff today."),
        second_line(2, "Give her all four apples!"),
        ui("Grass", 540, 90, 1080, 80, [image("#b7e4a7", rounded(30), False)]),
        picture("Tree", 140, 560, 380, "🌳"),
        picture("Giraffe", 720, 420, 720, "🦒"),
        ui("BandTop", 540, 780, 10, 10),
        ui("BandBottom", 540, 560, 10, 10),
        picture("Bowl", 330, 150, 170, "🥣"),
        picture("Happy", 760, 800, 110, "💚", active=False),
        apple(1, 110, 160), apple(2, 240, 250), apple(3, 420, 260), apple(4, 540, 150),
    ])
