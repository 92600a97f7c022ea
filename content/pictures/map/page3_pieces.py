"""The canyon page: warm sandstone ground under a high sun, a river at the foot of the page crossed
by a plank bridge, mesas and hoodoos at the sides, cacti and sage, an adobe farm with its turning
windmill, an oasis pool with palms near the end, and the great arch behind the road's last bend.

This module draws the pictures and places them; the page's picture recipe bakes them and its layout
puts them together."""

from __future__ import annotations

import math
import random

from baker.stages.pictures.art import Art, blur, el, group, linear, radial
from kit.palette import dark, deep, light, mix
from pictures.map.lake_and_canyon import (LEFT, RIGHT, TOP, BOTTOM, X, Y, Flat, Keepout, Standing, bank,
                                          blade_tuft, blob, bounds, cloud, ground_flats, lit, mottle, road,
                                          scattered, shadow, standing, water)

PAGE = 3
DIR = "CSBs/Map3Recouse/"
BUTTON_LIFT = 40.0

SAND = "#eab37a"
SAND_LIGHT = "#f7d4a0"
SAND_DARK = "#cf8c56"
RUST = "#c8663c"
ROCK = "#d9824c"
DRY_GRASS = "#b8a457"
SAGE = "#8fa860"
PATH = "#f7ddb0"
PATH_EDGE = "#c99562"
CACTUS = "#4f9a45"

# The river across the foot of the page, and the oasis near its end.
RIVER_TOP = [(x, 150 + 26 * math.sin(x / 160) + 10 * math.sin(x / 53)) for x in range(-340, 1160, 40)]
RIVER_BOTTOM = [(x, 78 + 22 * math.sin(x / 140 + 1.3) + 8 * math.sin(x / 47)) for x in range(1140, -360, -40)]
RIVER = RIVER_TOP + RIVER_BOTTOM
OASIS = blob(770, 3330, 235, 140, seed=31, wobble=0.1)
BRIDGE_AT = (381.0, 114.0)


# ---- the ground ----------------------------------------------------------------------------------

def slab(rand: random.Random, x: float, y: float, size: float) -> str:
    """A flat plate of bare rock in the sand, with its cracks and a lit rim."""
    n = 7
    pts = []
    for i in range(n):
        a = i * math.tau / n + rand.uniform(-0.2, 0.2)
        r = size * rand.uniform(0.7, 1.1)
        pts.append((x + r * math.cos(a), y + r * math.sin(a) * 0.6))
    d = "M" + "L".join(f"{X(px):.1f} {Y(py):.1f}" for px, py in pts) + "Z"
    cracks = "".join(el("path", d=f"M{X(x):.1f} {Y(y):.1f}L{X(px * 0.6 + x * 0.4):.1f} {Y(py * 0.6 + y * 0.4):.1f}",
                        stroke=dark(ROCK, 0.3), stroke_width=1.6, opacity=0.6) for px, py in pts[::3])
    return group(el("path", d=d, fill=lit(mix(ROCK, SAND, 0.4), 0.25, 0.1), stroke=dark(ROCK, 0.25), stroke_width=2.4,
                    stroke_linejoin="round"), cracks,
                 el("path", d=d, fill="none", stroke=light(ROCK, 0.5), stroke_width=1.5, opacity=0.5,
                    transform="translate(-1.5 -1.5)"))


