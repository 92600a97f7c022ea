"""The drawings of the eighth map page: a candy fairground. A wafer road winds over mint meadows
iced with pink frosting and strewn with sprinkles, past a gingerbread house, a circus tent, a
Ferris wheel and a carousel, between frosted hills, up to a cake castle; lollipop and
cotton-candy trees, candy canes and balloons stand about, hot-air balloons drift overhead."""

import math
import random

from baker.stages.pictures.art import blur
from kit import Art, el, group, linear, radial
from kit.palette import dark, deep, light, mix
from kit.shapes import gloss, star_path
from pictures.map.page78_sheets import Packing
from pictures.map.page78_parts import (HALF, ROAD_WIDTH, Clearance, along, blobs, ground_frame, haze,
                                       puff_cloud, road_frame, road_path, road_points, sprinkle, standing)

DIR = "CSBs/Map8Recouse/"
PAGE = 8
MINT = ("#c6f2c8", "#9fe3b0")
FROSTING = "#ffb3d1"
CREAM = "#fff4e0"
WAFER = "#f3c170"
CHOC = "#8a4a2a"
PINK = "#ff6fa8"
LILAC = "#b98cf2"
SKY = "#7fd0ff"
LEMON = "#ffe14d"
CANDY = (PINK, "#ff9a3c", LEMON, "#5fd06a", "#4fb2ff", LILAC)


def ground() -> Art:
    rng = random.Random(81)
    clearance = Clearance(PAGE)
    base = el("rect", x=-300, y=-4200, width=1400, height=4300, fill=linear(
        ("0", "#ffe3f0"), ("0.2", mix(MINT[0], "#ffe3f0", 0.4)), ("0.5", MINT[0]), ("1", MINT[1])))
    swells = "".join(haze(light(MINT[0], 0.4) if i % 2 else dark(MINT[1], 0.08), 0.5, rng.uniform(-250, 1050),
                          -rng.uniform(0, 3600), rng.uniform(140, 240), rng.uniform(60, 120), 36)
                     for i in range(36))
    # Pools of pink frosting with a drippy rim, lit along their top.
    pools = []
    for _ in range(26):
        x, y = rng.uniform(-300, 1100), rng.uniform(-80, 3900)
        r = rng.uniform(60, 130)
        lobes = [(x + math.cos(a) * r * 0.6, -y + math.sin(a) * r * 0.35, r * rng.uniform(0.45, 0.6))
                 for a in (i * math.pi / 3 for i in range(6))]
        tone = rng.choice((FROSTING, "#ffd1e4", "#e6d2ff", "#fff0b3"))
        pools.append(group(*(el("ellipse", cx=cx, cy=cy + 5, rx=rr, ry=rr * 0.6, fill=dark(tone, 0.12))
                             for cx, cy, rr in lobes),
                           *(el("ellipse", cx=cx, cy=cy, rx=rr, ry=rr * 0.6, fill=tone) for cx, cy, rr in lobes),
                           el("ellipse", cx=x - r * 0.2, cy=-y - r * 0.12, rx=r * 0.4, ry=r * 0.1, fill="#ffffff",
                              opacity=0.55)))
    # Candy stripes on the far meadow near the castle.
    stripes = "".join(el("path", d=f"M-300 {-3500 - i * 60}Q400 {-3560 - i * 60} 1100 {-3500 - i * 60}", fill="none",
                         stroke=("#ffc8de", "#ffffff")[i % 2], stroke_width=26, opacity=0.6) for i in range(12))

    def sprinkle_mark(x, y, r):
        a = r.uniform(0, 180)
        return el("rect", x=x - 5, y=-y - 1.8, width=10, height=3.6, rx=1.8, fill=r.choice(CANDY),
                  transform=f"rotate({a:.0f} {x:.0f} {-y:.0f})")

    def dot(x, y, r):
        return el("circle", cx=x, cy=-y, r=r.uniform(2.5, 4), fill=r.choice(("#ffffff", "#fff6a8", "#ffd1e4")))

    sprinkles = sprinkle(rng, (-300, -100, 1100, 3900), 1400, sprinkle_mark, clearance, 56)
    dots = sprinkle(rng, (-300, -100, 1100, 3900), 500, dot, clearance, 56)
    verge = el("path", d=road_path(road_points(PAGE)), fill="none", stroke=dark(MINT[1], 0.2),
               stroke_width=ROAD_WIDTH + 36, opacity=0.3, filter=blur(10), stroke_linejoin="round")
    return ground_frame(group(base, group(swells), stripes, group(*pools), verge, sprinkles, dots))


