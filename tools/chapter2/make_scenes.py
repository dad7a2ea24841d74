#!/usr/bin/env python3
"""Writes the chapter-2 frame template content/templates/chapter2/CanvasBackground.json,
the health holder template content/templates/chapter2/HealthManager.json (frame.py) and
the 100 chapter-2 level scenes content/scenes/chapter2/1.json ... 100.json, each with
its puzzle (keypad_levels.py, matchstick_levels.py, else the stand-in puzzle of
placeholder.py) and what makes the frame appear: GameManage
(the run's frame keeper) and Manager (the run's health holder). Edit those and run it
again; the files it writes are not edited by hand.

usage: tools/chapter2/make_scenes.py
"""
import importlib
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "chapter1"))
import frame  # noqa: E402
import keypad_levels  # noqa: E402
import matchstick_levels  # noqa: E402
import placeholder  # noqa: E402
from scene_parts import CREAM  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
LEVEL_COUNT = 100
FRAME_TEMPLATE = "chapter2/" + frame.NAME
HEALTH_TEMPLATE = "chapter2/HealthManager"
CAMERA_SIZE = 9.6  # half the screen's height in world units, unless a puzzle sets its own


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


# The levels built so far: families (LABELS, puzzle(label)) and single levels, one module
# each, tools/chapter2/level_NN.py (LABEL, puzzle(label)).
BUILT = [keypad_levels, matchstick_levels] + [importlib.import_module(name) for name in [
    "level_07",
    "level_08",
    "level_09",
    "level_10",
    "level_11",
    "level_12",
    "level_13",
    "level_14",
    "level_15",
    "level_16",
    "level_18",
    "level_19",
    "level_20",
    "level_21",
    "level_22",
    "level_24",
    "level_25",
    "level_27",
    "level_28",
    "level_29",
    "level_30",
    "level_31",
    "level_32",
    "level_35",
    "level_37",
    "level_44",
    "level_45",
    "level_46",
    "level_48",
    "level_49",
    "level_51",
    "level_52",
    "level_53",
    "level_54",
    "level_55",
    "level_56",
    "level_57",
    "level_58",
    "level_59",
    "level_62",
    "level_63",
    "level_66",
    "level_67",
    "level_68",
    "level_69",
    "level_70",
    "level_71",
    "level_72",
    "level_73",
    "level_74",
    "level_75",
    "level_76",
    "level_78",
    "level_79",
    "level_80",
    "level_81",
    "level_82",
    "level_83",
    "level_84",
    "level_85",
    "level_88",
    "level_89",
    "level_90",
    "level_92",
    "level_93",
    "level_95",
    "level_96",
    "level_97",
    "level_98",
    "level_100",
]]


def labels_of(module):
    return getattr(module, "LABELS", None) or [module.LABEL]


def puzzle_of(label):
    """The level's own puzzle where it is built, else the stand-in."""
    for built in BUILT:
        if label in labels_of(built):
            return built.puzzle(label)
    return {"canvas": [placeholder.puzzle(label)], "world": [], "cameraZ": -10}


def level_scene(label):
    puzzle = puzzle_of(label)
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, puzzle["cameraZ"]],
         "components": [{"type": "Camera", "orthographic": True,
                         "orthographicSize": puzzle.get("cameraSize", CAMERA_SIZE), "backgroundColor": CREAM}]},
        {"name": "GameManage", "components": [{"type": "GameManage", "CanvasBackground": FRAME_TEMPLATE}]},
        {"name": "Manager", "components": [{"type": "Manager", "HealthManager": HEALTH_TEMPLATE}]},
        {"name": "Admanager", "components": [{"type": "Admanager"}]},
        {"name": "Sfx", "components": [{"type": "AudioSource", "playOnAwake": False}]},
        {"name": "Canvas", "rect": {},
         "components": [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay"},
                        {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}],
         "children": puzzle["canvas"]},
    ] + puzzle["world"]}


def main():
    templates = os.path.join(ROOT, "content", "templates")
    write(os.path.join(templates, FRAME_TEMPLATE + ".json"), frame.canvas_background())
    write(os.path.join(templates, HEALTH_TEMPLATE + ".json"), frame.health_manager())
    # What a level creates while it runs.
    for built in BUILT:
        for name, tree in getattr(built, "TEMPLATES", {}).items():
            write(os.path.join(templates, name + ".json"), tree)
    for label in range(1, LEVEL_COUNT + 1):
        write(os.path.join(ROOT, "content", "scenes", "chapter2", "%d.json" % label), level_scene(label))


if __name__ == "__main__":
    main()
