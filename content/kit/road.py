"""The road of each world-map page, in page points (800 wide, 3840 high, y up).

The road follows the path that the map's bird flies over the page when it is revealed, bent a
little so that it runs through the first and last level buttons of the page. The 40 buttons sit
on it at even steps; on the first four pages, which the tilted camera sees narrowly near the
screen's foot, the road bends in from the sides and the buttons keep off them; on the others it
also winds about that path and keeps clear of the page's sides, and the buttons are spaced as the
camera shows them (`LAYS`). Page art draws the road with `road_line`; the game places its buttons
at `button_points`, which tools/map/page_positions.py writes into the game's page table.
"""

from __future__ import annotations

import bisect
import math
from typing import NamedTuple

Point = tuple[float, float]

# The bird's flight over each page: the control points of a cardinal spline of tension 0.
BIRD_PATHS: dict[int, list[Point]] = {
    1: [(384, 0), (245, 138), (625, 515), (140, 1014), (456, 1246), (442, 1400), (660, 1493), (650, 1637),
        (246, 1868), (609, 2135), (284, 2340), (550, 2418), (200, 2614), (628, 3044), (100, 3548), (436, 3468)],
    2: [(384, 0), (135, 462), (604, 992), (63, 1598), (489, 1922), (137, 2161), (452, 2343), (366, 2494),
        (559, 2641), (118, 3040), (648, 3552), (436, 3468)],
    3: [(384, 0), (404, 256), (645, 492), (142, 979), (692, 1598), (263, 1877), (582, 2090), (564, 2444),
        (231, 2596), (603, 2916), (122, 3573), (436, 3468)],
    4: [(384, 0), (322, 399), (162, 715), (693, 682), (339, 1000), (655, 1375), (113, 1559), (339, 1893),
        (486, 2118), (73, 2500), (643, 2717), (543, 2877), (111, 2745), (132, 3038), (455, 2989), (377, 3158),
        (98, 3535), (557, 3617), (436, 3468)],
    5: [(384, 0), (380, 504), (463, 648), (361, 876), (256, 1074), (624, 1412), (243, 1993), (565, 2525),
        (350, 2683), (477, 2960), (254, 3069), (652, 3337), (587, 3543), (436, 3468)],
    6: [(384, 0), (612, 1146), (217, 1659), (293, 2694), (597, 3181), (400, 3300)],
    7: [(384, 0), (249, 614), (750, 1075), (87, 1711), (672, 2592), (152, 3187), (415, 3344)],
    8: [(384, 0), (661, 367), (217, 1075), (671, 1794), (672, 2592), (152, 3187), (415, 3344)],
}

# The first and the last button of each page.
ENDS: dict[int, tuple[Point, Point]] = {
    1: ((326.81, 179.49), (570.95, 3108.45)),
    2: ((473.47, 173.51), (308.05, 3229.79)),
    3: ((446.03, 295.98), (245.69, 3389.89)),
    4: ((462.29, 300.44), (81.72, 3334.79)),
    5: ((422.99, 251.49), (559.53, 3405.88)),
    6: ((270.58, 249.08), (415.89, 3344.97)),
    7: ((366.69, 376.84), (300.89, 3444.97)),
    8: ((562.16, 248.90), (449.05, 3248.51)),
}

class Lay(NamedTuple):
    """How freely a page's road is laid about the bird's path, and its buttons along it."""

    # The road keeps within these x, so that its buttons stay in sight where the tilted camera
    # sees least of the page's width; None lets it go where the flight goes.
    within: tuple[float, float] | None = None
    # It swings `swing` points to either side of the flight, a full swing every `wave` points.
    swing: float = 0.0
    wave: float = 600.0
    # The buttons stand as far apart as the camera shows them, each from the two before it, rather
    # than at even steps along the road, so that none crowds another in a tight bend. The camera
    # shortens what runs up the page, so a step up counts `upright` of one across; and the top of
    # a page is only ever seen in the upper part of the screen, where everything is smaller, so
    # from `far_from` up the page (fully 600 points higher) a step counts `far` of itself.
    upright: float = 1.0
    far_from: float = 4000.0
    far: float = 1.0


# The pages whose buttons are spaced as the camera shows them; the others stand at even steps.
LAYS: dict[int, Lay] = {
    5: Lay(within=(150, 650), upright=0.85, far_from=2900, far=0.9),
    6: Lay(within=(170, 630), swing=90, wave=550, upright=0.85, far_from=2900, far=0.9),
    7: Lay(within=(160, 620), upright=0.85, far_from=2800, far=0.8),
    8: Lay(within=(180, 620), swing=50, wave=800, upright=0.85, far_from=2900, far=0.9),
}

