#!/usr/bin/env python3
"""Writes the scenes around the chapters: the splash content/scenes/Splash.json, the main
menu content/scenes/MainMenu.json and the chapter-2 level select content/scenes/Menu.json,
with the level button template content/templates/menu/Chapter2LevelButton.json. Edit this
file and run it again; the files it writes are not edited by hand.

usage: tools/menus/make_menus.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "chapter1"))
from scene_parts import *  # noqa: E402,F403

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TITLE = "Think Sideways"
GREY = "#93a1a1"
MENU = "/MainMenu"


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def camera():
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 9.6,
                            "backgroundColor": CREAM}]}


def canvas(children):
    return {"name": "Canvas", "rect": {},
            "components": [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay"},
                           {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}],
            "children": [stretch("Background", [image(CREAM, None, False)])] + children}


def pulsing_logo(x, y, size):
    return ui("Logo", x, y, size, size, [
        image(WHITE, emoji("🧠"), False, True),
        {"type": "TweenAnimation", "kind": "scale", "to": 1.08, "duration": 0.9, "loops": -1, "loopType": "yoyo",
         "ease": "inOutSine", "decorative": True},
    ])


def loading_panel():
    return stretch("LoadingPanel", [image("#002b36f0")], [
        ui("Hourglass", 540, 1060, 200, 200, [image(WHITE, emoji("⏳"), False, True)]),
        ui("Label", 540, 880, 900, 120, [text("Loading...", 60, WHITE)]),
    ], active=False)


def menu_button(name, x, y, w, h, color, on_click, glyph=None, label="", label_size=56):
    children = []
    if glyph:
        children.append(ui("Icon", 70, h / 2, 90, 90, [image(WHITE, emoji(glyph), False, True)]))
    label_x = (w + 120) / 2 if glyph else w / 2
    label_w = w - 160 if glyph else w - 40
    children.append(ui("Label", label_x, h / 2, label_w, h - 20, [text(label, label_size, WHITE, best_fit=True)]))
    return ui(name, x, y, w, h, [image(color, rounded(36)), button(on_click)], children)


def square_button(name, x, y, size, glyph, color, on_click, extra=None):
    return ui(name, x, y, size, size, [image(color, rounded(30)), button(on_click)] + (extra or []),
              [ui("Icon", size / 2, size / 2, size * 0.6, size * 0.6, [image(WHITE, emoji(glyph), False, True)])])


def small_link(name, x, glyph, on_click, label="", w=160):
    # A labelled link is wide enough for its longest word and two lines at a readable size.
    icon = ui("Icon", w / 2, 165, 80, 80) if label else ui("Icon", w / 2, 110, 90, 90)
    icon["components"] = [image(WHITE, emoji(glyph), False, True)]
    return ui(name, x, 560, w, 220, [image(WHITE, rounded(30, GREY, 3)), button(on_click)], [
        icon,
        ui("Label", w / 2, 64, w - 20, 116, [text(label, 44, INK, best_fit=True)]),
    ])


def scroll_grid(name, x, y, w, h, cell, columns, items, content_components=None):
    content = {
        "name": "Content",
        "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, 0],
                 "size": [0, h]},
        "components": [{"type": "GridLayoutGroup", "cellSize": cell, "spacing": [24, 24],
                        "constraint": "FixedColumnCount", "constraintCount": columns, "childAlignment": "UpperCenter",
                        "paddingLeft": 30, "paddingTop": 30, "paddingBottom": 30},
                       {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}] + (content_components or []),
        "children": items,
    }
    path = "/" + name
    return path, ui(name.rsplit("/", 1)[-1], x, y, w, h, [
        image("#eee8d5", rounded(24), True),
        {"type": "ScrollRect", "content": path + "/Content", "horizontal": False},
        {"type": "RectMask2D"},
    ], [content])


def level_button(index, grid_path):
    name = "Level%d" % (index + 1)
    return {"name": name,
            "components": [image(WHITE, rounded(22, BLUE, 4)),
                           button([call(grid_path + "/Content/" + name, "LevelSelectionButton", "OnClickButton")]),
                           {"type": "LevelSelectionButton", "levelIndex": index}],
            "children": [stretch("Number", [text(str(index + 1), 46, INK)])]}


def splash():
    return {"objects": [
        camera(),
        canvas([
            pulsing_logo(540, 1130, 420),
            ui("Title", 540, 820, 1000, 160, [text(TITLE, 84, INK, best_fit=True)]),
        ]),
        {"name": "Loader", "components": [{"type": "LoadingScript", "SplashText": "/Canvas/Title", "startDelay": 3}]},
        # Kept for the whole run: the launch interstitial, the chapter-1 rewarded ad and the
        # background music. Nothing else may sit on this object (a second copy goes whole).
        {"name": "AdLaunchScript", "components": [
            {"type": "AudioSource", "clip": "music", "loop": True, "playOnAwake": True},
            {"type": "AdLaunchScript", "BgMusic": "AdLaunchScript"}]},
        {"name": "Fbanalytics", "components": [{"type": "Fbanalytics"}]},
    ]}


SETTINGS = "/Canvas/SettingsPanel"


def setting_row(name, y, key, english):
    """A labelled on/off switch of the settings panel: a tick in its box when on."""
    path = SETTINGS + "/Card/" + name + "/Switch"
    switch = ui("Switch", 730, 60, 220, 120, [
        image("#eee8d5", rounded(30, GREY, 4)),
        {"type": "Toggle", "transition": "None", "targetGraphic": path, "graphic": path + "/On",
         "onValueChanged": [call(SETTINGS, "SettingsPanel", "Store")]},
    ], [ui("On", 110, 60, 100, 100, [image(WHITE, emoji("✅"), False, True)])])
    return ui(name, 460, y, 880, 120, children=[
        ui("Label", 300, 60, 560, 110, [text(english, 48, INK, "MiddleLeft", best_fit=True),
                                        {"type": "LocalisedText", "key": key}]),
        switch,
    ])


def settings_panel():
    sound = call(MENU, "MainMenu", "ButtonClickSound")
    close = [sound, call(SETTINGS, "GameObject", "SetActive", False)]
    card = SETTINGS + "/Card/"
    translate = menu_button("Translate", 460, 170, 800, 150, "#6c71c4",
                            [sound, call(SETTINGS, "GameObject", "SetActive", False),
                             call("/Canvas/TranslationScreen", "GameObject", "SetActive", True)],
                            "🌐", "Translate a text", label_size=48)
    translate["children"][-1]["components"].append({"type": "LocalisedText", "key": "UiTranslateEntry"})
    return stretch("SettingsPanel", [image(DIM), {"type": "SettingsPanel", "soundEffects": card + "Sound/Switch",
                                                  "music": card + "Music/Switch",
                                                  "vibration": card + "Vibration/Switch"}], [
        ui("Card", 540, 1000, 920, 960, [image(WHITE, rounded(40))], [
            ui("Title", 460, 870, 600, 110, [text("Settings", 64, BLUE, best_fit=True),
                                             {"type": "LocalisedText", "key": "UiSettings"}]),
            square_button("Close", 840, 870, 110, "✖️", RED, close),
            setting_row("Sound", 680, "UiSoundEffects", "Sound effects"),
            setting_row("Music", 530, "UiMusic", "Music"),
            setting_row("Vibration", 380, "UiVibration", "Vibration"),
            translate,
        ]),
    ], active=False)


def main_menu():
    grid_path = "/Canvas/ChapterOneLevels/Card/Grid"
    _, grid = scroll_grid(grid_path[1:], 460, 640, 860, 1140, [140, 140], 5,
                          [level_button(i, grid_path) for i in range(100)])
    chapter_one_levels = stretch("ChapterOneLevels", [image(DIM)], [
        ui("Card", 540, 980, 920, 1440, [image(WHITE, rounded(40))], [
            ui("Title", 460, 1350, 600, 100, [text("1 - 100", 60, BLUE)]),
            square_button("Close", 840, 1350, 110, "✖️", RED,
                          [call(MENU, "MainMenu", "ButtonClickSound"),
                           call("/Canvas/ChapterOneLevels", "GameObject", "SetActive", False)]),
            grid,
        ]),
    ], active=False)
    sound = call(MENU, "MainMenu", "ButtonClickSound")
    return {"objects": [
        camera(),
        canvas([
            pulsing_logo(540, 1620, 300),
            ui("Title", 540, 1400, 1000, 130, [text(TITLE, 80, INK, best_fit=True), {"type": "GameTitle"}]),
            menu_button("Chapter01", 460, 1130, 700, 170, BLUE, [call(MENU, "MainMenu", "OnPlayButton")], "🧩",
                        "Chapter 1"),
            square_button("ChapterOneLevelsButton", 910, 1130, 170, "🔢", "#6c71c4",
                          [sound, call("/Canvas/ChapterOneLevels", "GameObject", "SetActive", True)]),
            menu_button("Chapter02", 460, 900, 700, 170, GREEN, [call(MENU, "MainMenu", "OnPlayChapter2Button")],
                        "🚀", "Chapter 2"),
            square_button("ChapterTwoLevelsButton", 910, 900, 170, "🔢", "#6c71c4",
                          [sound, call("/Canvas/ChapterTwoLevelsButton", "SceneLoadButton", "Load")],
                          [{"type": "SceneLoadButton", "sceneName": "Menu", "loadingPanel": "/Canvas/LoadingPanel"}]),
            ui("Lives", 460, 775, 700, 60, [text("", READABLE_SIZE, INK)]),
            small_link("RateUs", 205, "⭐", [call(MENU, "MainMenu", "OnRateUs")], "Rate Us", w=330),
            small_link("MoreGames", 545, "🎮", [call(MENU, "MainMenu", "OnMoreGames")], "More Games", w=330),
            small_link("Settings", 800, "⚙️", [call(MENU, "MainMenu", "OnSettingPanel"),
                                               call(SETTINGS, "GameObject", "SetActive", True)]),
            small_link("FreeCoins", 970, "🪙", [call(MENU, "MainMenu", "FreeCoins")]),
            chapter_one_levels,
            settings_panel(),
            {"template": "menu/TranslationScreen", "active": False},
            loading_panel(),
        ]),
        {"name": "Manager", "components": [{"type": "Manager", "HealthManager": "chapter2/HealthManager"}]},
        {"name": "MainMenu", "components": [
            {"type": "AudioSource"},
            {"type": "MainMenu", "loadingPanel": "/Canvas/LoadingPanel", "buttonClickSound": "click",
             "Chapter01": "/Canvas/Chapter01/Label", "Chapter02": "/Canvas/Chapter02/Label",
             "RateUs": "/Canvas/RateUs/Label", "MoreGames": "/Canvas/MoreGames/Label",
             "LoadingText": "/Canvas/LoadingPanel/Label"},
            {"type": "ShowTime", "timeText": "/Canvas/Lives"},
        ]},
    ]}


def chapter_two_button_template():
    return {"name": "Chapter2LevelButton", "active": False, "rect": {"size": [150, 150]},
            "components": [image(WHITE, rounded(24, GREEN, 5)),
                           {"type": "Button", "onClick": [call("/Sfx", "AudioSource", "PlayOneShot", "click")]}],
            "children": [stretch("Number", [text("0", 52, INK)])]}


def level_select():
    _, grid = scroll_grid("Canvas/Levels", 540, 900, 1000, 1400,  # clear of the banner strip
                          [150, 150], 5, [],
                          [{"type": "Menu", "Button": "menu/Chapter2LevelButton"}])
    return {"objects": [
        camera(),
        canvas([
            ui("Title", 540, 1760, 700, 120, [text("🚀 1 - 100", 70, GREEN)]),
            square_button("Home", 110, 1760, 130, "🏠", BLUE,
                          [call("/Sfx", "AudioSource", "PlayOneShot", "click"), call("/Canvas/Levels/Content", "Menu", "Home")]),
            grid,
        ]),
        {"name": "Sfx", "components": [{"type": "AudioSource"}]},
    ]}


def main():
    write(os.path.join(ROOT, "content", "scenes", "Splash.json"), splash())
    write(os.path.join(ROOT, "content", "scenes", "MainMenu.json"), main_menu())
    write(os.path.join(ROOT, "content", "templates", "menu", "Chapter2LevelButton.json"), chapter_two_button_template())
    write(os.path.join(ROOT, "content", "scenes", "Menu.json"), level_select())


if __name__ == "__main__":
    main()
