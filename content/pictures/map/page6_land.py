"""The land of the sixth map page, a firefly marsh at dusk: the mossy ground, the boardwalk that
is its road, the two sheets of still water and their banks of moss and lily pads. Drawn in page
points (x from -300 to 1100, y from -100 to 4200, y up); the ground, water and banks at half
resolution, shown at twice their size, the boardwalk, which the camera sees up close at the foot of
the screen, at full.

Where things lie (the page's layout places the pictures by the same boxes):
- the lagoon on the lower left, whose channel runs under the boardwalk at y 1333 and off to the
  right ("shui1", its bank "shui1-1");
- the pool on the right of the upper page ("shui2", its bank "shui2-2")."""

import math
import random

from baker.stages.pictures.art import blur
from kit import *
from kit.palette import dark, deep, light, mix
from pictures.map.page6_shape import (CHANNEL, LAGOON, POOL, ROAD, ROAD_BOX, ROAD_TAIL, WATER1_BOX, WATER2_BOX,
                                      channel_width, on_land)
from pictures.map.wild_paths import band, page_rect, sample, smooth, svg_point

HALF = 0.5  # pixels per point of the pictures the page shows at scale 2
LEFT, RIGHT, FOOT, TOP = -300, 1100, -100, 4200

MOSS = ("#5f9a6e", "#3b6e5c", "#284c4a")
MUD = "#5c5a46"
PLANK = "#c08a52"
WATER = ("#6fc7bf", "#2f8f9a", "#1d5f78")
DUSK = "#ffc59a"  # the evening sky in the water


def water_shapes() -> list[str]:
    """The outlines of the water. The channel runs the way that winds it as the lagoon is wound,
    so that where the two overlap they add up and leave no hole."""
    lagoon = smooth(LAGOON, closed=True)
    pool = smooth(POOL, closed=True)
    channel = band(CHANNEL[::-1], lambda s: channel_width(1 - s))
    return [lagoon, channel, pool]


def moss() -> str:
    """The ground: deep moss, paler on its humps, with dark wet hollows and a warm evening light."""
    rng = random.Random(6)
    humps = "".join(el("ellipse", cx=rng.uniform(LEFT, RIGHT), cy=-rng.uniform(FOOT, TOP), rx=rng.uniform(80, 200),
                       ry=rng.uniform(40, 90), fill=MOSS[0], opacity=rng.uniform(0.4, 0.8)) for _ in range(90))
    hollows = "".join(el("ellipse", cx=rng.uniform(LEFT, RIGHT), cy=-rng.uniform(FOOT, TOP), rx=rng.uniform(70, 170),
                         ry=rng.uniform(30, 70), fill=MOSS[2], opacity=rng.uniform(0.4, 0.7)) for _ in range(70))
    evening = "".join(el("ellipse", cx=x, cy=-y, rx=420, ry=300, fill="#ffcf8a", opacity=0.22)
                      for x, y in ((150, 300), (700, 1700), (200, 3000), (650, 3700)))
    return group(page_rect((LEFT, FOOT, RIGHT, TOP), fill=MOSS[1]), group(hollows, filter=blur(20)),
                 group(humps, filter=blur(16)), group(evening, filter=blur(60)))


def banks() -> str:
    """Mud where the water meets the moss."""
    shapes = water_shapes()
    return "".join(group(el("path", d=d, fill=mix(MUD, MOSS[2], 0.4), stroke=mix(MUD, MOSS[2], 0.4), stroke_width=46,
                            stroke_linejoin="round", filter=blur(6)),
                         el("path", d=d, fill=MUD, stroke=MUD, stroke_width=22, stroke_linejoin="round")) for d in shapes)


