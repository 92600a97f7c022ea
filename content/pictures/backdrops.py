"""The level backdrops, one for each chapter world: a quiet sky behind the bubbles, and at the foot
the world's far hills, its scenery and its landmark, where the squirrel stands.

The game scales a backdrop to the window's width and pins it to the bottom, so each is drawn at
800 x 1600: a window from 800 x 1067 to 800 x 1600 shows its lower part, and the ground always sits
in the bottom third. Far things are pale, soft and unlined; only the nearest things are outlined."""

import math
import random

from baker.stages.pictures.art import blur
from kit import *
from kit.palette import dark, deep, light

W, H = 800, 1600


# ---- the shared pieces, from the back -------------------------------------------------------------

def sky(top: str, middle: str, horizon: str, glow_at: tuple[float, float] | None = None,
        glow_colour: str = "#fffbe0") -> str:
    """The sky: one calm gradient down to a pale horizon, with a soft light low in it."""
    body = el("rect", width=W, height=H, fill=linear(("0", top), ("0.55", middle), ("0.8", horizon)))
    if glow_at:
        x, y = glow_at
        body += el("circle", cx=x, cy=y, r=320, fill=radial((0, glow_colour, 0.7), (1, glow_colour, 0)))
    return body


def cloud(x: float, y: float, width: float, colour: str = "#ffffff", opacity: float = 0.7) -> str:
    """A flat, soft cloud with no outline: clouds are far away and stay out of the bubbles' way."""
    r = width / 6
    puffs = [(-2.0, 0.3, 0.9), (-0.9, -0.2, 1.25), (0.4, -0.45, 1.45), (1.7, 0.1, 1.0), (0.2, 0.45, 1.1)]
    base = el("rect", x=x - r * 2.6, y=y + r * 0.1, width=r * 5.2, height=r * 1.0, rx=r * 0.5, fill=colour)
    return group(base, *(el("circle", cx=x + dx * r, cy=y + dy * r, r=s * r, fill=colour) for dx, dy, s in puffs),
                 opacity=opacity, filter=blur(r * 0.06))


def ridge(y: float, height: float, seed: int, bumps: float = 3) -> list[tuple[float, float]]:
    """Points along a rolling skyline across the picture, deterministic for a seed."""
    rand = random.Random(seed)
    phases = [rand.uniform(0, math.tau) for _ in range(3)]
    points = []
    for i in range(23):
        x = -40 + i * 40
        t = x / W * math.tau
        wave = (math.sin(t * bumps / 2 + phases[0]) + 0.45 * math.sin(t * bumps + phases[1])
                + 0.2 * math.sin(t * bumps * 2.3 + phases[2]))
        points.append((x, y - height * wave / 1.65))
    return points


def smooth(points: list[tuple[float, float]]) -> str:
    """A smooth line through the points' midpoints."""
    d = f"M{points[0][0]:g} {points[0][1]:.1f}"
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        d += f"Q{x0:g} {y0:.1f} {(x0 + x1) / 2:g} {(y0 + y1) / 2:.1f}"
    return d + f"L{points[-1][0]:g} {points[-1][1]:.1f}"


def hills(y: float, height: float, colour, seed: int, bumps: float = 3, softness: float = 0,
          rim: str | None = None) -> str:
    """A band of land from a rolling skyline down to the bottom. Far bands are soft (a blur) and
    unlined; a near band may get a light rim along its crest."""
    line = smooth(ridge(y, height, seed, bumps))
    body = el("path", d=line + f"V{H}H-40Z", fill=colour)
    if rim:
        body += el("path", d=line, fill="none", stroke=rim, stroke_width=4, opacity=0.8)
    return group(body, filter=blur(softness)) if softness else body


def peaks(base: float, tops: list[tuple[float, float, float]], colour: str, snow: str | None = None,
          softness: float = 2) -> str:
    """Far mountains: rounded triangles (x of the top, its height, half its width), pale and soft,
    with snow on the tops if given."""
    body = []
    for x, height, half in tops:
        top = base - height
        body.append(el("path", d=f"M{x - half:g} {base:g}Q{x - half * 0.3:g} {top + height * 0.35:g} {x - 12:g} {top + 6:g}"
                                 f"Q{x:g} {top - 4:g} {x + 12:g} {top + 6:g}Q{x + half * 0.3:g} {top + height * 0.35:g}"
                                 f" {x + half:g} {base:g}Z", fill=colour))
        if snow:
            body.append(el("path", d=f"M{x - half * 0.26:g} {top + height * 0.3:g}Q{x - 12:g} {top + 4:g} {x:g} {top:g}"
                                     f"Q{x + 12:g} {top + 4:g} {x + half * 0.26:g} {top + height * 0.3:g}"
                                     f"L{x + half * 0.1:g} {top + height * 0.24:g}L{x - half * 0.05:g} {top + height * 0.32:g}Z",
                           fill=snow))
    return group(*body, filter=blur(softness))