def road() -> Art:
    """The wafer road: a waffled biscuit with an icing kerb and sugar pearls along it."""
    points = road_points(PAGE)
    d = road_path(points)
    kerb = el("path", d=d, fill="none", stroke=deep(FROSTING, 0.4), stroke_width=ROAD_WIDTH + 14,
              stroke_linejoin="round", stroke_linecap="round")
    icing = el("path", d=d, fill="none", stroke="#ffffff", stroke_width=ROAD_WIDTH + 6, stroke_linejoin="round",
               stroke_linecap="round")
    wafer = el("path", d=d, fill="none", stroke=WAFER, stroke_width=ROAD_WIDTH - 10, stroke_linejoin="round",
               stroke_linecap="round")
    grid = el("path", d=d, fill="none", stroke=dark(WAFER, 0.15), stroke_width=ROAD_WIDTH - 26,
              stroke_linejoin="round", stroke_dasharray="6 12")
    lit = el("path", d=d, fill="none", stroke=light(WAFER, 0.5), stroke_width=ROAD_WIDTH * 0.3,
             stroke_linejoin="round", opacity=0.5, transform="translate(-6 -4)")
    rng = random.Random(82)
    pearls = "".join(el("circle", cx=x + math.cos(a + side * 1.5708) * (ROAD_WIDTH / 2 + 2),
                        cy=-(y + math.sin(a + side * 1.5708) * (ROAD_WIDTH / 2 + 2)), r=5,
                        fill=rng.choice(CANDY), stroke="#ffffff", stroke_width=2)
                     for x, y, a in along(points, 30) for side in (-1, 1))
    return road_frame(PAGE, group(kerb, icing, wafer, grid, lit, pearls))


def _stick(height: float, colour: str = "#fff8ef") -> str:
    return el("rect", x=-5, y=-height, width=10, height=height, rx=5, fill=linear("#ffffff", colour, x2=1, y2=0),
              stroke="#c9b8a8", stroke_width=3)


def lollipop(colour: str = PINK) -> Art:
    r = 46
    swirl = "".join(el("path", d=f"M0 -120A{r - i * 9} {r - i * 9} 0 0 1 0 {-120 + 2 * (r - i * 9)}", fill="none",
                       stroke=("#ffffff", colour)[i % 2], stroke_width=9) for i in range(5))
    disc = group(el("circle", cx=0, cy=-120 + r, r=r + 3, fill=deep(colour)),
                 el("circle", cx=0, cy=-120 + r, r=r, fill=linear(light(colour, 0.4), colour)),
                 group(swirl, transform=f"rotate(35 0 {-120 + r})"),
                 group(gloss(r), transform=f"translate(0 {-120 + r})"))
    return standing(group(_stick(80), disc), 110, 140, shadow=60)


def candy_cane() -> Art:
    d = "M0 0V-96A26 26 0 0 1 52 -96V-82"
    body = group(el("path", d=d, fill="none", stroke="#8f1f35", stroke_width=24, stroke_linecap="round"),
                 el("path", d=d, fill="none", stroke="#ffffff", stroke_width=18, stroke_linecap="round"),
                 el("path", d=d, fill="none", stroke="#f0384a", stroke_width=18, stroke_dasharray="10 10"),
                 el("path", d="M-4 -4V-94", stroke="#ffffff", stroke_width=4, opacity=0.6))
    return Art(group(el("ellipse", cx=0, cy=0, rx=20, ry=6, fill="#2b1608", opacity=0.25, filter=blur(3)),
                     group(body, transform="translate(-14 0)")),
               100, 150, left=-50, top=-138)


def gingerbread_house() -> Art:
    wall = el("rect", x=-70, y=-100, width=140, height=100, rx=8, fill=linear("#d58a4a", "#b0652c"),
              stroke="#6e3616", stroke_width=5)
    roof = el("path", d="M-92 -90L0 -176L92 -90Z", fill=linear("#9a5730", "#7a3f1f"), stroke="#4f2410",
              stroke_width=5, stroke_linejoin="round")
    icing = el("path", d="M-94 -90Q-80 -74 -66 -90Q-52 -74 -38 -90Q-24 -74 -10 -90Q4 -74 18 -90Q32 -74 46 -90"
                         "Q60 -74 74 -90Q88 -74 94 -90L0 -178Z", fill="none", stroke="#ffffff", stroke_width=7,
                 stroke_linejoin="round")
    drops = "".join(el("circle", cx=x, cy=-134, r=8, fill=c, stroke=deep(c), stroke_width=2.5)
                    for x, c in ((-30, PINK), (0, LEMON), (30, "#5fd06a")))
    door = group(el("path", d="M-20 0V-52Q0 -74 20 -52V0Z", fill="#ff8fb8", stroke="#a8355f", stroke_width=4),
                 el("circle", cx=10, cy=-26, r=3.5, fill=LEMON))
    windows = "".join(group(el("rect", x=x, y=-78, width=30, height=28, rx=6, fill="#fff2a8", stroke="#6e3616",
                               stroke_width=4),
                            el("path", d=f"M{x + 15} -78V-50M{x} -64H{x + 30}", stroke="#ffffff", stroke_width=3))
                      for x in (-60, 30))
    trim = el("path", d="M-70 -8Q-60 2 -50 -8T-30 -8T-10 -8T10 -8T30 -8T50 -8T70 -8", fill="none",
              stroke="#ffffff", stroke_width=5)
    chimney = el("rect", x=40, y=-172, width=22, height=46, rx=4, fill="#f0384a", stroke="#8f1f35", stroke_width=4)
    return standing(group(chimney, wall, trim, roof, icing, drops, door, windows), 200, 186, shadow=190)


