"""Curves for drawing a map page in page points (y up) into a picture (y down): smooth paths
through points, the same curves as point lists, bands of water or road along them."""

import math
import re

from kit import el


def svg_point(x: float, y: float) -> str:
    return f"{x:.1f} {-y:.1f}"


def smooth(points, closed: bool = False) -> str:
    """A path through the points (page coordinates), as a Catmull-Rom curve."""
    pts = list(points)
    n = len(pts)
    d = "M" + svg_point(*pts[0])
    count = n if closed else n - 1
    for i in range(count):
        p0 = pts[(i - 1) % n] if closed else pts[max(i - 1, 0)]
        p1, p2 = pts[i], pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed else pts[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f"C{svg_point(*c1)} {svg_point(*c2)} {svg_point(*p2)}"
    return d + ("Z" if closed else "")


def sample(points, steps: int = 24):
    """Points along the same curve, for shapes that follow it."""
    out = []
    for i in range(len(points) - 1):
        p0, p1 = points[max(i - 1, 0)], points[i]
        p2, p3 = points[i + 1], points[min(i + 2, len(points) - 1)]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[k]) + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2
                                    + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in (0, 1)))
    out.append(points[-1])
    return out


def band(line, half_width) -> str:
    """A closed shape along a line, `half_width(share)` points to each side."""
    left, right = [], []
    for i, (x, y) in enumerate(line):
        a, b = line[max(i - 1, 0)], line[min(i + 1, len(line) - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy) or 1
        w = half_width(i / (len(line) - 1))
        left.append((x - dy / length * w, y + dx / length * w))
        right.append((x + dy / length * w, y - dx / length * w))
    outline = left + right[::-1]
    return "M" + "L".join(svg_point(*p) for p in outline) + "Z"


def page_rect(box, **values) -> str:
    x0, y0, x1, y1 = box
    return el("rect", x=x0, y=-y1, width=x1 - x0, height=y1 - y0, **values)


def unit_path(template: str, size: float) -> str:
    """A path drawn in shares of a size ("M-0.5 0Q0 -0.6 0.5 0Z"), in points for that size. Every
    number is scaled, so a template holds no arcs (their flags are numbers too)."""
    return re.sub(r"-?\d+(?:\.\d+)?", lambda m: f"{float(m.group()) * size:.1f}", template)
