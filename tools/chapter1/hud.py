"""The chapter-1 play scene around the levels: HUD, keypad, panels and the managers."""
from scene_parts import *

HINT_PICTURE_SIZE = 440


# Every button of the HUD lies above the banner strip (the bottom 150 pixels of the
# 1080 x 1920 screen, kept free of buttons in every scene) and below the play area
# (y 600 to 1700, tools/chapter1/levels.py): the keypad sits in y 212 to 590.
KEY_W, KEY_H, KEY_GAP = 160, 120, 16
KEY_ROWS = (405, 272)


def key_x(column):
    return 20 + KEY_W / 2 + column * (KEY_W + KEY_GAP)


def key(name, x, y, w, label, on_click, color=WHITE, label_color=INK, size=56):
    return ui(name, x, y, w, KEY_H, [image(color, rounded(22, "#93a1a1", 3)), button([click_sound()] + on_click)],
              [stretch("Label", [text(label, size, label_color)])])


def icon_key(name, x, y, glyph, color, on_click):
    return ui(name, x, y, KEY_W, KEY_H, [image(color, rounded(22, "#93a1a1", 3)), button([click_sound()] + on_click)],
              [ui("Icon", KEY_W / 2, KEY_H / 2, 80, 80, [image(WHITE, emoji(glyph), False, True)])])


def round_button(name, x, y, glyph, color, on_click, size=150):
    return ui(name, x, y, size, size, [image(color, circle()), button([click_sound()] + on_click)],
              [ui("Icon", size / 2, size / 2, size * 0.6, size * 0.6, [image(WHITE, emoji(glyph), False, True)])])


# Labels of our panels never shrink below READABLE_SIZE (scene_parts): a long text wraps
# onto more lines of its box instead (the boxes are sized for the longest of the
# thirteen languages).

def readable(label):
    label["minSize"] = READABLE_SIZE
    return label


def wide_button(name, x, y, w, h, color, on_click, extra_components=None, label_size=44):
    return ui(name, x, y, w, h, [image(color, rounded(28)), button([click_sound()] + on_click)] + (extra_components or []),
              [ui("Label", w / 2, h / 2, w - 30, h - 14, [readable(text("", label_size, WHITE, best_fit=True))])])


SCREEN = (1080, 1920)


def anchored(o, anchor):
    """The object keeps its place on the upright screen but hangs from `anchor` of its
    parent (0..1 each way), so it keeps to that edge when the screen turns to landscape."""
    x, y = o["rect"]["anchoredPosition"]
    o["rect"].update({"anchorMin": list(anchor), "anchorMax": list(anchor),
                      "anchoredPosition": [x - anchor[0] * SCREEN[0], y - anchor[1] * SCREEN[1]]})
    return o


TOP, BOTTOM, CENTRE, BOTTOM_RIGHT = (0.5, 1), (0.5, 0), (0.5, 0.5), (1, 0)


def panel(name, card_h, children, card_w=920, card_y=980):
    return stretch(name, [image(DIM)], [
        anchored(ui("Card", 540, card_y, card_w, card_h,
           [image(WHITE, rounded(40)),
            {"type": "TweenAnimation", "kind": "scale", "from": 0.85, "to": 1, "duration": 0.25, "ease": "outBack"}],
           children), CENTRE)
    ], active=False)


def top_bar():
    return ui("TopBar", 540, 1860, 1080, 120, children=[
        round_button("Home", 75, 60, "🏠", BLUE, [call("/GameManager", "GameManager", "OnMainMenu")], size=100),
        ui("LevelNumber", 330, 60, 380, 100, [text("", 54, INK, "MiddleLeft")]),
        ui("Countdown", 930, 60, 260, 96, [image(WHITE, rounded(30, "#93a1a1", 3))], [
            ui("Clock", 50, 48, 60, 60, [image(WHITE, emoji("⏱️"), False, True)]),
            ui("Time", 160, 48, 150, 80, [text("01:00", 46, INK)]),
        ]),
    ])


def hearts_row():
    hearts = []
    for i in range(5):
        hearts.append(ui("Heart%d" % (i + 1), 540 + (i - 2) * 96, 1748, 86, 86, children=[
            stretch("Picture", [
                image(WHITE, emoji("❤️"), False, True),
                {"type": "TweenAnimation", "id": "Fail", "kind": "fade", "to": 0.2, "duration": 0.4, "autoPlay": False},
                {"type": "TweenAnimation", "id": "Fail", "kind": "punchScale", "to": 0.5, "duration": 0.4,
                 "autoPlay": False},
            ]),
        ], active=False))
    return ui("Hearts", 0, 0, 0, 0, children=hearts)