def cupcake() -> Art:
    cup = el("path", d="M-40 -46L-30 0H30L40 -46Z", fill=linear("#7fd0ff", "#3c9be0"), stroke="#1e5f99",
             stroke_width=4, stroke_linejoin="round")
    pleats = "".join(el("path", d=f"M{x} -44L{x * 0.75:.1f} -2", stroke="#ffffff", stroke_width=3, opacity=0.6)
                     for x in (-24, -8, 8, 24))
    cream = blobs([(-26, -54, 18), (0, -60, 22), (26, -54, 18), (-12, -78, 16), (12, -78, 16), (0, -94, 13)],
                  "#fff0f6", 5, 0.2)
    cherry = group(el("circle", cx=0, cy=-112, r=10, fill=linear("#ff6a6a", "#d21f3c"), stroke="#7d1024",
                      stroke_width=3),
                   el("path", d="M0 -120Q6 -136 16 -140", stroke="#4e8a2a", stroke_width=3, fill="none"))
    dots = "".join(el("rect", x=x, y=y, width=8, height=3, rx=1.5, fill=c, transform=f"rotate({a} {x} {y})")
                   for x, y, a, c in ((-20, -62, 30, PINK), (8, -70, -40, "#4fb2ff"), (18, -52, 60, LEMON),
                                      (-6, -84, 10, "#5fd06a")))
    return standing(group(cup, pleats, cream, dots, cherry), 100, 150, shadow=80)


def ice_cream_tree() -> Art:
    cone = el("path", d="M-28 -70L0 0L28 -70Z", fill=linear("#f7cd84", "#d9973f"), stroke="#8a5320", stroke_width=4,
              stroke_linejoin="round")
    waffle = el("path", d="M-20 -60L8 -14M-6 -68L16 -30M20 -62L-8 -16M6 -68L-14 -32", stroke="#b27230",
                stroke_width=3)
    scoops = group(blobs([(0, -88, 30)], "#9fe3b0", 5), blobs([(0, -134, 26)], "#ffb3d1", 5))
    return standing(group(cone, waffle, scoops), 90, 170, shadow=50)


def gumdrop(colour: str = "#5fd06a") -> Art:
    body = group(el("path", d="M-24 0Q-26 -44 0 -46Q26 -44 24 0Z", fill=linear(light(colour, 0.35), colour),
                    stroke=deep(colour), stroke_width=4),
                 *(el("circle", cx=x, cy=y, r=2.4, fill="#ffffff", opacity=0.85)
                   for x, y in ((-10, -30), (6, -36), (12, -18), (-14, -12), (0, -20))))
    return standing(body, 60, 52, shadow=50)


def circus_tent() -> Art:
    w = 220
    base = el("path", d="M-96 0V-96H96V0Z", fill="#ffffff", stroke="#8f1f35", stroke_width=5)
    stripes = "".join(el("rect", x=-96 + i * 32, y=-96, width=16, height=96, fill="#f0384a") for i in range(6))
    drape = el("path", d="M-106 -92Q-88 -72 -70 -92Q-52 -72 -35 -92Q-18 -72 0 -92Q18 -72 35 -92Q52 -72 70 -92"
                         "Q88 -72 106 -92L0 -200Z", fill=linear("#ff6a7a", "#d92a45"), stroke="#8f1f35",
                 stroke_width=5, stroke_linejoin="round")
    roof_stripes = "".join(el("path", d=f"M0 -200L{x} -88", stroke="#ffffff", stroke_width=9)
                           for x in (-64, -22, 22, 64))
    door = el("path", d="M-26 0V-56Q0 -80 26 -56V0Z", fill="#6b1a2e", stroke="#8f1f35", stroke_width=4)
    pole = el("path", d="M0 -198V-240", stroke="#8a5a2b", stroke_width=5, stroke_linecap="round")
    knob = el("circle", cx=0, cy=-200, r=7, fill=LEMON, stroke="#a85400", stroke_width=3)
    return standing(group(base, stripes, door, drape, roof_stripes, pole, knob), w + 20, 250, shadow=w)


