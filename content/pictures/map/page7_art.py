"""The drawings of the seventh map page: a green valley climbing between rocky mountains to a snowy pass. Its
ground runs from a lush valley floor with terraced fields, up through alpine meadows strewn with
rocks and flowers, to the snowfields under the great peak; pines, birches, a chalet with a
smoking chimney, a windmill and an old watchtower stand along the trail."""

import math
import random

from baker.stages.pictures.art import blur
from kit import Art, el, group, linear, radial
from kit.palette import dark, deep, light, mix
from pictures.map.page78_sheets import Packing
from pictures.map.page78_parts import (HALF, ROAD_WIDTH, Clearance, along, blobs, ground_frame, haze,
                                       puff_cloud, road_frame, road_path, road_points, sprinkle, standing)

DIR = "CSBs/Map7Recouse/"
PAGE = 7
VALLEY = ("#86cf52", "#6cbd45")
MEADOW = "#9fd768"
HIGH = "#addc78"
SNOW = "#f5fbff"
SNOW_SHADE = "#c8dcf0"
ROCK = "#9aa4b0"
PINE = "#2f9a62"
BIRCH = "#9ccf3e"
WOOD = "#b9773d"
TRAIL = "#ecd6a4"
STONE = "#b4aca3"


def p(x: float, y: float) -> tuple[float, float]:
    """A page point in drawing coordinates."""
    return x, -y


def ground() -> Art:
    rng = random.Random(71)
    clearance = Clearance(PAGE)
    base = el("rect", x=-300, y=-4200, width=1400, height=4300, fill=linear(
        ("0", SNOW), ("0.1", mix(SNOW, HIGH, 0.5)), ("0.16", HIGH), ("0.45", MEADOW), ("0.75", VALLEY[0]),
        ("1", VALLEY[1])))
    # Broad light and shade over the slopes, so the ground reads as hills and hollows.
    swells = "".join(haze(light(MEADOW, 0.3) if i % 2 else dark(VALLEY[1], 0.12), 0.45, rng.uniform(-250, 1050),
                          -rng.uniform(0, 3300), rng.uniform(140, 260), rng.uniform(70, 140), 40)
                     for i in range(40))
    # Terraced fields on the valley floor: curved bands, lighter on their upper edge.
    terraces = []
    for i in range(9):
        y0 = 120 + i * 150
        for side, (x0, x1) in enumerate(((-300, 150), (620, 1100))):
            lift = 36 if side else -36
            d = f"M{x0} {-y0}Q{(x0 + x1) / 2} {-y0 - 60 - lift} {x1} {-y0 - 20}L{x1} {-y0 + 45}Q{(x0 + x1) / 2} " \
                f"{-y0 - 10 - lift} {x0} {-y0 + 60}Z"
            tone = (VALLEY[0], "#a7d65a", "#7fc24e", "#c4d85e")[(i + side) % 4]
            terraces.append(el("path", d=d, fill=tone, opacity=0.75))
            terraces.append(el("path", d=f"M{x0} {-y0}Q{(x0 + x1) / 2} {-y0 - 60 - lift} {x1} {-y0 - 20}",
                               fill="none", stroke=light(tone, 0.45), stroke_width=5, opacity=0.7))
    # Scree and bare rock towards the sides, where the mountains rise.
    scree = []
    for _ in range(70):
        side = rng.choice((-1, 1))
        x = (rng.uniform(-300, -40) if side < 0 else rng.uniform(840, 1100))
        y = rng.uniform(900, 3900)
        scree.append(el("ellipse", cx=x, cy=-y, rx=rng.uniform(40, 110), ry=rng.uniform(20, 50),
                        fill=mix(ROCK, MEADOW, rng.uniform(0.2, 0.6)), opacity=0.7))
    # Snow that gathers higher up: patches first, then the snowfield of the pass.
    snow = []
    for _ in range(60):
        x, y = rng.uniform(-300, 1100), rng.uniform(2900, 3700)
        share = (y - 2900) / 800
        if rng.random() > share + 0.15:
            continue
        rx, ry = rng.uniform(30, 90) * (0.6 + share), rng.uniform(14, 34) * (0.6 + share)
        snow.append(el("ellipse", cx=x, cy=-y + 4, rx=rx, ry=ry, fill=SNOW_SHADE))
        snow.append(el("ellipse", cx=x, cy=-y, rx=rx, ry=ry, fill=SNOW))
    drift = el("path", d="M-300 -3640Q-100 -3590 120 -3660T520 -3630T900 -3680T1100 -3620V-4200H-300Z",
               fill=linear(SNOW, mix(SNOW, SNOW_SHADE, 0.35)))
    drift_edge = el("path", d="M-300 -3640Q-100 -3590 120 -3660T520 -3630T900 -3680T1100 -3620", fill="none",
                    stroke=SNOW_SHADE, stroke_width=8)
    # Wildflowers and pebbles, never on the trail.
    colours = ("#ffffff", "#ffe14d", "#8f7cf0", "#ff8fb8", "#5aa8ff")

    def flower(x, y, r):
        c = r.choice(colours)
        return el("circle", cx=x, cy=-y, r=r.uniform(2.5, 4.5), fill=c, opacity=0.95)

    def pebble(x, y, r):
        return el("ellipse", cx=x, cy=-y, rx=r.uniform(4, 9), ry=r.uniform(3, 6), fill=mix(STONE, "#ffffff", 0.3))

    flowers = sprinkle(rng, (-300, 0, 1100, 3300), 900, flower, clearance, 60)
    pebbles = sprinkle(rng, (-300, 1500, 1100, 3600), 220, pebble, clearance, 60)
    grain = "".join(el("path", d=f"M{x:.0f} {-y:.0f}l-4 -10M{x + 5:.0f} {-y:.0f}l2 -12",
                       stroke=dark(VALLEY[1], 0.15), stroke_width=2.5, opacity=0.5)
                    for x, y in ((rng.uniform(-300, 1100), rng.uniform(0, 2800)) for _ in range(500)))
    # The trail's trodden verge: a soft darker band under the road.
    verge = el("path", d=road_path(road_points(PAGE)), fill="none", stroke=dark(MEADOW, 0.25),
               stroke_width=ROAD_WIDTH + 40, opacity=0.35, filter=blur(10), stroke_linejoin="round")
    return ground_frame(group(base, group(swells), group(*terraces), group(*scree, filter=blur(4)), group(*snow),
                              drift, drift_edge, grain, verge, flowers, pebbles))