def tuft(x: float, y: float, size: float, colour: str) -> str:
    blades = "".join(el("path", d=f"M{x + dx:.1f} {-y:.1f}q{dx * 0.4:.1f} {-size * 0.5:.1f} {dx * 0.9:.1f} {-size:.1f}",
                        stroke=colour, stroke_width=2.6, fill="none", stroke_linecap="round")
                     for dx in (-size * 0.4, -size * 0.15, size * 0.1, size * 0.35))
    return group(el("ellipse", cx=x, cy=-y + 2, rx=size * 0.5, ry=size * 0.18, fill=MOSS[2], opacity=0.6), blades)


def mushroom_ring(x: float, y: float, rng: random.Random) -> str:
    """Little glowing toadstools, the marsh's night lights."""
    caps = []
    for _ in range(rng.randint(3, 5)):
        mx, my = x + rng.uniform(-18, 18), y + rng.uniform(-10, 10)
        r = rng.uniform(4.5, 7)
        caps.append(group(el("rect", x=mx - 1.6, y=-my - r * 0.2, width=3.2, height=r * 1.1, fill="#efe6d0"),
                          el("path", d=f"M{mx - r:.1f} {-my:.1f}a{r:.1f} {r * 0.8:.1f} 0 0 1 {2 * r:.1f} 0Z",
                             fill=linear("#c9fff4", "#48d8c8"), stroke="#1f8f8a", stroke_width=1.2)))
    return group(el("circle", cx=x, cy=-y, r=34, fill=radial((0, "#8ff5e6", 0.55), (1, "#8ff5e6", 0))), *caps)


def log(x: float, y: float, length: float, turn: float) -> str:
    bark = "#7a5533"
    return group(soft_shadow(length * 1.1, 22).at(0, 9),
                 el("rect", x=-length / 2, y=-9, width=length, height=18, rx=9,
                    fill=linear(light(bark, 0.25), bark, dark(bark, 0.2)), stroke=deep(bark), stroke_width=2.5),
                 el("ellipse", cx=length / 2, cy=0, rx=6, ry=9, fill="#d9b27a", stroke=deep(bark), stroke_width=2),
                 el("ellipse", cx=-length * 0.1, cy=-9, rx=length * 0.22, ry=4, fill="#6fa84f"),
                 transform=f"translate({x:.1f} {-y:.1f}) rotate({turn:.0f})")


def stone(x: float, y: float, r: float) -> str:
    grey = "#8c92a0"
    return group(el("ellipse", cx=x + 3, cy=-y + 4, rx=r * 1.15, ry=r * 0.5, fill=MOSS[2], opacity=0.7),
                 el("ellipse", cx=x, cy=-y, rx=r, ry=r * 0.7, fill=linear(light(grey, 0.3), grey, dark(grey, 0.2)),
                    stroke=deep(grey), stroke_width=2),
                 el("ellipse", cx=x - r * 0.2, cy=-y - r * 0.45, rx=r * 0.55, ry=r * 0.25, fill="#7fbf5a"))


def puddle(x: float, y: float, r: float) -> str:
    return group(el("ellipse", cx=x, cy=-y, rx=r, ry=r * 0.45, fill=linear(WATER[0], WATER[1]), stroke=MUD, stroke_width=4),
                 el("path", d=f"M{x - r * 0.5:.1f} {-y - 1:.1f}h{r * 0.6:.1f}", stroke=DUSK, stroke_width=3, stroke_linecap="round"))


def flowers(x: float, y: float, rng: random.Random) -> str:
    colour = rng.choice(("#ffffff", "#ffe066", "#f7a1c4", "#c9a8ff"))
    return "".join(el("circle", cx=x + rng.uniform(-14, 14), cy=-y + rng.uniform(-8, 8), r=2.6, fill=colour) for _ in range(5))


