"""The coral coast, the world map's fourth page: a beach with its lighthouse and pier at the foot
of the page, then the sea floor seen through clear water, with light playing on the sand, a pale
sand trail, coral reefs, sea fans, kelp, a giant clam, a sunken ship, starfish, shells, schools
of fish and rising bubbles.

The sea floor and the beach are drawn at half size (they are shown at twice); the trail and what
stands on the sea floor at their shown size."""

import math
import random

from kit import *
from baker.stages.pictures.art import blur
from kit.palette import dark, deep, light
from pictures.map.page1_4_parts import (GROUND, blotches, crown, dots, page_art, pt, puff_cloud, road_piece, rock,
                                        shadow, standing, tufts)
from pictures.map.page4_plan import BEACH_HEIGHT, BEACH_WIDTH, DIR, ROAD_SPLIT, ROAD_TOP, ROAD_WIDTH

SEA = "#5cc9d6"
SAND = ("#fbeac4", "#e2c58c")
CORAL = "#ff7a6b"
PINK = "#ff8fc0"
PURPLE = "#a66be0"
KELP = "#4a9f5a"


def caustics(seed: int, count: int, box=GROUND) -> str:
    """The net of light that the waves throw on the sea floor: wobbly rings, soft and pale."""
    rand = random.Random(seed)
    x0, y0, x1, y1 = box
    rings = []
    for _ in range(count):
        x, y = pt(rand.uniform(x0, x1), rand.uniform(y0, y1))
        r = rand.uniform(14, 34)
        k = [rand.uniform(0.75, 1.25) for _ in range(4)]
        rings.append(el("path", d=f"M{x - r * k[0]:.0f} {y:.0f}Q{x - r:.0f} {y - r * k[1]:.0f} {x:.0f} {y - r * k[1]:.0f}"
                                  f"Q{x + r:.0f} {y - r:.0f} {x + r * k[2]:.0f} {y:.0f}Q{x + r:.0f} {y + r * k[3]:.0f} {x:.0f}"
                                  f" {y + r * k[3]:.0f}Q{x - r:.0f} {y + r:.0f} {x - r * k[0]:.0f} {y:.0f}Z",
                        fill="none", stroke="#ffffff", stroke_width=rand.uniform(2, 4), opacity=0.22))
    return group(*rings, filter=blur(1.5))


def sea_floor() -> Art:
    """The sandy floor of a clear, sunlit sea, from edge to edge of what the camera can see."""
    x0, y0, x1, y1 = GROUND
    body = group(
        el("rect", x=x0, y=-y1, width=x1 - x0, height=y1 - y0,
           fill=linear(("0", "#3fb0cf"), ("0.55", SEA), ("0.9", "#86dcd6"), ("1", "#b6ead8"))),
        blotches(41, 60, ("#8fe0d6", "#a5e8da", "#7ad6d4"), size=(140, 360), opacity=0.55),
        blotches(42, 45, ("#35a3c6", "#3aa9c8", "#2f98bd"), size=(120, 300), opacity=0.45),
        blotches(43, 30, ("#c8f2e2",), size=(60, 150), opacity=0.4, softness=25),
        caustics(44, 1100),
        dots(45, 420, ("#e9f8f2", "#bfe9e0", "#f7e6c8"), r=(2.5, 4.5)),
        dots(46, 160, ("#ffb0a0", "#ffd1e0", "#fff2c0"), r=(3, 5)),
        tufts(47, 500, ("#3f9f7a", "#4aae84", "#338f6e"), size=(12, 22)),
        # under the beach's foot, where the page starts, the ground is dry sand too
        el("rect", x=x0, y=-200, width=x1 - x0, height=200 - y0, fill="#fbeec8"))
    return page_art(body, *GROUND)


