"""The sixth map page: a firefly marsh at dusk. A boardwalk winds from the foot of the page past
the lagoon, over its channel, along the still pool to the big hut on stilts at the top, between
weeping willows, huts with lit windows, cattails and marsh marigolds.

"bg" holds the ground in page points; the root holds the water the shader draws ("shui1" the
lagoon and its channel, "shui2" the pool), their mossy banks with the lily pads, the boardwalk,
the standing scenery "Sprite_1" to "Sprite_39" (the map tilts each towards its camera and sorts
them by their foot), two drifting banks of mist, the clouds "yun1" to "yun4", and the fireflies
"Sprite_0_0" to "Sprite_0_23", which float over everything. The loop: the fireflies wander and
blink, the mist drifts, the huts' lamps flicker."""

import math

from kit.road import button_points, road_line
from layouts.kit import *
from pictures.map.page6_shape import on_land

ART = "CSBs/Map6Recouse/"
HALF_SCALE = 2  # the ground, water and banks are drawn at half resolution; the boardwalk at full
FOOT = (0.5, 0.1)  # where a standing picture's foot is
LOOP = 360

# What each standing picture covers, width and height in points, to keep the buttons in sight.
SIZES = {"3.png": (226, 299), "fang.png": (224, 260), "cao.png": (77, 154), "huanghua.png": (116, 73)}

# Picture, foot, scale, flipped.
SCENERY = [
    ("3.png", (10, 140), 1.0, False), ("huanghua.png", (120, 330), 1.0, False), ("cao.png", (270, 90), 0.9, False),
    ("huanghua.png", (560, 240), 1.0, True), ("3.png", (730, 330), 1.1, True), ("fang.png", (640, 700), 1.0, False),
    ("cao.png", (-40, 420), 1.0, False), ("cao.png", (110, 440), 0.85, True), ("huanghua.png", (720, 880), 0.9, False),
    ("3.png", (760, 1080), 1.0, False), ("cao.png", (590, 1500), 1.0, False), ("cao.png", (800, 1350), 0.9, True),
    ("3.png", (-60, 1240), 1.0, True), ("huanghua.png", (330, 1640), 1.0, False), ("fang.png", (520, 1700), 0.9, True),
    ("3.png", (-20, 1900), 0.9, False), ("cao.png", (360, 2020), 0.9, False), ("cao.png", (560, 1930), 1.0, True),
    ("huanghua.png", (30, 2250), 1.0, True), ("3.png", (60, 2640), 1.0, False), ("cao.png", (390, 2640), 0.9, True),
    ("fang.png", (660, 2720), 1.0, False), ("huanghua.png", (940, 2700), 1.0, False), ("3.png", (-40, 3020), 1.1, True),
    ("huanghua.png", (163, 3071), 0.9, False), ("3.png", (760, 3380), 1.0, False), ("fang.png", (280, 3472), 1.3, False),
    ("cao.png", (180, 3400), 1.0, False), ("huanghua.png", (560, 3560), 1.0, True), ("3.png", (60, 3800), 1.0, True),
    ("cao.png", (900, 1900), 1.0, False), ("3.png", (1000, 2900), 1.0, True), ("huanghua.png", (860, 1700), 1.0, False),
    ("3.png", (560, 3860), 1.1, False), ("fang.png", (880, 3720), 0.9, True), ("cao.png", (420, 3700), 1.0, False),
    ("huanghua.png", (300, 3900), 1.0, False), ("cao.png", (-140, 3450), 1.0, True), ("3.png", (-160, 2300), 1.0, False),
]
HUTS = {i for i, (picture, *_) in enumerate(SCENERY) if picture == "fang.png"}
WINDOW = (140, 140)  # the lit window, in the hut picture's points

# Where each firefly wanders: centre and reach.
FIREFLIES = [(90, 620, 40), (180, 900, 30), (-40, 760, 50), (620, 1000, 40), (700, 1250, 30), (560, 1560, 30),
             (160, 1320, 25), (40, 1450, 40), (280, 1800, 30), (480, 2150, 40), (720, 2200, 50), (900, 2400, 40),
             (420, 2420, 30), (40, 2060, 30), (120, 2860, 40), (620, 2950, 40), (760, 3050, 30), (250, 3260, 30),
             (600, 3420, 30), (800, 3700, 40), (660, 540, 40), (500, 380, 30), (20, 1650, 25), (980, 1200, 50)]


