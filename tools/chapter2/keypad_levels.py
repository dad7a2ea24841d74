"""The chapter-2 keypad levels: a question with its picture, a big answer box and a 3 x 4
keypad (1 to 9, then clear, 0 and check) wired to the level's keypad script
(Logic101, Logic102 or Logic138) and the check operation that knows its code.

The screen from the top: the frame's bar (above y 1760), the level badge, the question
card (y 925 to 1545), the answer box, the keypad; the banner keeps the bottom 150
pixels. Pictures are emoji and shapes, and every word comes from the localisation
table ("Chapter2Q" + label, and + "b" for a second line).
"""
from scene_parts import *

GREY = "#93a1a1"
PAPER = "#eee8d5"
NOTE = "#ffe066"
PUZZLE = "Canvas/Puzzle"
CARD_W, CARD_H = 960, 620

# label: (script, check operation, accepted code). The code is the script's own; it
# stands here for the reader.
KEYPADS = {
    1: ("Logic101", "Check", "8113"),
    2: ("Logic102", "Check", "13"),
    3: ("Logic102", "Check103", "4"),
    34: ("Logic102", "Check134", "39"),
    38: ("Logic138", "Check", "70773"),
    40: ("Logic101", "Check140", "1024"),
    60: ("Logic102", "Check160", "12"),
    61: ("Logic102", "Check161", "67"),
    77: ("Logic102", "Check177", "9"),
}
LABELS = sorted(KEYPADS)


def question_key(label, part=""):
    return "Chapter2Q%d%s" % (label, part)


def localised(name, x, y, w, h, key, english, size=56):
    return ui(name, x, y, w, h, [text(english, size, INK, best_fit=True), {"type": "LocalisedText", "key": key}])


def click():
    return call("Sfx", "AudioSource", "PlayOneShot", "click")


def plain_text(name, x, y, w, h, value, size=72, color=INK, active=True):
    return ui(name, x, y, w, h, [text(value, size, color)], active=active)


def glyph(name, x, y, size, emoji_glyph, active=True):
    return picture(name, x, y, size, emoji_glyph, active=active)


def tile(name, x, y, w, h, value, color=WHITE, size=72, text_color=INK, outline=GREY):
    return ui(name, x, y, w, h, [image(color, rounded(24, outline, 4), False)],
              [stretch("Label", [text(value, size, text_color)])])


def line(name, x1, y1, x2, y2, width=10, color=INK):
    """A straight stroke between two points of the parent."""
    pad = width
    left, bottom = min(x1, x2) - pad, min(y1, y2) - pad
    w, h = abs(x2 - x1) + 2 * pad, abs(y2 - y1) + 2 * pad
    points = [[(x1 - left) / w, (y1 - bottom) / h], [(x2 - left) / w, (y2 - bottom) / h]]
    return ui(name, left + w / 2, bottom + h / 2, w, h, [image(color, polyline(points, width), False)])


def dashed_line(name, x1, y1, x2, y2, dashes=5, width=8, color=GREY):
    parts = []
    for i in range(dashes):
        t0, t1 = i / dashes, (i + 0.55) / dashes
        parts.append(line("%s%d" % (name, i + 1), x1 + (x2 - x1) * t0, y1 + (y2 - y1) * t0,
                          x1 + (x2 - x1) * t1, y1 + (y2 - y1) * t1, width, color))
    return parts


# --- the question cards -------------------------------------------------------------

def card(children):
    return ui("Question", 540, 1235, CARD_W, CARD_H, [image(WHITE, rounded(40, GREY, 3), False)], children)


def question_text(label, english, y=560, h=90, w=900, size=56, part="", x=CARD_W / 2):
    """The question's text, or with part "b" its second line."""
    return localised("Text" + part.upper(), x, y, w, h, question_key(label, part), english, size)


