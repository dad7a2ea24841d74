"""The chapter-2 frame template content/templates/chapter2/CanvasBackground.json: the canvas
GameManage puts around every chapter-2 level, and the health holder template
content/templates/chapter2/HealthManager.json that Manager makes.

The frame draws on top of the level (sorting order 10): a bar along the top with the
home button, the five hearts and the hint button (`bg`), and the panels that cover the
level: the hint, the result overlay with its buttons, the congratulation card and the
out-of-health panel. Its texts are pictures and numbers, so it needs no translation;
only the hint comes from the localisation table. The bottom 150 pixels stay free for
the banner.

Paths inside a template are taken from its root.
"""
from scene_parts import *

NAME = "CanvasBackground"
SORTING_ORDER = 10
FRAME = "."
OVERLAY = "LevelChangeImage"
GREY = "#93a1a1"
EMPTY_HEART = "#ffffff44"


def click():
    return call("Click", "AudioSource", "PlayOneShot", "click")


def round_button(name, x, y, glyph, color, on_click, size=150, interactable=True):
    b = {"type": "Button", "onClick": [click()] + on_click}
    if not interactable:
        b["interactable"] = False
    return ui(name, x, y, size, size, [image(color, circle()), b],
              [ui("Icon", size / 2, size / 2, size * 0.58, size * 0.58, [image(WHITE, emoji(glyph), False, True)])])


def reward_button(name, x, y, color, glyph, amount, on_click):
    w, h = 700, 140
    return ui(name, x, y, w, h, [image(color, rounded(36)), button([click()] + on_click)], [
        ui("Icon", 110, h / 2, 96, 96, [image(WHITE, emoji(glyph), False, True)]),
        ui("Amount", 390, h / 2, 200, 110, [text(amount, 72, WHITE)]),
        ui("Heart", 540, h / 2, 90, 90, [image(WHITE, emoji("❤️"), False, True)]),
    ])


def card(name, x, y, w, h, children, outline=None, active=True, pop=True):
    components = [image(WHITE, rounded(40, outline, 6) if outline else rounded(40))]
    if pop:
        components.append({"type": "TweenAnimation", "kind": "scale", "from": 0.85, "to": 1, "duration": 0.25,
                           "ease": "outBack"})
    return ui(name, x, y, w, h, components, children, active)


def heart(i):
    path = "bg/TopBar/Hearts/Heart%d" % (i + 1)
    return ui("Heart%d" % (i + 1), 0 + i * 104 + 48, 48, 96, 96, [
        image(EMPTY_HEART, emoji("🖤"), False, True),
        {"type": "Toggle", "interactable": False, "transition": "None", "targetGraphic": path,
         "graphic": path + "/Full"},
    ], [stretch("Full", [image(WHITE, emoji("❤️"), False, True)])])


def top_bar():
    hearts = ui("Hearts", 520, 70, 5 * 104 - 8, 96, children=[heart(i) for i in range(5)])
    return ui("TopBar", 540, 1835, 1040, 140, [image(WHITE, rounded(44, GREY, 3))], [
        round_button("Home", 75, 70, "🏠", BLUE, [call(FRAME, "BackgroundBehaviour", "Menu")], size=110),
        hearts,
        round_button("HintButton", 965, 70, "💡", YELLOW, [call(FRAME, "BackgroundBehaviour", "Hints")], size=110),
    ])


def hint_panel():
    return stretch("HintPanel", [image(DIM)], [
        card("Card", 540, 1040, 920, 720, [
            ui("Bulb", 460, 580, 170, 170, [image(WHITE, emoji("💡"), False, True)]),
            ui("Text", 460, 270, 820, 360, [text("", 50, INK, best_fit=True)]),
            ui("Picture", 460, 270, 320, 320, [image(WHITE, None, False, True)], active=False),
            round_button("Close", 840, 640, "✖️", RED, [call(FRAME, "BackgroundBehaviour", "CloseHint")], size=110),
        ]),
    ], active=False)


