"""The 100 level objects of the chapter-1 play scene, one template each.

A level object fills the play area: 1080 x 1100 pixels, the question at the top
(y 900 to 1100), the puzzle below it (y 0 to 880). On the screen the play area is
y 600 to 1700; the keypad and the hint button lie below it (y 212 to 590) and the
banner strip below them (the bottom 150 pixels, where no button may lie).
"""
from scene_parts import *

GM = "/GameManager"
HIDE_KEYPAD = call("/Canvas/Keypad", "GameObject", "SetActive", False)
PLACEHOLDER_HINT = "Add the two numbers and type the sum."


def submit(answer):
    return [click_sound(), call(GM, "GameManager", "OnSubmitAnswer", answer)]


def question(text_id, english, y=1030, h=150, size=50, typed=True):
    components = [text(english, size, INK, best_fit=True), {"type": "LocalisationMaintext", "ID": text_id}]
    if typed:
        components.append({"type": "TypedText", "delay": 0.2})
    return ui("Text%d" % text_id, 540, y, 1000, h, components)


def second_line(text_id, english):
    return question(text_id, english, y=925, h=80, size=40)


def caption(text_id, english, x, y, w, h=80, size=40, color=INK):
    return ui("Text%d" % text_id, x, y, w, h,
              [text(english, size, color, best_fit=True), {"type": "LocalisationMaintext", "ID": text_id}])


def level(n, behaviour, children):
    return {"name": "Level%d" % n, "active": False, "rect": {"stretch": True}, "components": [behaviour],
            "children": children}


def tap_target(name, x, y, size, glyph, answer):
    return picture(name, x, y, size, glyph, raycast=True, components=[{"type": "Button", "onClick": submit(answer)}])


def level1():
    squares = [ui("Square%d" % i, x, y, 260, 260, [image(WHITE, box(INK, 8), False)])
               for i, (x, y) in enumerate([(410, 550), (670, 550), (410, 290), (670, 290)])]
    return level(1, {"type": "EnterDigit", "correctAnswer": 5, "timeAllowed": 45},
                 [question(1, "How many squares can you see?")] + squares)


def level2():
    return level(2, {"type": "Level", "correctAnswer": 3, "timeAllowed": 30, "OnStartEvents": [HIDE_KEYPAD]}, [
        question(1, "Tap the biggest animal."),
        tap_target("Mouse", 330, 560, 430, "🐭", 1),
        tap_target("Cat", 820, 620, 250, "🐈", 2),
        tap_target("Dog", 300, 170, 230, "🐕", 4),
        tap_target("Elephant", 800, 200, 110, "🐘", 3),
    ])


def level3():
    return level(3, {"type": "Level", "timeAllowed": 30, "allowedMoves": 3, "OnStartEvents": [HIDE_KEYPAD],
                     "_draggers": ["Cloud"], "_droppers": ["Sun"],
                     "OnWinEvents": [call("Sky", "Image", "SetColorHex", "#1d2b53")]}, [
        question(1, "Make it dark!"),
        ui("Sky", 540, 440, 1040, 860, [image("#8ecae6", rounded(40), False)]),
        picture("Sun", 780, 680, 250, "☀️", raycast=True, components=[{"type": "Dropper"}]),
        picture("House", 420, 130, 220, "🏠"),
        picture("Tree", 800, 140, 200, "🌳"),
        picture("Cloud", 230, 330, 300, "☁️", raycast=True, components=[{"type": "Dragger"}]),
    ])


def level4():
    return level(4, {"type": "EnterDigit", "correctAnswer": 12, "timeAllowed": 45}, [
        question(1, "Some months have 30 days, some have 31."),
        second_line(2, "How many months have 28 days?"),
        picture("Calendar", 540, 430, 400, "📅"),
    ])


def level5():
    sheep = []
    for i in range(17):
        row, col = divmod(i, 6)
        sheep.append(picture("Sheep%d" % (i + 1), 190 + col * 140, 700 - row * 170, 130, "🐑"))
    return level(5, {"type": "EnterDigit", "correctAnswer": 9, "timeAllowed": 45}, [
        question(1, "A farmer has 17 sheep. All but 9 run away."),
        second_line(2, "How many sheep are left?"),
        picture("Farmer", 880, 200, 200, "🧑‍🌾"),
    ] + sheep)


def weight_card(name, x, glyph, text_id, english, answer):
    return ui(name, x, 420, 380, 460, [image(WHITE, rounded(36, "#93a1a1", 4)), button(submit(answer))], [
        picture("Picture", 190, 280, 240, glyph),
        caption(text_id, english, 190, 70, 340),
    ])