BUTTONS = 40
# Buttons stay this far inside the page's sides.
MIN_X, MAX_X = 64.0, 710.0
# On the pages whose camera leans over the whole page, the road bends in from the sides towards
# this band, by at most PULL_MOST, easing off near its first and last buttons, and the buttons
# keep inside the band, so that each is seen whole over most of the screen's height.
PULLED_PAGES = (1, 2, 3, 4)
PULL_BAND = (210.0, 590.0)
PULL_MOST = 80.0
PULL_EASE = 260.0
BUTTON_BAND = (172.0, 628.0)
RELAX_ROUNDS = 60
# Samples of the spline between two control points.
SAMPLES = 240


def art_page(page: int) -> int:
    """Pages 9 and 10 wear the art of pages 2 and 3."""
    return {9: 2, 10: 3}.get(page, page)


def _cardinal(p0: Point, p1: Point, p2: Point, p3: Point, t: float) -> Point:
    """A point of the segment from p1 to p2 of a cardinal spline of tension 0 (Catmull-Rom)."""
    t2, t3 = t * t, t * t * t
    a = -t3 + 2 * t2 - t
    b = 3 * t3 - 5 * t2 + 2
    c = -3 * t3 + 4 * t2 + t
    d = t3 - t2
    return ((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0]) / 2,
            (a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]) / 2)


def bird_line(page: int) -> list[Point]:
    """The bird's flight as a fine polyline; the ends repeat, as the game's spline does."""
    points = BIRD_PATHS[art_page(page)]
    line: list[Point] = []
    for i in range(len(points) - 1):
        p0 = points[max(i - 1, 0)]
        p3 = points[min(i + 2, len(points) - 1)]
        for s in range(SAMPLES):
            line.append(_cardinal(p0, points[i], points[i + 1], p3, s / SAMPLES))
    line.append(points[-1])
    return line


def _lengths(line: list[Point]) -> list[float]:
    total, lengths = 0.0, [0.0]
    for (x0, y0), (x1, y1) in zip(line, line[1:]):
        total += math.hypot(x1 - x0, y1 - y0)
        lengths.append(total)
    return lengths


def _seen(a: Point, b: Point, lay: Lay) -> float:
    """How far apart two points of the page look (see `Lay`)."""
    far = min(max(((a[1] + b[1]) / 2 - lay.far_from) / 600, 0.0), 1.0)
    return math.hypot(b[0] - a[0], (b[1] - a[1]) * lay.upright) * (1 + (lay.far - 1) * far)


def _kept(line: list[Point], within: tuple[float, float], give: float = 60.0) -> list[Point]:
    """The line kept within x `within`: untouched more than `give` inside the limits, and eased
    towards them beyond that, so that a bend that would pass them turns short of them instead."""
    lo, hi = within

    def kept(x: float) -> float:
        if x > hi - give:
            return hi - give * math.exp(-(x - hi + give) / give)
        if x < lo + give:
            return lo + give * math.exp(-(lo + give - x) / give)
        return x
    return [(kept(x), y) for x, y in line]


def _swung(line: list[Point], swing: float, wave: float) -> list[Point]:
    """The line swung from side to side, `swing` points each way, a full swing every `wave`
    points along it."""
    lengths = _lengths(line)
    swung = []
    for i, (x, y) in enumerate(line):
        (ax, ay), (bx, by) = line[max(i - 1, 0)], line[min(i + 1, len(line) - 1)]
        run = math.hypot(bx - ax, by - ay) or 1.0
        side = swing * math.sin(2 * math.pi * lengths[i] / wave)
        swung.append((x + side * (by - ay) / run, y - side * (bx - ax) / run))
    return swung


def _nearest(line: list[Point], target: Point, start: int = 0) -> int:
    return min(range(start, len(line)), key=lambda i: math.dist(line[i], target))


def _through(line: list[Point], first: Point, last: Point, pulled: bool) -> list[Point]:
    """The line moved towards `first` below it and towards `last` above it, blended along the way
    between them, so that it meets both; `pulled`, bent in from the sides (`_pull`)."""
    i0 = _nearest(line, first)
    i1 = _nearest(line, last, i0 + 1)
    lengths = _lengths(line)
    d0 = (first[0] - line[i0][0], first[1] - line[i0][1])
    d1 = (last[0] - line[i1][0], last[1] - line[i1][1])
    span = lengths[i1] - lengths[i0]
    road = []
    for i, (x, y) in enumerate(line):
        u = min(max((lengths[i] - lengths[i0]) / span, 0.0), 1.0)
        x = x + d0[0] + (d1[0] - d0[0]) * u
        if pulled:
            ease = min(lengths[i] - lengths[i0], lengths[i1] - lengths[i], PULL_EASE) / PULL_EASE
            x += _pull(x) * _smooth(max(ease, 0.0))
        road.append((x, y + d0[1] + (d1[1] - d0[1]) * u))
    return road


