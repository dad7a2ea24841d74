"""Level 100, the last of the chapter: a cake with three candles. Blow them out (tap
each once, in any order) and make a wish; a candle already out does not count again,
and nothing here is wrong (Logic200)."""
from answer_buttons import *

LABEL = 100
SCRIPT = "Logic200"
CAKE_TOP = 900
WAX = ["#f48fb1", "#90caf9", "#fff176"]


def birthday_candle(i):
    name = "Candle%d" % (i + 1)
    flame = PUZZLE + "/Candles/%s/Flame" % name
    return candle(name, 330 + i * 210, CAKE_TOP, 200, WAX[i],
                  [level_call(SCRIPT, "OnCounter"), call(flame, "GameObject", "SetActive", False)], wax_width=70)


def cake():
    return ui("Cake", 540, CAKE_TOP - 190, 800, 380, children=[
        ui("Bottom", 400, 110, 800, 220, [image("#8d6e63", rounded(40, INK, 4), False)]),
        ui("Top", 400, 280, 640, 200, [image("#f8bbd0", rounded(40, INK, 4), False)]),
        ui("Cream", 400, 370, 660, 40, [image(WHITE, rounded(20, INK, 3), False)]),
        ui("Plate", 400, 0, 900, 30, [image("#cfd8dc", rounded(14), False)]),
    ])


def puzzle(label):
    candles = ui("Candles", 0, 0, 0, 0, children=[birthday_candle(i) for i in range(3)])
    return level_content(label, {"type": SCRIPT}, [
        question(label, "The last level! Blow out the candles and make a wish.", y=1430, h=250),
        picture("Party", 160, 1150, 130, "🎉"), picture("Gift", 920, 1150, 130, "🎁"),
        cake(), candles])