def hint_button():
    # Wide enough for the longest word of "Hint" in the thirteen languages at a readable size.
    return ui("HintButton", 840, 530, 400, 120,
              [image(YELLOW, rounded(30, "#c9a227", 4)), button([click_sound(), call("/GameManager", "GameManager", "OnShowHint")])], [
                  ui("Icon", 52, 60, 70, 70, [image(WHITE, emoji("💡"), False, True)]),
                  ui("Caption", 225, 60, 280, 110, [text("Hint", 44, INK, best_fit=True)]),
                  ui("Count", 368, 102, 64, 64, [image(RED, circle(), False)], [stretch("Label", [text("3", READABLE_SIZE, WHITE)])]),
              ])


def keypad():
    # Two rows of six: the digits 1 to 5 and back-space, the digits 6 to 0 and submit.
    digits = []
    for i, d in enumerate([1, 2, 3, 4, 5, 6, 7, 8, 9, 0]):
        row, col = divmod(i, 5)
        digits.append(key("Key%d" % d, key_x(col), KEY_ROWS[row], KEY_W, str(d),
                          [call("/UiManager", "UiManager", "OnClickDigitButton", d)]))
    answer = ui("Answer", 335, 530, 570, 120,
                [image(WHITE, rounded(24, BLUE, 5)),
                 {"type": "InputField", "textComponent": "/Canvas/Keypad/Answer/Text",
                  "placeholder": "/Canvas/Keypad/Answer/Placeholder", "contentType": "IntegerNumber", "characterLimit": 7}],
                [stretch("Placeholder", [text("?", 60, "#93a1a1")]), stretch("Text", [text("", 64, INK)])])
    controls = [
        icon_key("BackSpace", key_x(5), KEY_ROWS[0], "🔙", WHITE, [call("/UiManager", "UiManager", "OnBackSpace")]),
        icon_key("Submit", key_x(5), KEY_ROWS[1], "✅", GREEN, [call("/UiManager", "UiManager", "OnSubmitAnswer")]),
    ]
    return ui("Keypad", 0, 0, 0, 0, children=[answer] + digits + controls)


def win_panel():
    return panel("WinPanel", 820, [
        ui("Title", 460, 730, 820, 110, [text("Level Clear", 72, GREEN, best_fit=True)]),
        ui("Stars", 460, 570, 240, 240, [image(WHITE, emoji("🎉"), False, True)]),
        ui("Message", 460, 345, 820, 190, [text("", 44, INK, best_fit=True)]),
        round_button("Menu", 200, 130, "🏠", BLUE, [call("/GameManager", "GameManager", "OnMainMenu")]),
        round_button("Restart", 460, 130, "🔄", YELLOW, [call("/GameManager", "GameManager", "OnRestart")]),
        round_button("Next", 720, 130, "▶️", GREEN, [call("/GameManager", "GameManager", "OnNextLevel")]),
    ])


def fail_panel():
    return panel("FailPanel", 660, [
        ui("Title", 460, 570, 820, 110, [text("Level Fail", 72, RED, best_fit=True)]),
        ui("Face", 460, 380, 220, 220, [image(WHITE, emoji("😵"), False, True)]),
        round_button("Menu", 300, 130, "🏠", BLUE, [call("/GameManager", "GameManager", "OnMainMenu")]),
        round_button("Restart", 620, 130, "🔄", YELLOW, [call("/GameManager", "GameManager", "OnRestart")]),
    ])


def hint_panel():
    size = HINT_PICTURE_SIZE
    small = size * 0.4
    quarter = size / 4
    grid = [ui("Square%d" % i, size / 2 + dx * quarter, size / 2 + dy * quarter, small, small,
               [image(WHITE, box(INK, 8), False)]) for i, (dx, dy) in enumerate([(-1, 1), (1, 1), (-1, -1), (1, -1)])]
    measure = ui("Measure", size / 2, size / 2, size, size, children=[
        ui("Upper", size / 2, size * 0.68, size * 0.9, 70, [image(INK, polyline(fins_out()), False)]),
        ui("Lower", size / 2, size * 0.32, size * 0.9, 70, [image(INK, polyline(fins_in()), False)]),
        ui("LeftGuide", size * 0.5 - size * 0.36, size / 2, 8, size * 0.8, [image(RED, box(), False)]),
        ui("RightGuide", size * 0.5 + size * 0.36, size / 2, 8, size * 0.8, [image(RED, box(), False)]),
    ], active=False)
    return panel("HintPanel", 1040, [
        ui("Title", 460, 920, 300, 120, [image(WHITE, emoji("💡"), False, True)]),
        ui("Text", 460, 730, 880, 260, [text("", 44, INK, best_fit=True)]),
        ui("Picture", 460, 360, size, size, [image(WHITE, None, False, True)], [
            ui("Grid", size / 2, size / 2, size, size, children=grid, active=False),
            ui("Sum", size / 2, -40, size, 70, [text("4 + 1 = 5", 52, RED)], active=False),
            measure,
        ], active=False),
        round_button("Close", 840, 920, "✖️", RED, [call("/UiManager", "UiManager", "close")], size=110),
    ])