TENT_FLAG = (0, 232)  # the pennant's hoist, from the tent's foot


def pennant() -> Art:
    return Art(group(el("path", d="M0 -14L60 0L0 14Z", fill=linear(LEMON, "#ffb21a"), stroke="#a85400",
                        stroke_width=3.5, stroke_linejoin="round")), 66, 32, left=-3, top=-16)


def wheel_stand() -> Art:
    legs = el("path", d="M-80 0L0 -170L80 0M-56 -52H56", fill="none", stroke="#8a4ac9", stroke_width=12,
              stroke_linecap="round", stroke_linejoin="round")
    legs_lit = el("path", d="M-80 0L0 -170L80 0", fill="none", stroke="#d7b4ff", stroke_width=4,
                  stroke_linecap="round", transform="translate(-2 -2)")
    booth = el("rect", x=-34, y=-40, width=68, height=40, rx=6, fill=linear("#ffe37a", "#ffb21a"), stroke="#a85400",
               stroke_width=4)
    return standing(group(legs, legs_lit, booth), 190, 330, shadow=180)


WHEEL_HUB = (0, 170)  # the wheel's hub, from the stand's foot


def wheel() -> Art:
    r = 140
    rim = group(el("circle", r=r, fill="none", stroke="#5a2a99", stroke_width=12),
                el("circle", r=r, fill="none", stroke="#d7b4ff", stroke_width=5),
                el("circle", r=r * 0.55, fill="none", stroke="#b98cf2", stroke_width=5))
    spokes = "".join(el("path", d=f"M0 0L{r * math.cos(a):.1f} {r * math.sin(a):.1f}", stroke="#b98cf2",
                        stroke_width=5) for a in (i * math.pi / 4 for i in range(8)))
    cars = "".join(group(el("circle", cx=r * math.cos(a), cy=r * math.sin(a), r=17, fill=CANDY[i % 6],
                            stroke=deep(CANDY[i % 6]), stroke_width=4),
                         el("circle", cx=r * math.cos(a) - 5, cy=r * math.sin(a) - 6, r=5, fill="#ffffff",
                            opacity=0.7)) for i, a in enumerate(i * math.pi / 4 + math.pi / 8 for i in range(8)))
    lights = "".join(el("circle", cx=r * math.cos(a), cy=r * math.sin(a), r=4, fill="#fff7b0")
                     for a in (i * math.pi / 12 for i in range(24)))
    hub = el("circle", r=14, fill=linear(LEMON, "#ffb21a"), stroke="#a85400", stroke_width=4)
    return Art(group(spokes, rim, lights, cars, hub), 2 * r + 44, 2 * r + 44)


def balloons() -> Art:
    strings = "".join(el("path", d=f"M0 0Q{x * 0.3:.0f} {y * 0.5:.0f} {x} {y + 26}", fill="none", stroke="#9c8a7a",
                         stroke_width=2) for x, y in ((-22, -100), (4, -118), (26, -96)))
    heads = "".join(group(el("ellipse", cx=x, cy=y, rx=20, ry=25, fill=linear(light(c, 0.4), c), stroke=deep(c),
                             stroke_width=3.5),
                          el("ellipse", cx=x - 7, cy=y - 9, rx=6, ry=9, fill="#ffffff", opacity=0.6),
                          el("path", d=f"M{x - 4} {y + 26}L{x} {y + 22}L{x + 4} {y + 26}Z", fill=deep(c)))
                    for x, y, c in ((-22, -100, PINK), (4, -118, "#4fb2ff"), (26, -96, LEMON)))
    peg = el("rect", x=-6, y=-8, width=12, height=10, rx=3, fill="#c98a4f", stroke="#6e3616", stroke_width=2.5)
    return standing(group(strings, heads, peg), 100, 150, shadow=36)


def hot_air_balloon(colour: str = LILAC) -> Art:
    """Seen from above and a little to the side, as it floats over the fair."""
    envelope = group(el("circle", r=46, fill=linear(light(colour, 0.45), colour, dark(colour, 0.2)),
                        stroke=deep(colour), stroke_width=4),
                     *(el("path", d=f"M0 -46Q{s * 30} 0 0 46", fill="none", stroke="#ffffff", stroke_width=5,
                          opacity=0.8) for s in (-1, 1)),
                     el("path", d="M-46 0H46", stroke=LEMON, stroke_width=6, opacity=0.9),
                     group(gloss(46, 0.8)))
    basket = el("rect", x=-11, y=50, width=22, height=16, rx=4, fill="#c98a4f", stroke="#6e3616", stroke_width=3)
    ropes = el("path", d="M-30 34L-9 50M30 34L9 50", stroke="#6e3616", stroke_width=2)
    shadow = el("ellipse", cx=26, cy=86, rx=34, ry=12, fill="#2b1608", opacity=0.18, filter=blur(5))
    return Art(group(shadow, ropes, basket, envelope), 140, 200, left=-60, top=-60)


