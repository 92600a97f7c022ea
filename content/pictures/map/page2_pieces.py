"""The lake-shore page in spring: a fresh meadow under cherry blossom, two lakes with reeds, a pier
and its rowboat, swans, lily pads, and a pagoda of three roofs at the end of the road.

This module draws the pictures and places them; the page's picture recipe bakes them and its layout
puts them together."""

from __future__ import annotations

import math
import random

from baker.stages.pictures.art import Art, blur, el, group, linear, radial
from kit.palette import dark, deep, light
from pictures.map.lake_and_canyon import (BOTTOM, LEFT, RIGHT, TOP, X, Y, Flat, Keepout, Standing, blade_tuft,
                                          blob, blossom_dot, bounds, cloud, crown_tree, ground_flats, lit,
                                          mottle, road, scattered, shadow, standing, water, bank)

PAGE = 2
DIR = "CSBs/Map2Recouse/"
BUTTON_LIFT = 40.0

GRASS = "#82d35a"
GRASS_DARK = "#58b23e"
GRASS_LIGHT = "#b4e887"
TUFT = "#4f9f34"
SAND = "#f4dca6"
SAND_EDGE = "#d8b06e"
PINK = "#f7a8c8"
BLOSSOM = "#f48fb8"
LEAF = "#4fb43a"
BARK = "#8a5a2b"
DEEP_WATER = "#2a86d6"
SHALLOW_WATER = "#8fdcf2"
INK_LINE = "#5a3a22"

# The lower lake, to the left of the road's first bends, and the upper one, to the right near the
# page's end: the same shore, mirrored and a little smaller.
LAKE = blob(20, 1085, 330, 215, seed=21)
LAKE_CENTRE = (20.0, 1085.0)
UPPER_CENTRE = (815.0, 3060.0)
UPPER_SCALE = (0.9, 0.88)
UPPER_LAKE = [(UPPER_CENTRE[0] - (x - LAKE_CENTRE[0]) * UPPER_SCALE[0],
               UPPER_CENTRE[1] + (y - LAKE_CENTRE[1]) * UPPER_SCALE[1]) for x, y in LAKE]


# ---- the ground ----------------------------------------------------------------------------------

def flower_patch(rand: random.Random, cx: float, cy: float, radius: float, colours) -> str:
    dots = []
    for _ in range(int(radius * 0.5)):
        a, r = rand.uniform(0, math.tau), radius * math.sqrt(rand.random())
        dots.append(blossom_dot(cx + r * math.cos(a), cy + r * math.sin(a) * 0.7, rand.uniform(3.2, 5.2),
                                rand.choice(colours)))
    return "".join(dots)


def ground_body() -> str:
    rand = random.Random(2)
    layers = [
        el("rect", x=0, y=0, width=RIGHT - LEFT, height=TOP - BOTTOM,
           fill=linear(("0", "#8bd862"), ("0.5", GRASS), ("1", "#7bcd52"))),
        mottle("g2a", GRASS_DARK, 0.0035, 5, 2.6, 1.25),
        mottle("g2b", GRASS_LIGHT, 0.005, 11, 2.4, 1.2),
        mottle("g2c", "#6fc44c", 0.012, 17, 1.8, 0.85, octaves=2),
        mottle("g2d", "#d9f3a0", 0.012, 23, 2.2, 1.35),
    ]
    # Broad swells of the meadow: sunlit crowns and shaded hollows, soft as a wash.
    swells = []
    for x, y in scattered(rand, 70):
        rx, ry = rand.uniform(120, 260), rand.uniform(60, 130)
        lit_side = rand.random() < 0.5
        swells.append(el("ellipse", cx=X(x), cy=Y(y), rx=rx, ry=ry, fill=GRASS_LIGHT if lit_side else GRASS_DARK,
                         opacity=0.35 if lit_side else 0.28))
    layers.append(group(*swells, filter=blur(40)))
    # Clover and daisies in drifts, petals blown off the cherry trees, and the grass itself.
    for x, y in scattered(rand, 120):
        layers.append(flower_patch(rand, x, y, rand.uniform(40, 90), ("#ffffff", "#ffffff", "#fff2a8", PINK)))
    layers += [blossom_dot(x, y, rand.uniform(2.8, 4.2), rand.choice((PINK, "#ffd1e3", "#ffffff")))
               for x, y in scattered(rand, 900)]
    layers += [blade_tuft(x, y, rand.uniform(15, 26), rand.choice((TUFT, "#5fb13d", "#69bd45")))
               for x, y in scattered(rand, 1500)]
    layers += [el("ellipse", cx=X(x), cy=Y(y), rx=rand.uniform(3, 7), ry=rand.uniform(2, 4), fill="#d7d2c0",
                  stroke="#a89f88", stroke_width=1.2) for x, y in scattered(rand, 120)]
    return group(*layers)