def ground_body() -> str:
    rand = random.Random(3)
    layers = [
        el("rect", x=0, y=0, width=RIGHT - LEFT, height=TOP - BOTTOM,
           fill=linear(("0", "#efbd86"), ("0.5", SAND), ("1", "#e6ab72"))),
        mottle("g3a", SAND_DARK, 0.0032, 7, 2.6, 1.25),
        mottle("g3b", SAND_LIGHT, 0.0045, 13, 2.4, 1.15),
        mottle("g3c", "#dc9a62", 0.014, 19, 1.8, 0.85, octaves=2),
        mottle("g3d", "#c9a866", 0.008, 29, 2.0, 1.3),
    ]
    # Wind ripples in the sand, dry washes, bare rock plates, pebbles, dry grass and sage.
    ripples = []
    for x, y in scattered(rand, 260):
        w = rand.uniform(40, 110)
        ripples.append(el("path", d=f"M{X(x) - w / 2:.1f} {Y(y):.1f}Q{X(x):.1f} {Y(y) - 8:.1f} {X(x) + w / 2:.1f} {Y(y):.1f}",
                          fill="none", stroke=rand.choice((SAND_LIGHT, SAND_DARK)), stroke_width=2.2, opacity=0.55))
    layers.append(group(*ripples))
    swells = []
    for x, y in scattered(rand, 60):
        rx, ry = rand.uniform(120, 260), rand.uniform(50, 120)
        swells.append(el("ellipse", cx=X(x), cy=Y(y), rx=rx, ry=ry, fill=rand.choice((SAND_LIGHT, "#d99560", "#e2a56a")),
                         opacity=0.4))
    layers.append(group(*swells, filter=blur(40)))
    layers += [slab(rand, x, y, rand.uniform(30, 70)) for x, y in scattered(rand, 55)]
    # The canyon's floor darkens towards its walls.
    for x0, x1 in ((LEFT, -60), (860, RIGHT)):
        layers.append(el("rect", x=X(x0) - 40, y=0, width=x1 - x0 + 80, height=TOP - BOTTOM, fill=RUST, opacity=0.3,
                         filter=blur(50)))
    layers += [el("ellipse", cx=X(x), cy=Y(y), rx=rand.uniform(2.5, 6), ry=rand.uniform(2, 4),
                  fill=rand.choice(("#b9643a", "#e7c596", "#a9745a")), stroke="#8a4a2a", stroke_width=1)
               for x, y in scattered(rand, 700)]
    layers += [blade_tuft(x, y, rand.uniform(14, 24), rand.choice((DRY_GRASS, "#a99248", SAGE)))
               for x, y in scattered(rand, 1000)]
    layers += [el("circle", cx=X(x), cy=Y(y), r=rand.uniform(2, 3), fill=rand.choice(("#ffffff", "#ffd23a", "#f28ab0")))
               for x, y in scattered(rand, 260)]
    return group(*layers)


def ground() -> list[Flat]:
    return ground_flats(ground_body())


def page_road() -> Flat:
    return road(PAGE, PATH, PATH_EDGE, DRY_GRASS, seed=3)


def river_water() -> Flat:
    return water(RIVER, "#2a8fc6", "#7fd6d8", seed=32)


def oasis_water() -> Flat:
    return water(OASIS, "#1f9bb8", "#8fe3d2", seed=33)


def river_bank() -> Flat:
    return bank([RIVER], "#f0cf9a", "#b48a52", seed=34, width=22)


def oasis_bank() -> Flat:
    return bank([OASIS], "#f0d6a4", "#7fae4a", seed=35, width=28)


# ---- standing pieces ---------------------------------------------------------------------------

def strata(width: float, top: float, bottom: float, seed: int) -> str:
    """Horizontal bands of the rock, alternately lighter and darker, wavering a little."""
    rand = random.Random(seed)
    bands = []
    y = top
    k = 0
    while y < bottom:
        h = rand.uniform(10, 22)
        bands.append(el("path", d=f"M{-width:.1f} {y:.1f}Q0 {y + rand.uniform(-4, 4):.1f} {width:.1f} {y:.1f}V{y + h:.1f}"
                                  f"Q0 {y + h + rand.uniform(-3, 3):.1f} {-width:.1f} {y + h:.1f}Z",
                        fill=light(ROCK, 0.25) if k % 2 else dark(ROCK, 0.12), opacity=0.55))
        y += h
        k += 1
    return "".join(bands)


def rock_body(d: str, clip: str, width: float, top: float, seed: int) -> str:
    return group(
        f'<defs><clipPath id="{clip}"><path d="{d}"/></clipPath></defs>',
        el("path", d=d, fill=linear(light(ROCK, 0.3), ROCK, dark(ROCK, 0.2), x2=1, y2=0.4)),
        group(strata(width, top, 10, seed), el("rect", x=width * 0.1, y=top, width=width, height=-top + 10, fill=dark(RUST, 0.2),
                                            opacity=0.35), clip_path=f"url(#{clip})"),
        el("path", d=d, fill="none", stroke=deep(RUST), stroke_width=4, stroke_linejoin="round"))