def scatter() -> str:
    rng = random.Random(19)
    parts = []
    for _ in range(1600):
        x, y = rng.uniform(LEFT, RIGHT), rng.uniform(FOOT, TOP)
        kind = rng.random()
        if kind < 0.5:
            if on_land(x, y, 4):
                parts.append(tuft(x, y, rng.uniform(12, 22), rng.choice((MOSS[0], "#8fc66a", "#5d9e52"))))
        elif kind < 0.72:
            if on_land(x, y, 8):
                parts.append(flowers(x, y, rng))
        elif kind < 0.77:
            if on_land(x, y, 30):
                parts.append(mushroom_ring(x, y, rng))
        elif kind < 0.785:
            if on_land(x, y, 50):
                parts.append(log(x, y, rng.uniform(60, 100), rng.uniform(-30, 30)))
        elif kind < 0.88:
            if on_land(x, y, 14):
                parts.append(stone(x, y, rng.uniform(7, 14)))
        elif kind < 0.92:
            if on_land(x, y, 30):
                parts.append(puddle(x, y, rng.uniform(20, 36)))
    return "".join(parts)


def ground() -> Art:
    body = group(moss(), banks(), scatter())
    return Art(body, RIGHT - LEFT, TOP - FOOT, left=LEFT, top=-TOP)


def boardwalk() -> Art:
    """The road: a boardwalk of weathered planks on posts, across the moss and over the channel."""
    x0, y0, x1, y1 = ROAD_BOX
    line = sample([(ROAD[0][0] - 30, FOOT)] + ROAD[::6] + [ROAD[-1]] + ROAD_TAIL, 4)
    rng = random.Random(8)
    shadow = el("path", d="M" + "L".join(svg_point(x, y - 8) for x, y in line), fill="none", stroke="#1e3a32",
                stroke_width=96, opacity=0.35, stroke_linecap="round", stroke_linejoin="round", filter=blur(5))
    planks, posts = [], []
    walked = 0.0
    for (ax, ay), (bx, by) in zip(line, line[1:]):
        step = math.hypot(bx - ax, by - ay)
        walked += step
        if walked < 15:
            continue
        walked = 0.0
        turn = math.degrees(math.atan2(-(by - ay), bx - ax))
        shade = mix(PLANK, "#8f6238", rng.uniform(0, 0.6))
        planks.append(el("rect", x=-40, y=-6.5, width=80 + rng.uniform(-4, 4), height=13, rx=3,
                         fill=linear(light(shade, 0.3), shade, x2=1, y2=0), stroke=deep(PLANK, 0.45), stroke_width=2,
                         transform=f"translate({bx:.1f} {-by:.1f}) rotate({turn + 90 + rng.uniform(-3, 3):.1f})"))
        if len(planks) % 6 == 0:
            for side in (-1, 1):
                nx, ny = -(by - ay) / step * 42 * side, (bx - ax) / step * 42 * side
                posts.append(group(el("circle", cx=bx + nx, cy=-(by + ny), r=8, fill=linear("#a4774a", "#6d4a2b"),
                                      stroke="#3e2a18", stroke_width=2),
                                   el("circle", cx=bx + nx - 2, cy=-(by + ny) - 2, r=3, fill="#d9b27a")))
    lanterns = "".join(group(el("circle", cx=x, cy=-y, r=30, fill=radial((0, "#ffe9a0", 0.6), (1, "#ffe9a0", 0))),
                             el("circle", cx=x, cy=-y, r=6, fill="#fff3b0", stroke="#c98a2a", stroke_width=2))
                       for x, y in (p for i, p in enumerate(line) if i % 90 == 45))
    return Art(group(shadow, *planks, *posts, lanterns), x1 - x0, y1 - y0, left=x0, top=-y1)


