"""Level 74: an egg frozen in a block of ice and a basket on the kitchen floor. Set on
the basket, nothing happens; held high straight above it, the block stays in the air,
and quick rubbing warms the ice away until the egg drops into the basket."""
from levels import HIDE_KEYPAD, level, question
from scene_parts import *

RUB = call(".", "Level74", "RubbingIce")
BASKET = 300


def basket():
    # The first child is the basket's front half: once the egg falls, it moves in front of it.
    front = ui("Front", BASKET / 2, BASKET / 4, BASKET, BASKET / 2, [{"type": "RectMask2D"}], [
        picture("Weave", BASKET / 2, BASKET / 2, BASKET, "🧺")])
    return picture("Basket", 260, 200, BASKET, "🧺", raycast=True, children=[front], components=[
        {"type": "Dragger", "incMoveOnDragEnd": False}])


def frozen_egg():
    ice = ui("Ice", 120, 140, 240, 280, [
        image("#cdeefcb4", rounded(36, "#9fd8f2", 6)),
        {"type": "Dragger", "enabled": False, "incMoveOnDragEnd": False, "restrictLeft": True,
         "restrictRight": True, "restrictUp": True, "restrictDown": True, "OnDragEvents": [RUB],
         "OnDragBeginEvents": [call("Egg/Ice", "TweenAnimation", "Restart")]},
        # The block wobbles under the rubbing finger.
        {"type": "TweenAnimation", "kind": "punchScale", "to": 0.08, "duration": 0.3, "autoPlay": False},
    ], [picture("Glint", 190, 230, 70, "✨", components=[
        {"type": "TweenAnimation", "kind": "fade", "from": 1, "to": 0.2, "duration": 0.9, "loops": -1,
         "loopType": "yoyo", "decorative": True}])])
    return ui("Egg", 680, 200, 240, 280, [image(CLEAR), {"type": "Dragger", "incMoveOnDragEnd": False}], [
        picture("Shell", 120, 140, 160, "🥚"),
        ice,
    ])


def level74():
    return level(74, {"type": "Level74", "timeAllowed": 45, "OnStartEvents": [HIDE_KEYPAD],
                      "eggRect": "Egg", "basketRect": "Basket", "ice": "Egg/Ice", "iceImg": "Egg/Ice",
                      "iceAnim": "Egg/Ice/Glint",
                      "OnWinEvents": [call("Egg/Ice", "GameObject", "SetActive", False),
                                      call("Drops", "GameObject", "SetActive", True)]}, [
        question(1, "Drop the frozen egg into the basket."),
        ui("Wall", 540, 500, 1040, 760, [image("#dfe7ec", rounded(40), False)]),
        ui("Floor", 540, 60, 1040, 120, [image("#b08968", rounded(30), False)]),
        picture("Rooster", 950, 190, 190, "🐓"),
        basket(),
        picture("Drops", 420, 110, 90, "💧", active=False),
        frozen_egg(),
    ])
