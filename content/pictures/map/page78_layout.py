"""What the layouts of map pages 7 and 8 share: the ground and the road shown at twice their
pictures' size, standing scenery anchored at its foot, clouds, and the idle motions of the page's
looping timeline (LOOP frames long)."""

from __future__ import annotations

import math

from baker.stages.layouts.declare import key, node
from pictures.map.page78_sheets import Packing
from pictures.map.page78_parts import GROUND_BOTTOM, GROUND_LEFT, Clearance, foot_anchor, road_box

LOOP = 600  # ten seconds
# The clouds that part when the player drags past an end: "yun1", "yun2" at the top of the page,
# "yun3", "yun4" at its foot. The map moves them sideways and sets their opacity.
CLOUDS = {"yun1": (400, 3560, False), "yun2": (400, 3600, True), "yun3": (400, 230, False), "yun4": (400, 190, True)}


def ground(picture: str):
    return node("sprite", "Ground", picture=picture, anchor=(0, 0), at=(GROUND_LEFT, GROUND_BOTTOM), scale=2, z=-10)


def road(page: int, picture: str):
    left, bottom, _, _ = road_box(page)
    return node("sprite", "Road", picture=picture, anchor=(0, 0), at=(left, bottom), scale=2, z=0)


def clouds(picture: str, scale: float = 1.0):
    return [node("sprite", name, picture=picture, at=(x, y), scale=scale, flip_x=flip)
            for name, (x, y, flip) in CLOUDS.items()]


class Standing:
    """Numbers the page's standing scenery "Sprite_1" upwards, takes each piece's frame from its
    sheet and checks that hand-placed pieces keep clear of the road and the buttons."""

    def __init__(self, page: int, pieces: dict, packing: Packing):
        self.clearance = Clearance(page)
        self.pieces = pieces  # piece -> Art, for the sizes and feet
        self.packing = packing
        self.count = 0

    def put(self, piece: str, at, scale: float = 1.0, flip: bool = False, children=(), frames=None,
            check: bool = True, **fields):
        art = self.pieces[piece]
        x, y = at
        if check and not self.clearance.clear(x, y, art.width * scale * 0.4, art.height * scale * 0.85, 30):
            raise ValueError(f"{piece} at {at} stands on the road or in front of a button")
        self.count += 1
        if self.count > 99:
            raise ValueError("a page has room for 99 standing pieces")
        return node("sprite", f"Sprite_{self.count}", *children, picture=self.packing.standing_frame(piece, y), at=(x, y), anchor=foot_anchor(art),
                    scale=scale, flip_x=flip, frames=frames, **fields)


def keep_clear(at, art, scale: float = 1.0, step: float = 60):
    """Points over the ground a landmark stands on and hides, for `scatter` to keep its distance
    from, so that nothing small stands in front of the landmark."""
    x, y = at
    half, high = art.width * scale / 2, art.height * scale * 0.6
    columns = max(1, int(2 * half / step))
    rows = max(1, int((high + 40) / step))
    return [(x - half + 2 * half * i / columns, y - 40 + (high + 40) * j / rows)
            for i in range(columns + 1) for j in range(rows + 1)]


def sway(degrees: float, phase: int, period: int = 300):
    """A gentle sway about the foot, `phase` frames into its cycle, that loops with the timeline."""
    return {"rotation": periodic(period, phase, [(0, 0), (0.25, degrees), (0.75, -degrees)], "sineInOut")}


def periodic(period: int, phase: int, stops, ease: str = "linear", length: int = LOOP):
    """Keys of a motion that repeats every `period` frames (a divisor of `length`), shifted by
    `phase`: `stops` are (share of the period, value), the value at share 1 being the one at 0."""
    if length % period:
        raise ValueError(f"a period of {period} frames does not divide the loop of {length}")
    stops = list(stops) + [(1.0, stops[0][1])]
    keys = {}
    for cycle in range(-1, length // period + 1):
        for share, value in stops:
            frame = round(cycle * period + share * period + phase)
            if 0 <= frame <= length:
                keys[frame] = value
    frames = sorted(keys)
    if frames[0] != 0:
        keys[0] = _between(stops, period, phase)
    return [key(frame, keys[frame], ease) for frame in sorted(keys)]


def _between(stops, period: int, phase: int):
    """The value at frame 0 of a motion that started `phase` frames before."""
    share = (-phase % period) / period
    for (s0, v0), (s1, v1) in zip(stops, stops[1:]):
        if s0 <= share <= s1:
            t = (share - s0) / (s1 - s0) if s1 > s0 else 0
            if isinstance(v0, tuple):
                return tuple(round(a + (b - a) * t, 2) for a, b in zip(v0, v1))
            return round(v0 + (v1 - v0) * t, 2)
    return stops[0][1]


def rising(period: int, phase: int, start, end, peak_opacity: int, grow=(0.4, 1.3)):
    """A puff (smoke, a bubble) that rises from `start` to `end`, growing and fading out, again
    and again."""
    return {"position": periodic(period, phase, [(0, start), (0.95, end)], "sineOut"),
            "scale": periodic(period, phase, [(0, grow[0]), (0.95, grow[1])]),
            "opacity": periodic(period, phase, [(0, 0), (0.2, peak_opacity), (0.95, 0)])}


def circling(centre, radius: float, phase: int, period: int = LOOP, squash: float = 0.6):
    """A bird circling clockwise over `centre`, turned along its flight (it is drawn facing up)."""
    cx, cy = centre
    steps = 12
    positions, turns = [], []
    for i in range(steps):
        theta = math.pi / 2 - 2 * math.pi * i / steps
        positions.append((i / steps, (round(cx + radius * math.cos(theta), 1),
                                      round(cy + radius * squash * math.sin(theta), 1))))
        turns.append((i / steps, round(180 - math.degrees(theta), 1)))
    return {"position": periodic(period, phase, positions),
            "rotation": _unwrapped(period, phase, turns)}


def _unwrapped(period: int, phase: int, turns):
    """A heading that keeps turning the same way across the loop's seam."""
    keys = []
    for cycle in range(-1, LOOP // period + 1):
        for share, angle in turns + [(1.0, turns[0][1] + 360)]:
            frame = round(cycle * period + share * period + phase)
            if 0 <= frame <= LOOP:
                keys.append((frame, angle + 360 * (cycle + 1)))
    seen = {}
    for frame, angle in keys:
        seen[frame] = angle
    return [key(frame, angle) for frame, angle in sorted(seen.items())]