def far_trees(y: float, colour: str, seed: int, kind: str = "round", count: int = 16, size: float = 34) -> str:
    """A row of tree shapes along a far crest: flat colour, soft, no outline."""
    rand = random.Random(seed)
    body = []
    for i in range(count):
        x = (i + rand.uniform(0.1, 0.9)) * W / count
        s = size * rand.uniform(0.75, 1.2)
        top = y + rand.uniform(-8, 8)
        if kind == "pine":
            body.append(el("path", d=f"M{x:g} {top - s * 1.6:g}L{x + s * 0.55:g} {top + s * 0.3:g}"
                                     f"H{x - s * 0.55:g}Z", fill=colour))
        else:
            body.append(el("ellipse", cx=x, cy=top - s * 0.55, rx=s * 0.6, ry=s * 0.75, fill=colour))
            body.append(el("rect", x=x - s * 0.08, y=top - s * 0.1, width=s * 0.16, height=s * 0.6, fill=colour))
    return group(*body, filter=blur(1.2))


def ground(y: float, colours: tuple[str, str], seed: int, height: float = 30) -> str:
    """The near ground the squirrel stands on: a gradient, an outline in its own deep shade along the
    crest, and a darker band lower down for depth."""
    line = smooth(ridge(y, height, seed, bumps=2))
    low = smooth(ridge(y + 170, height * 0.6, seed + 1, bumps=2))
    return group(el("path", d=line + f"V{H}H-40Z", fill=linear(light(colours[0], 0.1), colours[1])),
                 el("path", d=line, fill="none", stroke=deep(colours[1], 0.3), stroke_width=5),
                 el("path", d=low + f"V{H}H-40Z", fill=dark(colours[1], 0.08), opacity=0.6))


def tree(x: float, y: float, size: float, leaf: str, bark: str = "#8a5a2b", snow: bool = False) -> str:
    """A near round tree standing at (x, y): outlined crown of a few puffs, trunk and shadow."""
    r = size / 2
    crown = [(-0.5, -1.55, 0.55), (0.5, -1.55, 0.55), (0, -1.95, 0.62), (0, -1.35, 0.6)]
    paint = linear(light(leaf, 0.35), leaf, dark(leaf, 0.18))
    trunk = el("path", d=f"M{x - r * 0.13:g} {y - r * 1.2:g}L{x - r * 0.18:g} {y:g}H{x + r * 0.18:g}L{x + r * 0.13:g} {y - r * 1.2:g}Z",
               fill=linear(light(bark, 0.2), bark), stroke=deep(bark), stroke_width=4, stroke_linejoin="round")
    rims = "".join(el("circle", cx=x + dx * r, cy=y + dy * r, r=s * r + 4, fill=deep(leaf)) for dx, dy, s in crown)
    faces = "".join(el("circle", cx=x + dx * r, cy=y + dy * r, r=s * r, fill=paint) for dx, dy, s in crown)
    top = el("ellipse", cx=x - r * 0.3, cy=y - r * 2.25, rx=r * 0.32, ry=r * 0.14, fill="#ffffff", opacity=0.35,
             transform=f"rotate(-20 {x - r * 0.3:g} {y - r * 2.25:g})")
    cap = ""
    if snow:
        cap = el("path", d=f"M{x - r * 0.95:g} {y - r * 1.75:g}Q{x - r * 0.6:g} {y - r * 2.75:g} {x:g} {y - r * 2.6:g}"
                           f"Q{x + r * 0.7:g} {y - r * 2.7:g} {x + r * 1.0:g} {y - r * 1.75:g}"
                           f"Q{x:g} {y - r * 2.05:g} {x - r * 0.95:g} {y - r * 1.75:g}Z", fill="#ffffff")
    return group(soft_shadow(size * 0.9).at(x, y), trunk, rims, faces, cap, top)


def pine(x: float, y: float, size: float, leaf: str, snow: bool = False) -> str:
    """A near fir: three stacked tiers on a short trunk, outlined, with snow on the tiers if asked."""
    r = size / 2
    body = [soft_shadow(size * 0.8).at(x, y),
            el("rect", x=x - r * 0.14, y=y - r * 0.5, width=r * 0.28, height=r * 0.5, fill="#7a4a24",
               stroke=deep("#7a4a24"), stroke_width=3)]
    for i, (w, top, bottom) in enumerate(((1.0, 2.0, 0.45), (0.8, 2.8, 1.3), (0.6, 3.5, 2.1))):
        d = (f"M{x:g} {y - r * top:g}L{x + r * w:g} {y - r * bottom:g}Q{x:g} {y - r * (bottom - 0.18):g}"
             f" {x - r * w:g} {y - r * bottom:g}Z")
        body.append(el("path", d=d, fill=linear(light(leaf, 0.25), dark(leaf, 0.15)), stroke=deep(leaf),
                       stroke_width=4, stroke_linejoin="round"))
        if snow:
            body.append(el("path", d=f"M{x:g} {y - r * top:g}L{x + r * w * 0.55:g} {y - r * (bottom + (top - bottom) * 0.45):g}"
                                     f"Q{x:g} {y - r * (bottom + (top - bottom) * 0.32):g} {x - r * w * 0.55:g}"
                                     f" {y - r * (bottom + (top - bottom) * 0.45):g}Z", fill="#ffffff"))
    return group(*body)


