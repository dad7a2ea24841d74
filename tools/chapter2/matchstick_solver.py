#!/usr/bin/env python3
"""Checks the chapter-2 matchstick scenes that make_scenes.py wrote, as the game will
judge them, and looks for new puzzles.

For every level of matchstick_levels.PUZZLES it reads content/scenes/chapter2/<L>.json,
finds the places (markers under `Parent`), the sticks (`CurrentState`) and the answer
(`Answer`) by their points, reads the equations they spell and tries every way of
moving up to `allowedPicks` sticks. A level passes when:
- the shown equation is false and the stored answer is a true one,
- the answer is within `allowedPicks` moves, and no other layout within that many moves
  reads as a true equation (also not with the looser digit shapes some players accept,
  nor with a blank leading digit),
- the game's judgement (every answer marker carries a stick, no stick lies elsewhere)
  accepts the answer layout and refuses the shown one,
- on the way to the answer, a finger held right over each target place snaps the stick
  onto that place (no later free place is within reach there),
- the question's English text asks for `allowedPicks` moves.

usage: tools/chapter2/matchstick_solver.py            check the scenes (exit 1 on a fault)
       tools/chapter2/matchstick_solver.py --search PATTERN MOVES
           list wrong equations of that pattern (e.g. "d+d=d", "dd-d=d": d a digit,
           + standing for either sign) that have exactly one answer within MOVES moves
"""
import csv
import itertools
import json
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "chapter1"))
import matchstick_levels as m  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
SAME = 1e-10  # the game's test on squared distances


# --- reading equations -----------------------------------------------------------

def digit_of(strokes, loose):
    table = dict((v, k) for k, v in m.DIGITS.items())
    if loose:
        table.update((v, k) for k, v in m.VARIANT_DIGITS.items())
    return table.get("".join(sorted(strokes)))


def read_equation(slot_list, covered, loose=False):
    """The text the covered places spell, or None when some slot is no character.
    Loose reading: variant digit shapes, and blank leading digits of a number."""
    chars = []
    for i, (name, kind, _) in enumerate(slot_list):
        strokes = {p[len(name):] for p in covered if p.startswith(name) and p[len(name):] in m.SEGMENTS + "vhul"}
        if kind == "digit":
            d = digit_of(strokes, loose)
            if d is None and not strokes and loose:
                following = slot_list[i + 1][1] if i + 1 < len(slot_list) else None
                leading = i == 0 or slot_list[i - 1][1] != "digit" or chars[-1] == ""
                if leading and following == "digit":
                    chars.append("")
                    continue
            if d is None:
                return None
            chars.append(d)
        else:
            sign = {"hv": "+", "h": "-", "lu": "="}.get("".join(sorted(strokes)))
            if sign is None:
                return None
            chars.append(sign)
    return "".join(chars)


def is_true(equation):
    if equation is None or equation.count("=") != 1:
        return False
    left, right = equation.split("=")
    try:
        return evaluate(left) == evaluate(right)
    except ValueError:
        return False


def evaluate(side):
    tokens = re.findall(r"\d+|[+-]", side)
    if "".join(tokens) != side or not tokens or not tokens[0].isdigit() or not tokens[-1].isdigit():
        raise ValueError(side)
    total = int(tokens[0])
    for sign, number in zip(tokens[1::2], tokens[2::2]):
        if not number.isdigit() or sign not in "+-":
            raise ValueError(side)
        total = total + int(number) if sign == "+" else total - int(number)
    return total


def true_layouts(slot_list, place_names, start, moves):
    """{layout: (strict reading, loose reading)} of every true layout within `moves`."""
    start = frozenset(start)
    free = [p for p in place_names if p not in start]
    found = {}
    for k in range(1, moves + 1):
        for taken in itertools.combinations(sorted(start), k):
            for put in itertools.combinations(free, k):
                covered = (start - set(taken)) | set(put)
                strict = read_equation(slot_list, covered)
                loose = read_equation(slot_list, covered, loose=True)
                if is_true(strict) or is_true(loose):
                    found[frozenset(covered)] = (strict, loose)
    return found


