"""The meadow village, the world map's first page: a sunny meadow with a sandy road, two brooks
with their bridges, a mushroom house, a cottage with a smoking chimney, a windmill, groves and
blossom trees, mushrooms, rocks, flowers and the tree stumps the pets sit on.

The ground and the brooks are drawn at half size (the page shows them at twice); the road and
what stands on the meadow at their shown size."""

from baker.stages.pictures.art import blur
from kit import *
from kit.palette import dark, deep, light
from pictures.map.page1_plan import BROOK_1, BROOK_2, BROOK_WIDTH, DIR, ROAD_SPLIT, ROAD_TOP, ROAD_WIDTH
from pictures.map.page1_4_parts import (GROUND, blotches, crown, dots, page_art, puff_cloud, river,
                                      road_piece, rock, shadow, smoke_puff, standing, trunk, tufts)

GRASS = "#79cc3f"
LEAF = "#4fb43a"
DEEP_LEAF = "#3f9a3a"
BLOSSOM = "#f7a8c8"
BARK = "#8a5a2b"
SAND = ("#f6dca4", "#e2b774")


def meadow() -> Art:
    """The whole meadow under the page, from edge to edge of what the camera can see."""
    x0, y0, x1, y1 = GROUND
    base = el("rect", x=x0, y=-y1, width=x1 - x0, height=y1 - y0, fill=GRASS)
    body = group(
        base,
        blotches(11, 70, ("#93dc55", "#a2e462", "#8bd64c"), size=(140, 340), opacity=0.6),
        blotches(12, 55, ("#62b438", "#5aa834", "#6bbd3c"), size=(100, 260), opacity=0.5),
        blotches(13, 40, ("#b8ec7a",), size=(60, 140), opacity=0.45, softness=25),
        tufts(14, 1400, ("#4f9f2e", "#5cae34", "#448f2a"), size=(12, 22)),
        tufts(15, 500, ("#a5e26a", "#b6ea7e"), size=(9, 15)),
        dots(16, 520, ("#ffffff", "#fff3f8", "#ffd1e4"), r=(3.5, 6), centre="#ffd92e"),
        dots(17, 260, ("#ffd92e", "#ffe766"), r=(3, 5)),
        dots(18, 140, ("#c9a6ff", "#f7a1c4"), r=(3, 5), centre="#fff6c0"))
    return page_art(body, *GROUND)


def lush_patch(w: float, h: float, seed: int, blades: tuple[str, ...], flowers: tuple[str, ...] = ()) -> Art:
    """A flat clump of long grass (and flowers) seen from above, soft at its rim."""
    box = (-w / 2, -h / 2, w / 2, h / 2)
    body = group(el("ellipse", rx=w * 0.4, ry=h * 0.36, fill=blades[0], opacity=0.6, filter=blur(h * 0.06)),
                 tufts(seed, int(w * h / 180), blades, box=(box[0] * 0.85, box[1] * 0.8, box[2] * 0.85, box[3] * 0.8),
                       size=(12, 20)),
                 dots(seed + 1, int(w * h / 900), flowers, box=(box[0] * 0.7, box[1] * 0.6, box[2] * 0.7, box[3] * 0.6),
                      r=(3, 5.5), centre="#ffd92e") if flowers else "")
    return Art(body, w, h + 20)


# ---- standing things -------------------------------------------------------------------------------

def round_tree(size: float, leaf: str, bark: str = BARK, fruit: str | None = None) -> Art:
    r = size / 2
    puffs = [(-0.55, -0.05, 0.52), (0.55, -0.05, 0.52), (0, -0.45, 0.62), (-0.3, 0.2, 0.5), (0.3, 0.2, 0.5),
             (0, 0.05, 0.55)]
    cy = -r * 1.55
    body = [shadow(size * 0.95), trunk(r * 0.36, r * 1.2, bark), crown(r, leaf, puffs, cy)]
    if fruit:
        body.append(group(*(group(el("circle", cx=round(x * r, 1), cy=round(cy + y * r, 1), r=round(r * 0.09, 1),
                                     fill=fruit, stroke=deep(fruit), stroke_width=2),
                                  el("circle", cx=round((x - 0.03) * r, 1), cy=round(cy + (y - 0.03) * r, 1),
                                     r=round(r * 0.03, 1), fill="#ffffff", opacity=0.8))
                            for x, y in ((-0.5, -0.1), (0.2, -0.5), (0.55, 0.1), (-0.15, 0.25), (0.1, -0.1),
                                         (-0.3, -0.55)))))
    return standing(group(*body), size * 1.25, r * 2.75)


