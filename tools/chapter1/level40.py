"""Level 40: one match in a cold dark cabin with a candle, a stove and a lamp; before any
of them you light the match itself."""
from scene_parts import *

MATCH, CANDLE, STOVE, LAMP = 1, 2, 3, 4
IRON = "#3d405b"
# The match flares up for a moment before the level is won.
LIGHT = [click_sound(), call(".", "Level", "WaitAndWin", 1.2)]
WAX = "#f4e3c1"
BRASS = "#c9a227"
GLASS = "#cfe8f3"


def stove():
    from levels import submit
    return ui("Stove", 540, 420, 300, 380, [image(CLEAR), button(submit(STOVE))], [
        ui("Pipe", 150, 330, 60, 120, [image(IRON, box(), False)]),
        ui("Body", 150, 150, 260, 260, [image(IRON, rounded(30, "#22223b", 6), False)], [
            ui("Door", 130, 120, 140, 110, [image("#22223b", rounded(20), False)]),
        ]),
    ])


def candle():
    from levels import submit
    return ui("Candle", 190, 360, 220, 360, [image(CLEAR), button(submit(CANDLE))], [
        ui("Holder", 110, 30, 200, 40, [image(BRASS, rounded(20), False)]),
        ui("Wax", 110, 150, 90, 200, [image(WAX, rounded(14, "#c9b38a", 4), False)]),
        ui("Wick", 110, 270, 12, 40, [image("#a08c74", rounded(4), False)]),
    ])


def lamp():
    from levels import submit
    return ui("Lamp", 890, 360, 220, 360, [image(CLEAR), button(submit(LAMP))], [
        ui("Base", 110, 60, 180, 100, [image(BRASS, rounded(40, "#8d6e1a", 5), False)]),
        ui("Chimney", 110, 200, 110, 180, [image(GLASS, rounded(50, "#8ab6c8", 5), False)]),
        ui("Wick", 110, 150, 40, 30, [image(INK, rounded(6), False)]),
        ui("Handle", 110, 320, 120, 60, [image(CLEAR, rounded(30, BRASS, 10), False)]),
    ])


def match():
    return ui("Match", 540, 110, 400, 150, [image(CLEAR), button(LIGHT)], [
        ui("Stick", 190, 75, 300, 30, [image(STICK, rounded(10), False)], [
            ui("Head", 290, 15, 56, 46, [image(STICK_HEAD, circle(), False)]),
        ]),
        picture("Flame", 340, 110, 110, "🔥", active=False),
    ])


def level40():
    from levels import HIDE_KEYPAD, level, question
    return level(40, {"type": "Level", "correctAnswer": MATCH, "timeAllowed": 40, "OnStartEvents": [HIDE_KEYPAD],
                      "OnWinEvents": [call("Match/Flame", "GameObject", "SetActive", True),
                                      call("Still", "GameObject", "SetActive", True)]}, [
        question(1, "You have one match in a cold, dark cabin.", y=1040, h=120),
        question(2, "What do you light first: the candle, the stove or the lamp?", y=920, h=120, size=44),
        ui("Room", 540, 440, 1040, 840, [image("#1b263b", rounded(40), False)]),
        ui("Floor", 540, 110, 1040, 180, [image("#5c4033", rounded(40), False)]),
        candle(),
        stove(),
        lamp(),
        picture("Logs", 740, 250, 110, "🪵"),
        match(),
        # Over everything once won, so that no tap in the last moment costs a try.
        ui("Still", 540, 550, 1080, 1100, [image(CLEAR)], active=False),
    ])
