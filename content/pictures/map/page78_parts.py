"""What the mountain page (7) and the candy page (8) of the world map share: the frame of the
ground and of the road in page points, the road drawn along the page's road line, the rule that
keeps scenery clear of the road and its buttons, and a few round pieces (puff clouds, blobs,
shadows) painted in the kit's style.

Page points are 800 wide and y up; the drawings are SVG, y down, so a page point (x, y) is drawn
at (x, -y). The ground and the road are drawn at half resolution and shown at twice their size."""

from __future__ import annotations

import math
import random

from baker.stages.pictures.art import blur
from kit import Art, el, group, linear, soft_shadow
from kit.palette import dark, deep, light
from kit.road import MAX_X, button_points, road_line

# The ground reaches well past every edge the tilted camera can see.
GROUND_LEFT, GROUND_BOTTOM, GROUND_WIDTH, GROUND_HEIGHT = -300, -100, 1400, 4300
HALF = 0.5  # pixels per point of the pictures shown at scale 2
ROAD_WIDTH = 88
ROAD_FROM = -140  # the road comes in from below the page's foot
ROAD_MARGIN = 30


def ground_frame(body: str) -> Art:
    """A drawing of page points (drawn at (x, -y)) framed as the whole ground."""
    return Art(body, GROUND_WIDTH, GROUND_HEIGHT, left=GROUND_LEFT, top=-(GROUND_BOTTOM + GROUND_HEIGHT))


def _soft_clamp(x: float) -> float:
    """Where the road runs past the buttons' right limit it bends back towards them."""
    knee = MAX_X - 20
    return x if x <= knee else knee + 24 * math.tanh((x - knee) / 24)


def road_points(page: int) -> list[tuple[float, float]]:
    """The road's centre line in page points, from below the page to its end, a few points apart."""
    line = [(_soft_clamp(x), y) for x, y in road_line(page)[::6]]
    (x0, y0), (x1, y1) = line[0], line[1]
    dx, dy = x0 - x1, y0 - y1
    steps = max(1, int((y0 - ROAD_FROM) / 40))
    lead = [(x0 + dx * (y0 - ROAD_FROM) / dy * s / steps, y0 + (ROAD_FROM - y0) * s / steps)
            for s in range(steps, 0, -1)] if dy < 0 else []
    return lead + line


def road_box(page: int) -> tuple[float, float, float, float]:
    """The road picture's frame in page points: left, bottom, width, height."""
    points = road_points(page)
    pad = ROAD_WIDTH / 2 + ROAD_MARGIN
    left = math.floor(min(x for x, _ in points) - pad)
    bottom = math.floor(min(y for _, y in points) - pad)
    right = math.ceil(max(x for x, _ in points) + pad)
    top = math.ceil(max(y for _, y in points) + pad)
    return left, bottom, right - left, top - bottom


def road_path(points) -> str:
    return "M" + " L".join(f"{x:.1f} {-y:.1f}" for x, y in points)


def road_frame(page: int, body: str) -> Art:
    left, bottom, width, height = road_box(page)
    return Art(body, width, height, left=left, top=-(bottom + height))


def along(points, every: float):
    """Points every `every` points of the way along a polyline, with the direction there."""
    out, carried = [], 0.0
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        length = math.hypot(x1 - x0, y1 - y0)
        if length == 0:
            continue
        s = every - carried
        while s <= length:
            t = s / length
            out.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, math.atan2(y1 - y0, x1 - x0)))
            s += every
        carried = (carried + length) % every
    return out


class Clearance:
    """Keeps scenery off the road and from in front of the buttons: a standing thing of height h
    at (x, y) is drawn over whatever lies just above its foot, so it needs room up to y + h."""

    def __init__(self, page: int):
        self.road = road_points(page)[::2]
        self.buttons = button_points(page)

    def clear(self, x: float, y: float, half_width: float, height: float = 0, gap: float = 60) -> bool:
        for rx, ry in self.road:
            if abs(rx - x) < half_width + gap and y - gap < ry < y + height + gap * 0.5:
                return False
        for bx, by in self.buttons:
            if abs(bx - x) < half_width + 70 and y - 70 < by < y + height + 60:
                return False
        return True