def beach() -> Art:
    """The beach at the foot of the page: dry sand with shells and grass, wet sand, the surf, and
    shallow water that fades into the sea floor above it."""
    w, h = BEACH_WIDTH, BEACH_HEIGHT
    x0, x1 = 400 - w / 2, 400 + w / 2

    def shore(y: float, amp: float, seed: int) -> str:
        rand = random.Random(seed)
        pts = [(x0 - 20 + i * 70, y + amp * math.sin(i * 0.9 + rand.uniform(-0.3, 0.3))) for i in range(23)]
        d = f"M{pts[0][0]:.0f} {-pts[0][1]:.0f}"
        for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
            d += f"Q{xa:.0f} {-ya:.0f} {(xa + xb) / 2:.0f} {-(ya + yb) / 2:.0f}"
        return d
    water = el("rect", x=x0, y=-h, width=w, height=h - 300,
               fill=linear(("0", "#7fe3e0", 0), ("0.45", "#86e6df", 0.6), ("1", "#a4efe2", 0.95)))
    wet = el("path", d=shore(420, 18, 1) + f"V0H{x0 - 20}Z", fill=linear("#ecd39a", "#f3dca8"))
    dry = el("path", d=shore(360, 14, 2) + f"V0H{x0 - 20}Z", fill=linear("#f8e6b4", "#fbeec8"))
    rim = el("path", d=shore(360, 14, 2), fill="none", stroke=deep("#f8e6b4", 0.25), stroke_width=4)
    foam = group(el("path", d=shore(430, 18, 1), fill="none", stroke="#ffffff", stroke_width=16, opacity=0.9,
                    stroke_linecap="round"),
                 el("path", d=shore(462, 22, 3), fill="none", stroke="#ffffff", stroke_width=7, opacity=0.6,
                    stroke_linecap="round"),
                 el("path", d=shore(510, 20, 4), fill="none", stroke="#ffffff", stroke_width=4, opacity=0.35,
                    stroke_linecap="round"))
    sand_box = (x0 + 20, 20, x1 - 20, 330)
    ripples = group(*(el("path", d=f"M{x - 22:.0f} {-y:.0f}q22 -7 44 0", fill="none", stroke="#e2c58c",
                         stroke_width=3, opacity=0.7, stroke_linecap="round")
                      for x, y in _spots(5, 90, sand_box)))
    shells = group(*(_shell(x, y, c) for (x, y), c in zip(_spots(6, 26, sand_box),
                                                           ["#ffb7a8", "#fff0e0", "#ffd1e4", "#f7c27a"] * 7)))
    stars = group(*(el("path", d=_star_d(x, -y, 11), fill=c, stroke=deep(c), stroke_width=2)
                    for (x, y), c in zip(_spots(7, 9, sand_box), ["#ff8a5a", "#ff6f8a", "#ffb03a"] * 3)))
    grass = tufts(8, 90, ("#7cbf4a", "#68ad3c", "#8fcf5a"), box=(x0, 0, x0 + 300, 200), size=(16, 28)) + \
        tufts(9, 90, ("#7cbf4a", "#68ad3c", "#8fcf5a"), box=(x1 - 300, 0, x1, 200), size=(16, 28))
    return Art(group(water, wet, dry, rim, foam, ripples, shells, stars, grass), w, h, left=x0, top=-h)


def _spots(seed: int, count: int, box):
    rand = random.Random(seed)
    return [(rand.uniform(box[0], box[2]), rand.uniform(box[1], box[3])) for _ in range(count)]


def _shell(x: float, y: float, colour: str) -> str:
    sx, sy = pt(x, y)
    return group(el("path", d=f"M{sx - 7:.0f} {sy:.0f}Q{sx:.0f} {sy - 14:.0f} {sx + 7:.0f} {sy:.0f}Z", fill=colour,
                    stroke=deep(colour), stroke_width=1.5),
                 el("path", d=f"M{sx:.0f} {sy:.0f}V{sy - 9:.0f}", stroke=deep(colour), stroke_width=1))


def _star_d(x: float, y: float, r: float) -> str:
    corners = []
    for i in range(10):
        radius = r if i % 2 == 0 else r * 0.45
        a = math.pi * i / 5 - math.pi / 2
        corners.append(f"{x + radius * math.cos(a):.1f} {y + radius * math.sin(a):.1f}")
    return "M" + "L".join(corners) + "Z"