def arch() -> Standing:
    """The great sandstone arch: two worn legs and a span, banded, lit from the upper left."""
    d = ("M-170 0C-176 -60 -168 -130 -150 -190C-120 -250 -40 -262 20 -258C100 -254 160 -220 172 -150"
         "C180 -90 176 -40 170 0H96C102 -50 100 -100 82 -130C60 -170 -30 -176 -70 -140C-96 -110 -100 -50 -94 0Z")
    body = group(shadow(380, 0.35), rock_body(d, "arch3", 180, -262, 1),
                 el("path", d="M-150 -190C-120 -242 -40 -250 20 -248", fill="none", stroke="#fff0d0", stroke_width=5,
                    opacity=0.5, stroke_linecap="round"),
                 *(blade_tuft_local(x, -y, 12, DRY_GRASS) for x, y in ((-120, 250), (40, 256), (120, 226))))
    return standing(body, 380, 275, 30)


def blade_tuft_local(x: float, y: float, s: float, colour: str) -> str:
    return el("path", d=f"M{x - s / 2:.1f} {y:.1f}Q{x - s * 0.4:.1f} {y - s * 0.6:.1f} {x - s * 0.55:.1f} {y - s:.1f}"
                        f"Q{x - s * 0.1:.1f} {y - s * 0.5:.1f} {x:.1f} {y - s * 1.1:.1f}Q{x + s * 0.1:.1f} {y - s * 0.5:.1f}"
                        f" {x + s * 0.5:.1f} {y - s * 0.95:.1f}Q{x + s * 0.35:.1f} {y - s * 0.5:.1f} {x + s / 2:.1f} {y:.1f}Z",
              fill=colour)


def mesa() -> Standing:
    """A flat-topped butte with stepped, banded sides and scrub on its top."""
    d = ("M-140 0L-128 -40L-112 -52L-104 -120L-90 -132L-84 -168Q-40 -178 30 -174Q76 -172 92 -166L98 -128L112 -118"
         "L118 -52L132 -42L144 0Z")
    top = el("path", d="M-84 -168Q-40 -182 30 -178Q76 -176 92 -166Q40 -160 -84 -168Z", fill="#c9a866", stroke=deep(RUST),
             stroke_width=3)
    scrub = "".join(el("circle", cx=x, cy=-172 + (x % 7) * 0.4, r=6, fill=SAGE, stroke=deep(SAGE), stroke_width=2)
                    for x in (-60, -36, 10, 52))
    body = group(shadow(300, 0.35), rock_body(d, "mesa3", 150, -178, 2), top, scrub)
    return standing(body, 300, 188, 28)


def hoodoo() -> Standing:
    """A hoodoo: a tall column of banded rock with a darker cap stone balanced on top."""
    d = "M-34 0C-30 -40 -22 -60 -26 -90C-30 -120 -16 -140 -20 -170C-22 -186 20 -186 18 -170C14 -140 28 -120 24 -90C20 -60 30 -40 36 0Z"
    cap = el("path", d="M-40 -176Q-44 -200 -10 -206Q30 -210 40 -190Q44 -172 10 -170Q-30 -166 -40 -176Z",
             fill=lit("#9a5a3a", 0.3, 0.15), stroke=deep("#9a5a3a"), stroke_width=3.5, stroke_linejoin="round")
    body = group(shadow(90, 0.32), rock_body(d, "hoodoo3", 44, -190, 3), cap)
    return standing(body, 100, 214, 14)


def saguaro() -> Standing:
    """A saguaro with two arms, ribbed, a pink flower on its crown."""
    g = CACTUS
    def limb(d: str) -> str:
        return el("path", d=d, fill="none", stroke=deep(g), stroke_width=30, stroke_linecap="round") + \
               el("path", d=d, fill="none", stroke=lit(g), stroke_width=24, stroke_linecap="round")
    trunk = "M0 -8V-170"
    left = "M-2 -70H-30Q-38 -70 -38 -80V-118"
    right = "M2 -100H28Q36 -100 36 -110V-140"
    ribs = "".join(el("path", d=f"M{x} -14V-166", stroke=dark(g, 0.25), stroke_width=1.6, opacity=0.7) for x in (-6, 0, 6))
    body = group(shadow(80, 0.3), limb(left), limb(right), limb(trunk), ribs,
                 el("path", d="M-6 -160V-40", stroke="#ffffff", stroke_width=3, opacity=0.3, stroke_linecap="round"),
                 *(el("circle", cx=x, cy=y, r=5, fill="#f47aa8", stroke="#b03a6a", stroke_width=1.5)
                   for x, y in ((0, -184), (-38, -130), (-8, -181), (8, -181))))
    return standing(body, 100, 196, 12)