def ground() -> list[Flat]:
    return ground_flats(ground_body())


def page_road() -> Flat:
    return road(PAGE, SAND, SAND_EDGE, TUFT, seed=2)


def lake_water() -> Flat:
    return water(LAKE, DEEP_WATER, SHALLOW_WATER, seed=22)


def upper_water() -> Flat:
    return water(UPPER_LAKE, "#2a9ac8", "#9ae6ea", seed=23)


def lake_bank() -> Flat:
    return bank([LAKE], SAND, GRASS_DARK, seed=24)


# ---- standing pieces ---------------------------------------------------------------------------

def cherry_tree() -> Standing:
    return crown_tree(150, PINK, "#7a4a2a", seed=1, dots="#ffffff", lean=0.1)


def green_tree() -> Standing:
    return crown_tree(140, LEAF, BARK, seed=3, dots=None, lean=-0.08)


def reeds() -> Standing:
    """Reeds by the water: a fan of blades and three brown cattails."""
    rand = random.Random(4)
    blades = []
    for i in range(11):
        x = (i - 5) * 5.5
        h = rand.uniform(60, 100)
        bend = rand.uniform(-18, 18) + x * 0.8
        colour = rand.choice(("#5fae3a", "#4c9a2f", "#74c04a"))
        blades.append(el("path", d=f"M{x - 4:.1f} 0Q{x + bend * 0.3:.1f} {-h * 0.55:.1f} {x + bend:.1f} {-h:.1f}"
                                   f"Q{x + bend * 0.35 + 3:.1f} {-h * 0.5:.1f} {x + 4:.1f} 0Z",
                         fill=colour, stroke=deep("#4c9a2f"), stroke_width=1.6, stroke_linejoin="round"))
    tails = []
    for x, h in ((-10, 96), (6, 110), (18, 84)):
        tails.append(el("path", d=f"M{x:g} 0Q{x + 2:g} {-h * 0.5:g} {x + 1:g} {-h:g}", fill="none", stroke="#5a8a2a",
                        stroke_width=2.5))
        tails.append(el("rect", x=x - 4.5, y=-h - 4, width=9, height=24, rx=4.5, fill=lit("#8a5630"),
                        stroke=deep("#8a5630"), stroke_width=2))
    body = group(shadow(70, 0.25), *blades[:6], *tails, *blades[6:])
    return standing(body, 110, 122, 10)