def grove() -> Art:
    """Three trees of darker leaves standing together, with a bush at their feet."""
    parts = [shadow(300)]
    for x, s, leaf in ((-75, 150, DEEP_LEAF), (80, 140, "#47a83a"), (0, 180, LEAF)):
        r = s / 2
        parts.append(group(trunk(r * 0.34, r * 1.15), crown(r, leaf, [(-0.5, 0, 0.52), (0.5, 0, 0.52), (0, -0.42, 0.62),
                                                                     (0, 0.12, 0.55)], -r * 1.5),
                           transform=f"translate({x} {-10 if x == 0 else 0})"))
    bush = crown(30, "#5fbf3e", [(-1.2, 0, 0.8), (0, -0.3, 1.0), (1.2, 0, 0.8)], -22)
    parts.append(group(bush, transform="translate(-20 0)"))
    return standing(group(*parts), 330, 250)


def mushroom_house() -> Art:
    """A red-capped mushroom cottage with a round door, a lit window and a flower pot."""
    red, cream, wood = "#e8383f", "#fbecd0", "#a0602c"
    cap = ("M-104 -112Q-98 -214 0 -220Q98 -214 104 -112Q60 -94 0 -96Q-60 -94 -104 -112Z")
    body = group(
        shadow(210),
        el("path", d="M-58 0Q-66 -66 -50 -112H50Q66 -66 58 0Q0 12 -58 0Z",
           fill=linear(light(cream, 0.3), cream, dark(cream, 0.12), x2=1, y2=0), stroke=deep(cream, 0.45),
           stroke_width=4, stroke_linejoin="round"),
        el("path", d="M-22 0V-40A22 22 0 0 1 22 -40V0Z", fill=linear(light(wood, 0.2), wood), stroke=deep(wood),
           stroke_width=4, stroke_linejoin="round"),
        el("circle", cx=12, cy=-22, r=3, fill="#ffd92e"),
        el("circle", cx=34, cy=-66, r=13, fill=radial((0, "#fff6c0"), (1, "#ffc85a")), stroke=deep(wood),
           stroke_width=4),
        el("path", d="M34 -79V-53M21 -66H47", stroke=deep(wood), stroke_width=3),
        el("path", d=cap, fill=linear(light(red, 0.3), red, dark(red, 0.15)), stroke=deep(red), stroke_width=5,
           stroke_linejoin="round"),
        *(el("ellipse", cx=x, cy=y, rx=rx, ry=rx * 0.75, fill="#ffffff", opacity=0.95)
          for x, y, rx in ((-52, -150, 17), (6, -184, 20), (58, -140, 14), (-8, -128, 10), (-84, -122, 8),
                           (86, -118, 8))),
        el("ellipse", cx=-44, cy=-196, rx=28, ry=10, fill="#ffffff", opacity=0.4, transform="rotate(-20 -44 -196)"),
        el("path", d="M-48 0V-22H-28V0Z", fill=linear("#e07a4a", "#b8532c"), stroke=deep("#b8532c"), stroke_width=3),
        *(el("circle", cx=x, cy=-26, r=6, fill=c) for x, c in ((-44, "#ff7eb6"), (-32, "#ffd92e"))))
    return standing(body, 230, 226)


