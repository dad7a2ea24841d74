"""Level 97: five candles were lit one after another; tap them in the order they were
lit. They all burn at the same pace, so the first one lit has burnt down the most: the
shortest candle first, the tallest last (Logic197)."""
from answer_buttons import *

LABEL = 97
SCRIPT = "Logic197"
OPERATIONS = ["First", "Second", "Third", "Fourth", "Fifth"]
TABLE_Y = 480
WAX = ["#f8bbd0", "#bbdefb", "#fff59d", "#c8e6c9", "#d1c4e9"]
# the order each candle was lit, from left to right, and the height of wax left
LIT = [3, 5, 1, 4, 2]
HEIGHT = {1: 130, 2: 220, 3: 310, 4: 400, 5: 490}


def lit_candle(slot, order):
    return candle("Candle%d" % order, 150 + slot * 195, TABLE_Y, HEIGHT[order], WAX[slot],
                  [level_call(SCRIPT, OPERATIONS[order - 1])])


def puzzle(label):
    table = ui("Table", 540, TABLE_Y - 30, 1000, 60, [image("#8d6e63", rounded(20), False)])
    candles = ui("Candles", 0, 0, 0, 0, children=[lit_candle(slot, order) for slot, order in enumerate(LIT)])
    return level_content(label, {"type": SCRIPT}, [
        question(label, "Five candles were lit one after another. Tap them in the order they were lit.",
                 y=1430, h=250), table, candles])