def circled_plus(name, x, y, size=66):
    return ui(name, x, y, size, size, [image(WHITE, {"shape": "circle", "outline": INK, "outlineWidth": 6}, False)], [
        ui("Across", size / 2, size / 2, size * 0.6, 7, [image(INK, box(), False)]),
        ui("Down", size / 2, size / 2, 7, size * 0.6, [image(INK, box(), False)]),
    ])


def rule_row(name, y, x, y_value, result):
    """One line of the rule grid: x (+) y = result."""
    children = [
        plain_text("X", 120, 40, 150, 80, x),
        circled_plus("Op", 250, 40),
        plain_text("Y", 380, 40, 150, 80, y_value),
        plain_text("Equals", 510, 40, 90, 80, "="),
    ]
    if result is not None:
        children.append(plain_text("Result", 700, 40, 300, 80, result))
    return ui(name, 430, y, 860, 80, children=children)


def card_rule_grid(label):
    # Logic101's hint: the grid darkens, the "?" goes, the solution and its rule show.
    rows = [rule_row("Row1", 340, "2", "5", "45"), rule_row("Row2", 245, "3", "7", "97"),
            rule_row("Row3", 150, "4", "10", "1610"), rule_row("Row4", 55, "9", "13", None)]
    last = rows[-1]["children"]
    last.append(plain_text("questionM", 700, 40, 300, 80, "?", 80, RED))
    last.append(plain_text("answer", 700, 40, 300, 80, "81 13", 72, GREEN, active=False))
    grid = ui("grid", 480, 270, 880, 400, [image(PAPER, rounded(30), False)], rows)
    hint = ui("HintButton", 895, 560, 96, 96, [image(YELLOW, circle()), button([click(),
                                                                                 call(PUZZLE, "Logic101", "Hint")])],
              [ui("Icon", 48, 48, 60, 60, [image(WHITE, emoji("🔍"), False, True)])])
    sign = ui("sign", 480, 32, 500, 56, [image(WHITE, rounded(20, GREEN, 3), False)],
              [stretch("Label", [text("9² = 81", 44, GREEN)])], active=False)
    return [question_text(label, "Find the rule. What replaces the question mark?", x=430, y=550, w=740, h=110, size=52),
            grid, sign, hint]


def card_sequence(label):
    values = ["1", "1", "2", "3", "5", "8", "?"]
    tiles = [tile("Number%d" % (i + 1), 105 + i * 125, 300, 110, 130, v,
                  color=YELLOW if v == "?" else WHITE, text_color=RED if v == "?" else INK)
             for i, v in enumerate(values)]
    return [question_text(label, "What comes next?")] + tiles


def card_t_shirt(label):
    return [question_text(label, "How many holes does a T-shirt have?"), glyph("TShirt", 480, 260, 400, "👕")]


def person(name, x, glyph_, age, highlight=False):
    return ui(name, x, 150, 200, 300, children=[
        glyph("Picture", 100, 195, 170, glyph_),
        tile("Age", 100, 52, 130, 90, age, color=YELLOW if highlight else WHITE, size=60,
             text_color=RED if highlight else INK),
    ])


def card_ages(label):
    then = ui("Then", 250, 235, 420, 300, [image(PAPER, rounded(30), False)], [
        person("Me", 110, "👦", "6"), person("Sister", 310, "👧", "3")])
    now = ui("Now", 710, 235, 420, 300, [image(PAPER, rounded(30), False)], [
        person("Me", 110, "👨", "42"), person("Sister", 310, "👩", "?", highlight=True)])
    # Each line of the story has room for two lines of text at a readable size.
    return [
        question_text(label, "When I was 6, my sister was half my age.", y=563, h=112, size=50),
        question_text(label, "Now I am 42. How old is my sister?", y=450, h=112, size=50, part="b"),
        then, glyph("Arrow", 480, 235, 70, "➡️"), now,
    ]


def sticky_note(name, x, y, turn, digit, order):
    note = ui(name, x, y, 120, 120, [image(NOTE, rounded(10, "#d4b106", 2), False)], [
        plain_text("Digit", 60, 52, 110, 90, digit, 80),
        ui("Order", 24, 98, 56, 56, [image(INK, circle(), False)], [stretch("Number", [text(order, READABLE_SIZE, WHITE)])]),
    ])
    note["rotation"] = turn
    return note