def road() -> Art:
    """The trail: packed sand with a stone kerb and a few flat stepping stones."""
    points = road_points(PAGE)
    d = road_path(points)
    kerb = el("path", d=d, fill="none", stroke=deep(TRAIL, 0.35), stroke_width=ROAD_WIDTH + 10,
              stroke_linejoin="round", stroke_linecap="round")
    stones = el("path", d=d, fill="none", stroke=STONE, stroke_width=ROAD_WIDTH + 2, stroke_linejoin="round",
                stroke_linecap="round", stroke_dasharray="14 6")
    bed = el("path", d=d, fill="none", stroke=TRAIL, stroke_width=ROAD_WIDTH - 14, stroke_linejoin="round",
             stroke_linecap="round")
    lit = el("path", d=d, fill="none", stroke=light(TRAIL, 0.5), stroke_width=ROAD_WIDTH * 0.35,
             stroke_linejoin="round", opacity=0.6, transform="translate(-6 -4)")
    rng = random.Random(72)
    flags = "".join(el("ellipse", cx=x + math.cos(a + 1.57) * rng.uniform(-22, 22),
                       cy=-(y + math.sin(a + 1.57) * rng.uniform(-22, 22)), rx=rng.uniform(5, 9), ry=rng.uniform(3, 5),
                       fill=mix(TRAIL, STONE, 0.6), opacity=0.8) for x, y, a in along(points, 34))
    return road_frame(PAGE, group(kerb, stones, bed, lit, flags))


