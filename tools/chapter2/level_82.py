"""Level 82 (Logic182, Logic182Sup): "Get a drink!" A vending machine, its button and
no money. The coin on the price tag is a real one: take it (the price text goes), put
it in the slot and press the button. The button lights up once the coin lies in the
slot (the animator's "Placed").

The coin is a body without gravity, so that it meets the slot (Logic182Sup) without
falling; the button is on the level's canvas, over the machine's button, whose light
the machine's animator turns green.
"""
from drag_parts import *

LABELS = [82]
QUESTION = "Get a drink!"
MACHINE = "#c62828"
SLOT = (0.95, 0.45)
COIN = (1.25, 1.2)
BUTTON = (0.95, -0.55)
DRINKS = ["🥤", "🧃", "🧋", "🍹", "🥛", "🍵"]


def machine():
    drinks = [thing("Drink%d" % (i + 1), -1.35 + (i % 3) * 0.6, 0.55 - (i // 3) * 1.0, 0.55, g, -5)
              for i, g in enumerate(DRINKS)]
    return group("Machine", [
        shape("Body", -0.1, -0.95, 3.5, 4.6, rounded(0.3), MACHINE, -12),
        shape("Glass", -0.75, 0.05, 2.0, 2.3, rounded(0.15), "#e3f2fd", -11),
        shape("Tray", -0.4, -2.45, 2.4, 0.6, rounded(0.1), "#37474f", -11),
        shape("Panel", 0.95, -0.05, 0.8, 2.3, rounded(0.1), "#eeeeee", -11),
        shape("SlotMark", SLOT[0], SLOT[1], 0.14, 0.5, rounded(0.04), "#212121", -10),
        shape("Rim", BUTTON[0], BUTTON[1], 0.7, 0.7, circle(), "#bdbdbd", -10),
        shape("Light", BUTTON[0], BUTTON[1], 0.55, 0.55, circle(), "#9e9e9e", -9),
        shape("Tag", COIN[0] - 0.3, COIN[1], 1.25, 0.5, rounded(0.1), YELLOW, -9),
    ] + drinks, components=[button_animator()])


def coin():
    x, y = COIN
    return {"name": "Gold", "tag": "Gold", "position": [x, y, 0], "components": [
        sprite(emoji("🪙"), [0.6, 0.6], WHITE, 8),
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "linearDrag": 20, "freezeRotation": True},
        circle_collider(0.32),
    ]}


def slot():
    x, y = SLOT
    return {"name": "Slot", "position": [x, y, 0], "components": [box_collider(0.12, 0.4), {"type": "Logic182Sup"}]}


def world():
    return [{"name": "Level", "components": [
        {"type": "Logic182", "anim": "Level/Machine", "text": "Canvas/Puzzle/Price/Text", "Gold": "Level/Gold",
         "Target": "Level/Slot"},
    ], "children": [machine(), slot(), coin()]}]


def button_animator():
    def lit(colour):
        return [{"path": "Light", "property": "color", "keys": [{"time": 0, "value": colour}]}]
    return {"type": "Animator", "defaultState": "Idle", "parameters": [{"name": "Placed", "value": False}],
            "states": [{"name": "Idle", "loop": True, "length": 0.1, "tracks": lit("#9e9e9e")},
                       {"name": "Ready", "loop": True, "length": 0.1, "tracks": lit("#43a047")}],
            "transitions": [{"from": "Idle", "to": "Ready", "conditions": [{"parameter": "Placed", "value": True}]},
                            {"from": "Ready", "to": "Idle", "conditions": [{"parameter": "Placed", "value": False}]}]}


def canvas_parts():
    bx, by = screen_of(*BUTTON)
    px, py = screen_of(COIN[0] - 0.55, COIN[1])
    return [
        ui("Price", px, py, 130, 90, children=[stretch("Text", [text("1 ×", 52, INK)])]),
        # Over the machine's button: the touch goes to the level, the picture is the world's.
        ui("Button", bx, by, 150, 150, [image(CLEAR, circle()), button([click_sound(), call("Level", "Logic182", "Button")])]),
    ]


def puzzle(label):
    return level(label, QUESTION, world(), canvas_parts())