def bush(x: float, y: float, width: float, leaf: str) -> str:
    r = width / 4
    blobs = [(-1.1, -0.7, 0.9), (0, -1.05, 1.15), (1.1, -0.7, 0.9)]
    return group(soft_shadow(width).at(x, y),
                 *(el("circle", cx=x + dx * r, cy=y + dy * r, r=s * r + 4, fill=deep(leaf)) for dx, dy, s in blobs),
                 *(el("circle", cx=x + dx * r, cy=y + dy * r, r=s * r, fill=linear(light(leaf, 0.35), leaf, dark(leaf, 0.2)))
                   for dx, dy, s in blobs))


def specks(y0: float, y1: float, colours: list[str], seed: int, count: int = 14, r: float = 3) -> str:
    """Small dots of colour over the near ground: flowers, pebbles or sparkles of snow."""
    rand = random.Random(seed)
    return group(*(el("circle", cx=rand.uniform(20, W - 20), cy=rand.uniform(y0, y1), r=r * rand.uniform(0.7, 1.2),
                      fill=rand.choice(colours)) for _ in range(count)))


def haze(y: float, colour: str, height: float = 160) -> str:
    """A band of the horizon's colour laid over the far things, so they sink into the distance."""
    return el("rect", x=0, y=y - height / 2, width=W, height=height,
              fill=linear((0, colour, 0), (0.5, colour, 0.55), (1, colour, 0)))


def backdrop(*layers: str) -> Art:
    return Art(group(*layers), W, H, left=0, top=0)


# ---- the landmarks ---------------------------------------------------------------------------------

def outline(tag: str, fill: str, colour: str, **values) -> str:
    return el(tag, fill=linear(light(colour, 0.3), colour, dark(colour, 0.15)) if fill is None else fill,
              stroke=deep(colour), stroke_width=4, stroke_linejoin="round", **values)


def mushroom_house(x: float, y: float) -> str:
    """A red-capped mushroom cottage with a round door and a window."""
    red, cream = "#e8383f", "#fbecd0"
    return group(soft_shadow(160).at(x, y),
                 outline("path", None, cream, d=f"M{x - 50:g} {y:g}Q{x - 56:g} {y - 60:g} {x - 44:g} {y - 92:g}H{x + 44:g}"
                                                f"Q{x + 56:g} {y - 60:g} {x + 50:g} {y:g}Z"),
                 outline("path", None, "#a0602c", d=f"M{x - 18:g} {y:g}V{y - 34:g}A18 18 0 0 1 {x + 18:g} {y - 34:g}V{y:g}Z"),
                 outline("circle", "#9ad7f0", "#6b8fa0", cx=x + 32, cy=y - 52, r=10),
                 outline("path", None, red, d=f"M{x - 92:g} {y - 82:g}Q{x - 86:g} {y - 176:g} {x:g} {y - 180:g}"
                                              f"Q{x + 86:g} {y - 176:g} {x + 92:g} {y - 82:g}Q{x:g} {y - 64:g} {x - 92:g} {y - 82:g}Z"),
                 *(el("ellipse", cx=x + dx, cy=y + dy, rx=rx, ry=rx * 0.75, fill="#ffffff")
                   for dx, dy, rx in ((-46, -120, 15), (8, -150, 18), (52, -108, 12), (-6, -98, 9))))


def pagoda(x: float, y: float) -> str:
    """A little three-roofed tower of red posts and dark curved roofs, among the blossoms."""
    wood, roof = "#d8453c", "#5b4a6e"
    body = [soft_shadow(170).at(x, y)]
    for i, (half, top) in enumerate(((44, 0), (36, 62), (28, 118))):
        base = y - top
        body.append(outline("rect", None, wood, x=x - half * 0.7, y=base - 52, width=half * 1.4, height=52))
        body.append(outline("rect", "#ffe7a8", "#b88a3a", x=x - 9, y=base - 40, width=18, height=26))
        body.append(outline("path", None, roof, d=f"M{x - half - 26:g} {base - 42:g}Q{x - half:g} {base - 52:g} {x - half * 0.6:g} {base - 68:g}"
                                                  f"H{x + half * 0.6:g}Q{x + half:g} {base - 52:g} {x + half + 26:g} {base - 42:g}Z"))
    body.append(outline("path", None, "#ffd24a", d=f"M{x - 4:g} {y - 186:g}V{y - 216:g}H{x + 4:g}V{y - 186:g}Z"))
    return group(*body)