def pine(size: float = 150) -> Art:
    w = size * 0.55
    tiers = []
    for i, (top, bottom, half) in enumerate(((0.0, 0.42, 0.36), (0.22, 0.66, 0.46), (0.44, 0.88, 0.56))):
        y0, y1 = -size + size * top, -size + size * bottom
        d = f"M0 {y0:.1f}Q{w * 0.2:.1f} {y0 + (y1 - y0) * 0.5:.1f} {w * half * 1.8:.1f} {y1:.1f}" \
            f"Q0 {y1 + 12:.1f} {-w * half * 1.8:.1f} {y1:.1f}Q{-w * 0.2:.1f} {y0 + (y1 - y0) * 0.5:.1f} 0 {y0:.1f}Z"
        tiers.append(el("path", d=d, fill=linear(light(PINE, 0.35), PINE, dark(PINE, 0.25), x2=1, y2=0.6),
                        stroke=deep(PINE), stroke_width=4, stroke_linejoin="round"))
        tiers.append(el("path", d=f"M{-w * 0.15:.1f} {y0 + 14:.1f}Q{-w * half:.1f} {y1 - 8:.1f} {-w * half * 1.5:.1f} "
                        f"{y1 - 4:.1f}", fill="none", stroke=light(PINE, 0.5), stroke_width=4, opacity=0.6))
    trunk = el("rect", x=-7, y=-size * 0.14, width=14, height=size * 0.14, fill=dark(WOOD, 0.2), stroke=deep(WOOD),
               stroke_width=3)
    return standing(group(trunk, *tiers), w * 2.2, size + 16, shadow=w * 1.4)


def birch(size: float = 150) -> Art:
    r = size * 0.27
    crown = blobs([(-r * 0.7, -size * 0.55, r * 0.75), (r * 0.7, -size * 0.57, r * 0.72), (0, -size * 0.75, r * 0.9),
                   (0, -size * 0.48, r * 0.8)], BIRCH, 6)
    trunk = group(
        el("path", d=f"M-7 0L-5 {-size * 0.5:.1f}H5L7 0Z", fill=linear("#ffffff", "#e1ddd4", x2=1, y2=0),
           stroke="#7d746a", stroke_width=3),
        *(el("path", d=f"M{-5 + i % 2 * 3} {-size * (0.08 + i * 0.09):.1f}h6", stroke="#4a4038", stroke_width=3)
          for i in range(4)))
    return standing(group(trunk, crown), r * 3.6, size + 14, shadow=r * 2.6)


def chalet() -> Art:
    w, h = 170, 150
    wall = el("rect", x=-62, y=-92, width=124, height=92, fill=linear(light(WOOD, 0.35), WOOD), stroke=deep(WOOD),
              stroke_width=5, rx=6)
    planks = "".join(el("path", d=f"M-60 {-18 - i * 18}H60", stroke=dark(WOOD, 0.2), stroke_width=2.5)
                     for i in range(4))
    stone = el("rect", x=-66, y=-22, width=132, height=22, fill=linear("#d7d1c8", STONE), stroke=deep(STONE),
               stroke_width=4, rx=6)
    roof = el("path", d="M-88 -84L0 -148L88 -84L76 -72L0 -128L-76 -72Z", fill=linear("#e9674e", "#b8402e"),
              stroke="#7c2418", stroke_width=5, stroke_linejoin="round")
    roof_face = el("path", d="M-70 -80L0 -132L70 -80V-70H-70Z", fill=linear(light(WOOD, 0.2), dark(WOOD, 0.1)),
                   stroke=deep(WOOD), stroke_width=4)
    snow = el("path", d="M-86 -86L0 -150L86 -86Q74 -92 66 -86Q40 -112 0 -136Q-40 -112 -66 -86Q-74 -92 -86 -86Z",
              fill=SNOW, stroke=SNOW_SHADE, stroke_width=3)
    window = group(el("rect", x=-14, y=-114, width=28, height=24, rx=4, fill="#ffe7a3", stroke=deep(WOOD),
                      stroke_width=4),
                   el("path", d="M0 -114V-90M-14 -102H14", stroke=deep(WOOD), stroke_width=3))
    door = el("path", d="M28 0V-44Q40 -56 52 -44V0Z", fill=dark(WOOD, 0.3), stroke=deep(WOOD), stroke_width=4)
    windows = "".join(group(el("rect", x=x, y=-66, width=26, height=24, rx=4, fill="#ffe7a3", stroke=deep(WOOD),
                               stroke_width=4),
                            el("rect", x=x - 3, y=-44, width=32, height=9, rx=4, fill="#e2475b", stroke="#8f1f35",
                               stroke_width=3)) for x in (-50, -10))
    chimney = el("rect", x=38, y=-150, width=18, height=40, fill=linear("#d7d1c8", STONE), stroke=deep(STONE),
                 stroke_width=4)
    return standing(group(chimney, wall, planks, stone, roof_face, window, roof, snow, door, windows), w + 20, h + 24,
                    shadow=w * 1.1)


