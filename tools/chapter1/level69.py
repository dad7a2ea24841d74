"""Level 69: a mosquito that no tap can swat; it sticks to the flypaper hanging in the
corner, which already holds a few flies."""
from levels import HIDE_KEYPAD, level, question
from scene_parts import *

STRIP = (850, 500, 130, 460)


def level69():
    x, y, w, h = STRIP
    mosquito = ui("Mosquito", 420, 620, 170, 170, [
        image(CLEAR),
        {"type": "Dragger", "incMoveOnDragEnd": False,
         "OnEndDragEvents": [call(".", "Level69", "AssignMovePermission", {"object": "Mosquito"})]},
        {"type": "Button", "transition": "None", "onClick": [
            call("Ouch", "GameObject", "SetActive", True), call("Ouch", "TweenAnimation", "Restart"),
            call(".", "Level", "ReduceHeart")]},
    ], [picture("Buzz", 85, 85, 130, "🦟", components=[
        {"type": "TweenAnimation", "kind": "shakePosition", "to": 14, "duration": 1.0, "loops": -1, "vibrato": 14}])])
    return level(69, {"type": "Level69", "timeAllowed": 40, "OnStartEvents": [HIDE_KEYPAD], "bar": "Strip"}, [
        question(1, "A mosquito keeps you awake. Get rid of it!"),
        ui("Wall", 540, 450, 1080, 860, [image("#e9edc9", rounded(40), False)]),
        picture("Bed", 300, 210, 380, "🛏️"),
        picture("Sleeper", 230, 330, 150, "😣"),
        picture("Ouch", 330, 430, 90, "💢", active=False, components=[
            {"type": "TweenAnimation", "kind": "punchScale", "to": 0.6, "duration": 0.4, "autoPlay": False}]),
        ui("String", x, 820, 6, 120, [image("#6c584c", None, False)]),
        ui("Strip", x, y, w, h, [image("#f4d35e", rounded(14, "#bc8a5f", 4), False)], [
            picture("Fly1", 40, 380, 60, "🪰"), picture("Fly2", 90, 250, 60, "🪰"), picture("Fly3", 50, 90, 60, "🪰"),
        ]),
        ui("Catch", x, y, w + 170, h + 170, [image(CLEAR), {"type": "Dropper", "OnDropEvents": [
            call("Mosquito/Buzz", "TweenAnimation", "Pause"), call("Sleeper", "Image", "SetEmoji", "😴"),
            call("Ouch", "GameObject", "SetActive", False),
            call(".", "Level", "WaitAndWin", 1.0)]}]),
        mosquito,
    ])