def cotton_candy_tree() -> Art:
    trunk = el("path", d="M-6 0L-4 -70H4L6 0Z", fill=linear("#ffffff", "#e6d9cc", x2=1, y2=0), stroke="#b9a594",
               stroke_width=3)
    puff = blobs([(-30, -86, 28), (30, -88, 28), (0, -112, 34), (-10, -80, 26), (14, -76, 24)], "#ffc2dd", 5, 0.5)
    fluff = "".join(el("path", d=f"M{x} {y}q6 -6 12 0", stroke="#ffffff", stroke_width=3, fill="none", opacity=0.7)
                    for x, y in ((-36, -96), (-4, -126), (20, -100), (-14, -82)))
    return standing(group(trunk, puff, fluff), 130, 152, shadow=90)


def donut() -> Art:
    r = 34
    body = group(el("circle", r=r, fill=linear("#f5c27a", "#c98a4f"), stroke="#7a4a1f", stroke_width=4),
                 el("path", d=f"M{-r + 6} 0A{r - 6} {r - 6} 0 1 1 {r - 6} 0Q{r - 12} 10 {r - 18} 2"
                              f"Q{r - 26} 14 0 {r - 10}Q{-r + 20} 14 {-r + 6} 0Z", fill=PINK, stroke="#b03a6c",
                    stroke_width=3),
                 el("circle", r=11, fill=MINT[1], stroke="#7a4a1f", stroke_width=4),
                 *(el("rect", x=x, y=y, width=7, height=3, rx=1.5, fill=c, transform=f"rotate({a} {x} {y})")
                   for x, y, a, c in ((-18, -14, 20, LEMON), (10, -22, -30, "#ffffff"), (20, -4, 70, "#4fb2ff"),
                                      (-22, 6, -50, "#5fd06a"), (0, -26, 5, "#ffffff"))))
    return Art(body, 2 * r + 8, 2 * r + 8)


def sprinkle_patch() -> Art:
    rng = random.Random(83)
    marks = "".join(el("rect", x=x, y=y, width=9, height=3.4, rx=1.7, fill=rng.choice(CANDY),
                       transform=f"rotate({rng.uniform(0, 180):.0f} {x:.0f} {y:.0f})")
                    for x, y in ((rng.gauss(0, 18), rng.gauss(0, 10)) for _ in range(24)))
    icing = el("ellipse", rx=44, ry=22, fill="#ffffff", opacity=0.85)
    return Art(group(el("ellipse", cy=3, rx=44, ry=22, fill="#f1d9e6"), icing, marks), 100, 56)


def choc_rocks() -> Art:
    body = group(
        el("path", d="M-46 0L-40 -44L-4 -52L4 0Z", fill=linear("#a3603a", CHOC), stroke="#4a2512", stroke_width=4,
           stroke_linejoin="round"),
        el("path", d="M-40 -30H-4M-22 -50V0", stroke="#5e301a", stroke_width=3),
        el("path", d="M0 0L8 -32L42 -36L46 0Z", fill=linear("#b67448", "#93522f"), stroke="#4a2512", stroke_width=4,
           stroke_linejoin="round"),
        el("path", d="M-40 -44L-36 -34Q-30 -40 -26 -32Q-20 -42 -12 -34L-4 -52Z", fill="#fff4e0"))
    return standing(body, 110, 64, shadow=100)


def bunting() -> Art:
    posts = "".join(el("rect", x=x - 5, y=-110, width=10, height=110, rx=4, fill=linear("#ffffff", "#ffd1e4"),
                       stroke="#b03a6c", stroke_width=3) for x in (-80, 80))
    line = el("path", d="M-80 -100Q0 -64 80 -100", fill="none", stroke="#6e3616", stroke_width=2.5)
    flags = []
    for i in range(7):
        t = (i + 0.5) / 7
        x = -80 + 160 * t
        y = -100 + 36 * 4 * t * (1 - t)
        c = CANDY[i % 6]
        flags.append(el("path", d=f"M{x - 10:.1f} {y:.1f}L{x + 10:.1f} {y:.1f}L{x:.1f} {y + 22:.1f}Z", fill=c,
                        stroke=deep(c), stroke_width=2.5, stroke_linejoin="round"))
    return standing(group(posts, line, *flags), 190, 122, shadow=170)


