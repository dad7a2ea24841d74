"""Level 76: the rabbit packs a fruit basket; his favourite carrot is not a fruit."""
from levels import GM, HIDE_KEYPAD, level, question, second_line
from scene_parts import *

CHECK = call(".", "Level76", "CheckToWin")


def item(name, x, y, glyph):
    return picture(name, x, y, 170, glyph, raycast=True, components=[
        {"type": "Dragger", "incMoveOnDragEnd": False, "OnEndDragEvents": [CHECK]}])


def level76():
    return level(76, {"type": "Level76", "timeAllowed": 45, "OnStartEvents": [HIDE_KEYPAD],
                      "apple": "Apple", "carrot": "Carrot", "pineApple": "PineApple", "basket": "Basket/Inside",
                      "OnWinEvents": [call("Love", "GameObject", "SetActive", True)]}, [
        question(1, "The rabbit packs a basket of fruit for his grandma."),
        second_line(2, "Help him fill it!"),
        ui("Grass", 540, 170, 1040, 160, [image("#b7e4a7", rounded(40), False)]),
        picture("Rabbit", 240, 330, 300, "🐇"),
        picture("Basket", 720, 340, 460, "🧺", children=[ui("Inside", 230, 220, 440, 380, [image(CLEAR, None, False)])]),
        picture("Love", 330, 560, 130, "💕", active=False),
        item("Carrot", 170, 700, "🥕"),
        item("Apple", 560, 730, "🍎"),
        item("PineApple", 900, 700, "🍍"),
    ])