def result_overlay():
    # On a wrong try only this shows, with what the try cost: the lost heart, or, when
    # the question's moves ran out, no moves left and no heart lost; then retry or menu
    # (next waits for a solved level). The congratulation card covers the upper card on
    # success.
    lost = ui("Lost", 440, 110, 320, 110, children=[
        ui("Amount", 110, 55, 180, 110, [text("-1", 80, RED)]),
        ui("Heart", 250, 55, 100, 100, [image(WHITE, emoji("💔"), False, True)]),
    ], active=False)
    no_moves = ui("OutOfMoves", 440, 110, 320, 110, children=[
        ui("Amount", 110, 55, 180, 110, [text("0", 80, INK)]),
        ui("Hand", 250, 55, 100, 100, [image(WHITE, emoji("✋"), False, True)]),
    ], active=False)
    return stretch(OVERLAY, [image(DIM), {"type": "LevelChange"}], [
        card("Result", 540, 1130, 880, 640, [
            ui("Face", 440, 390, 300, 300, [image(WHITE, emoji("😵"), False, True)]),
            lost,
            no_moves,
        ]),
        card("Buttons", 540, 680, 880, 240, [
            round_button("Menu", 180, 120, "🏠", BLUE, [call(FRAME, "BackgroundBehaviour", "Menu")], size=170),
            round_button("Retry", 440, 120, "🔄", YELLOW, [call(OVERLAY, "LevelChange", "Retry")], size=170),
            round_button("Next", 700, 120, "▶️", GREEN, [call(OVERLAY, "LevelChange", "Next")], size=170,
                         interactable=False),
        ], pop=False),
    ], active=False)


def congratulation():
    stars = [ui("Star%d" % (i + 1), 240 + i * 200, 150 + (30 if i == 1 else 0), 150, 150,
                [image(WHITE, emoji("⭐"), False, True)]) for i in range(3)]
    return card("congrats", 540, 1130, 880, 640, [
        ui("Party", 440, 430, 260, 260, [image(WHITE, emoji("🎉"), False, True)]),
    ] + stars, outline=GREEN, active=False)


def out_of_health_panel():
    retry = [call(OVERLAY, "LevelChange", "Retry")]
    return stretch("over", [image("#002b36f0")], [
        card("Card", 540, 1000, 920, 1160, [
            ui("Broken", 460, 1000, 220, 220, [image(WHITE, emoji("💔"), False, True)]),
            ui("Whole", 460, 1000, 220, 220, [image(WHITE, emoji("❤️"), False, True)], active=False),
            ui("Lives", 460, 820, 840, 100, [text("", 54, INK, best_fit=True),
                                             {"type": "ShowTime", "timeText": "over/Card/Lives"}]),
            reward_button("Watch", 460, 640, GREEN, "📺", "+5", [call(FRAME, "BackgroundBehaviour", "rewarddd")]),
            round_button("Retry", 300, 330, "🔄", YELLOW, retry, size=170),
            round_button("Home", 620, 330, "🏠", BLUE, [call(FRAME, "BackgroundBehaviour", "Menu")], size=170),
        ]),
    ], active=False)


def canvas_background():
    behaviour = {
        "type": "BackgroundBehaviour",
        "HintPanel": "HintPanel",
        "HintsText": "HintPanel/Card/Text",
        "HintsImage": "HintPanel/Card/Picture",
        "LevelChangeImage": OVERLAY,
        "button": OVERLAY + "/Buttons/Next",
        "congrats": "congrats",
        "bg": "bg",
        "over": "over",
        "HealthToggle": ["bg/TopBar/Hearts/Heart%d" % (i + 1) for i in range(5)],
        "error": "Error",
        "lostHeart": OVERLAY + "/Result/Lost",
        "outOfMoves": OVERLAY + "/Result/OutOfMoves",
        "stars": ["congrats/Star%d" % (i + 1) for i in range(3)],
        "overBroken": "over/Card/Broken",
        "overWhole": "over/Card/Whole",
    }
    return {
        "name": NAME,
        "rect": {},
        "components": [
            {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": SORTING_ORDER},
            {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5},
            behaviour,
            {"type": "Hints"},
        ],
        "children": [
            stretch("bg", children=[top_bar()]),
            hint_panel(),
            result_overlay(),
            congratulation(),
            out_of_health_panel(),
            {"name": "Error", "components": [{"type": "AudioSource", "clip": "error", "playOnAwake": False}]},
            {"name": "Click", "components": [{"type": "AudioSource", "playOnAwake": False}]},
        ],
    }


def health_manager():
    return {"name": "HealthManager", "components": [{"type": "HealthState"}]}
