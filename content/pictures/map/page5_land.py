"""The land of the fifth map page, a sunny snowfield: the ground, the cobbled road, the river, the
lake and the cascade that feeds it. Drawn in page points (x from -300 to 1100, y from -100 to
4200, y up); the ground and the water at half resolution, shown at twice their size, the road, which
the camera sees up close at the foot of the screen, at full.

Where things lie (the page's layout places the pictures by the same boxes):
- the ground in two halves, below and above y 2050, overlapping a little so that no seam shows;
- the road over the page's road line, from the foot of the page to a round square at its end;
- the river across the lower page, under the bridge where it meets the road at y 1135;
- the lake on the right of the upper page, and the cascade that falls into it from the cliffs."""

import math
import random

from baker.stages.pictures.art import blur
from kit import *
from kit.palette import dark, deep, light, mix
from kit.road import road_line
from pictures.map.wild_paths import band, page_rect, sample, smooth, svg_point

HALF = 0.5  # pixels per point of the pictures the page shows at scale 2
LEFT, RIGHT, FOOT, TOP = -300, 1100, -100, 4200
SEAM = 2050
OVERLAP = 10

SNOW = "#f5faff"
SNOW_SHADE = "#cddff3"
BANK = "#8fb0d3"
FIR = "#2f8f5a"
ICE = "#bfe9fb"
WATER = ("#7fd3f7", "#3aa6e8", "#1f78c8")
STONE = "#e4c99a"

ROAD = [(x, y) for x, y in road_line(5)[::6]] + [road_line(5)[-1]]
BRIDGE_Y = 1135  # where the river passes under the road
RIVER_BOX = (-300, 880, 1100, 1420)
LAKE_BOX = (500, 2580, 1100, 2960)
CASCADE_BOX = (760, 2880, 940, 3240)
ROAD_BOX = (100, -100, 720, 3600)
SQUARE = (384, 3468, 82)  # the round square at the road's end: centre and radius


def road_distance(x: float, y: float) -> float:
    return min(math.hypot(x - rx, y - ry) for rx, ry in ROAD[::4])


# The river: from the left edge across the lower page, under the bridge, out on the right.
def _river_line():
    crossing = min(road_line(5), key=lambda p: abs(p[1] - BRIDGE_Y))
    return sample([(-320, 1290), (-60, 1250), (150, 1200), crossing, (560, 1060), (820, 1010), (1120, 960)])


RIVER = _river_line()


def river_width(share: float) -> float:
    return 58 + 10 * math.sin(share * 9)


LAKE = [(560, 2770), (620, 2650), (760, 2600), (920, 2620), (1060, 2650), (1120, 2770), (1080, 2900),
        (930, 2935), (820, 2890), (700, 2915), (590, 2870)]
CASCADE = sample([(850, 3230), (862, 3140), (838, 3050), (856, 2960), (830, 2880)])


def cascade_width(share: float) -> float:
    return 26 + 12 * share


def snow_base() -> str:
    """The snow, with soft blue hollows and sunny swells, the same all over so the halves meet."""
    rng = random.Random(5)
    hollows = "".join(el("ellipse", cx=rng.uniform(LEFT, RIGHT), cy=-rng.uniform(FOOT, TOP), rx=rng.uniform(90, 220),
                         ry=rng.uniform(40, 90), fill=SNOW_SHADE, opacity=rng.uniform(0.35, 0.7))
                      for _ in range(70))
    swells = "".join(el("ellipse", cx=rng.uniform(LEFT, RIGHT), cy=-rng.uniform(FOOT, TOP), rx=rng.uniform(80, 180),
                        ry=rng.uniform(30, 70), fill="#ffffff", opacity=0.9) for _ in range(60))
    return group(page_rect((LEFT, FOOT, RIGHT, TOP), fill=SNOW), group(hollows, filter=blur(18)),
                 group(swells, filter=blur(14)))


def water_bed(path_d: str, spread: float) -> str:
    """The dip that holds water: a shaded slope, a deep rim and a lip of snow."""
    return group(el("path", d=path_d, fill="none", stroke=SNOW_SHADE, stroke_width=spread * 2.4, **{"stroke-linejoin": "round"}),
                 el("path", d=path_d, fill=BANK, stroke=BANK, stroke_width=spread, **{"stroke-linejoin": "round"}),
                 el("path", d=path_d, fill=deep(BANK, 0.3), stroke=deep(BANK, 0.45), stroke_width=spread * 0.35,
                    **{"stroke-linejoin": "round"}))