def pagoda() -> Standing:
    """The tower of three roofs on its stone terrace: cream walls, red pillars, blue-green tiles
    with upturned eaves, a gold finial; lanterns hang under the lowest roof."""
    wall, pillar, tile, stone = "#fff1d6", "#d9453b", "#3f9fa8", "#cfc3ad"
    parts = [shadow(260, 0.35)]
    parts.append(el("path", d="M-122 6L-108 -28H108L122 6Z", fill=lit(stone), stroke=deep(stone), stroke_width=3.5,
                    stroke_linejoin="round"))
    parts.append(el("path", d="M-30 6V-16H30V6Z", fill=dark(stone, 0.12), stroke=deep(stone), stroke_width=2.5))
    for i in range(3):
        parts.append(el("path", d=f"M{-26 + i * 4} {-8 - i * 7}H{26 - i * 4}", stroke=light(stone, 0.4), stroke_width=3))
    storeys = [(-28, 80, 74), (-140, 64, 60), (-238, 48, 52)]
    for base, half, height in storeys:
        top = base - height
        parts.append(el("rect", x=-half, y=top, width=half * 2, height=height, fill=lit(wall, 0.3, 0.1),
                        stroke=deep(wall, 0.6), stroke_width=3))
        for px in (-half + 8, half - 8):
            parts.append(el("rect", x=px - 6, y=top + 2, width=12, height=height - 2, fill=lit(pillar),
                            stroke=deep(pillar), stroke_width=2.5))
        parts.append(el("path", d=f"M-14 {base}V{top + height * 0.35}A14 14 0 0 1 14 {top + height * 0.35}V{base}Z",
                        fill=radial((0, "#ffd67a"), (1, "#e0862c")), stroke=deep(pillar), stroke_width=2.5))
        parts.append(el("rect", x=-half + 3, y=base - 8, width=half * 2 - 6, height=8, fill=dark(pillar, 0.1),
                        stroke=deep(pillar), stroke_width=2))
    roofs = [(-98, 122, 46), (-196, 100, 42), (-284, 78, 40)]
    for eave, half, height in roofs:
        d = (f"M{-half - 16} {eave - 18}Q{-half * 0.7:.1f} {eave + 2} {-half * 0.5:.1f} {eave - height * 0.45:.1f}"
             f"L{-half * 0.22:.1f} {eave - height}H{half * 0.22:.1f}L{half * 0.5:.1f} {eave - height * 0.45:.1f}"
             f"Q{half * 0.7:.1f} {eave + 2} {half + 16} {eave - 18}Q{half * 0.6:.1f} {eave + 8} 0 {eave + 8}"
             f"Q{-half * 0.6:.1f} {eave + 8} {-half - 16} {eave - 18}Z")
        parts.append(el("path", d=d, fill=lit(tile, 0.4, 0.22), stroke=deep(tile), stroke_width=4, stroke_linejoin="round"))
        for k in range(-3, 4):
            parts.append(el("path", d=f"M{k * half * 0.14:.1f} {eave - height + 4}L{k * half * 0.26:.1f} {eave + 4}",
                            stroke=dark(tile, 0.25), stroke_width=2, opacity=0.6))
        parts.append(el("path", d=f"M{-half * 0.5:.1f} {eave - height * 0.5:.1f}Q{-half * 0.3:.1f} {eave - height * 0.8:.1f} "
                                  f"{-half * 0.18:.1f} {eave - height * 0.9:.1f}", fill="none", stroke="#ffffff",
                        stroke_width=4, opacity=0.45, stroke_linecap="round"))
        for tip in (-1, 1):
            parts.append(el("circle", cx=tip * (half + 14), cy=eave - 20, r=5, fill="#ffd24a", stroke="#b07a12", stroke_width=2))
    parts.append(el("path", d="M0 -324V-372", stroke="#b07a12", stroke_width=5, stroke_linecap="round"))
    for k, r in enumerate((10, 8, 6)):
        parts.append(el("circle", cx=0, cy=-332 - k * 14, r=r, fill=lit("#ffd24a"), stroke="#b07a12", stroke_width=2))
    for lx in (-92, 92):
        parts.append(el("path", d=f"M{lx} -92V-80", stroke=INK_LINE, stroke_width=2))
        parts.append(el("ellipse", cx=lx, cy=-68, rx=10, ry=13, fill=radial((0, "#fff1a8"), (1, "#f0503c")),
                        stroke="#9a2a20", stroke_width=2))
    return standing(group(*parts), 290, 384, 24)