def carousel() -> Art:
    w = 200
    floor = el("ellipse", cx=0, cy=-14, rx=96, ry=20, fill=linear("#ffe37a", "#ffb21a"), stroke="#a85400",
               stroke_width=5)
    poles = "".join(el("path", d=f"M{x} -20V-130", stroke="#ffd24d", stroke_width=6) for x in (-64, -22, 22, 64))
    horses = "".join(group(el("ellipse", cx=x, cy=-62 + dy, rx=18, ry=11, fill="#ffffff", stroke="#b98cf2",
                              stroke_width=3),
                           el("circle", cx=x + 16, cy=-72 + dy, r=8, fill="#ffffff", stroke="#b98cf2", stroke_width=3))
                     for x, dy in ((-64, 6), (-22, -8), (22, 4), (64, -6)))
    roof = el("path", d="M-104 -124L0 -196L104 -124Q86 -110 70 -124Q52 -110 35 -124Q18 -110 0 -124Q-18 -110 -35 -124"
                        "Q-52 -110 -70 -124Q-86 -110 -104 -124Z", fill=linear("#ff8fc0", "#e2477f"), stroke="#8f1f4d",
               stroke_width=5, stroke_linejoin="round")
    roof_stripes = "".join(el("path", d=f"M0 -196L{x} -124", stroke="#ffffff", stroke_width=8)
                           for x in (-70, -24, 24, 70))
    top = el("circle", cx=0, cy=-200, r=10, fill=LEMON, stroke="#a85400", stroke_width=3)
    return standing(group(floor, poles, horses, roof, roof_stripes, top), w + 20, 216, shadow=w)


def lamp() -> Art:
    post = el("rect", x=-5, y=-120, width=10, height=120, rx=4, fill=linear("#ffffff", "#ffc2dd", x2=1, y2=0),
              stroke="#b03a6c", stroke_width=3)
    stripes = "".join(el("path", d=f"M-5 {-12 - i * 22}l10 -8", stroke="#f0384a", stroke_width=4) for i in range(5))
    glow = el("circle", cx=0, cy=-136, r=30, fill=radial((0, "#fff7b0", 0.8), (1, "#fff7b0", 0)))
    heart = el("path", d="M0 -124C-22 -138 -16 -160 0 -150C16 -160 22 -138 0 -124Z", fill=linear("#ff8a9c", "#f0384a"),
               stroke="#8f1f35", stroke_width=3.5)
    return standing(group(post, stripes, glow, heart), 70, 168, shadow=40)


def sparkle() -> Art:
    return Art(group(el("path", d=star_path(22, 6, 4), fill="#fffbe0", stroke="#ffd92e", stroke_width=2.5),
                     el("circle", r=26, fill=radial((0, "#ffffff", 0.6), (1, "#ffffff", 0)))), 56, 56)


def macarons() -> Art:
    shells = []
    for i, c in enumerate(("#b98cf2", "#9fe3b0", "#ffb3d1")):
        y = -14 - i * 24
        shells.append(group(el("ellipse", cx=0, cy=y, rx=30, ry=12, fill=linear(light(c, 0.3), c), stroke=deep(c),
                               stroke_width=3.5),
                            el("rect", x=-26, y=y - 2, width=52, height=6, rx=3, fill="#fff4e0")))
    return standing(group(*shells), 80, 92, shadow=64)


def jelly_beans() -> Art:
    beans = "".join(group(el("ellipse", cx=x, cy=y, rx=10, ry=6.5, fill=c, stroke=deep(c), stroke_width=2,
                             transform=f"rotate({a} {x} {y})"),
                          el("ellipse", cx=x - 3, cy=y - 2, rx=3.5, ry=1.6, fill="#ffffff", opacity=0.7))
                    for x, y, a, c in ((-18, 0, 20, PINK), (2, -8, -30, LEMON), (20, 2, 60, "#5fd06a"),
                                       (-4, 8, 80, "#4fb2ff"), (12, 12, -10, LILAC)))
    return Art(beans, 66, 44)