def forest_clump(x: float, y: float, size: float, rng: random.Random) -> str:
    """A little fir of the woods: two tiers of boughs under snow, on its blue shadow."""
    X, Y = x, -y
    h = size * 2.1
    tiers = []
    for top, bottom, half in ((1.0, 0.45, 0.42), (0.68, 0.12, 0.6)):
        yt, yb, hw = Y - h * top, Y - h * bottom, size * half
        tiers.append(el("path", d=f"M{X:.1f} {yt:.1f}L{X + hw:.1f} {yb:.1f}Q{X:.1f} {yb + h * 0.06:.1f} {X - hw:.1f} {yb:.1f}Z",
                        fill=linear(light(FIR, 0.2), FIR, dark(FIR, 0.3), x2=1, y2=0.5), stroke=deep(FIR), stroke_width=2.5,
                        stroke_linejoin="round"))
        tiers.append(el("path", d=f"M{X:.1f} {yt:.1f}L{X + hw * 0.5:.1f} {yt + (yb - yt) * 0.5:.1f}"
                                  f"Q{X:.1f} {yt + (yb - yt) * 0.62:.1f} {X - hw * 0.5:.1f} {yt + (yb - yt) * 0.5:.1f}Z",
                        fill="#ffffff", opacity=0.95))
    shade = rng.uniform(0.7, 0.95)
    return group(el("ellipse", cx=X + size * 0.3, cy=Y, rx=size * 0.75, ry=size * 0.22, fill=SNOW_SHADE, opacity=shade),
                 el("rect", x=X - size * 0.08, y=Y - h * 0.14, width=size * 0.16, height=h * 0.14, fill="#7a4f2a"), *tiers)


def clear_of_everything(x: float, y: float, room: float) -> bool:
    """Whether something `room` points about its middle lies off the road's banks and the water."""
    if road_distance(x, y) < room * 0.8 + 58:
        return False
    if min(math.hypot(x - rx, y - ry) for rx, ry in RIVER[::3]) < room + 75:
        return False
    lx0, ly0, lx1, ly1 = LAKE_BOX
    if lx0 - room < x < lx1 + room and ly0 - room < y < ly1 + room:
        return False
    cx0, cy0, cx1, cy1 = CASCADE_BOX
    return not (cx0 - room < x < cx1 + room and cy0 - room < y < cy1 + room + 120)


def forests() -> str:
    """Woods along both sides of the page, thick beyond its edges and thinning towards the road."""
    rng = random.Random(11)
    clumps = []
    for _ in range(190):
        side = rng.random()
        cx = rng.uniform(LEFT, 30) if side < 0.34 else rng.uniform(770, RIGHT) if side < 0.68 else rng.uniform(30, 770)
        cy = rng.uniform(FOOT, TOP)
        for _ in range(rng.randint(5, 12)):
            x, y = cx + rng.gauss(0, 55), cy + rng.gauss(0, 45)
            size = rng.uniform(24, 42)
            if clear_of_everything(x, y + size, size * 1.1):
                clumps.append((y, x, size))
    clumps.sort(reverse=True)  # the far ones first
    return "".join(forest_clump(x, y, size, rng) for y, x, size in clumps)