def scatter(rng: random.Random, clearance: Clearance, count: int, box, half_width: float, height: float,
            gap: float = 60, spacing: float = 0, taken=None, tries: int = 4000):
    """Up to `count` points in `box` (left, bottom, right, top) clear of the road, the buttons and
    each other (`spacing`), in a repeatable order."""
    left, bottom, right, top = box
    taken = [] if taken is None else taken
    found = []
    for _ in range(tries):
        if len(found) == count:
            break
        x, y = rng.uniform(left, right), rng.uniform(bottom, top)
        if not clearance.clear(x, y, half_width, height, gap):
            continue
        if any(math.hypot(x - tx, y - ty) < spacing for tx, ty in taken):
            continue
        taken.append((x, y))
        found.append((round(x), round(y)))
    return found


def blobs(parts, fill: str, line: float, shine: float = 0.45) -> str:
    """Round lumps (cx, cy, r) merged under one outline in a deep shade of `fill`, lit from the
    upper left, with light speckles."""
    paint = linear(light(fill, shine), fill, dark(fill, 0.2))
    edge = "".join(el("circle", cx=x, cy=y, r=r + line / 2, fill=deep(fill)) for x, y, r in parts)
    faces = "".join(el("circle", cx=x, cy=y, r=r, fill=paint) for x, y, r in parts)
    lit = "".join(el("circle", cx=x - r * 0.3, cy=y - r * 0.35, r=r * 0.45, fill=light(fill, 0.35), opacity=0.55)
                  for x, y, r in parts)
    return group(edge, faces, lit)


def puff_cloud(width: float, tint: str = "#ffffff", shade: str = "#d4e2f2") -> Art:
    """A soft, wide cumulus without outline (clouds are far from everything else)."""
    r = width / 7
    puffs = [(-2.4, 0.45, 1.0), (-1.3, -0.2, 1.4), (0, -0.55, 1.75), (1.4, -0.15, 1.45), (2.5, 0.45, 1.0),
             (-0.6, 0.6, 1.3), (0.9, 0.6, 1.3)]
    under = group(*(el("circle", cx=x * r, cy=y * r + r * 0.3, r=s * r, fill=shade) for x, y, s in puffs))
    top = group(*(el("circle", cx=x * r, cy=y * r, r=s * r, fill=linear("#ffffff", tint)) for x, y, s in puffs))
    glow = el("ellipse", cx=-r * 0.6, cy=-r * 1.2, rx=r * 1.6, ry=r * 0.6, fill="#ffffff", opacity=0.6,
              filter=blur(r * 0.25))
    return Art(group(under, top, glow), width * 1.04, r * 4.6, top=-r * 2.5)


def standing(body: str, width: float, height: float, shadow: float | None = None) -> Art:
    """A thing that stands on the ground, its foot at the middle of its box's width, `height`
    points above the box's foot, with its soft shadow under the foot (`shadow` wide, 0 for none).
    The layout anchors it at its foot (`foot_anchor`)."""
    shadow = width * 0.8 if shadow is None else shadow
    under = soft_shadow(shadow).at(0, -2) if shadow else ""
    below = max(6.0, shadow * 0.11 + 2)
    return Art(group(under, body), width, height + below, left=-width / 2, top=-height)


def foot_anchor(art: Art) -> tuple[float, float]:
    """The anchor at a standing picture's foot."""
    return (0.5, round((art.top + art.height) / art.height, 4))


def from_foot(art: Art, x: float, up: float) -> tuple[float, float]:
    """Where a child of a standing picture goes, given from its foot: a picture's children are
    placed from its bottom-left corner."""
    return (round(art.width / 2 + x, 1), round(art.top + art.height + up, 1))


def haze(colour: str, opacity: float, cx: float, cy: float, rx: float, ry: float, spread: float) -> str:
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=colour, opacity=opacity, filter=blur(spread))


def sprinkle(rng: random.Random, box, count: int, draw, clearance: Clearance | None = None, gap: float = 20):
    """Small flat marks over the ground (drawn by `draw(x, y, rng)` at page points), off the road."""
    left, bottom, right, top = box
    out = []
    while len(out) < count:
        x, y = rng.uniform(left, right), rng.uniform(bottom, top)
        if clearance is not None and not clearance.clear(x, y, 10, 0, gap):
            out.append("")
            continue
        out.append(draw(x, y, rng))
    return "".join(out)

