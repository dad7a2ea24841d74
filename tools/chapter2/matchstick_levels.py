"""The chapter-2 matchstick levels: a wrong equation of sticks in the 2D world that the
player puts right by moving one or two of them (MatchStickBehaviour).

Every digit is a seven-segment figure and every sign has its own stick places, so a
stick can be laid on any segment of any digit or sign. The places are markers under
`Parent`, the sticks lie under `CurrentState` and the solution's places under `Answer`.
A place is a point and a turn: the stick's middle and its direction. The two strokes
of a plus cross at their middles, so the upright one sits a hair higher than the
flat one: places are told apart by their points alone. A long equation is drawn
smaller and a short one larger, so that each fills the board.

The camera looks at the sticks' plane from MatchStickBehaviour's depth; world (0, 0)
is the centre of the screen and a unit is 100 reference pixels.

tools/chapter2/matchstick_solver.py checks every puzzle here against its scene.
"""
from scene_parts import *

CAMERA_Z = -10.368653
# Sizes at scale 1, in world units.
SEGMENT = 1.2             # length of a segment
REACH = SEGMENT / 2       # the finger's reach when a stick snaps onto a place (minDist)
PLUS_RISE = 0.06          # the plus's upright stroke lies this much above its flat one
EQUALS_GAP = 0.32         # each stroke of the equals sign from the middle
DIGIT_PITCH = 1.7         # from digit to digit within a number
SIGN_PITCH = 1.6          # from a digit to a sign
ROW_Y = -0.7              # the equation's middle line (screen y 890)
WIDEST = 9.6              # the widest equation, from its left edge to its right edge
LARGEST = 1.15            # the largest scale

STICK_LENGTH = 1.04
STICK_WIDTH = 0.17
HEAD = 0.25
BOARD = "#3b2f2f"
GHOST = "#ffffff14"

# Segments: a top, b upper right, c lower right, d bottom, e lower left, f upper left,
# g middle.
SEGMENTS = "abcdefg"
DIGITS = {"0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg",
          "5": "acdfg", "6": "acdefg", "7": "abc", "8": "abcdefg", "9": "abcdfg"}
# Shapes some players also read as digits: a 6 without its top, a 9 without its foot,
# a 7 with a hook, a 1 on the left. A fair puzzle has no other answer in these either.
VARIANT_DIGITS = {"6": "cdefg", "9": "abcfg", "7": "abcf", "1": "ef"}
SIGN_STROKES = {"+": "vh", "-": "h", "=": "ul"}

# label: (sticks to move, the equation shown, its solution). The solver checks that the
# solution is the only true equation within that many moves.
PUZZLES = {
    4: (1, "6+5=5", "0+5=5"),
    5: (1, "5+7=2", "9-7=2"),
    6: (1, "3+4=9", "5+4=9"),
    33: (1, "15+4=17", "13+4=17"),
    39: (2, "4+3=1", "1+3=4"),
    50: (1, "6+2=18", "8+2=10"),
    65: (2, "11+4=6", "11-5=6"),
    86: (2, "5+5=2", "5-5=0"),
}
LABELS = sorted(PUZZLES)


def question_key(label):
    return "Chapter2Q%d" % label


def question_english(moves):
    return "Move %d matchstick%s to make it right." % (moves, "" if moves == 1 else "s")


# --- the equation as slots and places -------------------------------------------

def slot_kind(char):
    if char.isdigit():
        return "digit"
    return "sign" if char in "+-" else "equals"


def slots(equation):
    """[(name, kind, x)] of an equation's characters, centred on x 0."""
    kinds = [slot_kind(c) for c in equation]
    xs = [0.0]
    for before, after in zip(kinds, kinds[1:]):
        xs.append(xs[-1] + (DIGIT_PITCH if before == after == "digit" else SIGN_PITCH))
    middle = (xs[0] + xs[-1]) / 2
    counts = {}
    named = []
    for kind, x in zip(kinds, xs):
        counts[kind] = counts.get(kind, 0) + 1
        named.append(("%s%d" % ({"digit": "D", "sign": "O", "equals": "E"}[kind], counts[kind]), kind, x - middle))
    return named


def scale_of(equation):
    xs = [x for _, _, x in slots(equation)]
    return min(LARGEST, WIDEST / (xs[-1] - xs[0] + SEGMENT))


def places_of_slot(kind, x):
    """[(segment, x, y, turn)] in marker order. Of the plus's two strokes the flat one
    comes last, so a finger over an empty sign lays a minus first."""
    y = ROW_Y
    h = SEGMENT / 2
    if kind == "digit":
        return [("a", x, y + 2 * h, 0), ("b", x + h, y + h, 90), ("c", x + h, y - h, 90), ("d", x, y - 2 * h, 0),
                ("e", x - h, y - h, 90), ("f", x - h, y + h, 90), ("g", x, y, 0)]
    if kind == "sign":
        return [("v", x, y + PLUS_RISE, 90), ("h", x, y, 0)]
    return [("u", x, y + EQUALS_GAP, 0), ("l", x, y - EQUALS_GAP, 0)]