def drifts() -> str:
    """Wind-shaped drifts: long swells of bright snow with a blue shade on their lee side, and
    sprigs of holly and heather where the snow is thin."""
    rng = random.Random(29)
    parts = []
    for _ in range(260):
        x, y = rng.uniform(LEFT, RIGHT), rng.uniform(FOOT, TOP)
        w = rng.uniform(60, 150)
        if not clear_of_everything(x, y, w * 0.3):
            continue
        h = w * rng.uniform(0.16, 0.26)
        crest = f"M{x - w:.1f} {-y:.1f}Q{x - w * 0.3:.1f} {-y - h * 2:.1f} {x + w * 0.2:.1f} {-y - h * 0.6:.1f}T{x + w:.1f} {-y:.1f}Z"
        parts.append(group(el("path", d=crest, fill=SNOW_SHADE, transform="translate(4 7)", opacity=0.9),
                           el("path", d=crest, fill=linear("#ffffff", "#eef5fd")),
                           el("path", d=f"M{x - w * 0.8:.1f} {-y - h * 0.3:.1f}"
                                        f"Q{x - w * 0.3:.1f} {-y - h * 1.6:.1f} {x + w * 0.1:.1f} {-y - h * 0.7:.1f}",
                              stroke="#ffffff", stroke_width=3, fill="none", stroke_linecap="round")))
    for _ in range(140):
        x, y = rng.uniform(LEFT, RIGHT), rng.uniform(FOOT, TOP)
        if not clear_of_everything(x, y, 14):
            continue
        leaves = "".join(el("ellipse", cx=x + dx, cy=-y + dy, rx=6, ry=3, fill=FIR, transform=f"rotate({a} {x + dx:.1f} {-y + dy:.1f})")
                         for dx, dy, a in ((-6, 0, -30), (5, -2, 25), (0, -6, -80)))
        berries = "".join(el("circle", cx=x + dx, cy=-y + dy, r=2.6, fill="#e8263f") for dx, dy in ((-1, -1), (2, 1), (1, -3)))
        heather = el("ellipse", cx=x + 16, cy=-y + 4, rx=9, ry=4, fill="#b48ad8", opacity=0.75)
        parts.append(group(el("ellipse", cx=x, cy=-y + 3, rx=14, ry=5, fill=SNOW_SHADE), leaves, berries,
                           heather if rng.random() < 0.5 else ""))
    return "".join(parts)


def snowy_bush(x: float, y: float, r: float) -> str:
    """A low evergreen bush under a cushion of snow, as seen over the page."""
    blobs = ((-0.8, 0, 0.8), (0.7, 0.05, 0.75), (0, -0.45, 0.9))
    leaves = "".join(el("circle", cx=x + dx * r, cy=-y + dy * r, r=s * r, fill=linear(light(FIR, 0.25), FIR, dark(FIR, 0.25)),
                        stroke=deep(FIR), stroke_width=2) for dx, dy, s in blobs)
    snow = "".join(el("ellipse", cx=x + dx * r - r * 0.1, cy=-y + (dy - s * 0.45) * r, rx=s * r * 0.75, ry=s * r * 0.42,
                      fill="#ffffff") for dx, dy, s in blobs)
    return group(el("ellipse", cx=x + r * 0.4, cy=-y + r * 0.6, rx=r * 1.9, ry=r * 0.6, fill=SNOW_SHADE), leaves, snow)


def details() -> str:
    """What lies on the snow: pebbles, dry grass, hare tracks, frozen puddles and glints."""
    rng = random.Random(17)
    parts = []
    for _ in range(700):
        x, y = rng.uniform(LEFT, RIGHT), rng.uniform(FOOT, TOP)
        if not clear_of_everything(x, y, 6):
            continue
        kind = rng.random()
        if kind < 0.22:
            r = rng.uniform(6, 11)
            parts.append(group(el("ellipse", cx=x + 2, cy=-y + 3, rx=r * 1.2, ry=r * 0.55, fill=SNOW_SHADE),
                               el("ellipse", cx=x, cy=-y, rx=r, ry=r * 0.7, fill=linear("#c2c7d6", "#8d93a8"),
                                  stroke="#5f6480", stroke_width=1.5),
                               el("ellipse", cx=x - r * 0.2, cy=-y - r * 0.45, rx=r * 0.7, ry=r * 0.3, fill="#ffffff")))
        elif kind < 0.45:
            blades = "".join(el("path", d=f"M{x + dx:.1f} {-y:.1f}q{dx * 0.3:.1f} -7 {dx * 0.6 + rng.uniform(-2, 2):.1f} -14",
                                stroke="#b59a5e", stroke_width=2, fill="none", stroke_linecap="round")
                             for dx in (-5, -2, 1, 4, 6))
            parts.append(blades)
        elif kind < 0.58:
            dx = rng.uniform(-1, 1)
            prints = "".join(el("ellipse", cx=x + i * 16 * dx, cy=-(y + i * 18), rx=3, ry=4.5, fill=SNOW_SHADE)
                             for i in range(5))
            parts.append(prints)
        elif kind < 0.64:
            r = rng.uniform(10, 16)
            if clear_of_everything(x, y, r * 2):
                parts.append(snowy_bush(x, y, r))
        elif kind < 0.72:
            rx = rng.uniform(22, 40)
            parts.append(group(el("ellipse", cx=x, cy=-y, rx=rx, ry=rx * 0.45, fill=linear("#e3f7ff", ICE),
                                  stroke="#9fcbe6", stroke_width=2),
                               el("path", d=f"M{x - rx * 0.5:.1f} {-y - 2:.1f}l{rx * 0.4:.1f} -{rx * 0.12:.1f}",
                                  stroke="#ffffff", stroke_width=3, stroke_linecap="round")))
        else:
            parts.append(el("circle", cx=x, cy=-y, r=rng.uniform(1.6, 3), fill="#ffffff"))
    return "".join(parts)