def level6():
    return level(6, {"type": "Level", "correctAnswer": 3, "timeAllowed": 30, "OnStartEvents": [HIDE_KEYPAD]}, [
        question(1, "Which is heavier?"),
        weight_card("Feathers", 220, "🪶", 2, "1 kg of feathers", 1),
        weight_card("Iron", 860, "🔩", 3, "1 kg of iron", 2),
        tap_target("Scales", 540, 420, 180, "⚖️", 3),
    ])


def line_button(name, y, points, answer):
    return ui(name, 540, y, 760, 170, [image(CLEAR), button(submit(answer))], [
        ui("Line", 380, 85, 760, 150, [image(INK, polyline(points, 12), False)]),
    ])


def level7():
    from hud import fins_in, fins_out
    return level(7, {"type": "Level", "correctAnswer": 3, "timeAllowed": 30, "OnStartEvents": [HIDE_KEYPAD]}, [
        question(1, "Which line is longer?"),
        line_button("UpperLine", 690, fins_out(), 1),
        line_button("LowerLine", 430, fins_in(), 2),
        ui("Same", 540, 150, 620, 140, [image(BLUE, rounded(36)), button(submit(3))], [
            caption(2, "They are the same", 310, 70, 580, 110, 44, WHITE),
        ]),
    ])


def level8():
    return level(8, {"type": "Level", "correctAnswer": 1, "timeAllowed": 40, "allowedMoves": 3,
                     "OnStartEvents": [HIDE_KEYPAD], "_draggers": ["Bone"], "_droppers": ["Nose"],
                     "OnWinEvents": [call("Snore", "GameObject", "SetActive", False),
                                     call("Dog", "Image", "SetEmoji", "🐶")]}, [
        question(1, "The dog is fast asleep."),
        second_line(2, "Wake him up without touching him!"),
        picture("Bed", 620, 200, 420, "🛏️"),
        tap_target("Dog", 640, 330, 380, "🐕", 0),
        picture("Snore", 820, 600, 150, "💤"),
        ui("Nose", 640, 350, 160, 130, [image(CLEAR), {"type": "Dropper"}]),
        picture("Bone", 190, 720, 190, "🦴", raycast=True, components=[{"type": "Dragger"}]),
    ])


def level9():
    return level(9, {"type": "EnterDigit", "correctAnswer": 2, "timeAllowed": 45}, [
        question(1, "In a race, you overtake the runner in second place."),
        second_line(2, "What place are you in now?"),
        ui("Track", 540, 300, 1000, 30, [image("#c97b4a", rounded(12), False)]),
        picture("Flag", 120, 420, 150, "🏁"),
        picture("First", 330, 420, 170, "🏃"),
        picture("Second", 560, 420, 170, "🏃‍♀️"),
        picture("You", 790, 420, 170, "🏃‍♂️"),
        picture("Dash", 920, 440, 110, "💨"),
    ])


STICK_LONG, STICK_THICK = 130, 24


def stick(name, x, y, vertical, raycast=False):
    w, h = (STICK_THICK, STICK_LONG) if vertical else (STICK_LONG, STICK_THICK)
    head = ui("Head", w / 2, h - 14, 32, 34, [image(STICK_HEAD, circle(), False)]) if vertical else \
        ui("Head", w - 14, h / 2, 34, 32, [image(STICK_HEAD, circle(), False)])
    return ui(name, x, y, w, h, [image(STICK, rounded(10), raycast)], [head])


def loose_stick(x, y):
    turned = stick("Stick", 85, 45, vertical=False)
    turned["components"].append({"type": "TweenAnimation", "kind": "rotate", "to": 90, "duration": 0.25,
                                 "autoPlay": False})
    return ui("TopStick", x, y, 170, 90, [
        image(CLEAR),
        {"type": "Dragger"},
        button([click_sound(), call("TopStick/Stick", "TweenAnimation", "Restart")]),
    ], [turned])


def level10():
    y = 450
    fixed = [
        # 7
        stick("SevenUpper", 235, y + 65, True), stick("SevenLower", 235, y - 65, True),
        # -
        stick("Minus", 370, y, False),
        # 1
        stick("OneUpper", 580, y + 65, True), stick("OneLower", 580, y - 65, True),
        # =
        stick("EqualsUpper", 760, y + 30, False), stick("EqualsLower", 760, y - 30, False),
        # 2
        stick("TwoTop", 950, y + 130, False), stick("TwoUpper", 1015, y + 65, True), stick("TwoMiddle", 950, y, False),
        stick("TwoLower", 885, y - 65, True), stick("TwoBottom", 950, y - 130, False),
    ]
    return level(10, {"type": "Level10", "timeAllowed": 60, "allowedMoves": 1, "OnStartEvents": [HIDE_KEYPAD],
                      "_draggers": ["TopStick"], "_droppers": ["PlusSlot"]}, [
        question(1, "Move one matchstick to make the sum right."),
        second_line(2, "Tap a stick to turn it."),
        ui("Board", 540, 450, 1040, 560, [image("#3b2f2f", rounded(40), False)]),
    ] + fixed + [
        ui("PlusSlot", 370, y, 170, 170, [image(CLEAR), {"type": "Dropper"}]),
        loose_stick(170, y + 130),
    ])