CHIMNEY_TOP = (47, 150)  # the chimney's mouth, from the chalet's foot


def smoke() -> Art:
    return Art(group(el("circle", r=20, fill=radial((0, "#ffffff", 0.95), (0.7, "#e6edf3", 0.8), (1, "#e6edf3", 0)))),
               44, 44)


def windmill() -> Art:
    tower = el("path", d="M-40 0L-28 -150H28L40 0Z", fill=linear(light("#e8ddc8", 0.3), "#cbbb9c", x2=1, y2=0),
               stroke=deep("#cbbb9c"), stroke_width=5, stroke_linejoin="round")
    bands = "".join(el("path", d=f"M{-38 + i * 3} {-30 - i * 36}H{38 - i * 3}", stroke="#b3a284", stroke_width=3)
                    for i in range(4))
    cap = el("path", d="M-36 -146Q0 -196 36 -146Z", fill=linear("#e9674e", "#b8402e"), stroke="#7c2418",
             stroke_width=5)
    door = el("path", d="M-12 0V-30Q0 -42 12 -30V0Z", fill=dark(WOOD, 0.3), stroke=deep(WOOD), stroke_width=4)
    window = el("circle", cx=0, cy=-96, r=9, fill="#ffe7a3", stroke=deep(WOOD), stroke_width=4)
    hub = el("circle", cx=0, cy=-160, r=8, fill="#7c2418")
    return standing(group(tower, bands, cap, door, window, hub), 110, 214, shadow=90)


WINDMILL_HUB = (0, 160)  # the sails' hub, from the windmill's foot


def sails() -> Art:
    blade = group(el("path", d="M-4 -10L-14 -92H14L6 -10Z", fill="#f6ecd6", stroke=deep(WOOD), stroke_width=4,
                     stroke_linejoin="round"),
                  el("path", d="M-12 -36H12M-13 -56H13M-14 -76H14M0 -14V-92", stroke=WOOD, stroke_width=2.5))
    body = group(*(group(blade, transform=f"rotate({a})") for a in (0, 90, 180, 270)),
                 el("circle", r=11, fill=linear("#b9773d", "#7c4a1f"), stroke=deep(WOOD), stroke_width=4))
    return Art(body, 200, 200)


def watchtower() -> Art:
    body = el("path", d="M-58 0L-48 -190H48L58 0Z", fill=linear(light(STONE, 0.35), STONE, dark(STONE, 0.2), x2=1,
                                                                y2=0.2),
              stroke=deep(STONE), stroke_width=6, stroke_linejoin="round")
    rng = random.Random(78)
    blocks = "".join(el("rect", x=rng.uniform(-48, 30), y=rng.uniform(-180, -20), width=rng.uniform(14, 24), height=12,
                        rx=3, fill=dark(STONE, 0.12), opacity=0.7) for _ in range(22))
    crown = el("path", d="M-64 -186V-222H-44V-206H-22V-222H0V-206H22V-222H44V-206H64V-186Z",
               fill=linear(light(STONE, 0.4), STONE), stroke=deep(STONE), stroke_width=6, stroke_linejoin="round")
    ivy = blobs([(-50, -40, 16), (-40, -66, 13), (-52, -92, 11), (46, -30, 14)], "#52a83c", 4)
    door = el("path", d="M-18 0V-46Q0 -66 18 -46V0Z", fill="#5b3a22", stroke=deep(STONE), stroke_width=5)
    slit = "".join(el("rect", x=-6, y=y, width=12, height=26, rx=5, fill="#4a3a30") for y in (-110, -160))
    pole = el("path", d="M30 -222V-290", stroke="#6d4a2b", stroke_width=6, stroke_linecap="round")
    return standing(group(body, blocks, crown, ivy, door, slit, pole), 150, 304, shadow=150)