def ground() -> str:
    lake = smooth(LAKE, closed=True)
    return group(snow_base(),
                 water_bed(band(RIVER, river_width), 26),
                 water_bed(lake, 30),
                 water_bed(band(CASCADE, cascade_width), 20),
                 drifts(), forests(), details())


def ground_half(lower: bool) -> Art:
    body = ground()
    y0, y1 = (FOOT, SEAM + OVERLAP) if lower else (SEAM - OVERLAP, TOP)
    return Art(body, RIGHT - LEFT, y1 - y0, left=LEFT, top=-y1)


def road() -> Art:
    """The road: cobbles of warm stone between banks of swept snow, with a round square at the end."""
    x0, y0, x1, y1 = ROAD_BOX
    line = [(ROAD[0][0], FOOT)] + ROAD
    d = "M" + "L".join(svg_point(*p) for p in line)
    cx, cy, r = SQUARE
    joins = {"stroke-linejoin": "round", "stroke-linecap": "round"}
    square = lambda grow, **paint: el("circle", cx=cx, cy=-cy, r=r + grow, **paint)
    banks = group(el("path", d=d, fill="none", stroke=SNOW_SHADE, stroke_width=112, transform="translate(0 7)", **joins),
                  square(28, fill=SNOW_SHADE, transform="translate(0 7)"),
                  el("path", d=d, fill="none", stroke="#ffffff", stroke_width=104, **joins), square(24, fill="#ffffff"))
    bed = group(el("path", d=d, fill="none", stroke=deep(STONE, 0.35), stroke_width=84, **joins),
                square(6, fill=deep(STONE, 0.35)),
                el("path", d=d, fill="none", stroke=STONE, stroke_width=76, **joins), square(0, fill=STONE),
                el("path", d=d, fill="none", stroke=light(STONE, 0.35), stroke_width=34, opacity=0.7, **joins))
    rng = random.Random(3)
    stones = []
    fine = sample(line, 6)
    walked = 0.0
    for (ax, ay), (bx, by) in zip(fine, fine[1:]):
        step = math.hypot(bx - ax, by - ay)
        walked += step
        if walked < 19:
            continue
        walked = 0.0
        nx, ny = -(by - ay) / (step or 1), (bx - ax) / (step or 1)
        for across in (-24, 0, 24):
            sx = bx + nx * (across + rng.uniform(-4, 4))
            sy = by + ny * (across + rng.uniform(-4, 4))
            stones.append(el("ellipse", cx=sx, cy=-sy, rx=rng.uniform(8, 11), ry=rng.uniform(5.5, 7.5),
                             fill=mix(STONE, "#c9a673", rng.uniform(0.2, 0.7)), stroke=deep(STONE, 0.25), stroke_width=1.4))
    for ring in (30, 58):
        for i in range(int(2 * math.pi * ring / 20)):
            a = i * 20 / ring
            stones.append(el("ellipse", cx=cx + ring * math.cos(a), cy=-(cy + ring * math.sin(a)), rx=9, ry=6.5,
                             fill=mix(STONE, "#c9a673", rng.uniform(0.2, 0.7)), stroke=deep(STONE, 0.25), stroke_width=1.4,
                             transform=f"rotate({-math.degrees(a) + 90:.0f} {cx + ring * math.cos(a):.1f} {-(cy + ring * math.sin(a)):.1f})"))
    flakes = "".join(el("ellipse", cx=x + rng.uniform(-30, 30), cy=-(y + rng.uniform(-10, 10)), rx=rng.uniform(5, 12),
                        ry=rng.uniform(3, 6), fill="#ffffff", opacity=0.85) for x, y in fine[::40])
    return Art(group(banks, bed, *stones, flakes), x1 - x0, y1 - y0, left=x0, top=-y1)


