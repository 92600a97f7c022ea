"""The curtains drawn over a change of screen, full-screen at 800 x 1280 (the game stretches them to
the window). Each closes over the screen being left and opens on the next one:

- the tree curtain: leafy branches sweep in from both sides over frames 0 to 55, overlapping in the
  middle with a little shake as they meet; they stay shut until 65 and part again by 80;
- the door curtain: two wooden doors swing shut over frames 0 to 28 with a small bounce, stay shut
  until 75 and slide apart by 87."""

from layouts.kit import *

LEAVES = "CSBs/loadingLayer/leaves.png"
DOOR = "CSBs/loadingLayer_men/door.png"
MIDDLE_Y = 640


def side(name: str, picture: str, left: bool, keys):
    """One half of a curtain: its picture's inner edge follows `keys` (x of the inner edge)."""
    anchor = (1, 0.5) if left else (0, 0.5)
    position = [key(frame, (x if left else DESIGN[0] - x, MIDDLE_Y), ease) for frame, x, ease in keys]
    return node("sprite", name, picture=picture, anchor=anchor, at=position[0][1], flip_x=not left,
                frames={"position": position})


def tree_keys():
    shut = 470  # the inner edge well past the middle, so the leafy edges overlap
    return [(0, -10, "cubicOut"), (40, shut + 12, "sineInOut"), (47, shut - 8, "sineInOut"), (55, shut, "step"),
            (65, shut, "cubicIn"), (80, -10, "linear")]


def door_keys():
    shut = 405
    return [(0, -10, "quadIn"), (22, shut, "sineOut"), (25, shut - 14, "sineIn"), (28, shut, "step"),
            (75, shut, "quadIn"), (87, -10, "linear")]


def curtain(out: str, picture: str, keys, length: int):
    halves = [side("Left_1", picture, True, keys), side("Right_1", picture, False, keys)]
    layout(out, length=length, root=node("node", "root", *halves, size=DESIGN))


curtain("CSBs/loadingLayer.csb", LEAVES, tree_keys(), 80)
curtain("CSBs/loadingLayer_men.csb", DOOR, door_keys(), 87)