FLAG_AT = (32, 276)  # the flag's hoist, from the tower's foot


def flag() -> Art:
    d = "M0 -16Q24 -24 46 -14T86 -12L72 2L86 16Q64 6 44 14T0 16Z"
    return Art(group(el("path", d=d, fill=linear("#ff6a5a", "#e0334a"), stroke="#8f1f35", stroke_width=4,
                        stroke_linejoin="round"),
                     el("path", d="M8 -8Q30 -14 48 -6", stroke="#ffb3aa", stroke_width=4, fill="none")),
               96, 40, left=-4, top=-20)


def mountain(width: float, height: float, seed: int, snowline: float, tone: str = ROCK) -> Art:
    """A rocky mountain, lit from the left, with snow on its peaks and a green foot."""
    rng = random.Random(seed)
    peaks = [(-width * 0.5, 0)]
    for i in range(1, 6):
        x = -width * 0.5 + width * i / 6 + rng.uniform(-20, 20)
        peak = height * (1 - abs(i - 3) * 0.24) * rng.uniform(0.78, 1.0)
        peaks += [(x - width / 14, -peak * rng.uniform(0.7, 0.85)), (x, -peak)]
    peaks.append((width * 0.5, 0))
    outline = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in peaks) + "Z"
    main = el("path", d=outline, fill=linear(light(tone, 0.25), tone, dark(tone, 0.25), x2=1, y2=0.3),
              stroke=deep(tone), stroke_width=6, stroke_linejoin="round")
    shade = "".join(el("path", d=f"M{x:.1f} {y:.1f}L{x + width * 0.1:.1f} 0H{x + width * 0.02:.1f}Z",
                       fill=dark(tone, 0.22), opacity=0.6) for x, y in peaks[2:-1:2])
    lit = "".join(el("path", d=f"M{x:.1f} {y:.1f}L{x - width * 0.12:.1f} {y * 0.35:.1f}L{x - width * 0.03:.1f} "
                               f"{y * 0.5:.1f}Z", fill=light(tone, 0.45), opacity=0.55) for x, y in peaks[2:-1:2])
    caps = []
    for x, y in peaks[2:-1:2]:
        if -y < height * snowline:
            continue
        depth = (-y - height * snowline) * 0.8 + 20
        cap = (f"M{x:.1f} {y:.1f}L{x - depth * 0.7:.1f} {y + depth:.1f}"
               f"Q{x - depth * 0.3:.1f} {y + depth * 0.75:.1f} {x - depth * 0.1:.1f} {y + depth * 0.95:.1f}"
               f"T{x + depth * 0.35:.1f} {y + depth * 0.8:.1f}L{x + depth * 0.6:.1f} {y + depth * 0.95:.1f}Z")
        caps.append(el("path", d=cap, fill=linear(SNOW, SNOW_SHADE), stroke=SNOW_SHADE, stroke_width=3,
                       stroke_linejoin="round"))
    foot = el("path", d=f"M{-width * 0.52:.1f} 2Q{-width * 0.25:.1f} {-height * 0.2:.1f} 0 {-height * 0.1:.1f}"
                        f"T{width * 0.52:.1f} 2Z", fill=linear(light(MEADOW, 0.2), VALLEY[1]),
              stroke=deep(VALLEY[1]), stroke_width=5)
    body = group(main, shade, lit, *caps, foot)
    return standing(body, width + 16, height + 30, shadow=width * 0.9)


