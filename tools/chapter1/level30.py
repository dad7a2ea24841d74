"""Level 30: the TV blares and the remote is lost. Pull its plug out of the wall socket;
the scissors beside the cord cut a live wire and end the try."""
from scene_parts import *

WALL = "#f4e3c1"


def socket():
    return ui("Socket", 880, 240, 170, 170, [image(WHITE, rounded(28, "#93a1a1", 5), False)], [
        ui("HoleLeft", 60, 85, 26, 26, [image(INK, circle(), False)]),
        ui("HoleRight", 110, 85, 26, 26, [image(INK, circle(), False)]),
    ])


def level30():
    from levels import HIDE_KEYPAD, level, question, submit
    unplugged = [call("Noise", "GameObject", "SetActive", False),
                 call("Screen", "GameObject", "SetActive", False),
                 call("Listener", "Image", "SetEmoji", "😌"),
                 call("Plug", "Dragger", "AllowDrag", False),
                 call(".", "Level", "WaitAndWin", 1.0)]
    shock = [call("Spark", "GameObject", "SetActive", True)] + submit(0)
    cutting = {"type": "Dragger", "incMoveOnDragEnd": False, "toBaseOnDragEnd": True,
               "OnDragBeginEvents": [call("Cord", "GameObject", "SetActive", True)],
               "OnEndDragEvents": [call("Cord", "GameObject", "SetActive", False)]}
    return level(30, {"type": "Level", "correctAnswer": 1, "timeAllowed": 40, "OnStartEvents": [HIDE_KEYPAD]}, [
        question(1, "The TV is far too loud and the remote is lost. Make it quiet!", y=1000, h=200),
        ui("Wall", 540, 470, 1040, 800, [image(WALL, rounded(30), False)]),
        ui("Floor", 540, 70, 1040, 120, [image("#8d6e63", rounded(30), False)]),
        ui("Wire", 640, 330, 560, 260, [image("#343a40", polyline(
            [[0.0, 0.95], [0.1, 0.3], [0.5, 0.05], [0.9, 0.25], [1.0, 0.15]], 14), False)]),
        ui("Cabinet", 300, 270, 420, 160, [image("#7f5539", rounded(20), False)]),
        picture("Tv", 300, 520, 380, "📺"),
        ui("Screen", 282, 478, 232, 172, [image("#8ecae6", rounded(18), False)], [
            picture("Show", 116, 86, 130, "💃"),
        ]),
        picture("Noise", 560, 700, 170, "🔊", children=[picture("Notes", 200, 60, 110, "🎶")]),
        picture("Listener", 880, 640, 170, "😖"),
        socket(),
        # Only the scissors in the hand can reach the cord, so nothing else let go on it cuts it.
        ui("Cord", 650, 245, 520, 130, [image(CLEAR), {"type": "Dropper", "OnDropEvents": shock}], active=False),
        picture("Spark", 650, 270, 200, "⚡", active=False),
        picture("Scissors", 560, 130, 150, "✂️", raycast=True, components=[cutting]),
        picture("Plug", 880, 250, 160, "🔌", raycast=True, components=[
            {"type": "Dragger", "incMoveOnDragEnd": False, "OnEndDragEvents": unplugged}]),
    ])
