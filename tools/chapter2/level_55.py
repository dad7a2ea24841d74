"""Level 55: a form asks the player to type their name. Their own name is wrong: the
form's field is captioned YOUR NAME, and those are the words to type on the letter
keyboard (Logic172's Check155). A second, quiet answer: the stage's own title plate is
a text field, and writing in it exactly the words it shows uncovers a medal
(Logic155); nothing tells a wrong try there.
"""
from level_parts import *
import letter_keyboard

LABEL = 55
TITLE = "the tittle of this stage"


def title_plate():
    field = ui("TitleField", 450, 1315, 780, 110, [
        image(PAPER, rounded(24, GREY, 3)),
        {"type": "InputField", "textComponent": PUZZLE + "/TitleField/Text",
         "placeholder": PUZZLE + "/TitleField/Placeholder", "characterLimit": 40},
    ], [stretch("Placeholder", [text(TITLE, 48, GREY)]), stretch("Text", [text("", 48, INK)])])
    pen = ui("Sign", 930, 1315, 130, 120, [image(YELLOW, rounded(24, GREY, 3)),
                                           button([click(), call("Level", "Logic155", "Check")])],
             [ui("Icon", 65, 60, 80, 80, [image(WHITE, emoji("✒️"), False, True)])])
    return [field, pen]


def medal():
    return ui("Medal", 800, 1650, 170, 170, [image(WHITE, emoji("🏅"), False, True)], [
        ui("Sparkle", 140, 140, 70, 70, [image(WHITE, emoji("✨"), False, True)]),
    ], active=False)


def form():
    caption = ui("Caption", 350, 1160, 480, 70, [text("YOUR NAME", 52, INK, align="MiddleLeft")])
    return [caption, letter_keyboard.entry_box(1060)]


def puzzle(label):
    scripts = [letter_keyboard.script(),
               {"type": "Logic155", "LevelChangeImage": PUZZLE + "/Medal", "Answer": PUZZLE + "/TitleField"}]
    return level([stretch("Puzzle", children=[
        badge(label), medal(), question_card(label, "Type your name.", y=1485, h=150)] +
        title_plate() + form() + [letter_keyboard.keyboard("Check155")])],
        [holder("Level", [], components=scripts)])