def water(shapes: list[str], box, seed: int) -> Art:
    """Still evening water: teal, deeper in the middle, with the sky's peach in long glints."""
    x0, y0, x1, y1 = box
    rng = random.Random(seed)
    body = "".join(el("path", d=d, fill=WATER[1]) for d in shapes)
    shallows = "".join(_masked(el("path", d=d, fill="none", stroke=WATER[0], stroke_width=26, opacity=0.8, filter=blur(6)),
                               box, f"s{seed}{i}", [d], [other for other in shapes if other != d]) for i, d in enumerate(shapes))
    deep_parts = group(*(el("path", d=d, fill=WATER[2]) for d in shapes), opacity=0.45, filter=blur(24))
    glints = "".join(el("path", d=f"M{rng.uniform(x0, x1):.0f} {-rng.uniform(y0, y1):.0f}h{rng.uniform(20, 60):.0f}",
                        stroke=rng.choice((DUSK, "#ffffff", "#ffe1c4")), stroke_width=3, stroke_linecap="round", opacity=0.75)
                     for _ in range(70))
    inside = _masked(group(shallows, deep_parts, glints), box, f"w{seed}", shapes)
    return Art(group(body, inside), x1 - x0, y1 - y0, left=x0, top=-y1)


def _masked(content: str, box, name: str, shown: list[str], hidden: list[str] = ()) -> str:
    """The content where it lies over any of the `shown` shapes and none of the `hidden` ones."""
    x0, y0, x1, y1 = box
    white = "".join(el("path", d=d, fill="#ffffff") for d in shown)
    black = "".join(el("path", d=d, fill="#000000") for d in hidden)
    return (f'<mask id="{name}" maskUnits="userSpaceOnUse" x="{x0}" y="{-y1}" width="{x1 - x0}" height="{y1 - y0}">'
            f'{white}{black}</mask><g mask="url(#{name})">{content}</g>')


def _everywhere(box) -> str:
    x0, y0, x1, y1 = box
    return f"M{x0} {-y1}H{x1}V{-y0}H{x0}Z"


def bank(shapes: list[str], box, seed: int) -> Art:
    """The mossy lip over the water's edge, and lily pads with pink flowers out on the water."""
    x0, y0, x1, y1 = box
    rng = random.Random(seed)
    edges = "".join(_masked(group(el("path", d=d, fill="none", stroke=MOSS[0], stroke_width=12, stroke_linejoin="round",
                                       stroke_dasharray="34 10 18 8"),
                                    el("path", d=d, fill="none", stroke="#ffffff", stroke_width=2, opacity=0.35,
                                       transform="translate(0 8)")),
                             box, f"e{seed}{i}", [_everywhere(box)], [other for other in shapes if other != d])
                     for i, d in enumerate(shapes))
    pads = []
    for _ in range(60):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        r = rng.uniform(10, 18)
        leaf = (f"M{x:.1f} {-y:.1f}L{x + r:.1f} {-y - r * 0.25:.1f}"
                f"A{r:.1f} {r * 0.7:.1f} 0 1 0 {x + r * 0.9:.1f} {-y + r * 0.35:.1f}Z")
        pad = group(el("path", d=leaf,
                       fill=linear("#8fd16a", "#3f8f46"), stroke="#2b5f33", stroke_width=1.8),
                    el("circle", cx=x - r * 0.3, cy=-y - r * 0.15, r=r * 0.32, fill="#f7a1c4", stroke="#b8507f", stroke_width=1.4)
                    if rng.random() < 0.35 else "")
        pads.append(pad)
    return Art(group(edges, _masked("".join(pads), box, f"b{seed}", shapes)), x1 - x0, y1 - y0, left=x0, top=-y1)


LOWER, UPPER = water_shapes()[:2], water_shapes()[2:]

picture("CSBs/Map6Recouse/di.png", ground(), scale=HALF)
picture("CSBs/Map6Recouse/6-7.png", boardwalk())
picture("CSBs/Map6Recouse/shui1.png", water(LOWER, WATER1_BOX, 1), scale=HALF)
picture("CSBs/Map6Recouse/shui2.png", water(UPPER, WATER2_BOX, 2), scale=HALF)
picture("CSBs/Map6Recouse/shui1-1.png", bank(LOWER, WATER1_BOX, 3), scale=HALF)
picture("CSBs/Map6Recouse/shui2-2.png", bank(UPPER, WATER2_BOX, 4), scale=HALF)
