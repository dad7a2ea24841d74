"""Level 25, no words: three picture sums, one shown at a time (the stored variant turns
over after each wrong answer). The last line of each is not quite like the ones above:
a single banana where there were pairs, a duck worth its legs, a thumb worth one finger."""
from scene_parts import *

# Each variant: three lines of ("g", glyph), ("gg", glyph: a pair), ("t", text) items; the answer.
VARIANTS = [
    ([[("g", "🍎"), ("t", "+"), ("g", "🍎"), ("t", "+"), ("g", "🍎"), ("t", "= 30")],
      [("g", "🍎"), ("t", "+"), ("gg", "🍌"), ("t", "+"), ("gg", "🍌"), ("t", "= 18")],
      [("g", "🍌"), ("t", "+"), ("g", "🍎"), ("t", "×"), ("gg", "🍌"), ("t", "= ?")]], 42),
    ([[("g", "🐔"), ("t", "+"), ("g", "🐔"), ("t", "= 4")],
      [("g", "🐕"), ("t", "+"), ("g", "🐔"), ("t", "= 6")],
      [("g", "🐕"), ("t", "+"), ("g", "🦆"), ("t", "+"), ("g", "🐕"), ("t", "= ?")]], 10),
    ([[("g", "✋"), ("t", "+"), ("g", "✋"), ("t", "= 10")],
      [("g", "✌️"), ("t", "+"), ("g", "✋"), ("t", "= 7")],
      [("g", "✌️"), ("t", "×"), ("g", "👍"), ("t", "= ?")]], 2),
]
TOLERANCE = 1  # only the exact answer


def item_width(kind, value):
    return {"g": 130, "gg": 170}.get(kind, 50 + 40 * len(value))


def sum_line(name, y, items):
    total = sum(item_width(k, v) for k, v in items)
    x = 540 - total / 2
    parts = []
    for i, (kind, value) in enumerate(items):
        w = item_width(kind, value)
        cx = x + w / 2
        if kind == "g":
            parts.append(picture("Item%d" % i, cx, y, 120, value))
        elif kind == "gg":
            parts.append(ui("Item%d" % i, cx, y, w, 120, children=[
                picture("Back", w / 2 + 25, 60, 110, value), picture("Front", w / 2 - 25, 60, 110, value)]))
        else:
            parts.append(ui("Item%d" % i, cx, y, w, 110, [text(value, 76, INK)]))
        x += w
    return ui(name, 0, 0, 0, 0, children=parts)


def variant(k, lines):
    return stretch("Variant%d" % k, children=[sum_line("Line%d" % (i + 1), y, line)
                                            for i, (y, line) in enumerate(zip([1010, 870, 730], lines))],
                   active=False)


def key(name, x, y, w, label, on_click, color=WHITE, glyph=None):
    face = ui("Icon", w / 2, 55, 80, 80, [image(WHITE, emoji(glyph), False, True)]) if glyph else \
        stretch("Label", [text(label, 60, INK)])
    return ui(name, x, y, w, 110, [image(color, rounded(22, "#93a1a1", 3)), button([click_sound()] + on_click)], [face])


def level25():
    from levels import level, HIDE_KEYPAD
    me = "Level25"
    digits = []
    for i, d in enumerate([1, 2, 3, 4, 5, 6, 7, 8, 9, 0]):
        row, col = divmod(i, 5)
        digits.append(key("Key%d" % d, 120 + col * 210, 440 - row * 125, 190, str(d),
                          [call(".", me, "OnClickDigitButton", d)]))
    entry = ui("Answer", 540, 590, 520, 110,
               [image(WHITE, rounded(24, BLUE, 5)),
                {"type": "InputField", "textComponent": "Answer/Text", "placeholder": "Answer/Placeholder",
                 "contentType": "IntegerNumber", "characterLimit": 5}],
               [stretch("Placeholder", [text("?", 60, "#93a1a1")]), stretch("Text", [text("", 64, INK)])])
    return level(25, {"type": "Level25", "timeAllowed": 90, "OnStartEvents": [HIDE_KEYPAD],
                      "modifications": ["Variant%d" % k for k in range(len(VARIANTS))],
                      "correctAnswers": [answer for _, answer in VARIANTS], "tolernace": TOLERANCE,
                      "inputField": "Answer"},
                 [variant(k, lines) for k, (lines, _) in enumerate(VARIANTS)] + [entry] + digits + [
                     key("BackSpace", 275, 180, 480, "", [call(".", me, "OnBackSpace")], glyph="🔙"),
                     key("Submit", 805, 180, 480, "", [call(".", me, "OnSubmitAnswer")], GREEN, glyph="✅"),
                 ])
