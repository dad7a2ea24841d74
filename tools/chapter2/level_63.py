"""Level 63: "How many apples are on the tree?" Nine hang in sight; seven more hide behind
the leaves. Held upside down, the phone shakes every apple out of the tree: they fall
upward, out of the leaves, and can all be counted. The answer is set with minus and
plus and checked (Logic163): 16 wins.
"""
from level_parts import *

LABEL = 63
SKY = "#d7eefa"
LEAVES = "#43a047"
APPLE = 0.8
CEILING_Y = 3.7
ROWS = [(1.1, [-1.6, -0.5, 0.6, 1.7]), (0.1, [-2.4, -1.3, -0.2, 0.9, 2.0]),
        (-0.9, [-2.2, -1.1, 0.0, 1.1, 2.2]), (-1.8, [-0.9, 0.3])]
HIDDEN = {1, 3, 5, 7, 10, 12, 15}
SCRIPT = "Logic163"


def solid(name, x, y, w, h):
    return {"name": name, "position": [x, y, 0], "components": [{"type": "BoxCollider2D", "size": [w, h]}]}


def garden():
    return holder("Garden", [
        sprite("Sky", 0, -1.6, 9.8, 11.6, rounded(40), color=SKY, order=-10),
        sprite("Grass", 0, -6.4, 9.8, 2.0, rounded(40), color="#8bc34a", order=-9),
        sprite("Trunk", 0, -4.2, 1.2, 4.4, rounded(16), color="#795548", order=-5),
        sprite("Leaves", 0, -0.3, 7.2, 5.0, {"shape": "ellipse"}, color=LEAVES, order=3),
        sprite("Leaves1", -2.2, 0.9, 3.0, 2.4, {"shape": "ellipse"}, color="#388e3c", order=3),
        sprite("Leaves2", 2.3, 0.6, 2.8, 2.2, {"shape": "ellipse"}, color="#4caf50", order=3),
        glyph_sprite("Basket", 3.4, -5.4, 1.4, "🧺", order=1),
        glyph_sprite("Bird", -3.6, -5.5, 0.8, "🐦", order=1),
        solid("Ceiling", 0, CEILING_Y + 0.5, 10, 1),
        solid("Ground", 0, -6.9, 10, 1),
        solid("LeftSide", -5.2, -1.5, 0.6, 12),
        solid("RightSide", 5.2, -1.5, 0.6, 12),
    ])


def apples():
    spots = [(x, y) for y, xs in ROWS for x in xs]
    return holder("Apples", [
        {"name": "Apple%d" % (i + 1), "position": [x, y, 0], "components": [
            {"type": "SpriteRenderer", "sprite": emoji("🍎"), "size": [APPLE, APPLE],
             "sortingOrder": 1 if i in HIDDEN else 5},
            {"type": "CircleCollider2D", "radius": APPLE * 0.42},
            {"type": "Rigidbody2D", "gravityScale": 0}]}
        for i, (x, y) in enumerate(spots)])


def pad_button(name, x, glyph, operation, color=WHITE):
    return ui(name, x, 95, 160, 150, [image(color, rounded(32, GREY, 4)),
                                       button([click(), call("Level", SCRIPT, operation)])],
              [ui("Icon", 80, 75, 100, 100, [image(WHITE, emoji(glyph), False, True)])])


def answer_pad():
    return ui("Pad", 540, 290, 900, 190, [image(WHITE, rounded(40, GREY, 3), False)], [
        pad_button("Minus", 110, "➖", "Minus"),
        ui("Answer", 320, 95, 200, 150, [text("0", 96, INK)]),
        pad_button("Plus", 530, "➕", "Plus"),
        pad_button("Check", 790, "✔️", "Check", GREEN),
    ])


def puzzle(label):
    assert sum(len(xs) for _, xs in ROWS) == 16
    script = {"type": SCRIPT, "Parent": "Apples", "answerText": PUZZLE + "/Pad/Answer"}
    return level([stretch("Puzzle", children=[
        badge(label), question_card(label, "How many apples are on the tree?"), answer_pad()])],
        [garden(), apples(), holder("Level", [], components=[script])])