def starfish(colour: str, size: float) -> Art:
    r = size / 2
    body = group(el("path", d=_star_d(0, 0, r), fill=linear(light(colour, 0.3), colour, dark(colour, 0.15)),
                    stroke=deep(colour), stroke_width=3, stroke_linejoin="round"),
                 *(el("circle", cx=round(math.cos(math.pi * i / 2.5 - math.pi / 2) * r * k, 1),
                      cy=round(math.sin(math.pi * i / 2.5 - math.pi / 2) * r * k, 1), r=1.8, fill=light(colour, 0.6))
                   for i in range(5) for k in (0.3, 0.55)))
    return Art(body, size + 8, size + 8)


def coral_bed() -> Art:
    """A flat reef seen from above: polyps opened like flowers, brain corals, tube sponges, sand between."""
    rand = random.Random(51)
    parts = [el("ellipse", rx=118, ry=68, fill="#2f98bd", opacity=0.3, filter=blur(6))]
    for _ in range(34):
        x, y = rand.uniform(-100, 100), rand.uniform(-55, 55)
        if (x / 110) ** 2 + (y / 62) ** 2 > 1:
            continue
        c = rand.choice((CORAL, PINK, "#ffb03a", PURPLE, "#ffd2a0", "#ff6f8a"))
        r = rand.uniform(9, 18)
        kind = rand.choice(("polyp", "brain", "tube"))
        paint = linear(light(c, 0.35), c, dark(c, 0.1))
        if kind == "polyp":
            lobes = "".join(el("circle", cx=round(x + math.cos(a) * r * 0.7, 1), cy=round(y + math.sin(a) * r * 0.7, 1),
                               r=round(r * 0.45, 1), fill=paint, stroke=deep(c), stroke_width=2)
                            for a in (k * math.tau / 6 for k in range(6)))
            parts.append(lobes + el("circle", cx=round(x), cy=round(y), r=round(r * 0.4, 1), fill="#fff3a8",
                                    stroke=deep(c), stroke_width=1.5))
        elif kind == "brain":
            parts.append(el("circle", cx=round(x), cy=round(y), r=round(r, 1), fill=paint, stroke=deep(c), stroke_width=2.5))
            parts.append(el("path", d=f"M{x - r * 0.6:.0f} {y:.0f}q{r * 0.3:.1f} {-r * 0.5:.1f} {r * 0.6:.1f} 0t{r * 0.6:.1f} 0"
                                      f"M{x - r * 0.4:.0f} {y - r * 0.45:.0f}q{r * 0.4:.1f} {-r * 0.3:.1f} {r * 0.8:.1f} 0",
                            fill="none", stroke=dark(c, 0.25), stroke_width=2))
        else:
            parts.append(el("circle", cx=round(x), cy=round(y), r=round(r * 0.8, 1), fill=paint, stroke=deep(c),
                            stroke_width=2.5))
            parts.append(el("circle", cx=round(x), cy=round(y), r=round(r * 0.38, 1), fill=dark(c, 0.45)))
    return Art(group(*parts), 250, 150)


def sea_grass() -> Art:
    """A flat meadow of sea grass, long blades leaning with the current."""
    rand = random.Random(52)
    blades = [el("ellipse", rx=96, ry=52, fill="#2f8f6e", opacity=0.35, filter=blur(6))]
    for _ in range(70):
        x, y = rand.uniform(-90, 90), rand.uniform(-45, 45)
        if (x / 95) ** 2 + (y / 50) ** 2 > 1:
            continue
        s = rand.uniform(16, 30)
        c = rand.choice(("#3fae7a", "#4cbf86", "#2f9a6a", "#6ccf8e"))
        blades.append(el("path", d=f"M{x:.0f} {y:.0f}q{s * 0.2:.1f} {-s * 0.6:.1f} {s * 0.55:.1f} {-s:.1f}"
                                   f"q{-s * 0.15:.1f} {s * 0.55:.1f} {-s * 0.35:.1f} {s:.1f}Z", fill=c))
    return Art(group(*blades), 210, 130)


