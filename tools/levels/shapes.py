"""Drawing a motif on the grid: a motif is a figure given by where it lies, in cell widths from the
middle of the board (x, -6 to 6) and from the top of its panel (y, 0 to the panel's height). It
names, for a point, the part of the figure there (body, accent or detail) or none.

Every figure is drawn the same on both halves when its part depends on |x| only, which keeps the
levels symmetric: on an even row column c faces 11 - c, on an odd row 10 - c."""

from __future__ import annotations

import math
from typing import Callable, Optional

from grid import ROW_PITCH, Slot, centre, slots

BODY, ACCENT, DETAIL = 0, 1, 2
HALF_WIDTH = 6.0

Figure = Callable[[float, float, float], Optional[int]]
MOTIFS: dict[str, Figure] = {}


def motif(name: str):
    """Registers a figure under the name its levels' notes give it."""

    def register(figure: Figure) -> Figure:
        MOTIFS[name] = figure
        return figure

    return register


def panel_height(rows: int) -> float:
    return rows * ROW_PITCH


def draw(figure: Figure, rows: int, top: int = 0) -> dict[Slot, int]:
    """The parts of a figure drawn in a panel of `rows` rows starting at grid row `top`."""
    height = panel_height(rows)
    parts: dict[Slot, int] = {}
    for row, col in slots(top + rows):
        if row < top:
            continue
        x, y = centre((row, col))
        part = figure(x - HALF_WIDTH, y - top * ROW_PITCH, height)
        if part is not None:
            parts[(row, col)] = part
    return parts


def inside_ellipse(x: float, y: float, cx: float, cy: float, rx: float, ry: float) -> bool:
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def in_ring(x: float, y: float, cx: float, cy: float, outer: float, inner: float) -> bool:
    d = math.hypot(x - cx, y - cy)
    return inner <= d <= outer


def near_line(x: float, y: float, a: tuple[float, float], b: tuple[float, float], half: float) -> bool:
    """Whether a point lies within `half` of the segment a-b."""
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy or 1.0)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy) <= half


def first(*choices: tuple[bool, int]) -> Optional[int]:
    """The part of the first choice that holds, or none."""
    for holds, part in choices:
        if holds:
            return part
    return None