# --- the scene as the game sees it ---------------------------------------------

def objects_by_path(scene):
    """{path: (object, world point)} of a scene whose world objects are neither turned
    nor scaled above the sticks (the matchstick scenes are built so)."""
    found = {}

    def walk(o, parent_path, at):
        path = o["name"] if not parent_path else parent_path + "/" + o["name"]
        p = o.get("position", [0, 0, 0])
        if "rect" in o:
            p = [0, 0, 0]
        point = [at[i] + (p[i] if i < len(p) else 0) for i in range(3)]
        found[path] = (o, point)
        for c in o.get("children", []):
            walk(c, path, point)
    for o in scene["objects"]:
        walk(o, "", [0, 0, 0])
    return found


def children_points(objects, path):
    """[(name, world point, turn)] of the children of the object at that path."""
    node, _ = objects[path]
    return [(c["name"], objects[path + "/" + c["name"]][1], c.get("rotation", 0)) for c in node.get("children", [])]


def same(p, q):
    return sum((a - b) ** 2 for a, b in zip(p, q)) < SAME


def judged_solved(markers, answers, sticks):
    """MatchStickBehaviour's judgement on these stick points."""
    matches = sum(1 for a in answers for s in sticks if same(a, s))
    covered = sum(1 for mk in markers if any(same(mk, s) for s in sticks))
    return matches == len(answers) and matches == covered


def english_texts():
    with open(os.path.join(ROOT, "content", "localisation", "strings.csv"), newline="", encoding="utf-8-sig") as f:
        return {row["key"]: row["en"] for row in csv.DictReader(f)}


def snaps_onto(free_points, finger, reach):
    """The place a finger held at `finger` snaps the stick onto: the last free place in
    marker order within reach."""
    chosen = None
    for name, point in free_points:
        if math.dist(finger, point) < reach:
            chosen = name
    return chosen


