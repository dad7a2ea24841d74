"""Level 93, told without words: a lost penguin goes home to the ice of the far south,
not to the polar bear's ice in the north."""
from levels import HIDE_KEYPAD, level
from scene_parts import *

ICE = "#e3f2fd"


def level93():
    return level(93, {"type": "Level91", "timeAllowed": 40, "OnStartEvents": [HIDE_KEYPAD],
                      "Dropper_Level93": "SouthIce", "Dragger_Level93": "Penguin",
                      "OnWinEvents": [call("Family", "GameObject", "SetActive", True)]}, [
        ui("Sea", 540, 560, 1080, 460, [image("#4ea8de", rounded(30), False)], [
            picture("WaveLeft", 120, 80, 110, "🌊"), picture("WaveRight", 960, 380, 110, "🌊"),
            picture("Fish", 820, 120, 100, "🐟"), picture("Globe", 620, 300, 120, "🌍"),
        ]),
        ui("NorthIceShape", 540, 930, 1040, 200, [image(ICE, rounded(40, "#90caf9", 4), False)], [
            picture("Snow", 110, 100, 100, "❄️"), picture("Igloo", 300, 100, 150, "🏔️"),
            picture("Bear", 820, 100, 190, "🐻‍❄️", components=[
                {"type": "TweenAnimation", "kind": "punchScale", "to": 0.3, "duration": 0.5, "autoPlay": False}]),
        ]),
        ui("SouthIceShape", 540, 220, 1040, 200, [image(ICE, rounded(40, "#90caf9", 4), False)], [
            picture("Snowflake", 950, 100, 90, "❄️"), picture("Floe", 140, 100, 110, "🧊"),
        ]),
        ui("NorthIce", 540, 930, 1000, 220, [image(CLEAR), {"type": "Dropper", "OnDropEvents": [
            call("NorthIceShape/Bear", "TweenAnimation", "Restart"), call(".", "Level", "ReduceHeart")]}]),
        ui("SouthIce", 540, 220, 1000, 220, [image(CLEAR), {"type": "Dropper", "OnDropEvents": [
            call(".", "Level91", "CheckToWin_Level93")]}]),
        ui("Rock", 300, 520, 260, 90, [image("#8d99ae", rounded(45), False)]),
        picture("Tear", 390, 680, 70, "💧"),
        ui("Family", 760, 240, 300, 180, children=[
            picture("Mum", 90, 90, 170, "🐧"), picture("Love", 220, 140, 90, "💙"),
        ], active=False),
        picture("Penguin", 300, 620, 170, "🐧", raycast=True, components=[
            {"type": "Dragger", "incMoveOnDragEnd": False}]),
    ])