def frosted_hill(width: float = 520, height: float = 300) -> Art:
    """A round hill of sponge under thick pink icing that drips down its sides, a cherry on top."""
    hill = f"M{-width / 2:.0f} 0Q{-width * 0.42:.0f} {-height:.0f} 0 {-height:.0f}Q{width * 0.42:.0f} {-height:.0f} " \
           f"{width / 2:.0f} 0Z"
    sponge = el("path", d=hill, fill=linear("#fbd9a0", "#e0a35c"), stroke="#9a6430", stroke_width=6)
    drips = [f"M{-width * 0.46:.0f} {-height * 0.42:.0f}"]
    for i in range(9):
        x0 = -width * 0.46 + width * 0.92 * i / 9
        x1 = x0 + width * 0.92 / 9
        depth = height * (0.2 + 0.12 * ((i * 7) % 3))
        drips.append(f"Q{x0 + (x1 - x0) * 0.25:.0f} {-height * 0.42 + depth:.0f} {x0 + (x1 - x0) * 0.5:.0f} "
                     f"{-height * 0.42 + depth * 0.6:.0f}T{x1:.0f} {-height * 0.42:.0f}")
    icing_d = "".join(drips) + f"Q{width * 0.3:.0f} {-height * 1.02:.0f} 0 {-height * 1.02:.0f}" \
                               f"Q{-width * 0.3:.0f} {-height * 1.02:.0f} {-width * 0.46:.0f} {-height * 0.42:.0f}Z"
    icing = el("path", d=icing_d, fill=linear("#ffd1e4", FROSTING), stroke="#d0568a", stroke_width=5,
               stroke_linejoin="round")
    shine = el("path", d=f"M{-width * 0.3:.0f} {-height * 0.7:.0f}Q{-width * 0.15:.0f} {-height * 0.95:.0f} "
                         f"{width * 0.05:.0f} {-height * 0.95:.0f}", stroke="#ffffff", stroke_width=12,
               stroke_linecap="round", fill="none", opacity=0.6)
    cherry = group(el("circle", cx=0, cy=-height - 14, r=18, fill=linear("#ff6a6a", "#d21f3c"), stroke="#7d1024",
                      stroke_width=4),
                   el("path", d=f"M0 {-height - 30}Q10 {-height - 60} 26 {-height - 64}", stroke="#4e8a2a",
                      stroke_width=4, fill="none"),
                   el("circle", cx=-6, cy=-height - 20, r=5, fill="#ffffff", opacity=0.7))
    return standing(group(sponge, icing, shine, cherry), width + 16, height + 80, shadow=width * 0.9)


def cake_castle() -> Art:
    """The cake castle at the top of the page: three tiers, towers with cone roofs and flags."""
    tiers = []
    for i, (w, h, c) in enumerate(((420, 110, "#ffe3f0"), (320, 100, "#fff4e0"), (220, 90, "#e6d2ff"))):
        y = -sum(t[1] for t in ((420, 110), (320, 100), (220, 90))[:i])
        tiers.append(group(
            el("rect", x=-w / 2, y=y - h, width=w, height=h, rx=10, fill=linear(light(c, 0.3), c, dark(c, 0.08)),
               stroke=deep(c), stroke_width=5),
            el("path", d=f"M{-w / 2} {y - h + 6}" + "".join(f"Q{-w / 2 + (k + 0.5) * w / 8:.0f} {y - h + 30} "
                                                             f"{-w / 2 + (k + 1) * w / 8:.0f} {y - h + 6}"
                                                             for k in range(8)),
               fill="none", stroke=FROSTING, stroke_width=9, stroke_linecap="round"),
            *(el("circle", cx=-w / 2 + (k + 0.5) * w / 8, cy=y - h + 2, r=7, fill="#f0384a", stroke="#8f1f35",
                 stroke_width=2.5) for k in range(8))))
    towers = []
    for x, base, h in ((-200, 0, 230), (200, 0, 230), (-150, -110, 200), (150, -110, 200)):
        towers.append(group(
            el("rect", x=x - 24, y=base - h, width=48, height=h, rx=8, fill=linear("#ffffff", "#ffd1e4", x2=1, y2=0),
               stroke="#c0507e", stroke_width=4),
            el("path", d=f"M{x - 34} {base - h}L{x} {base - h - 70}L{x + 34} {base - h}Z",
               fill=linear(light(LILAC, 0.3), LILAC), stroke=deep(LILAC), stroke_width=4, stroke_linejoin="round"),
            el("path", d=f"M{x} {base - h - 70}V{base - h - 100}", stroke="#6e3616", stroke_width=3),
            el("path", d=f"M{x} {base - h - 100}L{x + 26} {base - h - 92}L{x} {base - h - 84}Z", fill=PINK,
               stroke="#8f1f35", stroke_width=2.5),
            el("rect", x=x - 9, y=base - h + 40, width=18, height=26, rx=9, fill="#fff2a8", stroke="#c0507e",
               stroke_width=3)))
    gate = el("path", d="M-36 0V-62Q0 -100 36 -62V0Z", fill="#ff8fb8", stroke="#a8355f", stroke_width=5)
    top = group(el("circle", cx=0, cy=-318, r=22, fill=linear("#ff6a6a", "#d21f3c"), stroke="#7d1024",
                   stroke_width=4),
                el("circle", cx=-7, cy=-325, r=6, fill="#ffffff", opacity=0.7))
    return standing(group(*towers[:2], *tiers, *towers[2:], gate, top), 500, 440, shadow=460)