PUZZLE_PIECES = ["🧩", "🎲", "🔢", "🧮", "🎯", "🪀", "🧠", "🔍", "🗝️", "🎈"]


def placeholder(n):
    a = 2 + (n * 7) % 9
    b = 1 + (n * 5) % 8
    return level(n, {"type": "EnterDigit", "correctAnswer": a + b, "timeAllowed": 60,
                     "mainAreaText": "%d + %d = ?" % (a, b), "hintText": PLACEHOLDER_HINT}, [
        picture("Picture", 540, 470, 320, PUZZLE_PIECES[n % len(PUZZLE_PIECES)]),
    ])


import level11  # noqa: E402
import level12  # noqa: E402
import level13  # noqa: E402
import level14  # noqa: E402
import level15  # noqa: E402
import level16  # noqa: E402
import level17  # noqa: E402
import level18  # noqa: E402
import level19  # noqa: E402
import level20  # noqa: E402
import level21  # noqa: E402
import level22  # noqa: E402
import level23  # noqa: E402
import level24  # noqa: E402
import level25  # noqa: E402
import level26  # noqa: E402
import level27  # noqa: E402
import level28  # noqa: E402
import level29  # noqa: E402
import level30  # noqa: E402
import level31  # noqa: E402
import level32  # noqa: E402
import level33  # noqa: E402
import level34  # noqa: E402
import level35  # noqa: E402
import level36  # noqa: E402
import level37  # noqa: E402
import level38  # noqa: E402
import level39  # noqa: E402
import level40  # noqa: E402
import level41  # noqa: E402
import level43  # noqa: E402
import level45  # noqa: E402
import level46  # noqa: E402
import level47  # noqa: E402
import level48  # noqa: E402
import level53  # noqa: E402
import level54  # noqa: E402
import level55  # noqa: E402
import level57  # noqa: E402
import level60  # noqa: E402
import level62  # noqa: E402
import level64  # noqa: E402
import level66  # noqa: E402
import level68  # noqa: E402
import level69  # noqa: E402
import level71  # noqa: E402
import level72  # noqa: E402
import level73  # noqa: E402
import level74  # noqa: E402
import level76  # noqa: E402
import level77  # noqa: E402
import level82  # noqa: E402
import level86  # noqa: E402
import level87  # noqa: E402
import level88  # noqa: E402
import level89  # noqa: E402
import level91  # noqa: E402
import level93  # noqa: E402
import level96  # noqa: E402
import level97  # noqa: E402
import level98  # noqa: E402  (the level files use the helpers above)

BUILT = {1: level1, 2: level2, 3: level3, 4: level4, 5: level5, 6: level6, 7: level7, 8: level8, 9: level9,
         10: level10,
         11: level11.level11,
         12: level12.level12,
         13: level13.level13,
         14: level14.level14,
         15: level15.level15,
         16: level16.level16,
         17: level17.level17,
         18: level18.level18,
         19: level19.level19,
         20: level20.level20,
         21: level21.level21,
         22: level22.level22,
         23: level23.level23,
         24: level24.level24,
         25: level25.level25,
         26: level26.level26,
         27: level27.level27,
         28: level28.level28,
         29: level29.level29,
         30: level30.level30,
         31: level31.level31,
         32: level32.level32,
         33: level33.level33,
         34: level34.level34,
         35: level35.level35,
         36: level36.level36,
         37: level37.level37,
         38: level38.level38,
         39: level39.level39,
         40: level40.level40,
         41: level41.level41,
         43: level43.level43,
         45: level45.level45,
         46: level46.level46,
         47: level47.level47,
         48: level48.level48,
         53: level53.level53,
         54: level54.level54,
         55: level55.level55,
         57: level57.level57,
         60: level60.level60,
         62: level62.level62,
         64: level64.level64,
         66: level66.level66,
         68: level68.level68,
         69: level69.level69,
         71: level71.level71,
         72: level72.level72,
         73: level73.level73,
         74: level74.level74,
         76: level76.level76,
         77: level77.level77,
         82: level82.level82,
         86: level86.level86,
         87: level87.level87,
         88: level88.level88,
         89: level89.level89,
         91: level91.level91,
         93: level93.level93,
         96: level96.level96,
         97: level97.level97,
         98: level98.level98,
         }


def level_template(n):
    return BUILT[n]() if n in BUILT else placeholder(n)