def cottage() -> Art:
    """A timbered cottage with a tiled roof, a chimney, shuttered windows and a flower box."""
    wall, roof, wood, stone = "#fff1d6", "#e8663a", "#8a5a2b", "#b9aea0"
    body = group(
        shadow(240),
        el("rect", x=-84, y=-110, width=168, height=110, fill=linear(light(wall, 0.4), wall, dark(wall, 0.1), x2=1, y2=0),
           stroke=deep(wall, 0.5), stroke_width=4, stroke_linejoin="round"),
        *(el("path", d=d, stroke=wood, stroke_width=6, stroke_linecap="round") for d in (
            "M-84 -56H84", "M-40 -110V0", "M40 -110V0")),
        el("path", d="M-16 0V-52H16V0Z", fill=linear(light(wood, 0.2), wood), stroke=deep(wood), stroke_width=4),
        el("circle", cx=9, cy=-26, r=3, fill="#ffd92e"),
        *(group(el("rect", x=x - 15, y=-96, width=30, height=30, fill=radial((0, "#fff6c0"), (1, "#ffc85a")),
                   stroke=deep(wood), stroke_width=4),
                el("path", d=f"M{x} -96V-66M{x - 15} -81H{x + 15}", stroke=deep(wood), stroke_width=3),
                el("rect", x=x - 19, y=-64, width=38, height=10, rx=3, fill="#b8532c", stroke=deep("#b8532c"),
                   stroke_width=2.5),
                *(el("circle", cx=x + dx, cy=-66, r=5, fill=c) for dx, c in ((-11, "#ff7eb6"), (0, "#ffffff"),
                                                                              (11, "#ffd92e"))))
          for x in (-62, 62)),
        el("rect", x=38, y=-212, width=28, height=60, fill=linear(light(stone, 0.3), stone), stroke=deep(stone),
           stroke_width=4),
        el("rect", x=34, y=-218, width=36, height=12, rx=3, fill=dark(stone, 0.1), stroke=deep(stone), stroke_width=3),
        el("path", d="M-104 -104L0 -196L104 -104Q0 -92 -104 -104Z",
           fill=linear(light(roof, 0.3), roof, dark(roof, 0.15)), stroke=deep(roof), stroke_width=5,
           stroke_linejoin="round"),
        *(el("path", d=f"M{-104 + k * 14} {-104 - k * 0.2}Q0 {-92 - k * 12} {104 - k * 14} {-104 - k * 0.2}",
             fill="none", stroke=dark(roof, 0.2), stroke_width=2.5, opacity=0.6) for k in (2, 4, 6)),
        el("path", d="M-58 -150L-10 -190", stroke="#ffffff", stroke_width=6, stroke_linecap="round", opacity=0.35))
    return standing(body, 250, 226)


def windmill() -> Art:
    """The windmill's tower; its sails turn on their own picture."""
    stone, cap, wood = "#f3e4c8", "#6f8fd8", "#8a5a2b"
    body = group(
        shadow(170),
        el("path", d="M-62 0L-40 -230H40L62 0Q0 10 -62 0Z",
           fill=linear(light(stone, 0.4), stone, dark(stone, 0.15), x2=1, y2=0), stroke=deep(stone, 0.5),
           stroke_width=4, stroke_linejoin="round"),
        *(el("path", d=f"M{-62 + k * 0.095:.1f} {-k}H{62 - k * 0.095:.1f}", stroke=dark(stone, 0.12), stroke_width=2.5,
             opacity=0.6) for k in (50, 100, 150, 200)),
        el("path", d="M-18 0V-46A18 18 0 0 1 18 -46V0Z", fill=linear(light(wood, 0.2), wood), stroke=deep(wood),
           stroke_width=4),
        el("rect", x=-12, y=-150, width=24, height=30, rx=12, fill=radial((0, "#fff6c0"), (1, "#ffc85a")),
           stroke=deep(wood), stroke_width=3.5),
        el("path", d="M-52 -226Q0 -300 52 -226Z", fill=linear(light(cap, 0.35), cap, dark(cap, 0.15)),
           stroke=deep(cap), stroke_width=5, stroke_linejoin="round"),
        el("ellipse", cx=-16, cy=-258, rx=14, ry=6, fill="#ffffff", opacity=0.45))
    return standing(body, 180, 290)