def marshmallows() -> Art:
    body = "".join(group(el("rect", x=x - 18, y=y - 34, width=36, height=34, rx=12, fill=linear("#ffffff", c),
                            stroke=deep(c, 0.35), stroke_width=3.5),
                         el("ellipse", cx=x - 6, cy=y - 26, rx=8, ry=4, fill="#ffffff", opacity=0.8))
                   for x, y, c in ((-22, 0, "#ffd1e4"), (20, 0, "#e6f7ff"), (0, -26, "#fff4e0")))
    return standing(body, 96, 72, shadow=84)


def cookie() -> Art:
    body = group(el("circle", r=26, fill=linear("#f2c27c", "#d28f45"), stroke="#8a5320", stroke_width=4),
                 *(el("ellipse", cx=x, cy=y, rx=5, ry=4, fill="#6b3a1f") for x, y in ((-10, -8), (8, -12), (12, 6),
                                                                                      (-6, 10), (0, -1))))
    return Art(body, 60, 60)


def wrapped_sweet() -> Art:
    c = "#ff9a3c"
    body = group(el("path", d="M-34 -12L-16 0L-34 12Z", fill=light(c, 0.3), stroke=deep(c), stroke_width=3,
                    stroke_linejoin="round"),
                 el("path", d="M34 -12L16 0L34 12Z", fill=light(c, 0.3), stroke=deep(c), stroke_width=3,
                    stroke_linejoin="round"),
                 el("ellipse", rx=18, ry=13, fill=linear(light(c, 0.4), c), stroke=deep(c), stroke_width=3),
                 el("path", d="M-8 -10L4 10M4 -12L14 6", stroke="#ffffff", stroke_width=3, opacity=0.7))
    return Art(body, 76, 32)


def popsicle() -> Art:
    stick = el("rect", x=-6, y=-40, width=12, height=40, rx=6, fill="#e9c48c", stroke="#9a6430", stroke_width=3)
    ice = el("path", d="M-24 -34V-110Q-24 -132 0 -132Q24 -132 24 -110V-34Z", fill=linear("#ff8fb8", "#ffb21a",
                                                                                           "#ffe14d"),
             stroke="#b0552c", stroke_width=4)
    bite = el("path", d="M6 -132Q12 -124 20 -128Q22 -118 24 -116", fill="none", stroke="#b0552c", stroke_width=3)
    shine = el("rect", x=-16, y=-120, width=7, height=62, rx=3.5, fill="#ffffff", opacity=0.5)
    return standing(group(stick, ice, bite, shine), 64, 146, shadow=44)


# Every picture of the page: its file under DIR, how it is drawn and its pixels per point.
PIECES = {
    "di.png": (ground, HALF),
    "7-8.png": (road, HALF),
    "1.png": (lollipop, 1),
    "2.png": (candy_cane, 1),
    "3.png": (gingerbread_house, 1),
    "4.png": (cupcake, 1),
    "5.png": (ice_cream_tree, 1),
    "6.png": (gumdrop, 1),
    "7.png": (circus_tent, 1),
    "8.png": (pennant, 1),
    "9.png": (wheel_stand, 1),
    "10.png": (wheel, 1),
    "11.png": (balloons, 1),
    "12.png": (hot_air_balloon, 1),
    "13.png": (lambda: puff_cloud(760, "#fff0f7", "#f3d3e6"), 1),
    "14.png": (cotton_candy_tree, 1),
    "15.png": (donut, 1),
    "16.png": (sprinkle_patch, 1),
    "17.png": (choc_rocks, 1),
    "18.png": (bunting, 1),
    "19.png": (carousel, 1),
    "20.png": (lamp, 1),
    "21.png": (sparkle, 1),
    "22.png": (macarons, 1),
    "23.png": (jelly_beans, 1),
    "24.png": (frosted_hill, 1),
    "25.png": (cake_castle, 1),
    "26.png": (popsicle, 1),
    "27.png": (marshmallows, 1),
    "28.png": (cookie, 1),
    "29.png": (wrapped_sweet, 1),
}

# The standing scenery packed into three sheets, the sweets strewn flat into the other files.
PACKING = Packing(DIR, standing=("1.png", "2.png", "3.png"),
                  flat=("4.png", "5.png", "6.png", "7.png", "8.png", "9.png", "10.png", "11.png", "14.png", "15.png",
                        "16.png", "17.png", "18.png", "19.png", "20.png", "22.png", "23.png", "24.png", "25.png",
                        "26.png", "27.png", "28.png", "29.png"),
                  common=("1.png", "2.png", "4.png", "5.png", "6.png", "11.png", "14.png", "17.png", "18.png", "20.png",
                          "22.png", "24.png", "26.png", "27.png"),
                  homes={"3.png": "1.png", "7.png": "1.png", "8.png": "1.png", "9.png": "2.png", "10.png": "2.png",
                         "19.png": "3.png", "25.png": "3.png"},
                  strewn=("16.png", "23.png", "28.png", "15.png", "29.png"))
