"""The tip over a locked prop: a parchment bubble pointing down at the lock, with the prop's picture
on its left. The game shows the prop in `caiqiu_193` and lays the line saying when it opens over
the bubble at (40, 90), at 0.66. Its origin is the point the tail points at, 30 points above the
lock's middle."""

from layouts.kit import *

ART = "CSBs/daojuJiesuoTishi1/"
BUBBLE_AT = (12, 92)  # the bubble's middle; its tail ends 80 points below, at (0, 12)
TAIL_DROP = 15  # the picture's middle lies this far below the bubble's, for the tail under it

layout("CSBs/daojuJiesuoTishi1.csb", root=node(
    "node", "root",
    node("sprite", "Tip_1", picture=ART + "tipBoard.png", at=(BUBBLE_AT[0], BUBBLE_AT[1] - TAIL_DROP)),
    node("sprite", "caiqiu_193", picture="Bomb.png", at=(-150, BUBBLE_AT[1]), scale=0.55)))