def shells() -> Art:
    rand = random.Random(53)
    parts = []
    for i in range(7):
        x, y = rand.uniform(-40, 40), rand.uniform(-22, 22)
        c = rand.choice(("#ffb7a8", "#fff0e0", "#ffd1e4", "#f7c27a"))
        s = rand.uniform(0.9, 1.5)
        parts.append(group(el("path", d="M-10 4Q0 -16 10 4Q0 8 -10 4Z", fill=linear(light(c, 0.4), c), stroke=deep(c),
                                 stroke_width=2),
                           el("path", d="M0 6V-8M-5 5L-3 -6M5 5L3 -6", stroke=deep(c), stroke_width=1.2),
                           transform=f"translate({x:.0f} {y:.0f}) rotate({rand.uniform(-40, 40):.0f}) scale({s:.2f})"))
    return Art(group(*parts), 110, 70)


# ---- standing things -------------------------------------------------------------------------------

def lighthouse() -> Art:
    """A striped lighthouse on its rock, its lamp lit."""
    red, white, rockc = "#e8434a", "#fff6ea", "#9a93a0"
    tower = "M-34 -40L-22 -270H22L34 -40Z"
    stripes = "".join(el("path", d=f"M{-34 + k * 0.052:.1f} {-40 - k}L{-34 + (k + 46) * 0.052:.1f} {-86 - k}"
                                   f"H{34 - (k + 46) * 0.052:.1f}L{34 - k * 0.052:.1f} {-40 - k}Z", fill=red)
                      for k in (0, 92, 184))
    body = group(
        shadow(190),
        el("circle", cx=0, cy=-300, r=70, fill=radial((0, "#fff6c0", 0.8), (1, "#fff6c0", 0))),
        el("path", d="M-86 0Q-80 -44 -40 -52H44Q86 -40 90 0Q0 12 -86 0Z",
           fill=linear(light(rockc, 0.3), rockc, dark(rockc, 0.2)), stroke=deep(rockc), stroke_width=4,
           stroke_linejoin="round"),
        el("path", d=tower, fill=linear(light(white, 0.3), white, dark(white, 0.1), x2=1, y2=0)), stripes,
        el("path", d=tower, fill="none", stroke=deep(red), stroke_width=4, stroke_linejoin="round"),
        el("rect", x=-30, y=-278, width=60, height=10, rx=3, fill="#5b4a6e", stroke=deep("#5b4a6e"), stroke_width=3),
        el("rect", x=-18, y=-312, width=36, height=34, rx=4, fill=radial((0, "#ffffff"), (1, "#ffd24a")),
           stroke=deep("#ffd24a"), stroke_width=3),
        el("path", d="M-24 -312Q0 -342 24 -312Z", fill=linear(light(red, 0.3), red), stroke=deep(red), stroke_width=4,
           stroke_linejoin="round"),
        el("path", d="M-8 -40V-72A8 8 0 0 1 8 -72V-40Z", fill="#7a4a24", stroke=deep("#7a4a24"), stroke_width=2.5),
        el("rect", x=-7, y=-170, width=14, height=20, rx=7, fill="#9ad7f0", stroke="#5b4a6e", stroke_width=2.5))
    return standing(body, 200, 345)


def wreck() -> Art:
    """A little sunken ship resting on the sand, its broken mast still up, weed on its hull."""
    wood = "#a0683a"
    body = group(
        shadow(300),
        el("path", d="M-8 -80V-238", stroke=deep(wood), stroke_width=14, stroke_linecap="round"),
        el("path", d="M-8 -80V-238", stroke=linear(light(wood, 0.3), wood, x2=1, y2=0), stroke_width=9,
           stroke_linecap="round"),
        el("path", d="M-8 -220L62 -196L-8 -168Z", fill="#f3ead6", stroke=deep("#f3ead6", 0.4), stroke_width=3,
           opacity=0.9),
        el("path", d="M-130 -90Q-120 -20 -60 0H90Q136 -30 140 -100Q80 -80 0 -84Q-70 -84 -130 -90Z",
           fill=linear(light(wood, 0.25), wood, dark(wood, 0.2)), stroke=deep(wood), stroke_width=5,
           stroke_linejoin="round"),
        *(el("path", d=f"M-124 {y}Q0 {y + 8} 136 {y - 6}", fill="none", stroke=dark(wood, 0.25), stroke_width=3)
          for y in (-64, -40, -18)),
        *(el("circle", cx=x, cy=-56, r=9, fill="#2f5f78", stroke=deep(wood), stroke_width=3) for x in (-70, -20, 30)),
        el("path", d="M60 -96L84 -50L104 -98Z", fill="#2b1d3d", opacity=0.55),
        *(el("path", d=f"M{x} 0Q{x - 10} -30 {x + 4} -60", fill="none", stroke=KELP, stroke_width=6,
             stroke_linecap="round") for x in (-96, -40, 80, 116)))
    return standing(body, 300, 250)


