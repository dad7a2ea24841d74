#!/usr/bin/env python3
"""Writes the chapter-1 play scene content/scenes/GamePlay.json and its 100 level templates
content/templates/levels/chapter1/LevelNNN.json from the descriptions in hud.py and
levels.py. Edit those and run it again; the files it writes are not edited by hand.

usage: tools/chapter1/make_gameplay.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import hud  # noqa: E402
import levels  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
LEVEL_COUNT = 100


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    includes = []
    for n in range(1, LEVEL_COUNT + 1):
        name = "levels/chapter1/Level%03d" % n
        write(os.path.join(ROOT, "content", "templates", name + ".json"), levels.level_template(n))
        includes.append({"template": name})
    scene = {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 9.6,
                         "backgroundColor": hud.CREAM}]},
        hud.canvas(includes),
    ] + hud.managers(LEVEL_COUNT)}
    write(os.path.join(ROOT, "content", "scenes", "GamePlay.json"), scene)


if __name__ == "__main__":
    main()
