"""The stand-in puzzle of a chapter-2 level scene until its own puzzle is built: a sum of
pictures ("three apples and two apples") written out in digits, and three answer
buttons. The right one gives the success signal, the others the failure signal
(PlaceholderPuzzle). Only pictures and digits, so it reads the same in every language.

Everything sits between the frame's top bar (above y 1760) and the banner (below y 150).
"""
import random

from scene_parts import *

GLYPHS = ["🍎", "🍌", "🍓", "🐟", "⭐", "🌼", "🍪", "🎈", "🐞", "🍒", "🐥", "🍩", "🌰", "🦋", "🍋", "🧁"]
GREY = "#93a1a1"
PICTURE = 84
BUTTON_XS = [200, 540, 880]


def sum_for(label):
    """(a, b, choices) of a level: a + b with three different choices, the right one among them."""
    rng = random.Random(label * 7919)
    a = rng.randint(1, 5)
    b = rng.randint(1, 4)
    right = a + b
    wrong = [n for n in range(max(1, right - 3), right + 4) if n != right]
    choices = [right] + rng.sample(wrong, 2)
    rng.shuffle(choices)
    return a, b, choices


def group(name, x, count, glyph):
    # Up to five pictures in two rows (three above, two below), centred on x.
    rows = [min(count, 3), max(0, count - 3)]
    pictures = []
    for row, n in enumerate(rows):
        for i in range(n):
            px = (i - (n - 1) / 2) * (PICTURE + 10)
            py = 50 - row * (PICTURE + 10) if rows[1] else 0
            pictures.append(ui("Picture%d" % (len(pictures) + 1), 180 + px, 100 + py, PICTURE, PICTURE,
                               [image(WHITE, emoji(glyph), False, True)]))
    return ui(name, x, 470, 360, 200, children=pictures)


def question(label, a, b):
    glyph = GLYPHS[(label - 1) % len(GLYPHS)]
    return ui("Question", 540, 1140, 960, 700, [image(WHITE, rounded(40, GREY, 3), False)], [
        group("Left", 240, a, glyph),
        ui("Plus", 480, 470, 100, 100, [text("+", 96, INK)]),
        group("Right", 720, b, glyph),
        ui("Sum", 480, 170, 880, 200, [text("%d + %d = ?" % (a, b), 120, INK)]),
    ])


def badge(label):
    return ui("Badge", 540, 1640, 170, 170, [image(BLUE, circle(), False)],
              [stretch("Label", [text(str(label), 76, WHITE)])])


def answer_button(i, value):
    on_click = [call("Sfx", "AudioSource", "PlayOneShot", "click"),
                call("Canvas/Puzzle", "PlaceholderPuzzle", "Answer", value)]
    return ui("Answer%d" % (i + 1), BUTTON_XS[i], 480, 280, 240,
              [image(WHITE, rounded(36, BLUE, 6)), button(on_click)],
              [stretch("Label", [text(str(value), 120, INK)])])


def puzzle(label):
    a, b, choices = sum_for(label)
    return stretch("Puzzle", [{"type": "PlaceholderPuzzle", "rightAnswer": a + b}],
                   [badge(label), question(label, a, b)] + [answer_button(i, v) for i, v in enumerate(choices)])