def clam() -> Art:
    """A giant clam, open, with its pearl."""
    shell = "#c99be8"
    ribs = "".join(el("path", d=f"M0 -6L{x} -60", stroke=dark(shell, 0.2), stroke_width=2.5, opacity=0.7)
                   for x in (-60, -36, -12, 12, 36, 60))
    body = group(
        shadow(170),
        el("path", d="M-70 -10Q-60 -92 0 -96Q60 -92 70 -10Q0 -30 -70 -10Z",
           fill=linear(light(shell, 0.35), shell, dark(shell, 0.15)), stroke=deep(shell), stroke_width=4,
           stroke_linejoin="round"), ribs,
        el("ellipse", cx=0, cy=-14, rx=58, ry=16, fill="#ffd6e6", stroke=deep(shell), stroke_width=3),
        el("circle", cx=0, cy=-22, r=15, fill=radial((0.3, "#ffffff"), (1, "#e6e0f0"), fx=0.35, fy=0.3),
           stroke="#a89ac0", stroke_width=2.5),
        el("path", d="M-72 -8Q0 14 72 -8Q60 6 0 8Q-60 6 -72 -8Z", fill=linear(light(shell, 0.2), dark(shell, 0.1)),
           stroke=deep(shell), stroke_width=4))
    return standing(body, 170, 100)


def brain_coral() -> Art:
    c = "#ffa45a"
    swirls = "".join(el("path", d=f"M{x - 20} {y}q10 -12 20 0t20 0", fill="none", stroke=dark(c, 0.2), stroke_width=3,
                        stroke_linecap="round") for x, y in ((-22, -50), (10, -62), (-8, -34), (26, -40)))
    body = group(shadow(150),
                 el("path", d="M-62 0Q-70 -84 0 -88Q70 -84 62 0Q0 10 -62 0Z",
                    fill=linear(light(c, 0.35), c, dark(c, 0.15)), stroke=deep(c), stroke_width=4), swirls,
                 el("ellipse", cx=-24, cy=-66, rx=18, ry=8, fill="#ffffff", opacity=0.35))
    return standing(body, 150, 90)


def branch_coral() -> Art:
    """Antler coral: round-tipped branches."""
    c = CORAL
    d = ("M0 0V-50M0 -50L-30 -90M-30 -90L-44 -124M-30 -90L-14 -126M0 -50L32 -86M32 -86L24 -128M32 -86L56 -116"
         "M0 -70L4 -110")
    tips = [(-44, -124), (-14, -126), (24, -128), (56, -116), (4, -110)]
    body = group(shadow(130),
                 el("path", d=d, fill="none", stroke=deep(c), stroke_width=20, stroke_linecap="round",
                    stroke_linejoin="round"),
                 el("path", d=d, fill="none", stroke=c, stroke_width=13, stroke_linecap="round", stroke_linejoin="round"),
                 el("path", d=d, fill="none", stroke=light(c, 0.4), stroke_width=4, stroke_linecap="round",
                    transform="translate(-3 -2)", opacity=0.8),
                 *(el("circle", cx=x, cy=y, r=5, fill=light(c, 0.6)) for x, y in tips))
    return standing(body, 150, 140)


