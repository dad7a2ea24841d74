"""Level 96: press the red button 20 times; after 15 it moves and a green one takes its place."""
from scene_parts import *


def round_press(name, x, y, size, color, number, active=True):
    return ui(name, x, y, size, size, [image(color, circle()), button([click_sound(), call(".", "Level96", "Clicked", number)])],
              [ui("Shine", size * 0.35, size * 0.65, size * 0.25, size * 0.25, [image("#ffffff66", circle(), False)])],
              active=active)


def level96():
    from levels import level, question, second_line, HIDE_KEYPAD
    return level(96, {"type": "Level96", "timeAllowed": 45, "CounterText": "Counter",
                      "red1": "RedButton", "re2": "MovedRedButton", "green": "GreenButton",
                      "OnStartEvents": [HIDE_KEYPAD]}, [
        question(1, "Press the red button 20 times."),
        second_line(2, "Only the red one!"),
        ui("Counter", 540, 720, 500, 200, [text("0", 150, INK)]),
        round_press("RedButton", 540, 360, 340, RED, 0),
        round_press("GreenButton", 540, 360, 340, GREEN, 1, active=False),
        round_press("MovedRedButton", 880, 120, 200, RED, 0, active=False),
    ])