def rock_arch(x: float, y: float, colour: str) -> str:
    """A sandstone arch with banded layers."""
    d = (f"M{x - 130:g} {y:g}Q{x - 140:g} {y - 150:g} {x - 100:g} {y - 230:g}Q{x:g} {y - 280:g} {x + 100:g} {y - 232:g}"
         f"Q{x + 142:g} {y - 150:g} {x + 128:g} {y:g}H{x + 62:g}Q{x + 66:g} {y - 140:g} {x:g} {y - 160:g}"
         f"Q{x - 66:g} {y - 140:g} {x - 64:g} {y:g}Z")
    lit = el("path", d=f"M{x - 116:g} {y - 10:g}Q{x - 124:g} {y - 150:g} {x - 88:g} {y - 216:g}Q{x - 30:g} {y - 250:g} {x + 20:g} {y - 252:g}",
             fill="none", stroke=light(colour, 0.35), stroke_width=7, stroke_linecap="round", opacity=0.8)
    inner = el("path", d=f"M{x + 62:g} {y:g}Q{x + 66:g} {y - 140:g} {x:g} {y - 160:g}Q{x - 66:g} {y - 140:g} {x - 64:g} {y:g}",
               fill="none", stroke=dark(colour, 0.25), stroke_width=8, opacity=0.5)
    return group(soft_shadow(300).at(x, y), outline("path", None, colour, d=d), lit, inner)


def cactus(x: float, y: float, size: float) -> str:
    green = "#4fa25a"
    s = size
    return group(soft_shadow(s * 0.8).at(x, y),
                 outline("path", None, green, d=f"M{x - s * 0.42:g} {y - s * 0.5:g}V{y - s * 0.85:g}"
                                                f"A{s * 0.1:g} {s * 0.1:g} 0 0 1 {x - s * 0.22:g} {y - s * 0.85:g}V{y - s * 0.62:g}H{x - s * 0.1:g}V{y - s * 0.5:g}Z"),
                 outline("path", None, green, d=f"M{x + s * 0.38:g} {y - s * 0.7:g}V{y - s * 1.0:g}"
                                                f"A{s * 0.1:g} {s * 0.1:g} 0 0 0 {x + s * 0.18:g} {y - s * 1.0:g}V{y - s * 0.8:g}H{x + s * 0.1:g}V{y - s * 0.7:g}Z"),
                 outline("rect", None, green, x=x - s * 0.14, y=y - s * 1.3, width=s * 0.28, height=s * 1.3, rx=s * 0.14))


def lighthouse(x: float, y: float) -> str:
    """A striped lighthouse on its rock, with a soft beam of light."""
    red, white = "#e8434a", "#fff6ea"
    tower = f"M{x - 36:g} {y - 40:g}L{x - 22:g} {y - 290:g}H{x + 22:g}L{x + 36:g} {y - 40:g}Z"
    stripes = "".join(el("path", d=f"M{x - 36 + k * 0.056:g} {y - 40 - k:g}L{x - 34 + (k + 50) * 0.056:g} {y - 90 - k:g}"
                                   f"H{x + 34 - (k + 50) * 0.056:g}L{x + 36 - k * 0.056:g} {y - 40 - k:g}Z", fill=red)
                      for k in (0, 100, 200))
    return group(el("circle", cx=x, cy=y - 310, r=110, fill=radial((0, "#fff6c0", 0.6), (1, "#fff6c0", 0))),
                 outline("path", None, "#8d8478", d=f"M{x - 80:g} {y:g}Q{x - 70:g} {y - 50:g} {x - 30:g} {y - 56:g}"
                                                   f"H{x + 40:g}Q{x + 80:g} {y - 44:g} {x + 90:g} {y:g}Z"),
                 el("path", d=tower, fill=white), stripes,
                 el("path", d=tower, fill="none", stroke=deep(red), stroke_width=4, stroke_linejoin="round"),
                 outline("rect", "#fff3a0", "#d9a93a", x=x - 20, y=y - 322, width=40, height=32),
                 outline("path", None, red, d=f"M{x - 30:g} {y - 320:g}L{x:g} {y - 350:g}L{x + 30:g} {y - 320:g}Z"),
                 outline("rect", None, "#50505a", x=x - 32, y=y - 296, width=64, height=10))


def palm(x: float, y: float, size: float, lean: float = 1) -> str:
    leaf, bark = "#3fae4a", "#b9834a"
    s = size
    top_x, top_y = x + lean * s * 0.35, y - s * 1.5
    trunk = outline("path", None, bark, d=f"M{x - 10:g} {y:g}Q{x + lean * s * 0.1:g} {y - s * 0.8:g} {top_x - 6:g} {top_y:g}"
                                         f"H{top_x + 6:g}Q{x + lean * s * 0.1 + 18:g} {y - s * 0.8:g} {x + 12:g} {y:g}Z")
    fronds = "".join(outline("path", None, leaf, d=f"M{top_x:g} {top_y:g}Q{top_x + dx * 0.5:g} {top_y + dy - 40:g}"
                                                   f" {top_x + dx:g} {top_y + dy:g}Q{top_x + dx * 0.55:g} {top_y + dy * 0.6 + 24:g} {top_x:g} {top_y + 10:g}Z")
                     for dx, dy in ((-s * 0.8, 30), (s * 0.8, 30), (-s * 0.5, 60), (s * 0.55, 64), (s * 0.05, -s * 0.35)))
    return group(soft_shadow(s * 0.7).at(x, y), trunk, fronds)


