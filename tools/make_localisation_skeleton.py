#!/usr/bin/env python3
"""(Re)creates content/localisation/strings.csv with a row for every text key the game
asks for, in the thirteen language columns. Texts already written are kept; a missing or
empty cell gets a placeholder "TODO: <key> (<language>)". Rows of other keys are kept at
the end. Run it again after adding keys; it never drops a text.

usage: tools/make_localisation_skeleton.py [path/to/strings.csv]
"""
import csv
import io
import os
import sys

LANGUAGES = ["en", "es", "pt", "fr", "de", "it", "nl", "ru", "pl", "tr", "ar", "zh", "ja"]
PLACEHOLDER = "TODO:"


def required_keys():
    # On-screen texts of chapter 1 run 1..126 in level order, except that level 39 asks
    # for 453 in place of 53.
    texts = ["Chapter1T%d" % (453 if n == 53 else n) for n in range(1, 127)]
    # Levels 54 and 86 keep the hint written into their level object.
    hints = ["Chapter1H%d" % n for n in range(1, 101) if n not in (54, 86)]
    chapter2 = ["LevelH%d" % n for n in range(1, 101)]
    return texts + hints + chapter2


def read_existing(path):
    if not os.path.exists(path):
        return {}, []
    with open(path, newline="", encoding="utf-8-sig") as f:
        rows = list(csv.reader(f))
    if not rows or rows[0][:1] != ["key"]:
        sys.exit("%s: the first row must be the header starting with \"key\"" % path)
    header = rows[0][1:]
    texts, order = {}, []
    for number, row in enumerate(rows[1:], start=2):
        if not row or not row[0]:
            continue
        if row[0] in texts:
            sys.exit("%s line %d: key %s appears twice; fix it by hand first" % (path, number, row[0]))
        texts[row[0]] = {code: cell for code, cell in zip(header, row[1:])}
        order.append(row[0])
    return texts, order


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content", "localisation", "strings.csv")
    existing, existing_order = read_existing(path)
    keys = required_keys()
    keys += [k for k in existing_order if k not in set(keys)]

    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(["key"] + LANGUAGES)
    placeholders = 0
    for key in keys:
        cells = []
        for code in LANGUAGES:
            text = existing.get(key, {}).get(code, "")
            if text == "":
                text = "%s %s (%s)" % (PLACEHOLDER, key, code)
            if text.startswith(PLACEHOLDER):
                placeholders += 1
            cells.append(text)
        writer.writerow([key] + cells)

    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(out.getvalue())
    print("%s: %d keys, %d placeholder texts" % (path, len(keys), placeholders))


if __name__ == "__main__":
    main()