def kelp() -> Art:
    """Tall fronds of kelp with air bladders."""
    parts = [shadow(100)]
    for x, h, bend, c in ((-22, 210, -26, "#5aa860"), (8, 240, 20, "#4a9f5a"), (30, 170, 30, "#6cbf6a")):
        d = f"M{x} 0C{x + bend} {-h * 0.3:.0f} {x - bend} {-h * 0.6:.0f} {x + bend * 0.5:.0f} {-h}"
        parts.append(el("path", d=d, fill="none", stroke=deep(c), stroke_width=17, stroke_linecap="round"))
        parts.append(el("path", d=d, fill="none", stroke=linear(light(c, 0.3), c, x2=1, y2=0), stroke_width=11,
                        stroke_linecap="round"))
        for t in (0.35, 0.6, 0.85):
            parts.append(el("circle", cx=round(x + bend * (0.5 - t) * 0.8 + 9, 1), cy=round(-h * t, 1), r=6,
                            fill="#c8b050", stroke=deep("#c8b050"), stroke_width=2))
    return standing(group(*parts), 160, 240)


def sea_fan() -> Art:
    """A purple sea fan: a lacy web on branching ribs."""
    c = PURPLE
    ribs = "".join(el("path", d=f"M0 0Q{x * 0.4:.0f} -60 {x} {y}", fill="none", stroke=deep(c), stroke_width=4)
                   for x, y in ((-60, -130), (-30, -158), (0, -166), (30, -158), (60, -130)))
    web = el("path", d="M0 -10Q-80 -80 -64 -136Q-30 -170 0 -168Q30 -170 64 -136Q80 -80 0 -10Z",
             fill=linear(light(c, 0.4), c, dark(c, 0.1)), stroke=deep(c), stroke_width=4, opacity=0.9)
    holes = "".join(el("circle", cx=x, cy=y, r=4, fill=dark(c, 0.25), opacity=0.6)
                    for x in range(-48, 52, 16) for y in range(-140, -40, 16) if (x / 60) ** 2 + ((y + 92) / 70) ** 2 < 1)
    return standing(group(shadow(120), web, holes, ribs), 150, 172)


def reef_rock() -> Art:
    """A rock crowned with corals and an anemone."""
    body = group(shadow(230), rock(86, "#8f8aa8", 11),
                 group(crown(14, PINK, [(-1, 0, 0.9), (0, -0.5, 1.1), (1, 0, 0.9)], 0), transform="translate(-40 -62)"),
                 group(crown(12, "#ffb03a", [(-1, 0, 0.9), (0, -0.4, 1), (1, 0, 0.9)], 0), transform="translate(38 -58)"),
                 *(el("path", d=f"M{x} -70q{dx} -18 {dx * 1.6:.0f} -30", fill="none", stroke=PURPLE, stroke_width=5,
                      stroke_linecap="round") for x, dx in ((-6, -8), (2, -3), (10, 4), (16, 9))))
    return standing(body, 230, 130)


def anemone() -> Art:
    """A pink anemone waving its tentacles, a little orange fish among them."""
    c = PINK
    arms = "".join(el("path", d=f"M{x * 0.4:.0f} -20Q{x * 0.8:.0f} -50 {x} {-62 + abs(x) * 0.3:.0f}", fill="none",
                      stroke=deep(c), stroke_width=10, stroke_linecap="round")
                   + el("path", d=f"M{x * 0.4:.0f} -20Q{x * 0.8:.0f} -50 {x} {-62 + abs(x) * 0.3:.0f}", fill="none",
                        stroke=light(c, 0.2), stroke_width=6, stroke_linecap="round")
                   for x in (-44, -30, -16, -4, 8, 20, 34, 46))
    fish = group(el("ellipse", cx=18, cy=-74, rx=14, ry=8, fill="#ff8a1e", stroke=deep("#ff8a1e"), stroke_width=2.5),
                 el("path", d="M4 -74l-10 -7v14Z", fill="#ff8a1e", stroke=deep("#ff8a1e"), stroke_width=2),
                 el("path", d="M16 -82v16", stroke="#ffffff", stroke_width=3), el("circle", cx=26, cy=-76, r=2, fill=INK))
    body = group(shadow(110), el("path", d="M-26 0Q-30 -24 -20 -26H20Q30 -24 26 0Q0 6 -26 0Z",
                                  fill=linear("#c25a8a", "#9a3f6e"), stroke=deep("#9a3f6e"), stroke_width=3), arms, fish)
    return standing(body, 120, 86)


