"""Level 100, the last of the chapter: a cake with three candles. Blow them out (tap
each once, in any order) and make a wish; a candle already out does not count again,
and nothing here is wrong (Logic200)."""
from answer_buttons import *

LABEL = 100
SCRIPT = "Logic200"
CAKE_TOP = 900
WAX = ["#f48fb1", "#90caf9", "#fff176"]


def candle(i):
    name = "Candle%d" % (i + 1)
    h, w = 200, 150
    x = 330 + i * 210
    flame = PUZZLE + "/Candles/%s/Flame" % name
    b = answer(name, x, CAKE_TOP + (h + 150) / 2, w, h + 150,
               [level_call(SCRIPT, "OnCounter"), call(flame, "GameObject", "SetActive", False)],
               color=CLEAR, outline=None)
    b["children"] = [
        ui("Wax", w / 2, h / 2, 70, h, [image(WAX[i], rounded(12, INK, 3), False)]),
        ui("Wick", w / 2, h + 12, 8, 24, [image(INK, box(), False)]),
        ui("Flame", w / 2, h + 72, 100, 100, [image(WHITE, emoji("🔥"), False, True)]),
    ]
    return b


def cake():
    return ui("Cake", 540, CAKE_TOP - 190, 800, 380, children=[
        ui("Bottom", 400, 110, 800, 220, [image("#8d6e63", rounded(40, INK, 4), False)]),
        ui("Top", 400, 280, 640, 200, [image("#f8bbd0", rounded(40, INK, 4), False)]),
        ui("Cream", 400, 370, 660, 40, [image(WHITE, rounded(20, INK, 3), False)]),
        ui("Plate", 400, 0, 900, 30, [image("#cfd8dc", rounded(14), False)]),
    ])


def puzzle(label):
    candles = ui("Candles", 0, 0, 0, 0, children=[candle(i) for i in range(3)])
    return level_content(label, {"type": SCRIPT}, [
        question(label, "The last level! Blow out the candles and make a wish.", y=1430, h=250),
        picture("Party", 160, 1150, 130, "🎉"), picture("Gift", 920, 1150, 130, "🎁"),
        cake(), candles])