def igloo(x: float, y: float) -> str:
    ice = "#eaf4fb"
    dome = f"M{x - 110:g} {y:g}A110 100 0 0 1 {x + 110:g} {y:g}Z"
    rows = "".join(el("path", d=f"M{x - math.sqrt(max(0, 110 ** 2 - (k * 1.1) ** 2)):g} {y - k:g}"
                                f"H{x + math.sqrt(max(0, 110 ** 2 - (k * 1.1) ** 2)):g}",
                      stroke="#b9d3e6", stroke_width=3) for k in (30, 60, 85))
    return group(soft_shadow(260).at(x, y), outline("path", linear("#ffffff", ice, "#cfe2f0"), "#9fc2dc", d=dome), rows,
                 outline("path", "#3c5a78", "#9fc2dc", d=f"M{x + 20:g} {y:g}V{y - 36:g}A28 28 0 0 1 {x + 76:g} {y - 36:g}V{y:g}Z"))


def snowman(x: float, y: float) -> str:
    return group(soft_shadow(90).at(x, y),
                 outline("circle", linear("#ffffff", "#dbeaf5"), "#9fc2dc", cx=x, cy=y - 36, r=38),
                 outline("circle", linear("#ffffff", "#dbeaf5"), "#9fc2dc", cx=x, cy=y - 94, r=26),
                 el("circle", cx=x - 9, cy=y - 100, r=3.5, fill=INK), el("circle", cx=x + 9, cy=y - 100, r=3.5, fill=INK),
                 outline("path", None, "#ff8a1e", d=f"M{x:g} {y - 92:g}L{x + 24:g} {y - 88:g}L{x:g} {y - 84:g}Z"),
                 outline("path", None, "#e8434a", d=f"M{x - 24:g} {y - 74:g}Q{x:g} {y - 64:g} {x + 24:g} {y - 74:g}"
                                                   f"L{x + 26:g} {y - 66:g}Q{x:g} {y - 54:g} {x - 26:g} {y - 66:g}Z"))


def stilt_hut(x: float, y: float) -> str:
    """A reed-roofed hut on stilts over the marsh water, its window lit."""
    wood, thatch = "#8a6440", "#c9a25a"
    legs = "".join(outline("rect", None, wood, x=x + dx - 5, y=y - 70, width=10, height=80) for dx in (-60, -20, 20, 60))
    return group(legs, outline("rect", None, wood, x=x - 80, y=y - 84, width=160, height=16),
                 outline("rect", None, "#a67b50", x=x - 62, y=y - 160, width=124, height=78),
                 outline("rect", "#ffe27a", "#c89a3a", x=x - 18, y=y - 140, width=36, height=30),
                 el("circle", cx=x, cy=y - 125, r=50, fill=radial((0, "#fff2a0", 0.5), (1, "#fff2a0", 0))),
                 outline("path", None, thatch, d=f"M{x - 96:g} {y - 150:g}L{x:g} {y - 230:g}L{x + 96:g} {y - 150:g}Z"))


def reeds(x: float, y: float, colour: str) -> str:
    stems = "".join(el("path", d=f"M{x + dx:g} {y:g}Q{x + dx + lean:g} {y - h * 0.5:g} {x + dx + lean * 1.5:g} {y - h:g}",
                       fill="none", stroke=colour, stroke_width=4, stroke_linecap="round")
                    for dx, h, lean in ((-14, 90, -8), (-4, 120, 2), (8, 100, 10), (18, 70, 12)))
    heads = "".join(outline("rect", None, "#8a5a34", x=x + dx + lean * 1.5 - 5, y=y - h - 10, width=10, height=26, rx=5)
                    for dx, h, lean in ((-4, 120, 2), (8, 100, 10)))
    return group(stems, heads)


def fireflies(seed: int, y0: float, y1: float, count: int = 12) -> str:
    rand = random.Random(seed)
    body = []
    for _ in range(count):
        x, y = rand.uniform(30, W - 30), rand.uniform(y0, y1)
        body.append(el("circle", cx=x, cy=y, r=14, fill=radial((0, "#fff6a0", 0.8), (1, "#d8ff70", 0))))
        body.append(el("circle", cx=x, cy=y, r=2.6, fill="#fffbd0"))
    return group(*body)


def volcano(x: float, base: float) -> str:
    """The far volcano: soft and pale against the dusk, a glow at its mouth and a smoke plume."""
    cone = f"M{x - 330:g} {base:g}Q{x - 120:g} {base - 110:g} {x - 60:g} {base - 240:g}H{x + 60:g}Q{x + 120:g} {base - 110:g} {x + 330:g} {base:g}Z"
    smoke = group(*(el("circle", cx=x + dx, cy=base - 270 - dy, r=r, fill="#d9c2c8", opacity=0.5)
                    for dx, dy, r in ((0, 10, 40), (30, 70, 52), (70, 140, 62), (120, 210, 70))), filter=blur(8))
    return group(smoke,
                 el("path", d=cone, fill=linear("#c99aa2", "#d8aeb0"), filter=blur(1.5)),
                 el("ellipse", cx=x, cy=base - 240, rx=70, ry=30, fill=radial((0, "#ffd07a", 0.9), (1, "#ff8a4a", 0))),
                 el("path", d=f"M{x - 30:g} {base - 238:g}Q{x - 40:g} {base - 190:g} {x - 70:g} {base - 160:g}"
                              f"Q{x - 60:g} {base - 130:g} {x - 90:g} {base - 95:g}",
                    fill="none", stroke="#ffab5a", stroke_width=8, stroke_linecap="round", opacity=0.6, filter=blur(2)))


