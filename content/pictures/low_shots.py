"""The level's warnings: the red glow round the screen while few shots are left, and the parchment
tip that says when a locked prop opens."""

from kit import *
from kit.palette import dark, deep
from kit.shapes import outlined

RED = "#f0384a"


def red_edges(width: float = 800, height: float = 1280) -> Art:
    """Red creeping in from the screen's edges over a clear middle (shown at the screen's size)."""
    fill = radial((0, RED, 0), (0.5, RED, 0), (0.8, RED, 0.5), (1, dark(RED, 0.15), 0.9), r=0.62)
    return Art(el("rect", x=0, y=0, width=width, height=height, fill=fill), width, height, 0, 0)


def lock_tip(width: float = 396, height: float = 100, tail_x: float = -12, tail: float = 30) -> Art:
    """A parchment speech bubble centred on the origin, its tail pointing down at the lock."""
    x, y = -width / 2, -height / 2
    r = 24
    bubble = (f"M{x + r:g} {y:g}H{-x - r:g}Q{-x:g} {y:g} {-x:g} {y + r:g}V{-y - r:g}"
              f"Q{-x:g} {-y:g} {-x - r:g} {-y:g}H{tail_x + 18:g}L{tail_x:g} {-y + tail:g}L{tail_x - 18:g} {-y:g}"
              f"H{x + r:g}Q{x:g} {-y:g} {x:g} {-y - r:g}V{y + r:g}Q{x:g} {y:g} {x + r:g} {y:g}Z")
    body = group(
        outlined("path", linear("#ffffff", PARCHMENT, "#f3e4bf"), deep("#e0c48e"), 4, d=bubble),
        el("path", d=f"M{x + 26:g} {y + 9:g}H{-x - 26:g}", stroke="#ffffff", stroke_width=4, opacity=0.8,
           stroke_linecap="round"))
    return Art(body, width + 6, height + tail + 6, x - 3, y - 3)


picture("BG/REDbg.png", red_edges())
picture("CSBs/daojuJiesuoTishi1/tipBoard.png", lock_tip())