def card_safe(label):
    safe = ui("Safe", 480, 255, 560, 430, [image("#586e75", rounded(30, "#073642", 6), False)], [
        ui("Door", 280, 215, 480, 350, [image("#657b83", rounded(20, "#073642", 4), False)]),
        ui("Dial", 280, 215, 160, 160, [image("#eee8d5", {"shape": "circle", "outline": "#073642",
                                                          "outlineWidth": 8}, False)],
           [ui("Knob", 80, 80, 50, 50, [image("#073642", circle(), False)])]),
        ui("Handle", 450, 215, 26, 130, [image("#eee8d5", rounded(10), False)]),
    ])
    # Scattered out of their order; the small numbers give it: 7 0 7 7 3.
    notes = [sticky_note("Note3", 150, 400, 8, "7", "3"), sticky_note("Note1", 800, 130, -6, "7", "1"),
             sticky_note("Note5", 820, 420, -10, "3", "5"), sticky_note("Note2", 160, 120, 5, "0", "2"),
             sticky_note("Note4", 590, 360, 12, "7", "4")]
    return [question_text(label, "Open the safe.")] + [safe] + notes


def pond(name, x, lilies, day):
    spots = [(0, 0), (-40, 20), (40, -15), (-10, -35), (35, 30)]
    children = [glyph("Lily%d" % (i + 1), 90 + dx, 65 + dy, 54, "🪷") for i, (dx, dy) in enumerate(spots[:lilies])]
    if lilies == 0:
        children = [plain_text("Unknown", 90, 65, 120, 100, "?", 80, RED)]
    return ui(name, x, 250, 180, 130, [image("#7fc8f8", circle(), False)], children + [
        ui("Day", 90, -70, 180, 70, children=[glyph("Sun", 45, 35, 56, "☀️"), plain_text("Number", 120, 35, 90, 66, day, 52)]),
    ])


def card_lilies(label):
    return [
        question_text(label, "The lilies in a pond double every day. On day 1 there is 1 lily.", y=545, h=120,
                      size=50),
        question_text(label, "How many lilies are there on day 11?", y=445, h=70, size=50, part="b"),
        pond("Day1", 120, 1, "1"), pond("Day2", 330, 2, "2"), pond("Day3", 540, 4, "3"),
        plain_text("Dots", 690, 250, 100, 80, "…", 80, GREY), pond("Day11", 840, 0, "11"),
    ]


def card_cube(label):
    # A cube seen from the front, a little from above and the right: nine edges in
    # sight, the three behind it dashed.
    s, dx, dy = 250, 110, 90
    x0, y0 = 330, 90
    front = [(x0, y0), (x0 + s, y0), (x0 + s, y0 + s), (x0, y0 + s)]
    back = [(x + dx, y + dy) for x, y in front]
    solid = [(front[0], front[1]), (front[1], front[2]), (front[2], front[3]), (front[3], front[0]),
             (back[1], back[2]), (back[2], back[3]), (front[1], back[1]), (front[2], back[2]), (front[3], back[3])]
    hidden = [(back[0], back[1]), (back[0], back[3]), (front[0], back[0])]
    edges = [line("Edge%d" % (i + 1), a[0], a[1], b[0], b[1], 12) for i, (a, b) in enumerate(solid)]
    for i, (a, b) in enumerate(hidden):
        edges += dashed_line("Hidden%d_" % (i + 1), a[0], a[1], b[0], b[1])
    return [question_text(label, "How many edges does a cube have?"), ui("Cube", 0, 0, 0, 0, children=edges)]


def parking_space(name, x, number):
    children = [ui("LineLeft", 0, 190, 10, 340, [image(WHITE, box(), False)])]
    if number is None:
        children.append(glyph("Car", 90, 200, 170, "🚙"))
    else:
        children.append(plain_text("Number", 90, 70, 170, 90, number, 76, WHITE))
    return ui(name, x, 200, 180, 380, children=children)