def rocks() -> Art:
    body = group(blobs([(-26, -26, 24), (14, -20, 20)], STONE, 5, 0.5), blobs([(34, -12, 13), (-4, -10, 12)],
                                                                              ROCK, 4, 0.5))
    return standing(body, 110, 70, shadow=100)


GRASS_BLADES = ((-18, -10, 22, "#4f9e35"), (-8, -4, 30, "#5fb43e"), (0, 6, 34, "#6cc24a"), (9, 12, 26, "#59ad3b"),
                (-24, -16, 16, "#6cc24a"), (14, 16, 18, "#4f9e35"))


def grass() -> Art:
    blades = "".join(el("path", d=f"M{x} 0Q{x + lean * 0.4} {-h * 0.6} {x + lean} {-h}"
                                  f"Q{x + lean * 0.2 + 3} {-h * 0.5} {x + 7} 0Z", fill=shade)
                     for x, lean, h, shade in GRASS_BLADES)
    return Art(blades, 64, 40, top=-36)


def flower_patch() -> Art:
    rng = random.Random(79)
    leaves = blobs([(-18, 0, 16), (12, -2, 18), (-2, 6, 15)], "#5fb43e", 3, 0.3)
    heads = "".join(group(*(el("circle", cx=x + math.cos(a) * 4.5, cy=y + math.sin(a) * 4.5, r=3.6, fill=c)
                            for a in (0, 1.26, 2.51, 3.77, 5.03)), el("circle", cx=x, cy=y, r=2.5, fill="#ffd92e"))
                    for x, y, c in ((rng.uniform(-28, 26), rng.uniform(-12, 12),
                                     rng.choice(("#ffffff", "#b49cff", "#ff9ac0", "#ffffff")))
                                    for _ in range(9)))
    return Art(group(leaves, heads), 80, 52)


def great_peak() -> Art:
    """The snow-capped peak behind the pass at the top of the page."""
    w, h = 760, 560
    rise = "M-380 0L-250 -260L-200 -230L-110 -430L-60 -390L0 -540L70 -420L120 -450L230 -250L270 -280L380 0Z"
    main = el("path", d=rise, fill=linear("#bcc6d6", "#8d99ad", x2=1, y2=0.4), stroke="#4d5a70", stroke_width=7,
              stroke_linejoin="round")
    right = el("path", d="M0 -540L70 -420L120 -450L230 -250L270 -280L380 0H40Z", fill="#6f7c93", opacity=0.55)
    cap = el("path", d="M-110 -430L-60 -390L0 -540L70 -420L120 -450L175 -352Q140 -330 110 -350Q80 -310 50 -340"
                       "Q20 -300 -10 -350Q-50 -320 -80 -360Q-110 -340 -150 -350Z",
             fill=linear("#ffffff", SNOW_SHADE), stroke=SNOW_SHADE, stroke_width=4, stroke_linejoin="round")
    cap_small = el("path", d="M-250 -260L-200 -230L-186 -262L-160 -220Q-190 -200 -220 -214Q-240 -198 -276 -206Z",
                   fill=SNOW, stroke=SNOW_SHADE, stroke_width=3)
    glint = el("path", d="M-4 -520L-70 -400", stroke="#ffffff", stroke_width=8, stroke_linecap="round", opacity=0.8)
    foot = el("path", d="M-390 4Q-200 -90 0 -60T390 4Z", fill=linear("#ffffff", SNOW_SHADE), stroke=SNOW_SHADE,
              stroke_width=5)
    return standing(group(main, right, cap, cap_small, glint, foot), w + 20, h + 30, shadow=0)


def fence() -> Art:
    posts = "".join(el("rect", x=x - 6, y=-52, width=12, height=52, rx=4, fill=linear(light(WOOD, 0.3), WOOD),
                       stroke=deep(WOOD), stroke_width=3.5) for x in (-60, -20, 20, 60))
    rails = "".join(el("rect", x=-68, y=y, width=136, height=10, rx=4, fill=linear(light(WOOD, 0.4), WOOD),
                       stroke=deep(WOOD), stroke_width=3.5) for y in (-44, -24))
    return standing(group(posts, rails), 150, 70, shadow=140)


