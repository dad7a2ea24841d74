#!/usr/bin/env python3
"""Gathers the fonts of the web build into one folder, cutting the two big ones (the
Chinese, Japanese and Korean collection and the colour emoji) down to the characters
of the game's texts: the content's files and the texts written in the code.

    /usr/bin/python3 tools/web/subset_fonts.py OUT_DIR TEXT_DIR...   (fontTools: python3-fonttools)

The smaller fonts (Latin, Cyrillic, Greek, Arabic, Hebrew, Devanagari, Thai) are copied
whole, so any text the player types in those scripts still draws.
"""
import pathlib
import shutil
import subprocess
import sys

NOTO = pathlib.Path("/usr/share/fonts/truetype/noto")
CJK = pathlib.Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")
EMOJI = NOTO / "NotoColorEmoji.ttf"
WHOLE = ["NotoSans-Regular.ttf", "NotoSansArabic-Regular.ttf", "NotoSansHebrew-Regular.ttf",
         "NotoSansDevanagari-Regular.ttf", "NotoSansThai-Regular.ttf"]
# The collection's faces, by their index in it.
CJK_FACES = {"NotoSansCJK-JP.otf": 0, "NotoSansCJK-KR.otf": 1, "NotoSansCJK-SC.otf": 2}

# Always kept: printable ASCII, the CJK punctuation block and the full-width forms.
ALWAYS = [range(0x20, 0x7F), range(0x3000, 0x3040), range(0xFF01, 0xFF61)]


TEXT_FILES = (".json", ".csv", ".txt", ".cpp", ".h")


def text_characters(folders) -> str:
    chars = set()
    for folder in folders:
        for path in sorted(folder.rglob("*")):
            if path.suffix in TEXT_FILES and path.is_file():
                chars.update(path.read_text(encoding="utf-8"))
    for block in ALWAYS:
        chars.update(chr(c) for c in block)
    chars.discard("\n")
    return "".join(sorted(chars))


def subset(source: pathlib.Path, out: pathlib.Path, text_file: pathlib.Path, font_number: int = 0) -> None:
    command = [sys.executable, "-m", "fontTools.subset", str(source), f"--font-number={font_number}",
               f"--text-file={text_file}", "--layout-features=*", "--name-IDs=*", "--notdef-outline",
               f"--output-file={out}"]
    subprocess.run(command, check=True)


def main() -> int:
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    out, folders = pathlib.Path(sys.argv[1]), [pathlib.Path(a) for a in sys.argv[2:]]
    out.mkdir(parents=True, exist_ok=True)
    text_file = out.parent / "font-characters.txt"
    text_file.write_text(text_characters(folders), encoding="utf-8")
    for name in WHOLE:
        shutil.copyfile(NOTO / name, out / name)
    for name, index in CJK_FACES.items():
        subset(CJK, out / name, text_file, index)
    subset(EMOJI, out / EMOJI.name, text_file)
    return 0


if __name__ == "__main__":
    sys.exit(main())