def card_parking(label):
    # What the player reads: 99, the car, 89, 69. Turned over: 69 68 (car) 66, so the
    # car stands on 67.
    spaces = [parking_space("Space%d" % (i + 1), 110 + i * 180, n) for i, n in enumerate(["99", None, "89", "69"])]
    lot = ui("Lot", 480, 245, 760, 400, [image("#4a4a4a", rounded(24), False)],
             spaces + [ui("LineRight", 740, 200, 10, 340, [image(WHITE, box(), False)])])
    return [question_text(label, "What is the number of the parking space the car is on?", y=545, h=120, size=52),
            lot]


def card_upside_down(label):
    return [
        question_text(label, "Which number becomes 3 smaller when you turn it upside down?", size=50, h=110, y=550),
        tile("Number", 220, 240, 170, 190, "?", color=YELLOW, size=110, text_color=RED),
        glyph("Turn", 430, 240, 150, "🙃"),
        tile("Smaller", 700, 240, 300, 190, "? - 3", size=96),
    ]


CARDS = {1: card_rule_grid, 2: card_sequence, 3: card_t_shirt, 34: card_ages, 38: card_safe,
         40: card_lilies, 60: card_cube, 61: card_parking, 77: card_upside_down}


# --- answer box and keypad ---------------------------------------------------------

def key(name, x, y, caption, on_click, color=WHITE, caption_color=INK, size=64, glyph_=None):
    children = [ui("Icon", 140, 56, 76, 76, [image(WHITE, emoji(glyph_), False, True)])] if glyph_ else \
        [stretch("Label", [text(caption, size, caption_color)])]
    return ui(name, x, y, 280, 112, [image(color, rounded(26, GREY, 3)), button([click()] + on_click)],
              children)


DIGIT_OPS = {"1": "One", "2": "Two", "3": "Three", "4": "Four", "5": "Five", "6": "Six", "7": "Seven",
             "8": "Eight", "9": "Nine", "0": "Zero"}


def keypad(script, check):
    xs, ys = [240, 540, 840], [690, 560, 430, 300]
    keys = []
    for i, d in enumerate("123456789"):
        row, col = divmod(i, 3)
        keys.append(key("Key" + d, xs[col], ys[row], d, [call(PUZZLE, script, DIGIT_OPS[d])]))
    keys.append(key("Delete", xs[0], ys[3], "C", [call(PUZZLE, script, "Delete")], color="#fde2e2",
                    caption_color=RED))
    keys.append(key("Key0", xs[1], ys[3], "0", [call(PUZZLE, script, "Zero")]))
    keys.append(key("Check", xs[2], ys[3], "", [call(PUZZLE, script, check)], color=GREEN, glyph_="✅"))
    return ui("Keypad", 0, 0, 0, 0, children=keys)


def answer_box():
    return ui("AnswerBox", 540, 845, 640, 120, [image(WHITE, rounded(28, BLUE, 6), False)],
              [stretch("Entry", [text("", 84, INK)])])


def badge(label):
    return ui("Badge", 540, 1650, 170, 170, [image(BLUE, circle(), False)],
              [stretch("Label", [text(str(label), 76, WHITE)])])


def behaviour(label, script):
    b = {"type": script, "Answer": PUZZLE + "/AnswerBox/Entry"}
    if label == 1:
        base = PUZZLE + "/Question/"
        b.update({"answer": base + "grid/Row4/answer", "grid": base + "grid", "sign": base + "sign",
                  "questionM": base + "grid/Row4/questionM"})
    return b


def puzzle(label):
    script, check, _ = KEYPADS[label]
    content = stretch("Puzzle", [behaviour(label, script)],
                      [badge(label), card(CARDS[label](label)), answer_box(), keypad(script, check)])
    return {"canvas": [content], "world": [], "cameraZ": -10}