def boulder(x: float, y: float, size: float, colour: str) -> str:
    """A chunky rock of a few flat faces: lit on the upper left, shaded on the right."""
    s = size
    outline_d = (f"M{x - s * 0.62:g} {y:g}L{x - s * 0.5:g} {y - s * 0.42:g}L{x - s * 0.12:g} {y - s * 0.7:g}"
                 f"L{x + s * 0.3:g} {y - s * 0.6:g}L{x + s * 0.6:g} {y - s * 0.22:g}L{x + s * 0.64:g} {y:g}Z")
    shade = (f"M{x + s * 0.05:g} {y:g}L{x + s * 0.12:g} {y - s * 0.38:g}L{x + s * 0.3:g} {y - s * 0.6:g}"
             f"L{x + s * 0.6:g} {y - s * 0.22:g}L{x + s * 0.64:g} {y:g}Z")
    top = (f"M{x - s * 0.5:g} {y - s * 0.42:g}L{x - s * 0.12:g} {y - s * 0.7:g}L{x + s * 0.3:g} {y - s * 0.6:g}"
           f"L{x + s * 0.12:g} {y - s * 0.38:g}Z")
    return group(soft_shadow(s * 1.3).at(x, y),
                 el("path", d=outline_d, fill=colour),
                 el("path", d=top, fill=light(colour, 0.25)),
                 el("path", d=shade, fill=dark(colour, 0.2)),
                 el("path", d=outline_d, fill="none", stroke=deep(colour), stroke_width=4, stroke_linejoin="round"))


def castle(x: float, y: float) -> str:
    """A white and lilac castle standing on the clouds: towers with pointed roofs and flags."""
    wall, roof = "#f4efff", "#9a7be0"
    body = [outline("rect", linear("#ffffff", wall, "#ddd2f4"), "#b3a2d8", x=x - 110, y=y - 150, width=220, height=150)]
    for dx, w, h in ((-120, 50, 230), (120, 50, 230), (0, 64, 300)):
        body.append(outline("rect", linear("#ffffff", wall, "#ddd2f4"), "#b3a2d8", x=x + dx - w / 2, y=y - h, width=w, height=h))
        body.append(outline("path", None, roof, d=f"M{x + dx - w / 2 - 10:g} {y - h:g}L{x + dx:g} {y - h - w * 1.3:g}L{x + dx + w / 2 + 10:g} {y - h:g}Z"))
        body.append(outline("path", None, "#f0384a", d=f"M{x + dx:g} {y - h - w * 1.3:g}V{y - h - w * 1.3 - 30:g}"
                                                     f"L{x + dx + 22:g} {y - h - w * 1.3 - 22:g}L{x + dx:g} {y - h - w * 1.3 - 14:g}"))
        body.append(outline("rect", "#ffe07a", "#c8a040", x=x + dx - 8, y=y - h + 30, width=16, height=24, rx=8))
    body.append(outline("path", None, "#b58a5a", d=f"M{x - 28:g} {y:g}V{y - 50:g}A28 28 0 0 1 {x + 28:g} {y - 50:g}V{y:g}Z"))
    return group(*body)


def cloud_bank(y: float, colour: str, seed: int, shade: str) -> str:
    """A floor of big round clouds, the near ground of the cloud world, lit from above."""
    rand = random.Random(seed)
    puffs = [(x, y + rand.uniform(-20, 20), rand.uniform(70, 110)) for x in range(-40, W + 80, 90)]
    low = [(x + 45, y + 150 + rand.uniform(-15, 15), rand.uniform(80, 100)) for x in range(-40, W + 80, 110)]
    return group(el("rect", x=-40, y=y + 30, width=W + 80, height=H - y - 30, fill=colour),
                 *(el("circle", cx=x, cy=cy + 14, r=r, fill=shade) for x, cy, r in puffs),
                 *(el("circle", cx=x, cy=cy, r=r, fill=linear("#ffffff", colour)) for x, cy, r in puffs),
                 *(el("circle", cx=x, cy=cy + 12, r=r, fill=shade, opacity=0.6) for x, cy, r in low),
                 *(el("circle", cx=x, cy=cy, r=r, fill=linear("#ffffff", colour)) for x, cy, r in low))


def rainbow(x: float, y: float, r: float) -> str:
    colours = ("#ff9aa8", "#ffc88a", "#fff0a0", "#b8f0b0", "#a8d8ff", "#d0b8ff")
    return group(*(el("path", d=f"M{x - r + i * 14:g} {y:g}A{r - i * 14:g} {r - i * 14:g} 0 0 1 {x + r - i * 14:g} {y:g}",
                      fill="none", stroke=c, stroke_width=14) for i, c in enumerate(colours)),
                 opacity=0.45, filter=blur(3))