def swans() -> Standing:
    """Two swans gliding, the smaller one behind, each on the ring of its wake."""
    def swan(scale: float) -> str:
        s = scale
        return group(
            el("ellipse", cx=0, cy=2, rx=34 * s, ry=7 * s, fill="#ffffff", opacity=0.45),
            el("path", d=f"M{-30 * s:.1f} 0Q{-34 * s:.1f} {-22 * s:.1f} {-14 * s:.1f} {-24 * s:.1f}Q{6 * s:.1f} {-26 * s:.1f} {18 * s:.1f} {-14 * s:.1f}"
                         f"Q{26 * s:.1f} {-6 * s:.1f} {22 * s:.1f} 0Z",
               fill=linear("#ffffff", "#e6eef5"), stroke="#8aa0b4", stroke_width=2.5, stroke_linejoin="round"),
            el("path", d=f"M{-20 * s:.1f} {-10 * s:.1f}Q{-4 * s:.1f} {-24 * s:.1f} {10 * s:.1f} {-12 * s:.1f}", fill="none",
               stroke="#c5d3e0", stroke_width=2.5),
            el("path", d=f"M{14 * s:.1f} {-14 * s:.1f}Q{30 * s:.1f} {-30 * s:.1f} {20 * s:.1f} {-46 * s:.1f}Q{14 * s:.1f} {-56 * s:.1f} {26 * s:.1f} {-56 * s:.1f}",
               fill="none", stroke="#8aa0b4", stroke_width=9 * s, stroke_linecap="round"),
            el("path", d=f"M{14 * s:.1f} {-14 * s:.1f}Q{30 * s:.1f} {-30 * s:.1f} {20 * s:.1f} {-46 * s:.1f}Q{14 * s:.1f} {-56 * s:.1f} {26 * s:.1f} {-56 * s:.1f}",
               fill="none", stroke="#ffffff", stroke_width=5.5 * s, stroke_linecap="round"),
            el("path", d=f"M{26 * s:.1f} {-59 * s:.1f}L{36 * s:.1f} {-55 * s:.1f}L{26 * s:.1f} {-52 * s:.1f}Z", fill="#ff9a2e",
               stroke="#b25a12", stroke_width=1.5),
            el("circle", cx=23 * s, cy=-57 * s, r=1.8 * s, fill="#2a1a10"))
    body = group(group(swan(0.75), transform="translate(-34 -10)"), swan(1.0))
    return standing(body, 120, 70, 12)


def blossom_bush() -> Standing:
    rand = random.Random(11)
    r = 26
    blobs = [(-1.1, -0.75, 0.9), (0, -1.15, 1.15), (1.1, -0.75, 0.9)]
    body = group(shadow(120),
                 *(el("circle", cx=x * r, cy=y * r, r=s * r + 4, fill=deep(LEAF)) for x, y, s in blobs),
                 *(el("circle", cx=x * r, cy=y * r, r=s * r, fill=lit(LEAF, 0.4, 0.2)) for x, y, s in blobs),
                 *(blossom_at(rand.uniform(-48, 48), rand.uniform(-58, -12), rand.uniform(4.5, 6.5))
                   for _ in range(13)),
                 el("ellipse", cx=-12, cy=-52, rx=14, ry=6, fill="#ffffff", opacity=0.35))
    return standing(body, 130, 70, 14)


def blossom_at(x: float, y: float, r: float) -> str:
    petals = "".join(el("circle", cx=x + r * 0.6 * math.cos(a), cy=y + r * 0.6 * math.sin(a), r=r * 0.52, fill=BLOSSOM,
                        stroke=deep(BLOSSOM, 0.4), stroke_width=0.8) for a in (i * math.tau / 5 for i in range(5)))
    return petals + el("circle", cx=x, cy=y, r=r * 0.32, fill="#fff3a0")


def fence() -> Standing:
    """A stretch of split-rail fence: three posts and two rails."""
    wood = "#c98f52"
    parts = [el("ellipse", cx=0, cy=2, rx=70, ry=6, fill="#2b1608", opacity=0.18, filter=blur(2.5))]
    for y in (-34, -16):
        parts.append(el("rect", x=-66, y=y - 5, width=132, height=10, rx=4, fill=lit(wood, 0.3, 0.1), stroke=deep(wood),
                        stroke_width=2.5))
    for x in (-56, 0, 56):
        parts.append(el("rect", x=x - 6, y=-48, width=12, height=50, rx=3, fill=linear(light(wood, 0.25), dark(wood, 0.15), x2=1, y2=0),
                        stroke=deep(wood), stroke_width=2.5))
        parts.append(el("path", d=f"M{x - 6} -46L{x} -52L{x + 6} -46", fill=light(wood, 0.3), stroke=deep(wood), stroke_width=2))
    return standing(group(*parts), 144, 56, 8)


