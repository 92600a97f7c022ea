"""Shapes the pieces share: the six bubble marks, stars, and the one gloss of a lit object."""

import math

from baker.stages.pictures.art import ROUND, el, group, linear, num, transform

# The bubble marks, drawn for a bubble 96 points across.
MARK_PATHS = {
    "heart": "M0 20C-30 0-22-22-9-19Q-3-18 0-11Q3-18 9-19C22-22 30 0 0 20Z",
    "leaf": "M-17 18C-24-10-4-22 20-20C22 4 10 22-10 16Z",
    "star": None,  # a five-pointed star, below
    "triangle": "M0-19L20 15H-20Z",
    "drop": "M0-23C9-9 16 0 16 7A16 15 0 0 1-16 7C-16 0-9-9 0-23Z",
    "moon": "M6-21A21 21 0 1 0 21 7A16 16 0 0 1 6-21Z",
}
HEART = MARK_PATHS["heart"]
FADE = linear(("0", "#ffffff", 0.8), ("1", "#ffffff", 0.05))


def star_path(outer: float, inner: float | None = None, points: int = 5, round_to: int = 1) -> str:
    """A star around the origin, its first point straight up."""
    inner = outer * 0.48 if inner is None else inner
    corners = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.pi * i / points - math.pi / 2
        corners.append(f"{num(round(radius * math.cos(angle), round_to))} "
                       f"{num(round(radius * math.sin(angle), round_to))}")
    return "M" + "L".join(corners) + "Z"


def mark_path(mark: str) -> str:
    if mark not in MARK_PATHS:
        raise ValueError(f"unknown mark '{mark}'; one of {', '.join(MARK_PATHS)}")
    return MARK_PATHS[mark] or star_path(23, 11)


def gloss(radius: float, opacity: float = 1.0) -> str:
    """The one highlight of a round object lit from the upper left: a soft oval and a glint."""
    r = radius / 48
    return group(
        el("ellipse", cx=-15 * r, cy=-27 * r, rx=19 * r, ry=10 * r, fill=FADE,
           transform=f"rotate(-28 {num(-15 * r)} {num(-27 * r)})"),
        el("ellipse", cx=-31 * r, cy=-13 * r, rx=3.5 * r, ry=3.5 * r, fill="#fff", opacity=0.8),
        opacity=opacity if opacity != 1 else None)


def outlined(tag: str, fill: str, outline: str, line: float, **values) -> str:
    return el(tag, fill=fill, stroke=outline, stroke_width=line, **ROUND, **values)


def placed(body: str, x: float = 0, y: float = 0, scale: float = 1, rotate: float = 0) -> str:
    return group(body, transform=transform(x, y, scale, rotate))