# ---- the eight worlds ------------------------------------------------------------------------------

def meadow() -> Art:
    """Chapter 1: green meadow under a summer sky, a mushroom cottage on the right."""
    return backdrop(sky("#5cbcf2", "#a3dcfa", "#e6f8fd", glow_at=(120, 1000)),
                    cloud(150, 1020, 200), cloud(640, 960, 160, opacity=0.55),
                    hills(1170, 60, "#c4e7cf", 11, softness=2), far_trees(1175, "#a9d9b4", 12),
                    hills(1220, 40, linear("#a8dc8e", "#8fd37a"), 13, softness=0.8, rim="#c9ecb4"),
                    ground(1330, ("#8ddb4f", "#5fbf2e"), 14),
                    tree(60, 1380, 150, "#4fb43a"), tree(750, 1400, 130, "#56bd3f"),
                    mushroom_house(610, 1370), bush(200, 1360, 90, "#4fb43a"),
                    specks(1390, 1590, ["#ffffff", "#ffd92e", "#f7a1c4"], 15))


def cherry_hills() -> Art:
    """Chapter 2: soft pink hills with blossom trees and a little tower, a snowy peak far off."""
    return backdrop(sky("#7cc6f0", "#c5e6f8", "#fdeef3", glow_at=(650, 1020), glow_colour="#fff0f4"),
                    cloud(200, 990, 180, "#fff5f8", 0.6),
                    peaks(1200, [(560, 260, 230)], "#d6dcef", snow="#f6f7fc", softness=2.5),
                    hills(1180, 50, "#f3d0dc", 21, softness=2), far_trees(1185, "#eab8c9", 22),
                    hills(1235, 36, linear("#cfe8a8", "#a9d884"), 23, softness=0.8, rim="#e4f3c8"),
                    ground(1335, ("#a5dc66", "#72c43e"), 24),
                    pagoda(640, 1375), tree(80, 1390, 150, "#f59bbd", bark="#7a4a3a"),
                    tree(330, 1350, 96, "#f7b0cb", bark="#7a4a3a"), bush(760, 1420, 80, "#5fbf3e"),
                    specks(1380, 1590, ["#ffd1e0", "#ffffff", "#f59bbd"], 25, count=20))


def canyon() -> Art:
    """Chapter 3: red canyon, pale mesas in a warm haze, a sandstone arch and cacti."""
    return backdrop(sky("#5db3e8", "#a9d8f0", "#fbe6c8", glow_at=(150, 1050), glow_colour="#fff1d0"),
                    cloud(620, 1000, 170, "#fff8ee", 0.5),
                    hills(1160, 90, "#efc8a8", 31, bumps=2, softness=2.5),
                    hills(1210, 60, "#e6ad86", 32, bumps=4, softness=1.2),
                    haze(1200, "#fbe6c8"),
                    ground(1330, ("#eaa368", "#d27a43"), 34),
                    rock_arch(590, 1385, "#d9773f"), cactus(160, 1420, 110), cactus(330, 1380, 70),
                    boulder(740, 1470, 90, "#c26a3a"),
                    specks(1420, 1590, ["#b75e30", "#f2c08c"], 35, count=18, r=4))


def seashore() -> Art:
    """Chapter 4: a calm sea to the horizon, a sandy shore with palms, and a lighthouse on its rock."""
    sea = group(el("rect", x=0, y=1150, width=W, height=H - 1150, fill=linear("#6cc6e6", "#3aa6d8")),
                *(el("path", d=f"M{x:g} {y:g}q18 -6 36 0", fill="none", stroke="#ffffff", stroke_width=3, opacity=0.5)
                  for x, y in ((90, 1190), (330, 1215), (520, 1180), (690, 1225), (220, 1245))))
    return backdrop(sky("#4fb2f0", "#9fd8f8", "#e8f7fd", glow_at=(200, 1030)),
                    cloud(560, 1010, 220, opacity=0.6), cloud(140, 1080, 130, opacity=0.45),
                    el("path", d="M480 1150Q560 1100 650 1120T800 1110V1150Z", fill="#b9d9c8", filter=blur(2)),
                    sea, lighthouse(640, 1310),
                    hills(1330, 24, linear("#fbe3a8", "#f0c978"), 41, bumps=2, rim="#fff2cc"),
                    el("path", d=smooth(ridge(1330, 24, 41, bumps=2)), fill="none", stroke="#ffffff", stroke_width=6,
                       opacity=0.7),
                    palm(90, 1430, 170, lean=1), palm(770, 1470, 130, lean=-1),
                    specks(1400, 1590, ["#ffffff", "#f7a1c4", "#e9b46a"], 45, count=12, r=4))


