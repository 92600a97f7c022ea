"""Painting pieces of the meadow and the sea pages of the world map: page-sized ground drawn in
page points (y up, as the layouts place things), the road along the bird's path, and the
standing things that both pages share in shape (round crowns, rocks, soft puffs).

A page picture is an `Art` whose box is given in page points; `page_art` turns a page rectangle
into that box, and `pt` a page point into the drawing's own (y down) coordinates."""

import math
import random

from baker.stages.pictures.art import blur
from kit import Art, el, group, linear, radial, soft_shadow
from kit.palette import dark, deep, light, mix
from kit.road import road_line

# Every page's ground reaches this far, so that the tilted camera never sees its edge.
GROUND = (-300, -100, 1100, 4200)
# Standing things are drawn with their foot at the origin and this share of their height below
# it for their shadow: the layouts anchor them at (0.5, FOOT / (1 + FOOT)).
FOOT = 0.1


def pt(x: float, y: float) -> tuple[float, float]:
    """A page point in the drawing's coordinates."""
    return x, -y


def page_art(body: str, x0: float, y0: float, x1: float, y1: float) -> Art:
    """A drawing of the page rectangle from (x0, y0) to (x1, y1), in page points."""
    return Art(body, x1 - x0, y1 - y0, left=x0, top=-y1)


def standing(body: str, width: float, height: float) -> Art:
    """A thing standing with its foot at the origin, `height` tall above it."""
    return Art(body, width, height * (1 + FOOT), left=-width / 2, top=-height)


def path_through(points, step: int = 1) -> str:
    """A smooth SVG path through page points (midpoint quadratics)."""
    ps = [pt(x, y) for x, y in points[::step]]
    if points[-1] != points[::step][-1]:
        ps.append(pt(*points[-1]))
    d = f"M{ps[0][0]:.1f} {ps[0][1]:.1f}"
    for (x0, y0), (x1, y1) in zip(ps, ps[1:]):
        d += f"Q{x0:.1f} {y0:.1f} {(x0 + x1) / 2:.1f} {(y0 + y1) / 2:.1f}"
    return d + f"L{ps[-1][0]:.1f} {ps[-1][1]:.1f}"


def scatter(seed: int, count: int, box, avoid=None):
    """`count` seeded points in the page box (x0, y0, x1, y1), skipping those `avoid` refuses."""
    rand = random.Random(seed)
    x0, y0, x1, y1 = box
    out = []
    tries = 0
    while len(out) < count and tries < count * 20:
        tries += 1
        p = (rand.uniform(x0, x1), rand.uniform(y0, y1))
        if avoid is None or not avoid(p):
            out.append(p)
    return out


def road_distance(page: int):
    """A function giving how far a page point lies from the page's road centre line."""
    line = road_line(page)[::6]

    def distance(p) -> float:
        return min(math.dist(p, q) for q in line)
    return distance


# ---- ground --------------------------------------------------------------------------------------

def blotches(seed: int, count: int, colours, size=(120, 320), box=GROUND, opacity=0.55, softness=40) -> str:
    """Large soft patches of colour that keep a wide field from looking flat."""
    rand = random.Random(seed)
    x0, y0, x1, y1 = box
    shapes = []
    for _ in range(count):
        x, y = pt(rand.uniform(x0, x1), rand.uniform(y0, y1))
        rx = rand.uniform(*size)
        shapes.append(el("ellipse", cx=round(x), cy=round(y), rx=round(rx), ry=round(rx * rand.uniform(0.45, 0.8)),
                         fill=rand.choice(colours), opacity=opacity))
    return group(*shapes, filter=blur(softness))


def tufts(seed: int, count: int, colours, box=GROUND, size=(10, 18), avoid=None) -> str:
    """Little three-bladed tufts of grass seen from above and a little in front."""
    parts = []
    rand = random.Random(seed)
    for x, y in scatter(seed, count, box, avoid):
        s = rand.uniform(*size)
        sx, sy = pt(x, y)
        parts.append(el("path", d=f"M{sx - s * 0.5:.0f} {sy:.0f}l{s * 0.15:.1f} {-s:.1f}l{s * 0.2:.1f} {s * 0.75:.1f}"
                                  f"l{s * 0.15:.1f} {-s * 1.1:.1f}l{s * 0.18:.1f} {s * 1.05:.1f}l{s * 0.25:.1f} {-s * 0.8:.1f}"
                                  f"l{-s * 0.05:.1f} {s * 1.05:.1f}Z", fill=rand.choice(colours)))
    return group(*parts)


