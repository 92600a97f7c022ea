"""The world map's page loader: the groove and the fill of its bar and the knob at its tip."""

from kit import *
from kit.palette import deep, light
from kit.shapes import gloss, outlined

# The game draws these three at half size under the "Loading" badge.
picture("mapPrBG.png", bar_frame(420, 44))
picture("mapPr.png", bar_fill(404, 30, "green"))


def knob(size: float = 56) -> Art:
    """A small round gold knob that rides the tip of the bar."""
    r = size / 2
    gold = "#ffd23f"
    body = outlined("circle", radial(light(gold, 0.4), gold, deep(gold)), deep(gold), 4, r=r - 3)
    return Art(body + gloss(r - 6), size, size)


picture("progressCircle.png", knob())