# ---- flat pieces in the root ---------------------------------------------------------------------

def pier():
    """The pier's planks, seen from above, reaching into the lake, with its posts."""
    wood = "#c98f52"
    parts = []
    for i in range(11):
        x = -110 + i * 20
        parts.append(el("rect", x=x, y=-24, width=18, height=48, rx=3, fill=lit(wood, 0.3, 0.12) if i % 2 else lit(light(wood, 0.1), 0.3, 0.12),
                        stroke=deep(wood), stroke_width=2))
        parts.append(el("circle", cx=x + 9, cy=-17, r=1.6, fill=deep(wood)))
        parts.append(el("circle", cx=x + 9, cy=17, r=1.6, fill=deep(wood)))
    for x in (-104, -24, 56):
        for y in (-28, 28):
            parts.append(el("circle", cx=x, cy=y, r=7, fill=lit("#8a5a2b"), stroke=deep("#8a5a2b"), stroke_width=2))
    body = group(el("rect", x=-116, y=-20, width=236, height=48, fill="#1a3a5a", opacity=0.25, filter=blur(4)), *parts)
    return Art(body, 250, 76)


def rowboat():
    """A little red rowboat from above, its oars shipped."""
    red, wood = "#e0563f", "#c98f52"
    hull = "M-62 0Q-50 -26 0 -26Q46 -26 64 0Q46 26 0 26Q-50 26 -62 0Z"
    inner = "M-50 0Q-42 -18 0 -18Q38 -18 52 0Q38 18 0 18Q-42 18 -50 0Z"
    body = group(
        el("path", d=hull, fill="#1a3a5a", opacity=0.25, transform="translate(4 6)", filter=blur(3)),
        el("path", d=hull, fill=lit(red), stroke=deep(red), stroke_width=3),
        el("path", d=inner, fill=linear(light(wood, 0.2), dark(wood, 0.2)), stroke=deep(wood), stroke_width=2),
        *(el("rect", x=x - 5, y=-18, width=10, height=36, fill=lit(wood, 0.35), stroke=deep(wood), stroke_width=1.5)
          for x in (-22, 16)),
        el("path", d="M-30 -30L34 30", stroke=deep(wood), stroke_width=5, stroke_linecap="round"),
        el("path", d="M-30 -30L34 30", stroke=light(wood, 0.3), stroke_width=3, stroke_linecap="round"),
        el("ellipse", cx=38, cy=34, rx=9, ry=5, fill=light(wood, 0.2), stroke=deep(wood), stroke_width=1.5),
        el("path", d="M-40 -14Q-10 -24 30 -16", fill="none", stroke="#ffffff", stroke_width=3, opacity=0.5))
    return Art(body, 140, 84)


def lily_pads():
    """Lily pads, each with its notch, and a pink flower."""
    pad = "#58b443"
    parts = []
    for x, y, r, a in ((-40, 6, 20, 20), (-6, -10, 24, 140), (30, 8, 18, 260), (52, -14, 13, 80), (-62, -16, 12, 200)):
        a0, a1 = math.radians(a - 18), math.radians(a + 18)
        d = (f"M{x:.1f} {y:.1f}L{x + r * math.cos(a0):.1f} {y + r * math.sin(a0) * 0.6:.1f}"
             f"A{r} {r * 0.6:.1f} 0 1 0 {x + r * math.cos(a1):.1f} {y + r * math.sin(a1) * 0.6:.1f}Z")
        parts.append(el("path", d=d, fill=lit(pad, 0.3, 0.15), stroke=deep(pad), stroke_width=2))
        parts.append(el("path", d=f"M{x - r * 0.5:.1f} {y:.1f}H{x + r * 0.5:.1f}", stroke=light(pad, 0.4), stroke_width=1.4, opacity=0.7))
    for i in range(8):
        a = i * math.tau / 8
        parts.append(el("ellipse", cx=-6 + 8 * math.cos(a), cy=-16 + 5 * math.sin(a), rx=7, ry=4, fill=linear("#ffffff", PINK),
                        stroke=deep(PINK, 0.4), stroke_width=1, transform=f"rotate({math.degrees(a):.0f} {-6 + 8 * math.cos(a):.1f} {-16 + 5 * math.sin(a):.1f})"))
    parts.append(el("circle", cx=-6, cy=-18, r=4.5, fill="#ffd92e"))
    return Art(group(*parts), 150, 64)