def fish_school() -> Art:
    """Three striped fish swimming together, facing right."""
    parts = []
    for x, y, s, c in ((0, 0, 1.0, "#ffd92e"), (-40, -22, 0.8, "#2b8cf2"), (-34, 24, 0.75, "#ff8a1e")):
        parts.append(group(
            el("path", d="M-20 0l-14 -11v22Z", fill=c, stroke=deep(c), stroke_width=2.5, stroke_linejoin="round"),
            el("ellipse", rx=22, ry=13, fill=linear(light(c, 0.4), c, dark(c, 0.1)), stroke=deep(c), stroke_width=2.5),
            el("path", d="M2 -12Q6 0 2 12", fill="none", stroke="#ffffff", stroke_width=3),
            el("circle", cx=12, cy=-3, r=3, fill="#ffffff"), el("circle", cx=13, cy=-3, r=1.6, fill=INK),
            transform=f"translate({x} {y}) scale({s})"))
    return Art(group(*parts), 110, 90, left=-72, top=-45)


def bubbles() -> Art:
    parts = []
    for x, y, r in ((0, 0, 10), (12, -22, 6), (-8, -36, 7), (6, -52, 4)):
        parts.append(el("circle", cx=x, cy=y, r=r, fill="#ffffff", fill_opacity=0.25, stroke="#ffffff", stroke_width=2))
        parts.append(el("circle", cx=x - r * 0.35, cy=y - r * 0.35, r=r * 0.25, fill="#ffffff"))
    return Art(group(*parts), 44, 76, left=-20, top=-62)


def pier() -> Art:
    """A wooden pier running out from the beach, seen from above."""
    wood, post = "#d4924a", "#7a4a24"
    length, width = 380, 120
    planks = [el("rect", x=-width / 2 + 6, y=y, width=width - 12, height=20, rx=3,
                 fill=linear(light(wood, 0.25), wood, dark(wood, 0.12)), stroke=deep(wood), stroke_width=2.5)
              for y in range(-length // 2, length // 2 - 10, 23)]
    posts = [el("circle", cx=x, cy=y, r=9, fill=linear(light(post, 0.3), post), stroke=deep(post), stroke_width=3)
             for x in (-width / 2, width / 2) for y in range(-length // 2 + 10, length // 2, 90)]
    under = el("rect", x=-width / 2 + 8, y=-length / 2 + 10, width=width, height=length, rx=8, fill="#1d4f6a",
               opacity=0.3)
    return Art(group(under, *planks, *posts), width + 30, length + 30)


picture(DIR + "map4.png", sea_floor(), scale=0.5)
picture("seaLand.png", beach(), scale=0.5)
picture(DIR + "4-5.png", road_piece(4, GROUND[1], ROAD_SPLIT, SAND, ROAD_WIDTH, 61, edge_tufts="#3f9f7a"))
picture(DIR + "4-5shui.png", road_piece(4, ROAD_SPLIT, ROAD_TOP, SAND, ROAD_WIDTH, 62, edge_tufts="#3f9f7a"))
picture(DIR + "1.png", brain_coral())
picture(DIR + "2.png", branch_coral())
picture(DIR + "3.png", kelp())
picture(DIR + "4.png", reef_rock())
picture(DIR + "5.png", clam())
picture(DIR + "6.png", wreck())
picture(DIR + "7.png", shells())
picture(DIR + "8.png", anemone())
picture(DIR + "9.png", coral_bed())
picture(DIR + "10.png", sea_grass())
picture(DIR + "11.png", lighthouse())
picture(DIR + "13.png", puff_cloud(640, shade="#cfeaf2"))
picture(DIR + "air.png", bubbles())
picture(DIR + "board.png", pier())
picture(DIR + "fans.png", sea_fan())
picture(DIR + "fish.png", fish_school())
picture(DIR + "seaStar.png", starfish("#ff8a5a", 46))
picture(DIR + "seaStar2.png", starfish("#ff6f8a", 38))