def eagle() -> Art:
    """A bird of prey soaring overhead, seen from above."""
    wing = "M0 -6Q-26 -22 -58 -14Q-46 -8 -52 0Q-34 -2 -10 8Z"
    body = group(el("path", d=wing, fill=linear("#9a6a3e", "#6b4424"), stroke="#3f2612", stroke_width=3),
                 el("path", d=wing, fill=linear("#9a6a3e", "#6b4424"), stroke="#3f2612", stroke_width=3,
                    transform="scale(-1 1)"),
                 el("ellipse", cx=0, cy=0, rx=8, ry=18, fill="#7a4e2a", stroke="#3f2612", stroke_width=3),
                 el("circle", cx=0, cy=-16, r=6, fill="#f4efe4", stroke="#3f2612", stroke_width=2.5),
                 el("path", d="M-7 16L0 26L7 16Z", fill="#6b4424", stroke="#3f2612", stroke_width=2.5))
    return Art(body, 124, 60)


def bush() -> Art:
    body = group(blobs([(-22, -22, 20), (18, -24, 22), (-2, -36, 22)], "#4fae45", 5),
                 *(el("circle", cx=x, cy=y, r=4.5, fill="#e2475b", stroke="#8f1f35", stroke_width=2)
                   for x, y in ((-20, -30), (6, -46), (22, -22), (-4, -18))))
    return standing(body, 100, 76, shadow=86)


def signpost() -> Art:
    post = el("rect", x=-6, y=-96, width=12, height=96, rx=4, fill=linear(light(WOOD, 0.3), WOOD), stroke=deep(WOOD),
              stroke_width=4)
    arrows = group(el("path", d="M-6 -88H44L56 -77L44 -66H-6Z", fill=linear("#f1c27d", WOOD_SIGN), stroke=deep(WOOD),
                      stroke_width=4, stroke_linejoin="round"),
                   el("path", d="M6 -60H-44L-56 -49L-44 -38H6Z", fill=linear("#f1c27d", WOOD_SIGN), stroke=deep(WOOD),
                      stroke_width=4, stroke_linejoin="round"),
                   el("path", d="M4 -77H36M-36 -49H-6", stroke=deep(WOOD), stroke_width=3, opacity=0.6))
    return standing(group(post, arrows), 124, 112, shadow=50)


WOOD_SIGN = "#d99a52"

# Every picture of the page: its file under DIR, how it is drawn and its pixels per point.
PIECES = {
    "7di.png": (ground, HALF),
    "7.png": (road, HALF),
    "1.png": (pine, 1),
    "2.png": (birch, 1),
    "3.png": (chalet, 1),
    "4.png": (smoke, 1),
    "5.png": (windmill, 1),
    "6.png": (sails, 1),
    "8.png": (watchtower, 1),
    "8-1.png": (flag, 1),
    "9.png": (flower_patch, 1),
    "10.png": (great_peak, 1),
    "11.png": (fence, 1),
    "12.png": (eagle, 1),
    "13.png": (lambda: puff_cloud(760), 1),
    "14.png": (bush, 1),
    "15.png": (signpost, 1),
    "cao.png": (grass, 1),
    "shan.png": (lambda: mountain(520, 380, 7, 0.6), 1),
    "yan.png": (rocks, 1),
}

# The standing scenery packed into three sheets, the grass and flowers into the other files.
PACKING = Packing(DIR, standing=("1.png", "2.png", "3.png"),
                  flat=("4.png", "5.png", "6.png", "8.png", "8-1.png", "9.png", "10.png", "11.png", "14.png",
                        "15.png", "cao.png", "shan.png", "yan.png"),
                  common=("1.png", "2.png", "11.png", "14.png", "15.png", "shan.png", "yan.png"),
                  homes={"3.png": "1.png", "4.png": "1.png", "5.png": "2.png", "6.png": "2.png", "8.png": "2.png",
                         "8-1.png": "2.png", "10.png": "3.png"},
                  strewn=("cao.png", "9.png"))