def page_cloud():
    return cloud(320, tint="#f6f9ff", shade="#dfe3f3")


# ---- where everything goes --------------------------------------------------------------------

STANDING = {
    "1.png": cherry_tree,
    "3.png": green_tree,
    "4.png": reeds,
    "5.png": pagoda,
    "7.png": swans,
    "11.png": blossom_bush,
    "lan.png": fence,
}
FLATS = {"map2.png": 0, "map2-0.png": 1, "map2-0-0.png": 2}


def pictures():
    """Every picture of the page, by its name in the page's folder: (art, scale it is rendered at)."""
    made = {}
    for name, band in zip(FLATS, ground()):
        made[name] = (band.art, 0.5)
    made["2.png"] = (page_road().art, 0.5)
    made["2-3-shui.png"] = (lake_water().art, 0.5)
    made["2-3-shui-0.png"] = (upper_water().art, 0.5)
    made["2-3.png"] = (lake_bank().art, 0.5)
    for name, piece in STANDING.items():
        made[name] = (piece().art, 1)
    made["10.png"] = (pier(), 1)
    made["14.png"] = (rowboat(), 1)
    made["12.png"] = (lily_pads(), 1)
    made["Cloud.png"] = (page_cloud(), 1)
    return made


def plan():
    """The standing scenery: (picture, x, y, scale, flipped), landmarks first, then what is strewn
    about them, clear of the road, the buttons and the water."""
    keep = Keepout(PAGE, BUTTON_LIFT, [bounds(LAKE, -10), bounds(UPPER_LAKE, -10)])
    pieces = {name: make() for name, make in STANDING.items()}
    placed = []

    def put(name, x, y, scale=1.0, flip=False, force=False):
        piece = pieces[name]
        if force or keep.clear(x, y, piece, scale):
            keep.take(x, y, piece, scale)
            placed.append((name, x, y, scale, flip))
            return True
        return False

    put("5.png", 175, 3420, force=True)
    # Fences along the last stretch to the pagoda, and by the lower lake.
    for x, y, flip in ((300, 3520, False), (610, 3660, True), (740, 3610, False), (360, 1330, False), (-210, 820, True)):
        put("lan.png", x, y, 1.0, flip)
    put("7.png", -60, 1130, 0.9, force=True)
    put("7.png", 760, 3100, 0.8, True, force=True)
    # Reeds along the water's edge.
    for points in (LAKE, UPPER_LAKE):
        for i, (x, y) in enumerate(points):
            if i % 2 == 0 and y < max(p[1] for p in points) - 60:
                put("4.png", x, y - 6, 0.8 + 0.15 * (i % 3), i % 4 == 0, force=True)
    rand = random.Random(12)
    trees = ["1.png", "1.png", "3.png"]
    # A grove along the page's top behind the pagoda, a row of trees down each side, and the rest
    # strewn over the meadow where the player looks, so that no stretch of it lies bare.
    for i in range(8):
        put(trees[i % 3], -200 + i * 170 + rand.uniform(-20, 20), 3800 + rand.uniform(-40, 120), rand.uniform(1.1, 1.3),
            rand.random() < 0.5)
    for y in range(40, 3760, 320):
        for x in (-90, 890):
            put(rand.choice(trees), x + rand.uniform(-40, 40), y + rand.uniform(-50, 50), rand.uniform(1.0, 1.25),
                rand.random() < 0.5)
    for _ in range(6000):
        x, y = rand.uniform(20, 780), rand.uniform(0, 3900)
        put(rand.choice(trees + ["11.png", "11.png", "4.png"]), x, y, rand.uniform(0.9, 1.25), rand.random() < 0.5)
        if len(placed) >= 100:
            break
    return placed