def dots(seed: int, count: int, colours, box=GROUND, r=(3, 5), avoid=None, centre: str | None = None) -> str:
    """Specks over the ground: flowers (with a yellow heart when `centre`), pebbles, sparkles."""
    rand = random.Random(seed)
    parts = []
    for x, y in scatter(seed, count, box, avoid):
        sx, sy = pt(x, y)
        radius = rand.uniform(*r)
        parts.append(el("circle", cx=round(sx), cy=round(sy), r=round(radius, 1), fill=rand.choice(colours)))
        if centre:
            parts.append(el("circle", cx=round(sx), cy=round(sy), r=round(radius * 0.4, 1), fill=centre))
    return group(*parts)


# ---- the road ------------------------------------------------------------------------------------

def road(page: int, colours: tuple[str, str], width: float, seed: int, edge_tufts: str | None = None) -> str:
    """The page's road: a rim in the sand's deep shade, the sand itself lighter along its middle,
    worn tracks, pebbles, and grass leaning over its edges."""
    # the road comes in from below the page's foot, out of sight
    line = [(road_line(page)[0][0], GROUND[1] - width)] + road_line(page)
    d = path_through(line, 8)
    sand, shade = colours
    rand = random.Random(seed)
    parts = [
        el("path", d=d, fill="none", stroke=dark(shade, 0.25), stroke_width=width + 14, opacity=0.35,
           stroke_linecap="round", stroke_linejoin="round", filter=blur(5)),
        el("path", d=d, fill="none", stroke=deep(shade, 0.35), stroke_width=width + 8, stroke_linecap="round",
           stroke_linejoin="round"),
        el("path", d=d, fill="none", stroke=shade, stroke_width=width, stroke_linecap="round",
           stroke_linejoin="round"),
        el("path", d=d, fill="none", stroke=sand, stroke_width=width * 0.8, stroke_linecap="round",
           stroke_linejoin="round"),
        el("path", d=d, fill="none", stroke=light(sand, 0.4), stroke_width=width * 0.42, stroke_linecap="round",
           stroke_linejoin="round", opacity=0.8, filter=blur(6)),
    ]
    stones = []
    for i in range(20, len(line) - 20, 14):
        (xa, ya), (xb, yb) = line[i - 2], line[i + 2]
        length = math.hypot(xb - xa, yb - ya) or 1
        nx, ny = -(yb - ya) / length, (xb - xa) / length
        side = rand.uniform(-0.42, 0.42) * width
        x, y = pt(line[i][0] + nx * side, line[i][1] + ny * side)
        r = rand.uniform(2.5, 5.5)
        tone = rand.choice((dark(shade, 0.1), light(shade, 0.3), mix(shade, "#9a9a9a", 0.4)))
        stones.append(el("ellipse", cx=round(x, 1), cy=round(y, 1), rx=round(r, 1), ry=round(r * 0.7, 1), fill=tone))
    parts.append(group(*stones))
    if edge_tufts:
        blades = []
        for i in range(10, len(line) - 10, 9):
            (xa, ya), (xb, yb) = line[i - 2], line[i + 2]
            length = math.hypot(xb - xa, yb - ya) or 1
            nx, ny = -(yb - ya) / length, (xb - xa) / length
            for sign in (-1, 1):
                if rand.random() < 0.45:
                    continue
                off = sign * (width / 2 + rand.uniform(-6, 2))
                x, y = pt(line[i][0] + nx * off, line[i][1] + ny * off)
                s = rand.uniform(10, 17)
                blades.append(el("path", d=f"M{x - s * 0.5:.1f} {y + 3:.1f}l{s * 0.2:.1f} {-s:.1f}l{s * 0.2:.1f} {s * 0.7:.1f}"
                                           f"l{s * 0.15:.1f} {-s * 1.1:.1f}l{s * 0.2:.1f} {s * 1.0:.1f}l{s * 0.25:.1f} {-s * 0.75:.1f}"
                                           f"l{-s * 0.1:.1f} {s * 1.15:.1f}Z", fill=edge_tufts))
        parts.append(group(*blades))
    return group(*parts)


def road_box(page: int, y0: float, y1: float, width: float) -> tuple[float, float, float, float]:
    """The page rectangle that the part of the road between heights y0 and y1 fills."""
    xs = [x for x, y in road_line(page) if y0 - width <= y <= y1 + width]
    return math.floor(min(xs) - width * 0.75), y0, math.ceil(max(xs) + width * 0.75), y1