def fins_out():
    # >-----< : the fins point away from the shaft, so the line looks longer.
    return [[0.0, 0.9], [0.1, 0.5], [0.0, 0.1], [0.1, 0.5], [0.9, 0.5], [1.0, 0.9], [0.9, 0.5], [1.0, 0.1]]


def fins_in():
    # <-----> : the fins fold back over the shaft, so the line looks shorter.
    return [[0.2, 0.9], [0.1, 0.5], [0.2, 0.1], [0.1, 0.5], [0.9, 0.5], [0.8, 0.9], [0.9, 0.5], [0.8, 0.1]]


def watch_button(path, x, y, reward):
    # Three lines at the readable size: the offer of some languages starts with a line
    # of its own ("o", "op") before a long sentence.
    return wide_button(path.rsplit("/", 1)[1], x, y, 840, 190, GREEN, [], [
        {"type": "RewardedAdButton", "WatchVideoButton": path, "RewadFunction": reward}], label_size=44)


def hint_ad_panel():
    watch = watch_button("/Canvas/HintAdPanel/Card/Watch", 460, 290, [call("/UiManager", "UiManager", "ShowHintAdText", 2)])
    watch["components"][1]["onClick"].append(call("/UiManager", "UiManager", "ShowHintAdText", 1))
    return panel("HintAdPanel", 1000, [
        ui("Title", 460, 910, 820, 100, [text("No Hints", 64, RED, best_fit=True)]),
        ui("Message", 460, 745, 860, 220, [readable(text("", 44, INK, best_fit=True))]),
        ui("Countdown", 460, 595, 400, 80, [text("", 56, BLUE)]),
        ui("Result", 460, 470, 840, 130, [readable(text("", 44, GREEN, best_fit=True))]),
        watch,
        wide_button("Decline", 460, 115, 500, 110, "#93a1a1", [call("/Canvas/HintAdPanel", "GameObject", "SetActive", False)]),
    ])


def chapter_complete_panel():
    return panel("ChapterCompletePanel", 760, [
        ui("Trophy", 460, 520, 300, 300, [image(WHITE, emoji("🏆"), False, True)]),
        ui("Count", 460, 300, 600, 100, [text("100 / 100", 64, GREEN)]),
        round_button("Continue", 460, 130, "▶️", GREEN, [call("/GameManager", "GameManager", "chapterclear")]),
    ])


def out_of_hearts_panel():
    # The stock row lights one heart per heart in stock over five dim places; the message
    # ends in "come back after", so the refill countdown follows right beneath it.
    def place(i):
        return ui("Heart%d" % (i + 1), 260 + i * 100, 850, 84, 84, [image(WHITE, emoji("❤️"), False, True)], active=False)
    slots = [ui("Slot%d" % (i + 1), 260 + i * 100, 850, 84, 84, [image("#ffffff55", emoji("🖤"), False, True)])
             for i in range(5)]
    return panel("OutOfHeartsPanel", 1160, [
        ui("Title", 460, 1070, 820, 100, [text("No Health", 64, RED, best_fit=True)]),
        ui("Broken", 460, 955, 110, 110, [image(WHITE, emoji("💔"), False, True)]),
        ui("Slots", 0, 0, 0, 0, children=slots),
        ui("Stock", 0, 0, 0, 0, children=[place(i) for i in range(5)]),
        ui("Message", 460, 730, 860, 130, [readable(text("", 44, INK, best_fit=True))]),
        ui("Countdown", 460, 625, 400, 80, [text("20 : 00", 56, BLUE)]),
        watch_button("/Canvas/OutOfHeartsPanel/Card/Watch", 460, 475, [call("/HeartsSystem", "HeartsSystem", "Heartsfill"),
                                         call("/HeartsSystem", "HeartsSystem", "AdWatched")]),
        wide_button("NoThanks", 460, 285, 700, 140, BLUE, [call("/GameManager", "GameManager", "OnMainMenu")]),
        wide_button("CloseApp", 460, 125, 500, 120, "#93a1a1", [call("/HeartsSystem", "HeartsSystem", "CloseApp")]),
    ])