def sails() -> Art:
    """The windmill's four latticed sails around their hub."""
    wood, cloth = "#a9743a", "#fff6e6"
    arms = []
    for angle in (0, 90, 180, 270):
        arms.append(group(
            el("rect", x=-5, y=-130, width=10, height=130, fill=wood, stroke=deep(wood), stroke_width=2.5),
            el("rect", x=6, y=-126, width=34, height=96, fill=cloth, stroke=deep(wood), stroke_width=3),
            *(el("path", d=f"M6 {y}H40", stroke=wood, stroke_width=2) for y in (-102, -78, -54)),
            el("path", d="M23 -126V-30", stroke=wood, stroke_width=2),
            transform=f"rotate({angle})"))
    hub = el("circle", r=12, fill=linear(light(wood, 0.3), wood), stroke=deep(wood), stroke_width=3)
    return Art(group(*arms, hub), 276, 276)


def stump() -> Art:
    """A wide, low tree stump with its rings on top: a pet's seat, its top 20 points above its foot.
    The map lays a shadow under each prop, so props carry none of their own."""
    bark, ring = "#9a6a3a", "#f2d39c"
    body = group(
        el("path", d="M-54 -20V-2Q-60 6 -46 6Q0 16 46 6Q60 6 54 -2V-20Z",
           fill=linear(light(bark, 0.2), bark, dark(bark, 0.2), x2=1, y2=0), stroke=deep(bark), stroke_width=4,
           stroke_linejoin="round"),
        el("ellipse", cy=-20, rx=54, ry=16, fill=linear(light(ring, 0.3), ring), stroke=deep(bark), stroke_width=4),
        *(el("ellipse", cy=-20, rx=54 * k, ry=16 * k, fill="none", stroke=dark(ring, 0.2), stroke_width=2)
          for k in (0.35, 0.65)),
        el("path", d="M-32 -2V-12M-8 6V-4M26 2V-10", stroke=dark(bark, 0.3), stroke_width=2.5,
           stroke_linecap="round"))
    return standing(body, 140, 40)


def mushrooms() -> Art:
    red = "#e8383f"
    parts = []
    for x, s in ((-14, 1.0), (20, 0.7)):
        parts.append(group(
            el("path", d="M-8 0Q-10 -16 -6 -26H6Q10 -16 8 0Z", fill=linear("#fffaf0", "#eadcc2"),
               stroke=deep("#eadcc2"), stroke_width=2.5),
            el("path", d="M-24 -22Q-22 -50 0 -52Q22 -50 24 -22Q0 -16 -24 -22Z",
               fill=linear(light(red, 0.3), red, dark(red, 0.15)), stroke=deep(red), stroke_width=3,
               stroke_linejoin="round"),
            *(el("circle", cx=cx, cy=cy, r=r, fill="#ffffff") for cx, cy, r in ((-10, -36, 5), (6, -44, 4), (14, -30, 3))),
            transform=f"translate({x} 0) scale({s})"))
    return standing(group(*parts), 90, 56)


def flowers() -> Art:
    """A clump of tulips and daisies on their leaves."""
    parts = []
    for x, h, c in ((-22, 40, "#ff5a8a"), (0, 52, "#ffd92e"), (22, 42, "#ff8a1e"), (-10, 30, "#ffffff"),
                    (12, 28, "#c98bff")):
        parts.append(el("path", d=f"M{x} 0Q{x - 3} {-h / 2} {x} {-h}", fill="none", stroke="#3c8f2a", stroke_width=3))
        parts.append(el("path", d=f"M{x - 9} {-h}Q{x - 10} {-h - 18} {x} {-h - 16}Q{x + 10} {-h - 18} {x + 9} {-h}"
                                  f"Q{x} {-h + 6} {x - 9} {-h}Z", fill=linear(light(c, 0.35), c), stroke=deep(c),
                        stroke_width=2.5, stroke_linejoin="round"))
    for x, flip in ((-16, 1), (16, -1)):
        parts.append(el("path", d=f"M{x * 0.2} 0Q{x * 1.6} -8 {x * 1.9} -26Q{x * 0.6} -18 {x * 0.2} 0Z",
                        fill=linear(light(LEAF, 0.3), LEAF), stroke=deep(LEAF), stroke_width=2.5))
    return standing(group(*parts), 90, 74)


