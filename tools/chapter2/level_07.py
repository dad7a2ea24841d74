"""Level 7: which word is always written incorrectly? Four words, two of them well-known
spelling traps; the answer is the word "incorrectly" itself (Logic107)."""
from answer_buttons import *

LABEL = 7
SCRIPT = "Logic107"
# name (also the part of its text key), English word, right
WORDS = [("Necessary", "necessary", False), ("Incorrectly", "incorrectly", True),
         ("Wednesday", "Wednesday", False), ("Garden", "garden", False)]


def word_button(i, name, english, right):
    col, row = i % 2, i // 2
    op = "OnRightAnswer" if right else "OnWrongAnswer"
    return answer(name, 290 + col * 500, 880 - row * 260, 460, 210, [level_call(SCRIPT, op)],
                  label=word(english, question_key(LABEL, name), 64))


def puzzle(label):
    buttons = [word_button(i, *w) for i, w in enumerate(WORDS)]
    return level_content(label, {"type": SCRIPT}, [
        question(label, "Which word is always written incorrectly?"),
        picture("Pencil", 540, 1110, 170, "✏️"),
        ui("Answers", 0, 0, 0, 0, children=buttons),
    ])