def snowfield() -> Art:
    """Chapter 5: snowy hills under a pale winter sky, snow-capped firs, an igloo and a snowman."""
    return backdrop(sky("#78bfee", "#c4e3f7", "#f1f8fd", glow_at=(600, 1040), glow_colour="#ffffff"),
                    cloud(180, 1000, 190, opacity=0.6),
                    peaks(1210, [(200, 230, 220), (480, 290, 240), (720, 200, 190)], "#cfe0ef", snow="#f8fbff"),
                    hills(1190, 45, "#e2eef8", 51, softness=2), far_trees(1195, "#b8d2e4", 52, kind="pine", size=30),
                    hills(1245, 36, linear("#f4f9fd", "#dcebf6"), 53, softness=0.8, rim="#ffffff"),
                    ground(1340, ("#ffffff", "#d4e6f3"), 54),
                    pine(70, 1400, 120, "#2f8f5a", snow=True), pine(760, 1420, 100, "#2f8f5a", snow=True),
                    pine(200, 1350, 70, "#2f8f5a", snow=True),
                    igloo(560, 1400), snowman(380, 1420),
                    specks(1400, 1590, ["#ffffff", "#bcd6ea"], 55, count=16))


def firefly_marsh() -> Art:
    """Chapter 6: a marsh at dusk, still water with lily pads, reeds, fireflies and a hut on stilts."""
    water = group(el("rect", x=0, y=1290, width=W, height=H - 1290, fill=linear("#4f8e8a", "#2f6a6e")),
                  *(el("ellipse", cx=x, cy=y, rx=rx, ry=rx * 0.35, fill="#5fb04a", stroke=deep("#5fb04a"), stroke_width=3)
                    for x, y, rx in ((340, 1480, 38), (420, 1520, 30), (130, 1560, 44), (560, 1570, 34))),
                  *(el("path", d=f"M{x:g} {y:g}h{w:g}", stroke="#a8d8c8", stroke_width=3, opacity=0.4)
                    for x, y, w in ((300, 1350, 80), (480, 1400, 60), (60, 1380, 70))))
    return backdrop(sky("#4a6fb0", "#8a9fd0", "#f2c9b6", glow_at=(200, 1080), glow_colour="#ffe0b8"),
                    cloud(600, 1010, 200, "#f3d6dc", 0.4),
                    hills(1200, 40, "#8fa8b8", 61, softness=2), far_trees(1200, "#7b98a6", 62, size=40),
                    haze(1215, "#e8c4b8", 120),
                    hills(1260, 24, linear("#5c9a6a", "#4a8458"), 63, softness=0.8),
                    water, stilt_hut(620, 1370),
                    el("path", d="M-40 1360Q80 1330 180 1370T280 1450Q180 1480 60 1470T-40 1480Z",
                       fill=linear("#6cb452", "#4a9040"), stroke=deep("#4a9040"), stroke_width=4),
                    tree(60, 1380, 140, "#4a9a5a"), reeds(200, 1420, "#3f7a3a"), reeds(740, 1460, "#3f7a3a"),
                    reeds(470, 1350, "#3f7a3a"),
                    fireflies(65, 1080, 1420))


def volcano_world() -> Art:
    """Chapter 7: dark rock and glowing cracks below a dusky orange sky and a far, smoking volcano."""
    lava = el("path", d="M300 1600Q330 1520 290 1470T360 1380", fill="none", stroke="#ff9a3a", stroke_width=14,
              stroke_linecap="round")
    return backdrop(sky("#7c8ad0", "#e0a4b0", "#ffd4a8", glow_at=(420, 1100), glow_colour="#ffcf9a"),
                    volcano(430, 1220),
                    hills(1215, 40, "#a46e74", 71, softness=1.5), haze(1220, "#ffd4a8", 100),
                    ground(1330, ("#8a5a54", "#5e3a3c"), 74),
                    el("path", d="M300 1600Q330 1520 290 1470T360 1380", fill="none", stroke="#ffcf6a",
                       stroke_width=30, stroke_linecap="round", opacity=0.35, filter=blur(6)),
                    lava, boulder(120, 1420, 150, "#6e4648"), boulder(680, 1400, 120, "#6e4648"),
                    boulder(560, 1480, 60, "#7a4e4e"),
                    specks(1400, 1590, ["#ffb45a", "#4a2c2e"], 75, count=14))


def cloud_castle() -> Art:
    """Chapter 8: high above the world, a castle on a floor of clouds, a faint rainbow behind it."""
    return backdrop(sky("#6aa8f0", "#b6d4fa", "#fbe9f4", glow_at=(150, 1050), glow_colour="#ffffff"),
                    rainbow(560, 1250, 300),
                    cloud(160, 1120, 260, "#f4f0ff", 0.7), cloud(700, 1160, 200, "#f4f0ff", 0.6),
                    group(cloud_bank(1250, "#eee9fb", 82, "#dcd3f3"), opacity=0.6, filter=blur(2)),
                    castle(590, 1360),
                    cloud_bank(1360, "#e4dcf8", 83, "#cfc2ee"),
                    specks(1420, 1590, ["#ffffff", "#ffe9a0"], 85, count=10, r=4))


WORLDS = [meadow, cherry_hills, canyon, seashore, snowfield, firefly_marsh, volcano_world, cloud_castle]

for number, world in enumerate(WORLDS, start=1):
    picture(f"BG/BG{number}.png", world())