def road_line(page: int) -> list[Point]:
    """The road's centre line, from the bottom of the page to the end of the bird's flight: the
    flight brought through the first and the last button, and laid as the page's `LAYS` say."""
    first, last = ENDS[art_page(page)]
    lay = LAYS.get(art_page(page), Lay())
    line = bird_line(page)
    if lay.swing:
        line = _swung(line, lay.swing, lay.wave)
    road = _through(line, first, last, art_page(page) in PULLED_PAGES)
    return _kept(road, lay.within) if lay.within else road


def _smooth(t: float) -> float:
    return t * t * (3 - 2 * t)


def _pull(x: float) -> float:
    """How far the road moves in from a side at x: nothing inside the band, then more the
    further out it runs, never more than PULL_MOST."""
    low, high = PULL_BAND
    out = low - x if x < low else x - high if x > high else 0.0
    move = PULL_MOST * math.tanh(out / PULL_MOST)
    return move if x < low else -move


def _point_at(part: list[Point], lengths: list[float], goal: float) -> Point:
    j = max(0, min(bisect.bisect_right(lengths, goal) - 1, len(part) - 2))
    share = (goal - lengths[j]) / max(lengths[j + 1] - lengths[j], 1e-9)
    return (part[j][0] + (part[j + 1][0] - part[j][0]) * share, part[j][1] + (part[j + 1][1] - part[j][1]) * share)


def _even_gaps(part: list[Point], lengths: list[float], goals: list[float]) -> list[float]:
    """Moves the places along the road until neighbouring buttons stand about equally far apart
    in a straight line, so that none crowds the next where the road turns sharply."""
    goals = goals[:]
    for _ in range(RELAX_ROUNDS):
        points = [_point_at(part, lengths, g) for g in goals]
        for k in range(1, len(goals) - 1):
            before, after = math.dist(points[k - 1], points[k]), math.dist(points[k], points[k + 1])
            goals[k] = min(max(goals[k] + (after - before) * 0.25, goals[k - 1]), goals[k + 1])
    return goals


def _spaced(part: list[Point], lay: Lay, step: float) -> list[Point]:
    """Points of the road from its start, each the first at least `step` (as seen) from the one
    before it, one and a half steps from the one before that, and a step short of the road's end."""
    points = [part[0]]
    for point in part:
        if (_seen(points[-1], point, lay) >= step and _seen(point, part[-1], lay) >= step
                and (len(points) < 2 or _seen(points[-2], point, lay) >= 1.5 * step)):
            points.append(point)
    return points


def _widest(part: list[Point], lay: Lay) -> list[Point]:
    """The buttons as far apart as they can stand (`_spaced`) with the last at the road's end."""
    low, high = 1.0, 400.0
    for _ in range(40):
        step = (low + high) / 2
        low, high = (step, high) if len(_spaced(part, lay, step)) >= BUTTONS - 1 else (low, step)
    return _spaced(part, lay, low)[:BUTTONS - 1] + [part[-1]]


def button_points(page: int) -> list[Point]:
    """The 40 buttons of the page along the road from its first button to its last: at even steps,
    or on the pages that keep their buttons inside a band, on the road held inside it and about
    evenly apart, or as the page's `LAYS` space them."""
    road = road_line(page)
    first, last = ENDS[art_page(page)]
    i0 = _nearest(road, first)
    i1 = _nearest(road, last, i0 + 1)
    part = road[i0:i1 + 1]
    lay = LAYS.get(art_page(page))
    if lay:
        points = [(min(max(x, MIN_X), MAX_X), y) for x, y in _widest(part, lay)]
        points[0], points[-1] = first, last
        return [(round(x, 2), round(y, 2)) for x, y in points]
    pulled = art_page(page) in PULLED_PAGES
    if pulled:
        part = [(min(max(x, BUTTON_BAND[0]), BUTTON_BAND[1]), y) for x, y in part]
    lengths = _lengths(part)
    goals = [lengths[-1] * k / (BUTTONS - 1) for k in range(BUTTONS)]
    if pulled:
        goals = _even_gaps(part, lengths, goals)
    points = []
    for goal in goals:
        x, y = _point_at(part, lengths, goal)
        points.append((min(max(x, MIN_X), MAX_X), y))
    points[0], points[-1] = first, last
    return [(round(x, 2), round(y, 2)) for x, y in points]