# High clouds over the page's sides ("Cloud_19" to "Cloud_24"), and the four clouds that part when
# the player drags past an end: "yun1" and "yun2" at the top, "yun3" and "yun4" at the bottom.
HIGH_CLOUDS = [(-120, 620, 0.9), (930, 1380, 1.0), (-150, 1960, 0.8), (960, 2450, 0.9), (-90, 3180, 1.0),
               (990, 3660, 0.85)]
# The top pair sits over the page's top edge, above its last levels: on a short screen the view
# at rest on the top end is already a little past it, where the map shows them.
PARTING_CLOUDS = [(400, 3900, 2.4), (400, 3980, 2.2), (400, 230, 2.4), (400, 330, 2.2)]


def scene():
    """Every node of the page's layout but its motions: (name, picture, x, y, scale, anchor, flip,
    parent, z), back to front. Flat pictures sit by their bottom-left corner at twice their size."""
    nodes = []
    for i, (name, band) in enumerate(zip(FLATS, ground())):
        nodes.append((f"Ground_{i + 1}", name, band.x0, band.y0, 2, (0, 0), False, "bg", 0))
    r = page_road()
    nodes.append(("Road_1", "2.png", r.x0, r.y0, 2, (0, 0), False, "root", 1))
    w1, w2, b = lake_water(), upper_water(), lake_bank()
    nodes.append(("shui_1", "2-3-shui.png", w1.x0, w1.y0, 2, (0, 0), False, "root", 2))
    nodes.append(("shui_2", "2-3-shui-0.png", w2.x0, w2.y0, 2, (0, 0), False, "root", 2))
    nodes.append(("Bank_1", "2-3.png", b.x0, b.y0, 2, (0, 0), False, "root", 3))
    # The upper lake's bank: the lower one mirrored about the lake's centre and shrunk with it.
    sx, sy = UPPER_SCALE
    right = b.x0 + b.art.width
    nodes.append(("Bank_2", "2-3.png", UPPER_CENTRE[0] - (right - LAKE_CENTRE[0]) * sx,
                  UPPER_CENTRE[1] - (LAKE_CENTRE[1] - b.y0) * sy, (2 * sx, 2 * sy), (0, 0), True, "root", 3))
    nodes.append(("Pier_1", "10.png", 225, 1070, 1, (0.5, 0.5), False, "root", 4))
    nodes.append(("Boat_1", "14.png", 150, 1012, 1, (0.5, 0.5), False, "root", 5))
    nodes.append(("Lily_1", "12.png", -130, 1000, 1, (0.5, 0.5), False, "root", 4))
    nodes.append(("Lily_2", "12.png", 150, 1190, 0.8, (0.5, 0.5), True, "root", 4))
    nodes.append(("Lily_3", "12.png", 900, 2990, 0.9, (0.5, 0.5), True, "root", 4))
    pieces = {name: make() for name, make in STANDING.items()}
    for i, (name, x, y, scale, flip) in enumerate(plan()):
        nodes.append((f"Sprite_{i}", name, x, y, scale, pieces[name].anchor, flip, "root", 0))
    for i, (x, y, scale) in enumerate(HIGH_CLOUDS):
        nodes.append((f"Cloud_{19 + i}", "Cloud.png", x, y, scale, (0.5, 0.5), i % 2 == 1, "root", 0))
    for i, (x, y, scale) in enumerate(PARTING_CLOUDS):
        nodes.append((f"yun{i + 1}", "Cloud.png", x, y, scale, (0.5, 0.5), i % 2 == 1, "root", 0))
    return nodes