def prickly_pear() -> Standing:
    g = "#6aab4f"
    pads = [(-16, -22, 20, 26, -14), (14, -26, 18, 24, 12), (0, -56, 16, 20, 0), (-28, -52, 12, 16, -28), (28, -58, 12, 15, 24)]
    parts = [shadow(90, 0.28)]
    for x, y, rx, ry, rot in pads:
        parts.append(el("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=lit(g, 0.35, 0.2), stroke=deep(g), stroke_width=2.5,
                        transform=f"rotate({rot} {x} {y})"))
        parts += [el("circle", cx=x + dx, cy=y + dy, r=1.2, fill="#fff6c8") for dx, dy in ((-6, -6), (5, -2), (-2, 6), (6, 8))]
    parts += [el("ellipse", cx=x, cy=y, rx=5, ry=6, fill=lit("#e0406a"), stroke="#8a1a3a", stroke_width=1.5)
              for x, y in ((0, -78), (-28, -70), (28, -75))]
    parts.append(el("circle", cx=16, cy=-52, r=5, fill="#ffd23a", stroke="#b07a12", stroke_width=1.5))
    return standing(group(*parts), 110, 90, 12)


def boulders() -> Standing:
    parts = [shadow(120, 0.3)]
    for x, y, rx, ry, c in ((-26, -18, 30, 22, "#c97a4a"), (24, -14, 24, 17, "#d98c56"), (4, -8, 16, 11, "#b8693e")):
        parts.append(el("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=lit(c, 0.35, 0.2), stroke=deep(c), stroke_width=3))
        parts.append(el("ellipse", cx=x - rx * 0.35, cy=y - ry * 0.45, rx=rx * 0.3, ry=ry * 0.16, fill="#ffffff", opacity=0.35))
    return standing(group(*parts), 120, 44, 12)


def sage_bush() -> Standing:
    rand = random.Random(8)
    parts = [shadow(110, 0.25)]
    for _ in range(14):
        x, y, r = rand.uniform(-38, 38), rand.uniform(-40, -12), rand.uniform(9, 15)
        parts.append(el("circle", cx=x, cy=y, r=r + 2.5, fill=deep(SAGE)))
    rand = random.Random(8)
    for _ in range(14):
        x, y, r = rand.uniform(-38, 38), rand.uniform(-40, -12), rand.uniform(9, 15)
        parts.append(el("circle", cx=x, cy=y, r=r, fill=lit(SAGE, 0.35, 0.15)))
    parts += [el("circle", cx=rand.uniform(-34, 34), cy=rand.uniform(-46, -16), r=2.4, fill="#ffe066") for _ in range(10)]
    return standing(group(*parts), 120, 60, 12)


def adobe() -> Standing:
    """An adobe farmhouse: rounded clay walls, beam ends, a blue door and window, pots by the door."""
    clay, wood, blue = "#e7a56e", "#8a5a2b", "#3f8fc8"
    parts = [shadow(230, 0.35),
             el("path", d="M-96 0V-96Q-96 -104 -88 -104H20Q28 -104 28 -96V0Z", fill=lit(clay, 0.3, 0.12), stroke=deep(clay),
                stroke_width=4, stroke_linejoin="round"),
             el("path", d="M20 0V-132Q20 -140 28 -140H92Q100 -140 100 -132V0Z", fill=lit(light(clay, 0.1), 0.3, 0.12),
                stroke=deep(clay), stroke_width=4, stroke_linejoin="round")]
    parts += [el("rect", x=x - 4, y=y, width=14, height=8, rx=2, fill=lit(wood), stroke=deep(wood), stroke_width=2)
              for x, y in ((-80, -94), (-50, -94), (-20, -94), (40, -130), (70, -130))]
    parts += [el("path", d="M-46 0V-46A16 16 0 0 1 -14 -46V0Z", fill=lit(blue), stroke=deep(blue), stroke_width=3),
              el("circle", cx=-20, cy=-24, r=2.5, fill="#ffd23a"),
              el("rect", x=46, y=-96, width=28, height=26, rx=4, fill=radial((0, "#fff2b0"), (1, "#f2a640")), stroke=deep(blue),
                 stroke_width=3),
              el("path", d="M60 -96V-70M46 -83H74", stroke=deep(blue), stroke_width=2.5),
              el("path", d="M-90 -98Q-40 -100 16 -98", fill="none", stroke="#ffffff", stroke_width=3, opacity=0.4)]
    for x, c in ((-70, "#c8663c"), (-58, "#d98c56")):
        parts.append(el("path", d=f"M{x - 9} 0Q{x - 12} -14 {x - 6} -20H{x + 6}Q{x + 12} -14 {x + 9} 0Z", fill=lit(c),
                        stroke=deep(c), stroke_width=2))
    # Red chillies drying by the door.
    parts += [el("ellipse", cx=4, cy=-70 + i * 9, rx=4, ry=6, fill="#e0402a", stroke="#8a1a10", stroke_width=1.2) for i in range(5)]
    return standing(group(*parts), 230, 146, 24)


WHEEL_RADIUS = 46
TOWER = (110, 230, 12)  # the tower's picture: width, height above its foot, depth below it
WHEEL_AT = (TOWER[0] / 2, TOWER[2] + 212)  # the wheel's hub, from the tower picture's bottom-left corner


def windmill() -> Standing:
    """The farm's windmill tower: a wooden lattice, a platform, the tail vane; its wheel turns."""
    wood = "#9a6a3a"
    parts = [shadow(90, 0.3)]
    for a, b in (((-34, 0), (-8, -206)), ((34, 0), (8, -206))):
        parts.append(el("path", d=f"M{a[0]} {a[1]}L{b[0]} {b[1]}", stroke=deep(wood), stroke_width=7, stroke_linecap="round"))
        parts.append(el("path", d=f"M{a[0]} {a[1]}L{b[0]} {b[1]}", stroke=lit(wood), stroke_width=4, stroke_linecap="round"))
    for y0, y1 in ((-10, -70), (-70, -130), (-130, -190)):
        w0, w1 = 34 - (-y0) * 0.126, 34 - (-y1) * 0.126
        parts.append(el("path", d=f"M{-w0:.1f} {y0}L{w1:.1f} {y1}M{w0:.1f} {y0}L{-w1:.1f} {y1}M{-w1:.1f} {y1}H{w1:.1f}",
                        stroke=dark(wood, 0.1), stroke_width=3, stroke_linecap="round"))
    parts.append(el("path", d="M4 -214L52 -222L52 -196Z", fill=lit("#e0563f"), stroke=deep("#e0563f"), stroke_width=2.5,
                    stroke_linejoin="round"))
    parts.append(el("rect", x=-14, y=-218, width=28, height=12, rx=3, fill=lit(wood), stroke=deep(wood), stroke_width=2.5))
    return standing(group(*parts), *TOWER)


def wheel() -> Art:
    """The windmill's wheel of eighteen blades about a hub."""
    r = WHEEL_RADIUS
    metal = "#d8d2c4"
    blades = []
    for i in range(18):
        a = i * 20
        blades.append(el("path", d=f"M4 -{r * 0.3:.1f}L9 -{r:.1f}L-7 -{r:.1f}L-3 -{r * 0.3:.1f}Z", fill=lit(metal, 0.3, 0.15),
                         stroke="#6e6658", stroke_width=1.6, stroke_linejoin="round", transform=f"rotate({a})"))
    body = group(el("circle", r=r, fill="none", stroke="#6e6658", stroke_width=3), *blades,
                 el("circle", r=r * 0.62, fill="none", stroke="#6e6658", stroke_width=2),
                 el("circle", r=8, fill=lit("#e0563f"), stroke=deep("#e0563f"), stroke_width=2))
    return Art(body, r * 2 + 8, r * 2 + 8)


def palm() -> Standing:
    """An oasis palm: a curved, ringed trunk and a crown of fronds, with dates under them."""
    bark, leaf = "#a8743e", "#4faa3c"
    trunk = "M-10 0C-12 -60 0 -120 26 -176"
    parts = [shadow(120, 0.3),
             el("path", d=trunk, fill="none", stroke=deep(bark), stroke_width=20, stroke_linecap="round"),
             el("path", d=trunk, fill="none", stroke=linear(light(bark, 0.3), bark, x2=1, y2=0), stroke_width=15, stroke_linecap="round")]
    for t in range(1, 9):
        y = -t * 20
        x = -10 + 36 * (t / 9) ** 2
        parts.append(el("path", d=f"M{x - 7:.1f} {y:.1f}Q{x:.1f} {y + 4:.1f} {x + 7:.1f} {y:.1f}", fill="none",
                        stroke=dark(bark, 0.35), stroke_width=2))
    for angle, length in ((-170, 90), (-140, 100), (-100, 80), (-60, 96), (-20, 92), (10, 80), (160, 70), (-200, 70)):
        a = math.radians(angle)
        ex, ey = 26 + length * math.cos(a), -180 + length * math.sin(a) * 0.7 + 26
        mx, my = 26 + length * 0.5 * math.cos(a), -180 + length * 0.5 * math.sin(a) * 0.7 - 18
        d = f"M26 -180Q{mx:.1f} {my - 12:.1f} {ex:.1f} {ey:.1f}Q{mx:.1f} {my + 10:.1f} 26 -178Z"
        parts.append(el("path", d=d, fill=lit(leaf, 0.3, 0.2), stroke=deep(leaf), stroke_width=2.5, stroke_linejoin="round"))
        parts.append(el("path", d=f"M26 -180Q{mx:.1f} {my - 4:.1f} {ex:.1f} {ey:.1f}", fill="none", stroke=dark(leaf, 0.3),
                        stroke_width=1.5))
    parts += [el("circle", cx=22 + dx, cy=-170 + dy, r=5, fill=lit("#b0562a"), stroke="#6a2a10", stroke_width=1.2)
              for dx, dy in ((-6, 0), (4, 2), (0, 8), (10, -2))]
    return standing(group(*parts), 230, 250, 14)


# ---- flat pieces in the root ---------------------------------------------------------------------

def bridge() -> Art:
    """The plank bridge over the river, seen from above, with its rope rails on posts."""
    wood = "#c08a52"
    parts = [el("rect", x=-52, y=-90, width=104, height=180, fill="#1a3a5a", opacity=0.25, filter=blur(5),
                transform="translate(5 6)")]
    for i in range(12):
        y = -86 + i * 15
        parts.append(el("rect", x=-48, y=y, width=96, height=13, rx=3,
                        fill=lit(wood if i % 2 else light(wood, 0.1), 0.3, 0.12), stroke=deep(wood), stroke_width=2))
    for x in (-52, 52):
        parts.append(el("path", d=f"M{x} -88Q{x * 1.05:.1f} 0 {x} 88", fill="none", stroke="#e8d8b0", stroke_width=4))
        parts.append(el("path", d=f"M{x} -88Q{x * 1.05:.1f} 0 {x} 88", fill="none", stroke="#8a6a3a", stroke_width=1.5,
                        stroke_dasharray="4 4"))
        for y in (-88, 0, 88):
            parts.append(el("circle", cx=x, cy=y, r=7, fill=lit("#8a5a2b"), stroke=deep("#8a5a2b"), stroke_width=2))
    return Art(group(*parts), 130, 200)


def page_cloud() -> Art:
    return cloud(320, tint="#fff6ec", shade="#f0dccb")


# ---- where everything goes --------------------------------------------------------------------

STANDING = {
    "2.png": arch,
    "3.png": mesa,
    "12.png": hoodoo,
    "5.png": saguaro,
    "6.png": prickly_pear,
    "7.png": boulders,
    "8.png": sage_bush,
    "9.png": adobe,
    "10.png": windmill,
    "tree3.png": palm,
}
FLATS = {"Map3.png": 0, "map3-1.png": 1, "map3-2.png": 2}


def pictures():
    """Every picture of the page, by its name in the page's folder: (art, scale it is rendered at)."""
    made = {}
    for name, band in zip(FLATS, ground()):
        made[name] = (band.art, 0.5)
    made["1.png"] = (page_road().art, 0.5)
    made["map3-1-0.png"] = (river_water().art, 0.5)
    made["map3-2-0.png"] = (oasis_water().art, 0.5)
    made["3-1.png"] = (river_bank().art, 0.5)
    made["3-4.png"] = (oasis_bank().art, 0.5)
    for name, piece in STANDING.items():
        made[name] = (piece().art, 1)
    made["11.png"] = (wheel(), 1)
    made["1(1).png"] = (bridge(), 1)
    made["13.png"] = (page_cloud(), 1)
    return made


LANDMARKS = [("2.png", 560, 3540, 0.9, False), ("9.png", 800, 2150, 1.0, False), ("10.png", 930, 2180, 1.0, False),
             ("12.png", 40, 2450, 1.0, False), ("12.png", 760, 1150, 0.9, True), ("12.png", -40, 3260, 1.1, False)]
# The canyon's walls: buttes in a broken line down both sides of the page, closing behind its end.
WALLS = [(x + 40 * (i % 2), 300 + i * 235, 1.1 + 0.15 * (i % 3), i % 2 == 1) for i in range(16) for x in (-120, -230)] + \
        [(x - 40 * (i % 2), 420 + i * 235, 1.05 + 0.15 * ((i + 1) % 3), i % 2 == 0) for i in range(16) for x in (920, 1030)] + \
        [(x, 3780 + 30 * (i % 2), 1.2, i % 2 == 0) for i, x in enumerate((-180, 60, 250, 880, 1060))]


def plan():
    """The standing scenery: (picture, x, y, scale, flipped), landmarks first, then the palms of the
    oasis, then what is strewn about them, clear of the road, the buttons and the water."""
    keep = Keepout(PAGE, BUTTON_LIFT, [bounds(OASIS, -10), (LEFT, 40, RIGHT, 190)])
    pieces = {name: make() for name, make in STANDING.items()}
    placed = []

    def put(name, x, y, scale=1.0, flip=False, force=False):
        piece = pieces[name]
        if force or keep.clear(x, y, piece, scale):
            keep.take(x, y, piece, scale)
            placed.append((name, x, y, scale, flip))
            return True
        return False

    for name, x, y, scale, flip in LANDMARKS:
        put(name, x, y, scale, flip, force=True)
    for x, y, scale, flip in WALLS:
        put("3.png", x, y, scale, flip)
    for i, (x, y) in enumerate(OASIS[::3]):
        put("tree3.png", x, y + 10, 0.9 + 0.1 * (i % 2), i % 2 == 1, force=True)
    rand = random.Random(13)
    kinds = ["5.png", "5.png", "5.png", "6.png", "7.png", "8.png", "8.png", "12.png"]
    for _ in range(1200):
        x, y = rand.uniform(LEFT + 60, RIGHT - 60), rand.uniform(200, 3900)
        put(rand.choice(kinds), x, y, rand.uniform(0.85, 1.1), rand.random() < 0.5)
        if len(placed) >= 100:
            break
    return placed


HIGH_CLOUDS = []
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
    nodes.append(("Road_1", "1.png", r.x0, r.y0, 2, (0, 0), False, "root", 1))
    for name, picture, made, z in (("shui_1", "map3-1-0.png", river_water(), 2), ("shui_2", "map3-2-0.png", oasis_water(), 2),
                                   ("Bank_1", "3-1.png", river_bank(), 3), ("Bank_2", "3-4.png", oasis_bank(), 3)):
        nodes.append((name, picture, made.x0, made.y0, 2, (0, 0), False, "root", z))
    nodes.append(("Bridge_1", "1(1).png", BRIDGE_AT[0], BRIDGE_AT[1], 1, (0.5, 0.5), False, "root", 4))
    pieces = {name: make() for name, make in STANDING.items()}
    for i, (name, x, y, scale, flip) in enumerate(plan()):
        nodes.append((f"Sprite_{i}", name, x, y, scale, pieces[name].anchor, flip, "root", 0))
    for i, (x, y, scale) in enumerate(PARTING_CLOUDS):
        nodes.append((f"yun{i + 1}", "13.png", x, y, scale, (0.5, 0.5), i % 2 == 1, "root", 0))
    return nodes
