"""Level 97: make 1000 from eight 8s with plus signs, on keys that only type 8 and +."""
from scene_parts import *


def level_key(name, x, y, label, on_click, color=WHITE, label_color=INK, glyph=None):
    face = [ui("Icon", 130, 90, 120, 120, [image(WHITE, emoji(glyph), False, True)])] if glyph else \
        [stretch("Label", [text(label, 110, label_color)])]
    return ui(name, x, y, 260, 180, [image(color, rounded(36, "#93a1a1", 4)), button([click_sound()] + on_click)], face)


def level97():
    from levels import level, question, HIDE_KEYPAD
    me = "."
    typed = lambda s: [call(me, "Level97", "OnClickDigitButton", s)]
    return level(97, {"type": "Level97", "timeAllowed": 90, "inputField": "Entry/Text",
                      "OnStartEvents": [HIDE_KEYPAD]}, [
        question(1, "Make 1000 using eight 8s and plus signs."),
        ui("Entry", 540, 700, 980, 170, [image(WHITE, rounded(30, BLUE, 5), False)], [
            ui("Text", 490, 85, 940, 150, [text("", 90, INK, best_fit=True)]),
        ]),
        level_key("Eight", 330, 440, "8", typed("8")),
        level_key("Plus", 750, 440, "+", typed("+"), BLUE, WHITE),
        level_key("Erase", 330, 180, "", [call(me, "Level97", "OnBackSpace")], glyph="🔙"),
        level_key("Check", 750, 180, "", [call(me, "Level97", "CheckToWin")], GREEN, glyph="✅"),
    ])
