"""Level 48: the scientist under the apple tree waits for a big idea. Handing him the
apples does nothing; each must fall on his head, one after another, until it lights up."""
from levels import level, HIDE_KEYPAD, question, second_line
from scene_parts import *

APPLES = [(650, 650), (810, 740), (930, 610)]   # in the tree, taken in this order
LANDINGS = [(120, 170), (560, 160), (660, 200)]  # where each bounces to, on the grass
APPLE_SIZE = 140


def apple(n, x, y):
    """Apple n (0 to 2): only the first can be picked at the start; each one that hits the
    head lets the next one go."""
    me = "Apple%d" % (n + 1)
    given = [call(".", "Level48", "GiveApple"), call(me, "Dragger", "AllowDrag", False)]
    if n + 1 < len(APPLES):
        given.append(call("Apple%d" % (n + 2), "Dragger", "AllowDrag", True))
    a = picture(me, x, y, APPLE_SIZE, "🍎", raycast=True, components=[
        {"type": "Dragger", "incMoveOnDragEnd": False, "toBaseOnDragEnd": True, "allowDrag": n == 0},
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "freezeRotation": True},
        {"type": "BoxCollider2D", "size": [110, 110], "isTrigger": True, "enabled": n == 0},
        {"type": "TriggerEvents2D", "tags": ["Head"], "OnEnterEvents": given}])
    a["tag"] = "Apple"
    return a


def level48():
    head = ui("Head", 270, 440, 190, 170, [{"type": "BoxCollider2D", "size": [190, 170], "isTrigger": True}])
    head["tag"] = "Head"
    return level(48, {"type": "Level48", "timeAllowed": 60, "OnStartEvents": [HIDE_KEYPAD],
                      "apples": ["Apple%d" % (n + 1) for n in range(3)],
                      "applePositions": ["Landing%d" % (n + 1) for n in range(3)],
                      "colliders": ["Apple%d" % (n + 1) for n in range(3)], "TotalApples": 3,
                      "OnWinEvents": [call("Idea", "GameObject", "SetActive", True)]}, [
        question(1, "The scientist under the tree is waiting for a big idea."),
        second_line(2, "Give him three apples, one at a time!"),
        ui("Grass", 540, 130, 1080, 160, [image("#b7e4a7", rounded(40), False)]),
        picture("Tree", 780, 560, 600, "🌳"),
        picture("Scientist", 300, 360, 360, "🧑‍🔬"),
        picture("Book", 420, 240, 130, "📖"),
        picture("Idea", 300, 700, 170, "💡", active=False),
        head,
    ] + [ui("Landing%d" % (n + 1), x, y, 10, 10) for n, (x, y) in enumerate(LANDINGS)]
      + [apple(n, x, y) for n, (x, y) in enumerate(APPLES)])
