"""Level 55: Mary's father has five daughters, four of them named in the question; the
fifth is Mary, named in its first word. The answer is typed on the phone's keyboard."""
from scene_parts import *

NAMES = ["Nana", "Nene", "Nini", "Nono", "?"]


def daughter(k, name):
    return ui("Daughter%d" % (k + 1), 140 + k * 200, 560, 190, 260, children=[
        picture("Face", 95, 170, 150, "👧"),
        ui("Tag", 95, 40, 180, 70, [image(WHITE, rounded(16, "#93a1a1", 3), False)], [
            stretch("Name", [text(name, 44, INK)]),
        ]),
    ])


def level55():
    from levels import level, question, HIDE_KEYPAD
    return level(55, {"type": "Level55", "timeAllowed": 90, "OnStartEvents": [HIDE_KEYPAD],
                      "inputField": "Answer", "reqAnswer": "Mary"}, [
        question(1, "Mary's father has five daughters: Nana, Nene, Nini and Nono. What is the fifth daughter called?",
                 h=190, typed=False),
        picture("Father", 540, 790, 170, "👨"),
    ] + [daughter(k, name) for k, name in enumerate(NAMES)] + [
        ui("Answer", 420, 300, 700, 130,
           [image(WHITE, rounded(24, BLUE, 5)),
            {"type": "InputField", "textComponent": "Answer/Text", "placeholder": "Answer/Placeholder",
             "contentType": "Standard", "characterLimit": 20}],
           [stretch("Placeholder", [text("?", 60, "#93a1a1")]), stretch("Text", [text("", 60, INK)])]),
        ui("Check", 900, 300, 200, 130, [image(GREEN, rounded(30)), button([click_sound(), call(".", "Level55", "CheckToWin")])],
           [ui("Icon", 100, 65, 80, 80, [image(WHITE, emoji("✅"), False, True)])]),
    ])