def check_placement() -> None:
    """A standing picture hides what lies behind it, up the page, within its height: keep every
    button out of there, every foot off the boardwalk and out of the water, and the fireflies
    clear of the buttons."""
    buttons = button_points(6)
    road = road_line(6)[::8]
    problems = []
    for i, (picture, (x, y), scale, _) in enumerate(SCENERY, start=1):
        w, h = (v * scale for v in SIZES[picture])
        for bx, by in buttons:
            if abs(bx - x) < w / 2 + 30 and y - h * 0.1 - 30 < by < y + h + 20:
                problems.append(f"Sprite_{i} ({picture}) at {(x, y)} hides the button at {(bx, by)}")
        if min(math.hypot(x - rx, y - ry) for rx, ry in road) < 60 + w * 0.25 or not on_land(x, y, 0):
            problems.append(f"Sprite_{i} ({picture}) at {(x, y)} stands on the boardwalk or in the water")
    for i, (x, y, reach) in enumerate(FIREFLIES):
        if min(math.hypot(x - bx, y - by) for bx, by in buttons) < reach + 60:
            problems.append(f"Sprite_0_{i} at {(x, y)} flies over a button")
    if problems:
        raise ValueError("; ".join(problems))


def loop_keys(*values, ease: str = "sineInOut"):
    """Keys spread over the loop, ending on the first value so that it has no seam."""
    values = list(values) + [values[0]]
    step = LOOP / (len(values) - 1)
    return [key(round(i * step), v, ease) for i, v in enumerate(values)]


def firefly(i: int, x: float, y: float, reach: float):
    """A firefly on a lazy loop about its spot, glowing up and fading as it goes."""
    turn = i * 1.7
    path = [(round(x + reach * math.cos(turn + k * math.pi / 2), 1), round(y + reach * 0.6 * math.sin(2 * (turn + k * math.pi / 2)), 1))
            for k in range(4)]
    bright = [(255, 60, 200, 90), (90, 255, 120, 220), (200, 90, 255, 60)][i % 3]
    return node("sprite", f"Sprite_0_{i}", picture=ART + "yinhuo.png", at=path[0],
                frames={"position": loop_keys(*path), "opacity": loop_keys(*bright)})


def standing(i: int, picture: str, at, scale: float, flipped: bool):
    children = ()
    if i in HUTS:
        children = (node("sprite", "Lamp_1", picture=ART + "yinhuo.png", at=WINDOW, scale=2.4,
                         frames={"opacity": loop_keys(200, 255, 170, 240, 190, 255)}),)
    return node("sprite", f"Sprite_{i}", *children, picture=ART + picture, at=at, anchor=FOOT, scale=scale if scale != 1 else None,
                flip_x=flipped or None)


def flat(name: str, picture: str, corner, z: int, scale: float = HALF_SCALE):
    return node("sprite", name, picture=ART + picture, at=corner, anchor=(0, 0), scale=scale, z=z)


def mist(n: int, at, drift: float, opacity: int, scale: float):
    """A thin layer of a bank of mist, drifting to and fro; a bank is a few of them laid over
    each other, each drifting its own way."""
    x, y = at
    return node("sprite", f"Mist_{n}", picture=ART + "6.png", at=at, scale=(scale, scale * 0.4), opacity=opacity, z=4,
                frames={"position": loop_keys((x, y), (x + drift, y + 10), (x + drift * 0.4, y - 6)),
                        "opacity": loop_keys(opacity, round(opacity * 0.6), opacity)})


# The mist over the water, two banks of three layers: where each layer lies, how far it drifts, its
# opacity and its size.
MIST = [((60, 1180), 120, 70, 1.6), ((150, 1230), -80, 50, 1.2), ((-40, 1130), 60, 40, 1.9),
        ((760, 2470), -140, 70, 1.6), ((660, 2420), 90, 50, 1.2), ((860, 2520), -60, 40, 1.9)]


def cloud(n: int, at, flipped: bool):
    return node("sprite", f"yun{n}", picture=ART + "6.png", at=at, flip_x=flipped or None)


check_placement()

layout("CSBs/Map6.csb", length=LOOP, root=node(
    "node", "root",
    node("node", "bg", flat("Ground_1", "di.png", (-300, -100), 0)),
    flat("shui1", "shui1.png", (-300, 380), 1),
    flat("shui2", "shui2.png", (300, 1960), 1),
    flat("Bank_1", "shui1-1.png", (-300, 380), 2),
    flat("Bank_2", "shui2-2.png", (300, 1960), 2),
    flat("Road_1", "6-7.png", (40, -100), 3, scale=1),
    *(mist(i + 1, *layer) for i, layer in enumerate(MIST)),
    *(standing(i, picture, at, scale, flipped) for i, (picture, at, scale, flipped) in enumerate(SCENERY, start=1)),
    cloud(1, (400, 3300), False), cloud(2, (400, 3360), True), cloud(3, (400, 560), False), cloud(4, (400, 620), True),
    *(firefly(i, x, y, reach) for i, (x, y, reach) in enumerate(FIREFLIES))))