def road_piece(page: int, y0: float, y1: float, colours, width: float, seed: int, edge_tufts=None) -> Art:
    """The part of the road between page heights y0 and y1, as wide as the road there."""
    return page_art(road(page, colours, width, seed, edge_tufts), *road_box(page, y0, y1, width))


def river_box(centre, width: float, x0: float = GROUND[0], x1: float = GROUND[2]):
    """The page rectangle that a river through `centre` fills."""
    ys = [y for _, y in centre]
    return x0, min(ys) - width, x1, max(ys) + width


def river(centre: list[tuple[float, float]], width: float, water=("#7fd6f7", "#2f9fe0"), bank="#e9d39a",
          grass="#4aa82c", x0=GROUND[0], x1=GROUND[2]) -> Art:
    """A river across the page through the page points `centre`: a grass rim, a sandy bank, and
    water deeper in its middle, with streaks of light for the shader to move."""
    d = path_through(centre)
    rand = random.Random(int(centre[0][1]))
    streaks = []
    for i in range(1, len(centre) - 1):
        (xa, ya), (xb, yb) = centre[i], centre[i + 1]
        for _ in range(3):
            t = rand.random()
            x, y = pt(xa + (xb - xa) * t, ya + (yb - ya) * t + rand.uniform(-0.25, 0.25) * width)
            w = rand.uniform(18, 40)
            streaks.append(el("path", d=f"M{x - w / 2:.0f} {y:.0f}q{w / 2:.0f} -5 {w:.0f} 0", fill="none",
                              stroke="#ffffff", stroke_width=3, stroke_linecap="round", opacity=0.55))
    body = group(
        el("path", d=d, fill="none", stroke=deep(grass, 0.3), stroke_width=width + 22, stroke_linecap="butt",
           opacity=0.9),
        el("path", d=d, fill="none", stroke=bank, stroke_width=width + 14, stroke_linecap="butt"),
        el("path", d=d, fill="none", stroke=deep(water[1], 0.25), stroke_width=width, stroke_linecap="butt"),
        el("path", d=d, fill="none", stroke=water[0], stroke_width=width - 6, stroke_linecap="butt"),
        el("path", d=d, fill="none", stroke=water[1], stroke_width=width * 0.55, stroke_linecap="butt",
           opacity=0.75, filter=blur(width * 0.08)),
        el("path", d=d, fill="none", stroke=light(water[0], 0.5), stroke_width=width * 0.12, opacity=0.5,
           transform=f"translate(-6 {-width * 0.28:.1f})", filter=blur(2)),
        group(*streaks))
    return page_art(body, *river_box(centre, width, x0, x1))


# ---- standing things -----------------------------------------------------------------------------

def crown(r: float, leaf: str, puffs, cy: float, highlights=True) -> str:
    """A crown of round puffs (x, y, size in shares of r) above the point (0, cy), outlined in the
    leaves' deep shade and lit from the upper left."""
    paint = linear(light(leaf, 0.35), leaf, dark(leaf, 0.2))
    rims = "".join(el("circle", cx=round(x * r, 1), cy=round(cy + y * r, 1), r=round(s * r + 4, 1), fill=deep(leaf))
                   for x, y, s in puffs)
    faces = "".join(el("circle", cx=round(x * r, 1), cy=round(cy + y * r, 1), r=round(s * r, 1), fill=paint)
                    for x, y, s in puffs)
    shade = "".join(el("circle", cx=round(x * r + s * r * 0.2, 1), cy=round(cy + y * r + s * r * 0.25, 1),
                       r=round(s * r * 0.75, 1), fill=dark(leaf, 0.12), opacity=0.35) for x, y, s in puffs)
    lit = ""
    if highlights:
        lit = "".join(el("ellipse", cx=round((x - s * 0.3) * r, 1), cy=round(cy + (y - s * 0.4) * r, 1),
                         rx=round(s * r * 0.35, 1), ry=round(s * r * 0.18, 1), fill=light(leaf, 0.55), opacity=0.6,
                         transform=f"rotate(-25 {(x - s * 0.3) * r:.1f} {cy + (y - s * 0.4) * r:.1f})")
                      for x, y, s in puffs if y < 0.1)
    return rims + faces + shade + lit