def boulder() -> Art:
    return standing(rock(58, "#a7a9b8", 3, moss="#6cbf3e"), 140, 62)


def stones() -> Art:
    return standing(group(group(rock(34, "#b4b2c0", 5), transform="translate(-22 0)"),
                          group(rock(24, "#c7c0b4", 6), transform="translate(30 4)")), 130, 44)


def pebbles() -> Art:
    return standing(group(*(group(rock(r, c, s), transform=f"translate({x} {y})")
                                          for x, y, r, c, s in ((-26, 0, 16, "#bdb6aa", 7), (0, 4, 22, "#a9a7b6", 8),
                                                                (26, 2, 14, "#c9c3b6", 9)))), 100, 30)


def bridge() -> Art:
    """The wooden footbridge over a brook, seen from above, running up the picture."""
    wood, rail = "#d4924a", "#8a5a2b"
    length, width = 250, 150
    planks = [el("rect", x=-width / 2 + 14, y=y, width=width - 28, height=20, rx=4,
                 fill=linear(light(wood, 0.25), wood, dark(wood, 0.12)), stroke=deep(wood), stroke_width=2.5)
              for y in range(-length // 2, length // 2 - 10, 23)]
    rails = [el("rect", x=x - 7, y=-length / 2 - 6, width=14, height=length + 12, rx=7,
                fill=linear(light(rail, 0.3), rail, x2=1, y2=0), stroke=deep(rail), stroke_width=3) for x in (-68, 68)]
    posts = [el("circle", cx=x, cy=y, r=10, fill=linear(light(rail, 0.3), rail), stroke=deep(rail), stroke_width=3)
             for x in (-68, 68) for y in (-length / 2, 0, length / 2)]
    under = el("rect", x=-width / 2 + 4, y=-length / 2 + 6, width=width - 8, height=length, rx=10, fill="#2b1d3d",
               opacity=0.25)
    return Art(group(under, *planks, *rails, *posts), width + 10, length + 30)


picture(DIR + "BG.png", meadow(), scale=0.5)
picture(DIR + "grass.png", lush_patch(260, 150, 21, ("#4fa32e", "#5cb534", "#46962a")))
picture(DIR + "grass1.png", lush_patch(220, 130, 22, ("#8fd655", "#9fe068", "#7fca48"),
                                       ("#ffffff", "#ffd1e4", "#fff3a0")))
picture(DIR + "map1-1.png", road_piece(1, GROUND[1], ROAD_SPLIT, SAND, ROAD_WIDTH, 31, edge_tufts="#4f9f2e"))
picture(DIR + "map1-2.png", road_piece(1, ROAD_SPLIT, ROAD_TOP, SAND, ROAD_WIDTH, 32, edge_tufts="#4f9f2e"))
picture(DIR + "map1-1-1.png", river(BROOK_1, BROOK_WIDTH), scale=0.5)
picture(DIR + "map1-2-2.png", river(BROOK_2, BROOK_WIDTH), scale=0.5)
picture(DIR + "1-2.png", bridge())
picture(DIR + "tree1.png", round_tree(190, LEAF))
picture(DIR + "tree3.png", round_tree(170, BLOSSOM, bark="#7a4a3a"))
picture(DIR + "tree4.png", grove())
picture(DIR + "tree5.png", round_tree(130, "#5cbf3a", fruit="#f0384a"))
picture(DIR + "house1.png", mushroom_house())
picture(DIR + "house2.png", cottage())
picture(DIR + "house3.png", windmill())
picture(DIR + "tou.png", sails())
picture(DIR + "smoke.png", smoke_puff(56))
picture(DIR + "tai.png", stump())
picture(DIR + "mogu1.png", mushrooms())
picture(DIR + "hua.png", flowers())
picture(DIR + "stone3.png", boulder())
picture(DIR + "stone5.png", stones())
picture(DIR + "stone6.png", pebbles())
picture(DIR + "yun.png", puff_cloud(640))