def places(equation):
    """[(marker name, x, y, turn)] of every stick place of the equation's slots, drawn at
    the equation's scale around the board's middle."""
    k = scale_of(equation)
    out = []
    for name, kind, x in slots(equation):
        for segment, px, py, turn in places_of_slot(kind, x):
            out.append((name + segment, round(px * k, 4), round(ROW_Y + (py - ROW_Y) * k, 4), turn))
    return out


def layout(equation):
    """The marker names the sticks of this equation lie on."""
    covered = set()
    for (name, kind, _), char in zip(slots(equation), equation):
        strokes = DIGITS[char] if kind == "digit" else SIGN_STROKES[char]
        covered.update(name + s for s in strokes)
    return covered


# --- the scene ---------------------------------------------------------------------

def world_point(x, y):
    return [x, y, 0]


def sized(w, h, k):
    return [round(w * k, 4), round(h * k, 4)]


def marker(name, x, y, turn, k, ghost):
    m = {"name": name, "position": world_point(x, y), "rotation": turn}
    if ghost:
        m["components"] = [{"type": "SpriteRenderer", "sprite": rounded(8), "color": GHOST,
                            "size": sized(STICK_LENGTH, STICK_WIDTH, k), "sortingOrder": -5}]
    return m


def stick(name, x, y, turn, k):
    # A stick lies along its own x, its head at the right end.
    return {"name": name, "position": world_point(x, y), "rotation": turn, "components": [
        {"type": "SpriteRenderer", "sprite": rounded(8), "color": STICK, "size": sized(STICK_LENGTH, STICK_WIDTH, k)},
        {"type": "BoxCollider2D", "size": sized(SEGMENT - 0.1, 0.34, k)},
    ], "children": [
        {"name": "Head", "position": [round((STICK_LENGTH / 2 - HEAD / 2 + 0.02) * k, 4), 0, 0], "components": [
            {"type": "SpriteRenderer", "sprite": circle(), "color": STICK_HEAD, "size": sized(HEAD, HEAD * 0.86, k),
             "sortingOrder": 1}]},
    ]}


def board():
    return {"name": "Board", "position": world_point(0, ROW_Y), "components": [
        {"type": "SpriteRenderer", "sprite": rounded(40), "color": BOARD, "size": [WIDEST + 0.8, 2 * SEGMENT * LARGEST + 1.2],
         "sortingOrder": -10}]}


def sticks_in_order(marker_names, covered):
    """The sticks in the order of their places, but a plus's upright stroke after its
    flat one: it lies on top, so a finger on the crossing picks it up."""
    def key(name):
        i = marker_names.index(name)
        return i + 1.5 if name.endswith("v") and name.startswith("O") else i
    return sorted((n for n in marker_names if n in covered), key=key)


def world_puzzle(label):
    moves, shown, solution = PUZZLES[label]
    all_places = places(shown)
    at = {name: (x, y, turn) for name, x, y, turn in all_places}
    start = layout(shown)
    answer = layout(solution)
    in_order = [name for name, _, _, _ in all_places]
    k = scale_of(shown)
    return {"name": "Matchsticks", "position": [0, 0, 0], "components": [
        {"type": "MatchStickBehaviour", "Parent": "Matchsticks/Parent", "Answer": "Matchsticks/Answer",
         "CurrentState": "Matchsticks/CurrentState", "minDist": round(REACH * k, 4), "allowedPicks": moves},
    ], "children": [
        board(),
        {"name": "Parent", "children": [marker(n, *at[n], k, ghost=True) for n in in_order]},
        {"name": "Answer", "children": [marker(n, *at[n], k, ghost=False) for n in in_order if n in answer]},
        {"name": "CurrentState", "children": [stick(n, *at[n], k) for n in sticks_in_order(in_order, start)]},
    ]}


def badge(label):
    return ui("Badge", 540, 1640, 170, 170, [image(BLUE, circle(), False)],
              [stretch("Label", [text(str(label), 76, WHITE)])])


def question(label):
    moves = PUZZLES[label][0]
    return ui("Question", 540, 1390, 960, 200, [image(WHITE, rounded(40, "#93a1a1", 3), False)], [
        ui("Text", 480, 100, 900, 170, [text(question_english(moves), 52, INK, best_fit=True),
                                        {"type": "LocalisedText", "key": question_key(label)}]),
    ])


def puzzle(label):
    """The level's parts: UI under the level canvas and objects of the world."""
    return {"canvas": [stretch("Puzzle", children=[badge(label), question(label)])],
            "world": [world_puzzle(label)],
            "cameraZ": CAMERA_Z}
