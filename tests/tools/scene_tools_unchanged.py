#!/usr/bin/env python3
"""Runs the scene tools on a copy of the project's tools and content and fails when any
file they write would come out different from the one in the repository: the scene
files are the tools' output and must never drift from them.

usage: tests/tools/scene_tools_unchanged.py PROJECT_ROOT
"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

TOOLS = ["tools/chapter1/make_gameplay.py", "tools/chapter2/make_scenes.py", "tools/menus/make_menus.py"]


def files_under(root):
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="scene-tools-") as copy:
        for part in ("tools", "content"):
            shutil.copytree(os.path.join(root, part), os.path.join(copy, part))
        for tool in TOOLS:
            run = subprocess.run([sys.executable, os.path.join(copy, tool)], capture_output=True, text=True)
            if run.returncode != 0:
                print("%s failed (exit %d):\n%s" % (tool, run.returncode, run.stderr), file=sys.stderr)
                return 1
        kept = os.path.join(root, "content")
        written = os.path.join(copy, "content")
        before, after = files_under(kept), files_under(written)
        drift = sorted(["new: content/" + f for f in after - before] +
                       ["changed: content/" + f for f in before & after
                        if not filecmp.cmp(os.path.join(kept, f), os.path.join(written, f), shallow=False)])
    if drift:
        print("The scene tools would change these files; run them and commit what they write:", file=sys.stderr)
        for line in drift:
            print("  " + line, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
