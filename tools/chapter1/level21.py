"""Level 21, no words: a snail at the start of a long race track, the finish flag far
away. Carried, the snail only slides back to his start; the finish line itself can be
picked up and laid before him."""
from scene_parts import *

TRACK_Y = 330


def finish(name, x, y, components, active=True):
    # The chequered post and its flag move together, so the finish line goes where the flag goes.
    return ui(name, x, y, 200, 320, components, [
        ui("Line", 100, 80, 28, 160, [image(WHITE, box(INK, 4), False)]),
        picture("Picture", 110, 230, 170, "🏁"),
    ], active)


def level21():
    from levels import HIDE_KEYPAD, level
    crossed = [call("Finish", "GameObject", "SetActive", False),
               call("Finished", "GameObject", "SetActive", True),
               call("Cup", "GameObject", "SetActive", True),
               call(".", "Level", "WaitAndWin", 1.2)]
    # The snail's carries are the moves: judged against the finish on the snail, they
    # never win, and the third costs a heart. The finish itself may be tried anywhere.
    return level(21, {"type": "Level", "timeAllowed": 40, "allowedMoves": 3, "OnStartEvents": [HIDE_KEYPAD],
                      "_draggers": ["Finish"], "_droppers": ["Snail"]}, [
        ui("Grass", 540, 330, 1040, 440, [image("#90be6d", rounded(40), False)]),
        ui("Track", 540, TRACK_Y - 20, 1000, 150, [image("#c97b4a", rounded(24), False)]),
        ui("StartLine", 120, TRACK_Y - 20, 16, 150, [image(WHITE, box(), False)]),
        picture("Crowd", 300, 720, 160, "👏"),
        picture("Stopwatch", 780, 720, 170, "⏱️"),
        # The finish laid on the track just ahead of him counts as much as one laid on him;
        # the place is there only while the finish is in the hand, so the snail let go on it
        # wins nothing.
        ui("Ahead", 360, TRACK_Y, 260, 300, [image(CLEAR), {"type": "Dropper", "OnDropEvents": crossed}],
           active=False),
        # Carried, he slides back to his start: a snail runs no faster for being held.
        picture("Snail", 200, TRACK_Y, 170, "🐌", raycast=True, components=[
            {"type": "Dragger", "toBaseOnDragEnd": True},
            {"type": "Dropper", "OnDropEvents": crossed},
        ]),
        finish("Finished", 330, TRACK_Y + 40, [image(CLEAR, None, False)], active=False),
        picture("Cup", 200, TRACK_Y + 190, 140, "🏆", active=False),
        finish("Finish", 930, TRACK_Y + 40, [image(CLEAR), {
            "type": "Dragger", "incMoveOnDragEnd": False,
            "OnDragBeginEvents": [call("Ahead", "GameObject", "SetActive", True)],
            "OnEndDragEvents": [call("Ahead", "GameObject", "SetActive", False)]}]),
    ])