def water(shape_d: str, box, glints) -> Art:
    """Water in its bed: deep in the middle, bright at the edges, glints on the surface."""
    x0, y0, x1, y1 = box
    body = group(el("path", d=shape_d, fill=WATER[0]),
                 el("path", d=shape_d, fill=WATER[1], stroke=WATER[0], stroke_width=0, transform="translate(0 3)",
                    opacity=0.9),
                 el("path", d=shape_d, fill="none", stroke="#e9fbff", stroke_width=5, opacity=0.85),
                 glints)
    return Art(body, x1 - x0, y1 - y0, left=x0, top=-y1)


def river() -> Art:
    shape = band(RIVER, river_width)
    deep_line = band(RIVER, lambda s: river_width(s) * 0.45)
    rng = random.Random(23)
    glints = "".join(el("path", d=f"M{x - 14:.1f} {-y + rng.uniform(-20, 20):.1f}h{rng.uniform(14, 30):.1f}",
                        stroke="#ffffff", stroke_width=3, stroke_linecap="round", opacity=0.7) for x, y in RIVER[::9])
    floes = "".join(group(el("ellipse", cx=x, cy=-y, rx=18, ry=9, fill="#f3fbff", stroke="#a8d8f0", stroke_width=2),
                          el("ellipse", cx=x - 4, cy=-y - 2, rx=9, ry=3, fill="#ffffff"))
                    for x, y in RIVER[20::37])
    return water(shape, RIVER_BOX, group(el("path", d=deep_line, fill=WATER[2], opacity=0.55, filter=blur(8)), glints, floes))


def lake() -> Art:
    shape = smooth(LAKE, closed=True)
    middle = el("ellipse", cx=840, cy=-2770, rx=200, ry=90, fill=WATER[2], opacity=0.6, filter=blur(30))
    # A shelf of ice along the shore, broken into floes where the water shows through.
    ice = group(el("path", d=shape, fill="none", stroke="#a8d8f0", stroke_width=30, stroke_dasharray="95 28 45 20 150 34 70 24",
                   stroke_linecap="round", transform="translate(2 4)"),
                el("path", d=shape, fill="none", stroke="#f4fcff", stroke_width=28, stroke_dasharray="95 28 45 20 150 34 70 24",
                   stroke_linecap="round"),
                el("path", d=shape, fill="none", stroke="#ffffff", stroke_width=6, stroke_dasharray="40 80 25 120",
                   stroke_linecap="round", transform="translate(-3 -3)"))
    glints = "".join(el("path", d=f"M{x:.0f} {-y:.0f}h{w:.0f}", stroke="#ffffff", stroke_width=3, stroke_linecap="round",
                        opacity=0.75) for x, y, w in ((660, 2790, 40), (760, 2720, 60), (900, 2690, 30), (950, 2820, 50),
                                                       (700, 2850, 26), (1000, 2760, 36)))
    return water(shape, LAKE_BOX, group(middle, ice, glints))


def cascade() -> Art:
    shape = band(CASCADE, cascade_width)
    foam = "".join(el("ellipse", cx=x, cy=-y, rx=cascade_width(i / len(CASCADE)) * 1.05, ry=7, fill="#ffffff", opacity=0.85)
                   for i, (x, y) in enumerate(CASCADE) if i % 14 == 7)
    streaks = "".join(el("path", d=f"M{x + dx:.1f} {-y - 16:.1f}v30", stroke="#e9fbff", stroke_width=3, stroke_linecap="round",
                         opacity=0.8) for x, y in CASCADE[3::10] for dx in (-10, 6))
    return water(shape, CASCADE_BOX, group(foam, streaks, el("ellipse", cx=830, cy=-2892, rx=44, ry=16, fill="#ffffff",
                                                             opacity=0.9, filter=blur(3))))


picture("CSBs/Map5Recouse/map5.png", ground_half(lower=True), scale=HALF)
picture("CSBs/Map5Recouse/map5-1.png", ground_half(lower=False), scale=HALF)
picture("CSBs/Map5Recouse/map5-2.png", road())
picture("CSBs/Map5Recouse/map5-1-0.png", river(), scale=HALF)
picture("CSBs/Map5Recouse/map5-2-0.png", lake(), scale=HALF)
picture("CSBs/Map5Recouse/5-1-0-0.png", cascade(), scale=HALF)
