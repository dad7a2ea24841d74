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
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "chapter1"))
import frame  # noqa: E402
import keypad_levels  # noqa: E402
import level_30  # noqa: E402
import level_32  # noqa: E402
import level_48  # noqa: E402
import level_51  # noqa: E402
import level_52  # noqa: E402
import level_55  # noqa: E402
import level_56  # noqa: E402
import level_57  # noqa: E402
import level_58  # noqa: E402
import level_62  # noqa: E402
import level_63  # noqa: E402
import level_67  # noqa: E402
import level_68  # noqa: E402
import level_71  # noqa: E402
import level_73  # noqa: E402
import level_72  # noqa: E402
import level_74  # noqa: E402
import level_76  # noqa: E402
import level_80  # noqa: E402
import level_81  # noqa: E402
import level_83  # noqa: E402
import level_85  # noqa: E402
import level_88  # noqa: E402
import level_89  # noqa: E402
import level_93  # noqa: E402
import matchstick_levels  # noqa: E402
import placeholder  # noqa: E402
from scene_parts import CREAM  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
LEVEL_COUNT = 100
FRAME_TEMPLATE = "chapter2/" + frame.NAME
HEALTH_TEMPLATE = "chapter2/HealthManager"


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


# Level families (LABELS, puzzle(label)) and single levels (LABEL, puzzle(label)).
BUILT = [
    keypad_levels,
    matchstick_levels,
    level_30,
    level_32,
    level_48,
    level_51,
    level_52,
    level_55,
    level_56,
    level_57,
    level_58,
    level_62,
    level_63,
    level_67,
    level_68,
    level_71,
    level_73,
    level_72,
    level_74,
    level_76,
    level_80,
    level_81,
    level_83,
    level_85,
    level_88,
    level_89,
    level_93,
]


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
         "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 9.6, "backgroundColor": CREAM}]},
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