def trunk(width: float, height: float, bark: str = "#8a5a2b") -> str:
    w = width / 2
    return el("path", d=f"M{-w * 0.8:.1f} 0Q{-w * 0.5:.1f} {-height * 0.5:.1f} {-w * 0.6:.1f} {-height:.1f}"
                        f"H{w * 0.6:.1f}Q{w * 0.5:.1f} {-height * 0.5:.1f} {w * 0.8:.1f} 0Q0 {w * 0.3:.1f} {-w * 0.8:.1f} 0Z",
              fill=linear(light(bark, 0.25), bark, dark(bark, 0.2), x2=1, y2=0), stroke=deep(bark), stroke_width=3.5,
              stroke_linejoin="round")


def rock(r: float, stone: str, seed: int, moss: str | None = None) -> str:
    """A rounded boulder resting on the origin, lit from the upper left, with moss on its top."""
    rand = random.Random(seed)
    n = 9
    pts = []
    for i in range(n):
        a = math.pi + math.pi * i / (n - 1)
        k = rand.uniform(0.85, 1.08)
        pts.append((math.cos(a) * r * k, math.sin(a) * r * 0.85 * k))
    d = f"M{-r:.1f} 0" + "".join(f"L{x:.1f} {y:.1f}" for x, y in pts) + f"L{r:.1f} 0Q0 {r * 0.18:.1f} {-r:.1f} 0Z"
    body = [el("path", d=d, fill=linear(light(stone, 0.35), stone, dark(stone, 0.25)), stroke=deep(stone),
               stroke_width=3.5, stroke_linejoin="round"),
            el("ellipse", cx=round(-r * 0.35, 1), cy=round(-r * 0.55, 1), rx=round(r * 0.3, 1), ry=round(r * 0.13, 1),
               fill="#ffffff", opacity=0.4, transform=f"rotate(-20 {-r * 0.35:.1f} {-r * 0.55:.1f})")]
    if moss:
        body.append(el("path", d=f"M{-r * 0.7:.1f} {-r * 0.55:.1f}Q{-r * 0.2:.1f} {-r * 0.95:.1f} {r * 0.45:.1f} {-r * 0.7:.1f}"
                                 f"Q{r * 0.2:.1f} {-r * 0.58:.1f} {0:.1f} {-r * 0.62:.1f}Q{-r * 0.4:.1f} {-r * 0.5:.1f} {-r * 0.7:.1f} {-r * 0.55:.1f}Z",
                       fill=linear(light(moss, 0.3), moss), stroke=deep(moss), stroke_width=2.5, stroke_linejoin="round"))
    return group(*body)


def puff_cloud(width: float, shade: str = "#d5e8f5", opacity: float = 1.0) -> Art:
    """A big soft cloud, white on a cool shade, with no outline."""
    r = width / 7
    puffs = [(-2.4, 0.35, 1.0), (-1.3, -0.25, 1.35), (0, -0.6, 1.65), (1.35, -0.2, 1.35), (2.45, 0.35, 1.0),
             (-0.6, 0.45, 1.2), (0.8, 0.5, 1.15)]
    under = group(*(el("circle", cx=round(x * r, 1), cy=round(y * r + r * 0.3, 1), r=round(s * r, 1), fill=shade)
                    for x, y, s in puffs))
    top = group(*(el("circle", cx=round(x * r, 1), cy=round(y * r, 1), r=round(s * r * 0.96, 1),
                     fill=linear("#ffffff", "#f4faff")) for x, y, s in puffs))
    shine = el("ellipse", cx=round(-r * 0.8, 1), cy=round(-r * 1.4, 1), rx=round(r * 1.2, 1), ry=round(r * 0.45, 1),
               fill="#ffffff", opacity=0.8, filter=blur(r * 0.15))
    return Art(group(under, top, shine, opacity=opacity if opacity != 1 else None, filter=blur(1.2)),
               width * 1.05, r * 4.6, top=-r * 2.6)


def smoke_puff(size: float) -> Art:
    r = size / 2
    body = group(el("circle", cx=-r * 0.35, cy=r * 0.1, r=r * 0.55, fill="#e9eef2"),
                 el("circle", cx=r * 0.3, cy=0, r=r * 0.6, fill="#f4f7f9"),
                 el("circle", cx=0, cy=-r * 0.35, r=r * 0.55, fill="#ffffff"), filter=blur(r * 0.12))
    return Art(body, size * 1.2, size * 1.2)


def shadow(width: float) -> str:
    return soft_shadow(width).at(0, 0)


def glow_spot(r: float, colour: str) -> str:
    return el("circle", r=r, fill=radial((0, colour, 0.8), (1, colour, 0)))