def check_level(label, texts):
    faults = []
    moves, shown_text, answer_text = m.PUZZLES[label]
    with open(os.path.join(ROOT, "content", "scenes", "chapter2", "%d.json" % label), encoding="utf-8") as f:
        scene = json.load(f)
    objects = objects_by_path(scene)
    holder = [(path, c) for path, (o, _) in objects.items() for c in o.get("components", [])
              if c["type"] == "MatchStickBehaviour"]
    if len(holder) != 1:
        return ["%d: %d MatchStickBehaviour components" % (label, len(holder))], None
    _, behaviour = holder[0]
    markers = children_points(objects, behaviour["Parent"])
    answers = children_points(objects, behaviour["Answer"])
    sticks = children_points(objects, behaviour["CurrentState"])
    reach = behaviour["minDist"]
    picks = behaviour.get("allowedPicks", 0)
    for group in (behaviour["Parent"], behaviour["Answer"], behaviour["CurrentState"]):
        parts = group.split("/")
        for i in range(1, len(parts) + 1):
            o, _ = objects["/".join(parts[:i])]
            if "rotation" in o or "scale" in o:
                faults.append("%d: %s is turned or scaled; the points read here would be wrong" % (label, o["name"]))

    def place_of(point):
        hits = [name for name, p, _ in markers if same(p, point)]
        return hits[0] if len(hits) == 1 else None

    for a, b in itertools.combinations(markers, 2):
        if same(a[1], b[1]):
            faults.append("%d: places %s and %s lie on one point" % (label, a[0], b[0]))
    start = {place_of(p) for _, p, _ in sticks}
    answer = {place_of(p) for _, p, _ in answers}
    if None in start or len(start) != len(sticks):
        faults.append("%d: a stick lies off the places or on another stick" % label)
    if None in answer or len(answer) != len(answers):
        faults.append("%d: an answer marker lies off the places or twice on one" % label)
    if len(answers) != len(sticks):
        faults.append("%d: %d sticks, %d answer markers" % (label, len(sticks), len(answers)))
    if faults:
        return faults, None

    slot_list = m.slots(shown_text)
    names = [name for name, _, _ in markers]
    shown = read_equation(slot_list, start)
    wanted = read_equation(slot_list, answer)
    if shown != shown_text or is_true(shown):
        faults.append("%d: the sticks spell %s, which should be the false %s" % (label, shown, shown_text))
    if wanted != answer_text or not is_true(wanted):
        faults.append("%d: the answer spells %s, which should be the true %s" % (label, wanted, answer_text))
    if picks != moves:
        faults.append("%d: allowedPicks %d, the puzzle needs %d" % (label, picks, moves))
    needed = len(start - answer)
    if needed > picks:
        faults.append("%d: the answer takes %d moves, %d allowed" % (label, needed, picks))
    english = texts.get(m.question_key(label), "")
    asked = re.findall(r"\d+", english)
    if asked != [str(picks)]:
        faults.append("%d: the question %r does not ask for %d moves" % (label, english, picks))

    point = {name: p for name, p, _ in markers}
    if not judged_solved([p for _, p, _ in markers], [p for _, p, _ in answers], [point[n] for n in answer]):
        faults.append("%d: the judgement refuses the answer layout" % label)
    if judged_solved([p for _, p, _ in markers], [p for _, p, _ in answers], [p for _, p, _ in sticks]):
        faults.append("%d: the judgement accepts the shown layout" % label)

    # The answer's moves one after the other, each stick carried by a finger held right
    # over its target: the stick must land there.
    current = set(start)
    for source, target in zip(sorted(start - answer), sorted(answer - start)):
        free = [(n, point[n]) for n in names if n not in current]
        landed = snaps_onto(free, point[target], reach)
        if landed != target:
            faults.append("%d: a finger over %s lays the stick on %s" % (label, target, landed))
        current = (current - {source}) | {target}

    found = true_layouts(slot_list, names, start, picks)
    others = {k: v for k, v in found.items() if k != frozenset(answer)}
    result = {"label": label, "moves": picks, "shown": shown, "answer": wanted, "needed": needed,
              "others": sorted("%s%s" % (v[0] or v[1], "" if v[0] else " (loose reading)") for v in others.values())}
    if frozenset(answer) not in found:
        faults.append("%d: the answer is not among the true layouts" % label)
    return faults, result


def check():
    texts = english_texts()
    all_faults = []
    for label in m.LABELS:
        faults, result = check_level(label, texts)
        all_faults += faults
        if result:
            others = ", ".join(result["others"]) or "none"
            print("level %3d: %s -> %s in %d move(s) of %d; other true layouts: %s"
                  % (label, result["shown"], result["answer"], result["needed"], result["moves"], others))
            if result["others"]:
                all_faults.append("%d: not unique" % label)
    for fault in all_faults:
        print("FAULT", fault)
    return 1 if all_faults else 0


# --- looking for puzzles ---------------------------------------------------------

def search(pattern, moves):
    digit_slots = pattern.count("d")
    signs = [c for c in pattern if c in "+-"]
    for digits in itertools.product("0123456789", repeat=digit_slots):
        for chosen in itertools.product("+-", repeat=len(signs)):
            it_d, it_s = iter(digits), iter(chosen)
            text = "".join(next(it_d) if c == "d" else next(it_s) if c in "+-" else c for c in pattern)
            if is_true(text) or any(re.match(r"0\d", n) for n in re.findall(r"\d+", text)):
                continue
            slot_list = m.slots(text)
            names = [n for n, _, _, _ in m.places(text)]
            found = true_layouts(slot_list, names, m.layout(text), moves)
            if len(found) == 1:
                (strict, loose), = found.values()
                if strict and is_true(strict) and not re.search(r"(^|[^\d])0\d", strict):
                    start = m.layout(text)
                    needed = len(start - next(iter(found)))
                    if needed == moves:
                        print("%s -> %s" % (text, strict))


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--search":
        search(sys.argv[2], int(sys.argv[3]))
        return 0
    if len(sys.argv) != 1:
        print(__doc__)
        return 2
    return check()


if __name__ == "__main__":
    sys.exit(main())