def loading_panel():
    return stretch("LoadingPanel", [image("#002b36f0")], [
        ui("Hourglass", 540, 1060, 200, 200, [image(WHITE, emoji("⏳"), False, True)]),
        ui("Label", 540, 880, 900, 120, [text("Loading...", 60, WHITE)]),
    ], active=False)


def canvas(level_includes):
    return {
        "name": "Canvas",
        "rect": {},
        "components": [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay"},
                       {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}],
        "children": [
            stretch("Background", [image(CREAM, None, False)]),
            anchored(ui("Levels", 540, 1150, 1080, 1100, children=level_includes), TOP),
            anchored(ui("Question", 540, 1600, 1000, 200, [text("", 50, INK, best_fit=True)]), TOP),
            anchored(top_bar(), TOP),
            anchored(hearts_row(), TOP),
            anchored(hint_button(), BOTTOM_RIGHT),
            anchored(keypad(), BOTTOM),
            win_panel(),
            fail_panel(),
            hint_panel(),
            hint_ad_panel(),
            chapter_complete_panel(),
            out_of_hearts_panel(),
            loading_panel(),
        ],
    }


HINT_IMAGES = {
    0: box(RED, 14),
    1: emoji("📏"),
    2: emoji("🦴"),
    3: emoji("🗝️"),
    4: emoji("💊"),
    5: emoji("🎈"),
    7: emoji("➕"),
    8: emoji("🐔"),
    9: emoji("👴"),
    10: emoji("🚪"),
    11: emoji("🏁"),
}


def managers(level_count):
    c = "/Canvas/"
    ui_manager = {
        "type": "UiManager",
        "winPanel": c + "WinPanel", "failPanel": c + "FailPanel", "loadingPanel": c + "LoadingPanel",
        "hintPanel": c + "HintPanel", "hintAdPanel": c + "HintAdPanel",
        "hearts": [c + "Hearts/Heart%d" % (i + 1) for i in range(5)],
        "inputField": c + "Keypad/Answer",
        "mainAreaText": c + "Question",
        "winText": c + "WinPanel/Card/Message",
        "LevelText": c + "TopBar/LevelNumber",
        "hintText": c + "HintPanel/Card/Text",
        "hintAdText": c + "HintAdPanel/Card/Result",
        "TitleWinText": c + "WinPanel/Card/Title",
        "TitleFailText": c + "FailPanel/Card/Title",
        "hintTextImg": c + "HintPanel/Card/Picture",
        "hintImages": [HINT_IMAGES.get(i) for i in range(12)],
        "noHintText": c + "HintAdPanel/Card/Title",
        "noHintAdText": c + "HintAdPanel/Card/Message",
        "watchVideoText": c + "HintAdPanel/Card/Watch/Label",
        "noAdText": c + "HintAdPanel/Card/Decline/Label",
        "LoadingText": c + "LoadingPanel/Label",
        "localisedHintText": c + "HintButton/Caption",
    }
    panel_card = c + "OutOfHeartsPanel/Card/"
    hearts = {
        "type": "HeartsSystem",
        "TimerText": panel_card + "Countdown",
        "ShowAdButton": c + "OutOfHeartsPanel",
        "hearts": [panel_card + "Stock/Heart%d" % (i + 1) for i in range(5)],
        "noHealthText": panel_card + "Title",
        "outOfHealthText": panel_card + "Message",
        "watchVideoForHealthText": panel_card + "Watch/Label",
        "noThanksText": panel_card + "NoThanks/Label",
        "closeAppText": panel_card + "CloseApp/Label",
    }
    hints = {
        "type": "HintSystem",
        "adIcon": c + "HintButton/Icon",
        "hintButton": c + "HintButton",
        "hintsText": c + "HintButton/Count/Label",
        "TimerText": c + "HintAdPanel/Card/Countdown",
    }
    manager = {
        "type": "GameManager",
        "_levels": [c + "Levels/Level%d" % (n + 1) for n in range(level_count)],
        "timer": "/Timer",
        "chaptercomplete_Panel": c + "ChapterCompletePanel",
    }
    return [
        {"name": "Sfx", "components": [{"type": "AudioSource"}]},
        {"name": "GameManager", "components": [manager]},
        {"name": "UiManager", "components": [ui_manager]},
        {"name": "HeartsSystem", "components": [hearts]},
        {"name": "HintSystem", "components": [hints]},
        {"name": "Timer", "components": [{"type": "Timer", "timerText": c + "TopBar/Countdown/Time",
                                          "holdWhileShown": [c + "HintPanel", c + "HintAdPanel",
                                                             c + "OutOfHeartsPanel"]}]},
        {"name": "AdScript", "components": [{"type": "AdScript"}]},
    ]
